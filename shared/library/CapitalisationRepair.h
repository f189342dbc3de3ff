#pragma once

// Brings stored names into one case, upper or proper as UseUpperCaseNames
// says: contact names with their sort and full names (contacts whose CASE box
// is ticked keep theirs), catalogue titles, inventory items and event
// subjects. Shows its progress; a database that is missing is skipped, and a
// row that cannot be saved keeps its old text while the run goes on.
void FixDataCapitalisation();
