// The three pages, the golfer tree and the page colour.

#include "programs/golf/frmGolf.h"

#include "platform/forms/DataControl.h"
#include "platform/forms/DataGrid.h"
#include "platform/forms/FlatTreeView.h"
#include "platform/forms/Twips.h"
#include "platform/vb/VbError.h"
#include "shared/library/RecordPicture.h"
#include "shared/library/RichTextBox.h"
#include "shared/library/RichTextToolbar.h"
#include "shared/library/SmallRoutines.h"
#include "shared/template/AlbumPage.h"
#include "shared/template/FieldRules.h"
#include "shared/template/LetterTree.h"
#include "shared/template/RecordSettings.h"

#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTabBar>

// Switches to a page by first hiding and disabling what belongs to any of the three, then bringing
// back the parts of the requested one. A number other than 1 to 3 leaves all pages hidden.
void frmGolf::ShowInfo(int page) {
    // A round typed and not yet written goes first; a refusal keeps the
    // scores page on view, its grid and the typing with it.
    if (!saveRound()) {
        if (picScores->isVisible()) {
            // The tab bar may already stand on the tab that was clicked. It is set back with its
            // signals blocked, since currentChanged would call ShowInfo again.
            const QSignalBlocker stay(TabStrip1);
            TabStrip1->setCurrentIndex(1);
        }
        return;
    }
    TB->hide();
    cmdScores->setEnabled(false);
    for (QWidget* area : {picScores, static_cast<QWidget*>(picPictures), picNotes})
        area->hide();
    dtaSportBar->hide();
    dtaPersonalBar->hide();
    cmdDelete->setEnabled(false);
    cmdNew->setText(QStringLiteral("New"));
    cmdNew->setToolTip(QStringLiteral(" New Record "));
    cmdGridFont->hide();
    cmdHeadFont->hide();
    switch (page) {
    case 1:
        picNotes->show();
        dtaSportBar->show();
        // Deleting is possible on this page only, and only with a golfer to delete.
        cmdDelete->setEnabled(dtaSport->hasCurrentRow());
        TB->show();
        break;
    case 2:
        picScores->show();
        picScores->raise();
        cmdScores->setEnabled(true);
        // Recalculating comes before the query is run, so the grid loads its rows after any
        // variation has been rewritten.
        RecalculateScores();
        dtaGolf->setRecordSource(ScoreQuery, ScoreParams);
        dtaGolf->Refresh();
        LoadGridLayout();
        cmdGridFont->show();
        cmdHeadFont->show();
        break;
    case 3:
        // On this page the New button adds pictures; the reset above gives it back its usual text
        // on the others.
        cmdNew->setText(QStringLiteral("Pics"));
        cmdNew->setToolTip(QStringLiteral(" Add more pictures "));
        picPictures->show();
        picPictures->raise();
        dtaPersonalBar->show();
        dtaPersonalBar->raise();
        LoadOtherPics();
        break;
    default:
        break;
    }
}

// Spreads the window's present colour over the pages, the picture and the album slots, so the
// window's palette must be set first. The notes box is the exception and takes the colour for
// input boxes.
void frmGolf::GetColours() {
    const QColor colour = palette().color(QPalette::Window);
    for (QWidget* area :
         {static_cast<QWidget*>(picImage), picScores, static_cast<QWidget*>(picPictures), picNotes})
        SetAreaBackColour(area, QPalette::Window, colour);
    SetAreaBackColour(txtNotes, QPalette::Base,
                      colorFromVb(ColourSettingValue(DefaultColour, DefaultBackColour)));
    for (int i = 0; i < picPictures->slots(); ++i) {
        SetAreaBackColour(picPictures->imgOther[i], QPalette::Window, colour);
        SetAreaBackColour(picPictures->txtCaption[i], QPalette::Base, colour);
    }
}

void frmGolf::cmdColor_Click() {
    // When no colour is chosen, nothing below runs.
    if (!ChooseWindowColour(*this, QStringLiteral("SportsBackColour")))
        return;
    GetColours();
    cmdInfo->setFocus();
    findGolfer(currentId());
}

void frmGolf::FillGolfTree() {
    std::vector<TreeNode> nodes;
    try {
        if (SportsDb.isOpen())
            nodes =
                RecordLetterTree(SportsDb, QStringLiteral("GENERAL"), QStringLiteral("USERNAME"));
    } catch (const VbError&) {
        // An unreadable table shows an empty tree; the load said why.
    }
    // Runs even when the database is closed or the read failed: the list is then empty and
    // replaces what the tree showed before. The golfer is selected afterwards, because the nodes
    // must exist to be found by their tag, the ID as text.
    TreeView->fill(std::move(nodes));
    if (currentId() != 0)
        SelectTreeNodeByTag(this, QString::number(currentId()));
}

void frmGolf::TreeView_NodeClick(int node) {
    // A refused save keeps the golfer and what was typed.
    if (node < 0 || !dtaSport->UpdateRecord())
        return;
    // A tag that is not a number gives 0, so a click on such a node moves to no golfer.
    const int id = TreeView->nodeTag(node).toInt();
    if (id > 0)
        findGolfer(id);
}
