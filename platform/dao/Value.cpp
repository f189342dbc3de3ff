#include "platform/dao/Value.h"
