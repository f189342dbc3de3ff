#pragma once

// Creates the suite's picture folders that the program folder lacks
// (AssetPictures, VehiclePictures ... CalendarPictures, in that order);
// existing ones are left alone. Stops at the first folder that cannot be
// created and returns false.
bool CreatePictureFolders();
