#pragma once

// Moves password entries a main database still holds into the protected
// password file, owned by the user logged in this run; silent. Each entry is
// copied unless the file holds one with the same organisation, web site,
// user name, password and number (apostrophes as back-quotes, outer blanks
// trimmed), and then leaves the main database, so no password stays there in
// clear. One transaction; any failure leaves both files as they were and the
// next call tries again. Nothing happens before a log-in.
void UpdatePasswordData();
