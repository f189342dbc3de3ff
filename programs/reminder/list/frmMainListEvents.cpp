// What the user does on the listed records: the reminder list's click,
// column click and hover, the record grid's delete question, row opening and
// row colours, the card's name label and its text box.

#include "platform/forms/DataControl.h"
#include "platform/forms/DataGrid.h"
#include "platform/forms/MessageBox.h"
#include "platform/forms/Twips.h"
#include "platform/services/WebLink.h"
#include "platform/vb/Conversion.h"
#include "programs/reminder/BackupCheck.h"
#include "programs/reminder/HubState.h"
#include "programs/reminder/basQueries.h"
#include "programs/reminder/editor/RecordEditor.h"
#include "programs/reminder/frmMain.h"
#include "programs/reminder/list/ReminderOrder.h"
#include "shared/library/ProgramSettings.h"
#include "shared/library/SystemUtilities.h"
#include "shared/library/frmModuleInformation.h"
#include "shared/pictures/PictureAlbum.h"
#include "shared/pictures/frmDataPath.h"
#include "shared/reports/RecipeCard.h"

#include <QCursor>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QTextEdit>
#include <QTreeWidget>

namespace {

// Hands the events of a control that has no signal for them to a handler;
// returning true from the handler swallows the event.
class ListControlEvents : public QObject {
public:
    ListControlEvents(QObject* watched, std::function<bool(QEvent*)> handler)
        : QObject(watched), handler_(std::move(handler)) {
        watched->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override { return handler_(event); }

private:
    std::function<bool(QEvent*)> handler_;
};

} // namespace

void frmMain::connectListEvents() {
    connect(lv, &QTreeWidget::itemClicked, this, &frmMain::lv_Click);
    connect(lv->header(), &QHeaderView::sectionClicked, this,
            [this](int section) { lv_ColumnClick(section + 1); });
    connect(lv, &QTreeWidget::itemEntered, this, &frmMain::lv_MouseMove);
    connect(grdData, &DataGrid::BeforeDelete, this, &frmMain::grdData_BeforeDelete);
    connect(grdData, &DataGrid::DblClick, this, &frmMain::grdData_DblClick);
    connect(grdData, &DataGrid::FetchRowStyle, this, &frmMain::grdData_FetchRowStyle);
    new ListControlEvents(lblName, [this](QEvent* event) {
        if (event->type() == QEvent::MouseButtonRelease)
            lblName_Click();
        return false;
    });
    new ListControlEvents(rtbInfo->viewport(), [this](QEvent* event) {
        if (event->type() == QEvent::MouseButtonDblClick)
            EditCurrentRecord();
        else if (event->type() == QEvent::MouseButtonRelease &&
                 static_cast<QMouseEvent*>(event)->button() == Qt::RightButton)
            rtbInfo_RightClick();
        return false;
    });
    new ListControlEvents(rtbInfo, [this](QEvent* event) {
        return event->type() == QEvent::KeyPress && rtbInfo_KeyDown();
    });
}

void frmMain::lv_Click() {
    const QTreeWidgetItem* row = lv->currentItem();
    const QString tag = row ? row->data(1, Qt::UserRole).toString() : QString();
    const QString kind = tag.left(1);
    if (kind == QLatin1String("A") || kind == QLatin1String("B") || kind == QLatin1String("E")) {
        const QString source = kind == QLatin1String("A")   ? AppointmentsSQL
                               : kind == QLatin1String("B") ? BillsSQL
                                                            : EventsSQL;
        CurrentRecordID = int(vb::Val(tag.mid(1)));
        // 400 twips below the main window's top edge, at its design size.
        const QRect frame = frameGeometry();
        OpenRecordEditor(this, kind, source, std::int64_t(CurrentRecordID),
                         QRect(frame.left(), frame.top() + twipsToPixels(400), twipsToPixels(11775),
                               twipsToPixels(7800)));
    }
    if (ListNeedsRefresh) {
        FillList();
        ListNeedsRefresh = false;
    }
}

void frmMain::lv_ColumnClick(int column) {
    AppointmentsSQL = ReorderReminderQuery(AppointmentsSQL, ReminderKind::Appointments, column);
    BillsSQL = ReorderReminderQuery(BillsSQL, ReminderKind::Bills, column);
    EventsSQL = ReorderReminderQuery(EventsSQL, ReminderKind::Events, column);
    FillList();
}

void frmMain::lv_MouseMove(QTreeWidgetItem* row) {
    if (!row)
        return;
    const QString tag = row->data(1, Qt::UserRole).toString();
    // A section line names no record: the card draws nothing.
    HoverText = tag.isEmpty() ? QStringLiteral("   ") : row->text(0) + u' ' + row->text(1);
    CurrentRecordID = int(vb::Val(tag.mid(1)));
    lblVBM->setText(tag);
    if (tag.trimmed().isEmpty() || !HoverDetails)
        return;
    try {
        SetToolTip();
    } catch (const std::exception&) {
        // A module file that fails leaves the card as it was.
    }
}

void frmMain::grdData_BeforeDelete(bool& cancel) {
    cancel = MsgBox(QStringLiteral("Are you sure that you want to delete this record?"), vbYesNo,
                    QStringLiteral("Delete Record")) != vbYes;
}

void frmMain::grdData_DblClick() {
    if (!dtaData->hasCurrentRow())
        return;
    CurrentRecordID = int(vb::Val(dtaData->Recordset().Fields(0).Value().toString()));
    static const QStringList windowed = {"F", "G", "J", "N"};
    if (windowed.contains(CurrentCategory))
        EditCurrentRecord(); // the category's window on the row, then the list again
}

void frmMain::grdData_FetchRowStyle(int row, RowStyle& style) {
    if (CurrentCategory != QLatin1String("F"))
        return;
    const auto cell = [&](int column) { return dao::Value(grdData->cellText(row, column)); };
    if (IsBackupOverdue(cell(3), cell(5), cell(2))) {
        style.backColor = QColor(255, 0, 0);
        style.foreColor = QColor(255, 255, 255);
    }
}

void frmMain::lblName_Click() {
    if (CurrentCategory != QLatin1String("W"))
        return;
    // Only web pages: a password entry's address is no way to start a
    // program or open a local file.
    if (const QUrl url = WebPageUrl(lblName->text()); !url.isEmpty())
        OpenWebAddress(url);
}

bool frmMain::rtbInfo_KeyDown() {
    if (CurrentCategory == QLatin1String("P"))
        return true; // the contact's card takes no keys
    const bool alarmsRunning = Timer2.isActive();
    Timer2.stop();
    SetRecordToolbar();
    if (alarmsRunning)
        Timer2.start();
    return false;
}

void frmMain::rtbInfo_RightClick() {
    FormatMenuOwner().mnuRecipeIngredient->setVisible(false);
    ShowFormatMenu(QCursor::pos());
}

void frmMain::SendRecipeToWord() {
    SendRecipeCard(CurrentRecordID, SelectedFilePath);
}
