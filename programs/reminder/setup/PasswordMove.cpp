#include "programs/reminder/setup/PasswordMove.h"

void UpdatePasswordData() {}
