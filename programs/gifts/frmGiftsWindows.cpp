// The menus, colours, comments and the windows the gifts window opens:
// information, setup, about, calendar, calculator and the maker's site.

#include "programs/gifts/frmGifts.h"

#include "platform/forms/DataControl.h"
#include "platform/forms/DataGrid.h"
#include "platform/forms/Twips.h"
#include "platform/services/Launcher.h"
#include "platform/services/ProgramFolder.h"
#include "shared/dialogs/frmAbout.h"
#include "shared/library/RichTextBox.h"
#include "shared/library/RichTextToolbar.h"
#include "shared/library/RichTextUndo.h"
#include "shared/library/frmModuleInformation.h"
#include "shared/template/FieldRules.h"
#include "shared/template/RecordPrograms.h"
#include "shared/template/RecordSettings.h"
#include "shared/template/RecordWindowCommands.h"
#include "shared/template/frmProgramInfo.h"

#include <QAction>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QFrame>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QTreeWidget>
#include <QUrl>

namespace {

QAction* named(QAction* item, const char* name) {
    item->setObjectName(QLatin1String(name));
    return item;
}

} // namespace

void frmGifts::buildMenus() {
    QMenu* file = menuBar()->addMenu(QStringLiteral("File"));
    file->setObjectName(QStringLiteral("mnuFile"));
    mnuAbout = named(file->addAction(QStringLiteral("About"), this, &frmGifts::mnuAbout_Click),
                     "mnuAbout");
    mnuSetup = named(file->addAction(QStringLiteral("Setup"), this, &frmGifts::mnuSetup_Click),
                     "mnuSetup");
    QMenu* tools = menuBar()->addMenu(QStringLiteral("Tools"));
    tools->setObjectName(QStringLiteral("mnuTools"));
    mnuCalculator =
        named(tools->addAction(QStringLiteral("Calculator"), this, &frmGifts::mnuCalculator_Click),
              "mnuCalculator");
    mnuCalendar =
        named(tools->addAction(QStringLiteral("Calendar"), this, &frmGifts::mnuCalendar_Click),
              "mnuCalendar");
}

void frmGifts::GetColours() {
    const QColor colour = palette().color(QPalette::Window);
    for (QWidget* area : {static_cast<QWidget*>(picReview), static_cast<QWidget*>(picStocking),
                          static_cast<QWidget*>(picCards), static_cast<QWidget*>(picGifts),
                          static_cast<QWidget*>(picSummary)})
        SetAreaBackColour(area, QPalette::Window, colour);
    grdCards->setEmptyAreaColor(colour);
    const QColor boxes = colorFromVb(ColourSettingValue(DefaultColour, DefaultBackColour));
    for (QWidget* box : {static_cast<QWidget*>(txtComments), static_cast<QWidget*>(txtNames)})
        SetAreaBackColour(box, QPalette::Base, boxes);
}

void frmGifts::cmdColor_Click() {
    if (ChooseWindowColour(*this, QStringLiteral("GiftsBackColour")))
        GetColours();
}

void frmGifts::cmdInfo_Click() {
    DisplayInfo(*FindRecordProgram(QStringLiteral("M")));
}

void frmGifts::cmdWeb_Click() {
    LauncherSeam::get().openUrl(QUrl(QString::fromLatin1(MakerWebAddress)));
}

void frmGifts::mnuAbout_Click() {
    ShowAboutBox(*this);
}

void frmGifts::mnuSetup_Click() {
    OpenProgramSetup(setup_, QStringLiteral("M"), *this);
}

void frmGifts::mnuCalendar_Click() {
    ShowCalendar(*this);
}

void frmGifts::mnuCalculator_Click() {
    ShowCalculator(*this);
}

QString frmGifts::CommentsFile() {
    return programFile(QStringLiteral("GiftsComments.rtf"));
}

void frmGifts::closeEvent(QCloseEvent* event) {
    // The setup window saves its settings; its restart request is moot now.
    if (setup_) {
        disconnect(setup_, nullptr, this, nullptr);
        setup_->close();
    }
    // Typed rows are written first; a refused one keeps the window open.
    for (DataControl* control : {dtaOccasionData, dtaNameData, dtaGift, dtaStockingData, dtaCards})
        if (!control->closeRequest()) {
            event->ignore();
            return;
        }
    txtComments->SaveFile(CommentsFile());
    ClearUndoHistory(this);
    for (DataControl* control :
         {dtaOccasionData, dtaNameData, dtaGift, dtaStockingData, dtaListName, dtaCards})
        control->Recordset().Close();
    GiftsDb.Close();
    event->accept();
    QCoreApplication::quit();
}

bool frmGifts::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (watched == inner && type == QEvent::Resize) {
        Form_Resize();
    } else if (watched == txtSearch) {
        if (type == QEvent::FocusIn) {
            txtSearch->clear();
            SetBoxColours(txtSearch, EditColour, DefaultEditColour, 0);
        } else if (type == QEvent::FocusOut) {
            SetBoxColours(txtSearch, DefaultColour, DefaultBackColour, 12632256);
        } else if (type == QEvent::KeyRelease) {
            txtSearch_KeyUp(static_cast<QKeyEvent*>(event)->key());
        }
    } else if (watched == txtComments->viewport() && type == QEvent::MouseButtonRelease) {
        if (static_cast<QMouseEvent*>(event)->button() == Qt::RightButton) {
            ShowFormatMenu(static_cast<QMouseEvent*>(event)->globalPosition().toPoint());
            SaveUndoSnapshot(this, txtComments);
        }
        SyncRichTextToolbar(this);
    }
    return QMainWindow::eventFilter(watched, event);
}
