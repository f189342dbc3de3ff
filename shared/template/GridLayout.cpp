/*
 * Moves a data grid's arrangement to and from a layout file, and runs the font dialog for its
 * cells or headings. Both functions work on the grid handed in and keep nothing between calls.
 */
#include "shared/template/GridLayout.h"

#include "platform/forms/CommonDialogs.h"
#include "platform/forms/DataGrid.h"
#include "platform/forms/MessageBox.h"
#include "platform/forms/Twips.h"
#include "platform/vb/WholeFile.h"

#include <QFileInfo>
#include <QTableView>

#include <optional>

void LoadSaveGridLayout(DataGrid& grid, const QString& path, bool load) {
    if (!load) {
        std::optional<FileWriteFailure> failure;
        if (!grid.SaveLayout(path, &failure))
            MsgBox(failure->message(QStringLiteral("The layout could not be saved to %1: %2")),
                   vbExclamation);
        return;
    }
    // The load is tried only on a file that exists, and the repaint follows only a load that
    // succeeded.
    if (QFileInfo::exists(path) && grid.LoadLayout(path))
        grid.view()->viewport()->update();
}

void ChooseGridFont(CommonDialog& dialog, DataGrid& grid, bool heading, FontColour colour) {
    // Starts from the grid's present font, so whatever is not copied back from the dialog, italics
    // for one, stays as it was.
    QFont font = heading ? grid.headFont() : grid.gridFont();
    dialog.Flags = cdlCFScreenFonts | cdlCFPrinterFonts | cdlCFEffects;
    dialog.FontName = font.family();
    dialog.FontSize = font.pointSizeF();
    dialog.FontBold = font.bold();
    const bool withColour = colour == FontColour::Chosen;
    if (withColour)
        dialog.Color = vbFromColor(heading ? grid.headForeColor() : grid.foreColor());
    if (!dialog.ShowFont())
        return; // cancelled: the grid stays as it was
    font.setFamily(dialog.FontName);
    // A Qt font sized in pixels reports a point size of -1, which setPointSizeF does not accept.
    if (dialog.FontSize > 0)
        font.setPointSizeF(dialog.FontSize);
    font.setBold(dialog.FontBold);
    if (heading) {
        grid.setHeadFont(font);
        if (withColour)
            grid.setHeadForeColor(colorFromVb(dialog.Color));
    } else {
        grid.setGridFont(font);
        if (withColour)
            grid.setForeColor(colorFromVb(dialog.Color));
    }
}
