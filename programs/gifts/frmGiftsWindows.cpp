// The colours, the comments, the maker's site, closing and the key and
// mouse events of the gifts window.

#include "programs/gifts/frmGifts.h"

#include "platform/forms/DataControl.h"
#include "platform/forms/DataGrid.h"
#include "platform/forms/MessageBox.h"
#include "platform/forms/Twips.h"
#include "platform/services/ProgramFolder.h"
#include "shared/dialogs/frmAbout.h"
#include "shared/library/RichTextBox.h"
#include "shared/library/RichTextToolbar.h"
#include "shared/library/RichTextUndo.h"
#include "shared/library/SystemUtilities.h"
#include "shared/library/frmModuleInformation.h"
#include "shared/template/FieldRules.h"
#include "shared/template/RecordColumn.h"
#include "shared/template/RecordSettings.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QFrame>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QTreeWidget>
#include <QUrl>

// Spreads the window's present colour over the pages, which have palettes of their own. The text
// boxes take theirs from a separate setting, so they can differ from the window.
void frmGifts::GetColours() {
    const QColor colour = palette().color(QPalette::Window);
    for (QWidget* area : {static_cast<QWidget*>(picReview), static_cast<QWidget*>(picStocking),
                          static_cast<QWidget*>(picCards), static_cast<QWidget*>(picGifts),
                          static_cast<QWidget*>(picSummary)})
        SetAreaBackColour(area, QPalette::Window, colour);
    // The grid paints the space beyond its rows itself and has to be told the colour.
    grdCards->setEmptyAreaColor(colour);
    const QColor boxes = colorFromVb(ColourSettingValue(DefaultColour, DefaultBackColour));
    for (QWidget* box : {static_cast<QWidget*>(txtComments), static_cast<QWidget*>(txtNames)})
        SetAreaBackColour(box, QPalette::Base, boxes);
}

void frmGifts::cmdColor_Click() {
    // The pages are recoloured only if the call reports true, and otherwise stay as they are.
    if (ChooseWindowColour(*this, QStringLiteral("GiftsBackColour")))
        GetColours();
}

void frmGifts::cmdWeb_Click() {
    OpenWebAddress(QUrl(QString::fromLatin1(MakerWebAddress)));
}

QString frmGifts::CommentsFile() {
    return programFile(QStringLiteral("GiftsComments.rtf"));
}

// Closes in two stages. Whatever can fail, the rows and then the comments, is saved first, and
// either can still stop the close. Only after that are the recordsets and the database closed, so
// a window that stays open can go on working with them.
void frmGifts::closeEvent(QCloseEvent* event) {
    closeSetupWindow();
    // Typed rows are written first; a refused one keeps the window open.
    for (DataControl* control : {dtaOccasionData, dtaNameData, dtaGift, dtaStockingData, dtaCards})
        if (!control->closeRequest()) {
            event->ignore();
            return;
        }
    if (const auto failure = txtComments->SaveFile(CommentsFile())) {
        // The message gives the reason, and the window stays open so that the comments aren't
        // lost.
        MsgBox(failure->message(), vbExclamation, windowTitle());
        event->ignore();
        return;
    }
    ClearUndoHistory(this);
    // The recordsets were opened from the database, so they are closed before it.
    for (DataControl* control :
         {dtaOccasionData, dtaNameData, dtaGift, dtaStockingData, dtaListName, dtaCards})
        control->Recordset().Close();
    GiftsDb.Close();
    event->accept();
    // Ends the program explicitly, whatever other windows are still open.
    QCoreApplication::quit();
}

// Reacts to events of the inner area, the search box and the comments, then passes each on to the
// base class, so the widgets still get them.
bool frmGifts::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (watched == inner && type == QEvent::Resize) {
        Form_Resize();
    } else if (watched == txtSearch) {
        // A focus event that the helper has dealt with goes no further, and the search handler
        // sees only key releases.
        if (!SearchBoxFocusEvent(txtSearch, type, 12632256) && type == QEvent::KeyRelease)
            txtSearch_KeyUp(static_cast<QKeyEvent*>(event)->key());
    } else if (watched == txtComments->viewport() && type == QEvent::MouseButtonRelease) {
        if (static_cast<QMouseEvent*>(event)->button() == Qt::RightButton) {
            ShowFormatMenu(static_cast<QMouseEvent*>(event)->globalPosition().toPoint());
            SaveUndoSnapshot(this, txtComments);
        }
        // Any mouse button can put the cursor in text of another format, so the toolbar is brought
        // into line after each release.
        SyncRichTextToolbar(this);
    }
    return QMainWindow::eventFilter(watched, event);
}
