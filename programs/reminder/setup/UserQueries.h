#pragma once

// True when the contacts database holds the contact whose ID CurrentRecordID
// names; no message either way.
bool ContactExists();
