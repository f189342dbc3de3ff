/*
 * Copies exactly length bytes, so the card needs no terminating zero; a null parse result means
 * refused.
 */
#include "platform/vcardcheck/VCardCheck.h"

#include <belcard/belcard.hpp>
#include <belcard/belcard_parser.hpp>

#include <string>

extern "C" bool VelmoVCardAccepted(const char* card, std::size_t length) {
    return belcard::BelCardParser::getInstance()->parseOne(std::string(card, length)) != nullptr;
}
