#pragma once

// Moves password entries a main database still holds into the protected
// password file; silent.
void UpdatePasswordData();
