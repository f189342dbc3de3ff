// The window's load, its start timer, the change of person and the close.

#include "programs/health/frmHealth.h"

#include "platform/dao/DBEngine.h"
#include "platform/forms/BoundWidgets.h"
#include "platform/forms/DataControl.h"
#include "platform/forms/MessageBox.h"
#include "platform/forms/Twips.h"
#include "platform/vb/Conversion.h"
#include "platform/vb/VbError.h"
#include "programs/health/HealthRecords.h"
#include "programs/health/frmHealthMeal.h"
#include "shared/library/HandOffRecord.h"
#include "shared/library/ProgramSettings.h"
#include "shared/library/RichTextBox.h"
#include "shared/library/RichTextUndo.h"
#include "shared/library/Settings.h"
#include "shared/pictures/PictureAlbum.h"
#include "shared/pictures/frmDataPath.h"
#include "shared/template/FieldRules.h"
#include "shared/template/RecordSettings.h"

#include <QApplication>
#include <QCloseEvent>
#include <QCursor>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>

// Opens the database, gives it to the data controls and runs the first queries, then hands over to
// the timer for the tree and the lists. An open failure is reported and the load goes on.
void frmHealth::Form_Load() {
    QApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
    const QString version = QApplication::applicationVersion().section(QLatin1Char('.'), 0, 0);
    lblPicInfo1->setText(
        QString(QLatin1String(HealthTitle) + QLatin1Char(' ') + version).toUpper());
    const QString colour = ReadSetting(QStringLiteral("HEALTHBACKCOLOUR"), QString());
    // -1 marks a setting that gives no colour, so black, whose value is 0, still counts as one.
    if (const long value = ColourSettingValue(colour, -1); value >= 0)
        SetAreaBackColour(this, QPalette::Window, colorFromVb(value));
    // One connection for all six: a delete's transaction covers every row
    // the window reads. A file that cannot be opened leaves them empty.
    try {
        HowToDb = dao::DBEngine::OpenDatabase(HowToDBPath);
    } catch (const VbError& error) {
        MsgBox(error.description(), vbExclamation, QLatin1String(HealthTitle));
    }
    for (DataControl* control :
         {dtaHealth, dtaGeneral, dtaVisits, dtaInjections, dtaWeight, dtaHealthInfoData})
        control->setDatabase(HowToDb);
    // All weights by date, for as long as no person has narrowed the query.
    WeightQuery = QStringLiteral("SELECT * FROM [WEIGHT] ORDER BY ") + DateOrderKey("DATE");
    WeightParams = {};
    SetAreaBackColour(txtNotes, QPalette::Base,
                      colorFromVb(ColourSettingValue(DefaultColour, DefaultBackColour)));
    setWindowTitle(QStringLiteral("HEALTH - Meal Planner, Weight and Pictures"));
    cmdView->setToolTip(QStringLiteral(" View on Browser "));
    dtaGeneral->setRecordSource(QStringLiteral("SELECT * FROM [GENERALHEALTH]"));
    dtaGeneral->Refresh();
    dtaHealth->setRecordSource(QStringLiteral("SELECT * FROM [HEALTH]"));
    dtaHealth->Refresh();
    // Takes the members and not the text built above, because openDetailQueries may have replaced
    // them during dtaHealth's Refresh.
    dtaWeight->setRecordSource(WeightQuery, WeightParams);
    dtaWeight->Refresh();
    GetColours();
    // -1 is Basic's True. A request for a new record goes before a record number handed over with
    // it.
    if (HandOffRecord.StartNew == -1)
        AddNewRecord();
    else if (HandOffRecord.RecordID != 0)
        findPerson(static_cast<int>(HandOffRecord.RecordID));
    QApplication::restoreOverrideCursor();
    Timer3.start();
}

// The notes page is chosen first, so the window has its page before the slower reading of the tree
// and the lists.
void frmHealth::Timer3_Timer() {
    Timer3.stop();
    ShowInfo(1);
    FillHealthTree();
    FillList();
}

void frmHealth::openDetailQueries(int id, const QString& name) {
    const dao::Params byId = {dao::Value(id)};
    // The sort numbers are kept as text, so VAL puts "10" after "9", where text order would put it
    // before.
    dtaGeneral->setRecordSource(
        QStringLiteral("SELECT * FROM [GENERALHEALTH] WHERE [IDNUM]=? ORDER BY "
                       "VAL([PIC1SORTNUM]),VAL([PIC2SORTNUM]),VAL([PIC3SORTNUM]),"
                       "VAL([PIC4SORTNUM]),VAL([PIC5SORTNUM]),VAL([PIC6SORTNUM]),"
                       "VAL([PIC7SORTNUM]),VAL([PIC8SORTNUM]),VAL([PIC9SORTNUM]),"
                       "VAL([PIC10SORTNUM])"),
        byId);
    dtaGeneral->Refresh();
    if (id != 0) {
        dtaVisits->setRecordSource(
            QStringLiteral("SELECT * FROM [HEALTHVISITS] WHERE [ID]=? ORDER BY ") +
                DateOrderKey("VISITDATE") + QStringLiteral(",[PROFESSION]"),
            byId);
        dtaVisits->Refresh();
    }
    dtaInjections->setRecordSource(
        QStringLiteral("SELECT * FROM [INJECTIONS] WHERE [ID]=? ORDER BY [INNOCULATION],") +
            DateOrderKey("VISITDATE"),
        byId);
    dtaInjections->Refresh();
    // Rows by name too, as older rows were kept; never for a person without
    // a name, who would take every other unnamed person's rows.
    const QString order = QStringLiteral(" ORDER BY ") + DateOrderKey("DATE");
    if (name.trimmed().isEmpty()) {
        WeightQuery = QStringLiteral("SELECT * FROM [WEIGHT] WHERE [ID]=?") + order;
        WeightParams = byId;
    } else {
        // The values must stand in the order of the question marks, the ID and then the name. The
        // name is trimmed only for the test above and is searched as it stands.
        WeightQuery = QStringLiteral("SELECT * FROM [WEIGHT] WHERE [ID]=? OR [USERNAME]=?") + order;
        WeightParams = {dao::Value(id), dao::Value(name)};
    }
    // Query and parameters stay in members so that RecalculateWeightVariation later opens the same
    // rows in the same order.
    dtaWeight->setRecordSource(WeightQuery, WeightParams);
    dtaWeight->Refresh();
}

// Brings everything that hangs on the person into line with the new row. The ID, the name and the
// picture path are read from the bound widgets, so these must hold the new row by now.
void frmHealth::dtaHealth_Reposition() {
    const int id = currentId();
    // Without a person (a first start, the last one deleted) typing would
    // go nowhere: New makes the person to type into.
    const bool person = dtaHealth->hasCurrentRow();
    txtName->setReadOnly(!person);
    txtNotes->setReadOnly(!person);
    CurrentRecordID = id;
    openDetailQueries(id, txtName->text());
    SelectedFilePath = lblPictureFile->text();
    ShowPic();
    LoadOtherPics();
    // The pointer is a QPointer and turns null by itself once the planner window is deleted.
    if (meal_)
        meal_->showPerson(id, txtName->text());
    // Clearing first keeps undo from bringing the previous person's notes into this record; the
    // snapshot then gives undo its new starting point.
    ClearUndoHistory(this);
    SaveUndoSnapshot(this, txtNotes);
}

void frmHealth::closeEvent(QCloseEvent* event) {
    closeSetupWindow();
    // The planner writes its boxes; meals it could not write keep both open.
    if ((meal_ && !meal_->close()) || !dtaHealth->closeRequest()) {
        event->ignore();
        return;
    }
    ClearUndoHistory(this);
    // The recordsets are closed before the database they read from.
    for (DataControl* control :
         {dtaHealth, dtaGeneral, dtaVisits, dtaInjections, dtaWeight, dtaHealthInfoData})
        control->Recordset().Close();
    HowToDb.Close();
    event->accept();
    // Needed because VelmoHealthMain turns off quitting on the last closed window; without it the
    // event loop would run on with no main window.
    QCoreApplication::quit();
}
