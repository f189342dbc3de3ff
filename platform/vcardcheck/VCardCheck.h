#pragma once

// The one function of the vCard check module (velmo_vcardcheck), which the
// contacts store loads when a card first needs the vCard library.

#include <cstddef>

// Whether the vCard library reads the card (its UTF-8 bytes) as one vCard.
extern "C" bool VelmoVCardAccepted(const char* card, std::size_t length);
