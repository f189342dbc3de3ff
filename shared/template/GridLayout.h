#pragma once

// A grid's arrangement kept in a layout file of the program folder, and the
// font dialog for its cells or headings: shared by every program whose
// windows let the user arrange a grid.

class CommonDialog;
class DataGrid;
class QString;

// load: the file's layout is applied when the file exists (the grid keeps
// its present layout otherwise); save: the grid's present layout replaces
// the file whole. A file that does not load (damaged or foreign) leaves the
// grid as it is; a save that fails keeps the old file and says why.
void LoadSaveGridLayout(DataGrid& grid, const QString& path, bool load);

// The font dialog preset with the grid's font (heading: the headings' font)
// and, with colour, its text colour; OK gives the grid the chosen name, size
// and bold, and with colour the chosen colour. Cancel changes nothing.
enum class FontColour { Kept, Chosen };
void ChooseGridFont(CommonDialog& dialog, DataGrid& grid, bool heading, FontColour colour);
