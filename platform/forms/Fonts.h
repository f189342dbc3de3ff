#pragma once

// The windows are laid out in twips for the fonts of their design: MS Sans
// Serif, Arial, Times New Roman, Courier New, Verdana. Each name is mapped to
// an installed font with the same widths (the Liberation fonts), with a
// common font as fallback, so every caption keeps the room it was given.
void InstallFontSubstitutes();

// MS Sans Serif 8, the font of every control whose window sets none.
void SetDesignDefaultFont();
