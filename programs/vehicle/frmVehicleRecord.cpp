// The window's load, the record-move chain, the input state, the find
// buttons, New, Save, Delete and the close.

#include "programs/vehicle/frmVehicle.h"

#include "platform/dao/DBEngine.h"
#include "platform/forms/BoundWidgets.h"
#include "platform/forms/DataControl.h"
#include "platform/forms/MessageBox.h"
#include "platform/forms/Twips.h"
#include "platform/services/ProgramFolder.h"
#include "platform/vb/Conversion.h"
#include "platform/vb/Strings.h"
#include "platform/vb/VbError.h"
#include "programs/vehicle/VehicleState.h"
#include "programs/vehicle/VehicleTree.h"
#include "shared/library/DateTexts.h"
#include "shared/library/HandOffRecord.h"
#include "shared/library/ProgramSettings.h"
#include "shared/library/RecordDetails.h"
#include "shared/library/RecordPicture.h"
#include "shared/library/RichTextBox.h"
#include "shared/library/RichTextUndo.h"
#include "shared/library/Settings.h"
#include "shared/library/SmallRoutines.h"
#include "shared/pictures/PictureAlbum.h"
#include "shared/pictures/frmDataPath.h"
#include "shared/template/AlbumPage.h"
#include "shared/template/FieldRules.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTabBar>
#include <QToolButton>

namespace {

const QString vehicleTitle() {
    return QLatin1String(VehicleTitle);
}

// Wraps a vehicle number as the single parameter of an "ID=?" search, in the 64-bit form the
// database values take.
dao::Params idParam(int id) {
    return {dao::Value(static_cast<std::int64_t>(id))};
}

} // namespace

void frmVehicle::wireRecord() {
    connect(dtaVehicleData, &DataControl::Reposition, this, &frmVehicle::dtaVehicleData_Reposition);
    connect(cmdNew, &QToolButton::clicked, this, &frmVehicle::cmdNew_Click);
    connect(cmdUpdate, &QToolButton::clicked, this, &frmVehicle::cmdUpdate_Click);
    connect(cmdDelete, &QToolButton::clicked, this, &frmVehicle::cmdDelete_Click);
    connect(cmdNext, &QToolButton::clicked, this, &frmVehicle::cmdNext_Click);
    connect(cmdPrevious, &QToolButton::clicked, this, &frmVehicle::cmdPrevious_Click);
    // The tab bar counts from 0 and ShowInfo from 1, so the tab with index 3 is passed as 4. The
    // code that asks TabStrip1 for its index directly uses the count from 0.
    connect(TabStrip1, &QTabBar::currentChanged, this, [this](int tab) { ShowInfo(tab + 1); });
}

// Prepares the window in a fixed order: colours, database, formats and grid columns, then the
// vehicles, and last the record another program may have asked for. The wait cursor set here is an
// override and needs the matching restore near the end, or it would stay.
void frmVehicle::Form_Load() {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    cmdColor->move(cmdColor->x(), 0);
    lblPicInfo1->setText(vb::UCase(vehicleTitle() + u' ' + QLatin1String(VehicleMajorVersion)));
    const QString backColour = ReadSetting(QStringLiteral("VehicleBackColour"), QString());
    // The default of -1 stands for no stored colour, so the window keeps its normal palette; 0 is
    // black and is accepted.
    if (const long colour = ColourSettingValue(backColour, -1); colour >= 0) {
        QPalette palette = this->palette();
        palette.setColor(QPalette::Window, colorFromVb(colour));
        setPalette(palette);
    }
    try {
        VehicleDb = dao::DBEngine::OpenDatabase(HowToDBPath);
        // All four sources share one open database, which closeEvent closes after them.
        for (DataControl* data : {dtaPictures, dtaVehicleData, dtaExpenses, dtaLog})
            data->setDatabase(VehicleDb);
    } catch (const VbError& error) {
        // The window stays usable and empty; the engine says why, and New
        // says it again.
        openFailure_ = error.description();
        MsgBox(openFailure_, vbExclamation, vehicleTitle());
    }
    for (DateBox* box : {txtDatePurchased, txtDateSold, txtInsuranceExpiryDate, txtRegoExpiryDate,
                         txtNextServiceDate, txtLeaseExpiryDate})
        box->setDisplayFormat(DateDisplay);
    for (NumberBox* box : moneyBoxes())
        box->setMoneyFormat(NumberFormat);
    grdExpenses_InitColumnProps();
    grdLog_InitColumnProps();
    // A missing setting reads as "1", so the backdrop shows unless it was turned off. Val makes a
    // number of the text before the comparison.
    if (vb::Val(ReadSetting(QStringLiteral("ShowVehiclePic"), QStringLiteral("1"))) == 1) {
        const QPixmap van(resolveFileIgnoringCase(programFile(QStringLiteral("van.jpg"))));
        for (QLabel* backdrop : {otherBackdrop_, purchaseBackdrop_}) {
            backdrop->setPixmap(van);
            backdrop->resize(van.size());
        }
    }
    GetColours();
    cmdPrint->setProperty("Tag", QStringLiteral("Log"));
    picHidden->hide();
    dtaVehicleData->setRecordSource(QStringLiteral(
        "SELECT * FROM [MOTORVEHICLE] ORDER BY [VEHICLEMAKE],[VEHICLEMODEL],[YEAR]"));
    dtaVehicleData->Refresh();
    // Built after the vehicles are read, and searching make and model only. The find buttons use
    // it without a test, so it must exist before they can be clicked.
    finder_ = std::make_unique<RecordFinder>(
        *dtaVehicleData,
        QStringList{QStringLiteral("VEHICLEMAKE"), QStringLiteral("VEHICLEMODEL")});
    // The spelling follows the order of the date format: one that begins with the day, like
    // "dd/MM/yyyy", gives Licence, and one like "M/d/yyyy" gives License.
    lblLicenceNum->setText(ShortDateFormat.startsWith(u'd', Qt::CaseInsensitive)
                               ? QStringLiteral("Licence #")
                               : QStringLiteral("License #"));
    AllowInput();
    // A request for a new vehicle wins over a record number. The value -1 is how Visual Basic
    // writes True, and a number of 0 asks for no particular record.
    if (HandOffRecord.StartNew == -1)
        AddNewRecord();
    else if (HandOffRecord.RecordID != 0)
        dtaVehicleData->FindFirst(QStringLiteral("ID = ?"),
                                  {dao::Value(static_cast<std::int64_t>(HandOffRecord.RecordID))});
    QApplication::restoreOverrideCursor();
    // The categories and the tree are left to the timer, so the window need not wait for them
    // while it loads.
    Timer3.start();
}

void frmVehicle::Timer3_Timer() {
    // Stopped first, so the work is done once for each start and cannot repeat while the tree is
    // being filled.
    Timer3.stop();
    GetCategories();
    FillVehicleTree(TreeByMake);
}

// Reads the number from the label on the window, not from the recordset. Val turns a blank label
// into 0, which the other methods take as no vehicle.
int frmVehicle::currentId() const {
    return static_cast<int>(vb::Val(lblIDNum->text()));
}

bool frmVehicle::showVehicle(int id) {
    return dtaVehicleData->FindFirst(QStringLiteral("ID=?"), idParam(id));
}

// Runs at each move to another vehicle and brings everything that hangs on it into line: the
// shared number and picture path, the tree, the album, the two grids, the formats and the undo
// history. The number comes from the label, so the label must already show the new vehicle.
void frmVehicle::dtaVehicleData_Reposition() {
    CurrentRecordID = currentId();
    SelectedFilePath = lblPictureFile->text();
    ShowPic();
    SelectTreeNodeByTag(this, lblIDNum->text());
    txtNotes->setFontWeight(QFont::Normal);
    const QString id = QString::number(currentId());
    // The sort numbers go through VAL so that they order as numbers: as text "10" would come
    // before "9". The ID is set into the query as digits made from an int, so it needs no quoting.
    dtaPictures->setRecordSource(
        QStringLiteral("SELECT * FROM [VEHICLEPICTURES] where [ID]=%1 ORDER BY VAL([PIC1SORTNUM]),"
                       "VAL([PIC2SORTNUM]),VAL([PIC3SORTNUM]),VAL([PIC4SORTNUM]),"
                       "VAL([PIC5SORTNUM]),VAL([PIC6SORTNUM])")
            .arg(id));
    dtaPictures->Refresh();
    EnablePictures();
    dtaLog->setRecordSource(
        QStringLiteral("SELECT * FROM [VEHICLELOGDATA] where [ID]=%1 ORDER BY [ID]").arg(id));
    dtaExpenses->setRecordSource(
        QStringLiteral("SELECT * FROM [VEHICLESERVICEDATA] where [ID]=%1 ORDER BY [ID]").arg(id));
    // The two grids get their new queries above but are not read yet. Both are marked stale, and
    // only the one on the open page is read at once.
    logStale_ = expensesStale_ = true;
    refreshShownGrid();
    FormatMoneyFields();
    RefreshDueDateChecks();
    // The old history goes before the first snapshot of the new notes is taken; otherwise an undo
    // could bring the previous vehicle's notes into this one.
    ClearUndoHistory(this);
    SaveUndoSnapshot(this, txtNotes);
}

void frmVehicle::refreshShownGrid() {
    // The log and the service rows are read for the page that shows them: a
    // move on another page reads neither, and the page reads its rows as it
    // opens.
    if (TabStrip1->currentIndex() == 3 && expensesStale_) {
        dtaExpenses->Refresh();
        expensesStale_ = false;
    } else if (TabStrip1->currentIndex() == 4 && logStale_) {
        dtaLog->Refresh();
        logStale_ = false;
    }
}

// Call this after anything that can add the first vehicle or remove the last. The New button is
// not in the list, because it must stay usable when there are no vehicles.
void frmVehicle::AllowInput() {
    const bool input = dtaVehicleData->isOpen() && dtaVehicleData->hasCurrentRow();
    for (QWidget* control :
         std::initializer_list<QWidget*>{txtMake, txtModel, txtNotes, cmdDelete, cmdUpdate, cmdView,
                                         dtaVehicleDataNavigator, dtaPicturesNavigator})
        control->setEnabled(input);
}

void frmVehicle::cmdNew_Click() {
    // The button has two jobs and its caption decides which: "Pics" adds a picture set to the
    // vehicle on view, and any other caption adds a vehicle.
    if (cmdNew->text() != QLatin1String("Pics")) {
        AddNewRecord();
        return;
    }
    const auto named = [this] {
        return !vb::Trim(txtMake->text() + u' ' + txtModel->text()).isEmpty();
    };
    // The name is tested again after the question, since the fields may have changed while the
    // message was open. A blank make and model give a single space, which Trim reduces to nothing,
    // so such a vehicle gets no picture set.
    if (!named() ||
        MsgBox(QStringLiteral("Add Picture Set?"), vbYesNo | vbQuestion, vehicleTitle()) != vbYes ||
        !named())
        return;
    try {
        AppendAlbumRow(*dtaPictures,
                       {{QStringLiteral("ID"), static_cast<std::int64_t>(currentId())}});
    } catch (const VbError& error) {
        MsgBox(error.description(), vbExclamation, vehicleTitle());
    }
    // Runs after success and failure alike, so the slots match whatever row the album now has.
    EnablePictures();
}

void frmVehicle::AddNewRecord() {
    if (!dtaVehicleData->isOpen()) {
        // A source that could not be read holds the engine's text as caption.
        MsgBox(openFailure_.isEmpty() ? dtaVehicleData->Caption() : openFailure_, vbExclamation,
               vehicleTitle());
        return;
    }
    // The vehicle on view is written first: a refused write keeps it and
    // what was typed, with the database's message.
    if (dtaVehicleData->hasCurrentRow() && !dtaVehicleData->MoveLast())
        return;
    try {
        dao::Recordset& vehicles = dtaVehicleData->Recordset();
        vehicles.AddNew();
        vehicles.setValue("VEHICLEMAKE", QString());
        vehicles.setValue("VEHICLEMODEL", QString());
        vehicles.Update();
        // Adding a row does not move to it; the bookmark of the row just written brings the new
        // vehicle on view.
        dtaVehicleData->setBookmark(vehicles.LastModified());
    } catch (const VbError& error) {
        MsgBox(error.description(), vbExclamation, vehicleTitle());
    }
    AllowInput();
    if (!txtMake->text().isEmpty())
        cmdUpdate_Click();
    txtMake->setFocus();
}

void frmVehicle::cmdUpdate_Click() {
    // Kept before anything is written, because the steps below may move the record and the same
    // vehicle has to be found again.
    const int id = currentId();
    // Save on the pictures page, once a slot has changed, repacks the album and ends there. The
    // typing in the album is written first, since the repacking is given only the vehicle's number
    // and has to work from the stored rows.
    if (TabStrip1->currentIndex() == 5 && PictureOrderChanged) {
        if (dtaPictures->hasCurrentRow() && !dtaPictures->UpdateRecord())
            return; // the album's typing stays with the database's message
        try {
            RepackPictureAlbum(id);
        } catch (const VbError& error) {
            MsgBox(error.description(), vbExclamation, vehicleTitle());
        }
        PictureOrderChanged = false;
        showVehicle(id);
        QCoreApplication::processEvents();
        return;
    }
    // The tests run from left to right and stop at the first refusal, so the rows typed in the
    // grids are written only after the vehicle itself.
    if (!dtaVehicleData->hasCurrentRow() || !dtaVehicleData->UpdateRecord() ||
        !writePendingGridRows())
        return; // a refused write keeps the vehicle and what was typed
    // The tree is filled again in the mode it has now, as a changed make or model may belong
    // elsewhere in it. The vehicle is then looked up by number, wherever its new name sorts.
    FillVehicleTree(TreeMode);
    SelectTreeNodeByTag(this, QString::number(id));
    GetCategories();
    showVehicle(id);
}

void frmVehicle::cmdDelete_Click() {
    const bool hasRows = dtaVehicleData->isOpen() && dtaVehicleData->hasCurrentRow();
    const int answer = MsgBox(QStringLiteral("Do you want to Delete this Record ?"),
                              vbYesNo | vbCritical, QStringLiteral("Question?"));
    // The question is asked even with no vehicle on view, but then a Yes deletes nothing.
    if (hasRows && answer == vbYes)
        deleteVehicle(currentId());
    // Input is set again because the last vehicle may have gone. The tree goes back to the order
    // by make, and the vehicle now on view is selected in it.
    AllowInput();
    FillVehicleTree(TreeByMake);
    SelectTreeNodeByTag(this, lblIDNum->text());
}

void frmVehicle::deleteVehicle(int id) {
    // The details and the vehicle go together or not at all; a failure is
    // told. The vehicle's reminders and bills in the main database stay.
    if (!DeleteRecordWithDetails(*dtaVehicleData, id))
        return;
    // Steps to the vehicle after the deleted one. If the deleted one was the last of three,
    // MoveNext runs past the end and MoveLast goes back to the second; only when that fails too
    // are the controls cleared.
    dtaVehicleData->MoveNext();
    if (!dtaVehicleData->hasCurrentRow() && !dtaVehicleData->MoveLast())
        dtaVehicleData->UpdateControls(); // none left: nothing on view
}

void frmVehicle::cmdNext_Click() {
    // The text is handed over at each click, so a search changed between two clicks takes effect
    // at once.
    finder_->setText(txtSearch->text());
    finder_->findNext();
}

void frmVehicle::cmdPrevious_Click() {
    finder_->setText(txtSearch->text());
    finder_->findPrevious();
}

void frmVehicle::closeEvent(QCloseEvent* event) {
    // A vehicle or album row the database refuses stays on view with what
    // was typed; an album row's captions and pictures are written as the
    // vehicle is, and so are the rows typed in the grids.
    if (!writePendingGridRows() || (dtaPictures->isOpen() && !dtaPictures->closeRequest()) ||
        (dtaVehicleData->isOpen() && !dtaVehicleData->closeRequest())) {
        event->ignore();
        return;
    }
    ClearUndoHistory(this);
    // Reached only when nothing was refused. The recordsets are closed before the database they
    // were opened from.
    for (DataControl* data : {dtaPictures, dtaVehicleData, dtaExpenses, dtaLog})
        data->Recordset().Close();
    VehicleDb.Close();
    event->accept();
    // Ends the whole program, so tool windows that are still open do not keep it running.
    QCoreApplication::quit();
}
