// The window's load, its start timer, the change of golfer and the close.

#include "programs/golf/frmGolf.h"

#include "platform/dao/DBEngine.h"
#include "platform/forms/BoundWidgets.h"
#include "platform/forms/DataControl.h"
#include "platform/forms/MessageBox.h"
#include "platform/forms/Twips.h"
#include "platform/vb/VbError.h"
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
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QTabBar>

namespace {

// The sort numbers are compared through VAL as numbers: as text, "10" would come before "9". Rows
// are ordered by their first slot, and the later slots only break ties. openAlbum supplies the
// golfer's ID for the parameter.
const QString kAlbumQuery =
    QStringLiteral("SELECT * FROM [PERSONAL] WHERE [IDNUM]=? ORDER BY "
                   "VAL([PIC1SORTNUM]),VAL([PIC2SORTNUM]),VAL([PIC3SORTNUM]),VAL([PIC4SORTNUM]),"
                   "VAL([PIC5SORTNUM]),VAL([PIC6SORTNUM]),VAL([PIC7SORTNUM]),VAL([PIC8SORTNUM]),"
                   "VAL([PIC9SORTNUM]),VAL([PIC10SORTNUM])");

} // namespace

void frmGolf::Form_Load() {
    QApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
    // Only the part before the first dot is shown: "1.0.1" gives "1", and the label reads "VELMO
    // GOLF 1".
    const QString version = QApplication::applicationVersion().section(QLatin1Char('.'), 0, 0);
    lblPicInfo1->setText(QString(QLatin1String(GolfTitle) + QLatin1Char(' ') + version).toUpper());
    const QString colour = ReadSetting(QStringLiteral("SportsBackColour"), QString());
    // The default of -1 marks a colour that was never set; the window then keeps its own palette.
    if (const long value = ColourSettingValue(colour, -1); value >= 0)
        SetAreaBackColour(this, QPalette::Window, colorFromVb(value));
    // One connection for the four: a delete's transaction covers every row
    // the window reads. A file that cannot be opened leaves them empty.
    try {
        SportsDb = dao::DBEngine::OpenDatabase(SportsDBPath);
    } catch (const VbError& error) {
        MsgBox(QDir::toNativeSeparators(SportsDBPath) + QStringLiteral("\r\n\r\n") +
                   error.description(),
               vbExclamation, QLatin1String(GolfTitle));
    }
    for (DataControl* control : {dtaGolf, dtaPersonal, dtaSport, dtaCourses})
        control->setDatabase(SportsDb);
    const QColor boxes = colorFromVb(ColourSettingValue(DefaultColour, DefaultBackColour));
    for (QWidget* input : {static_cast<QWidget*>(txtNotes), static_cast<QWidget*>(txtName),
                           static_cast<QWidget*>(txtClub), static_cast<QWidget*>(txtHandicap)})
        SetAreaBackColour(input, QPalette::Base, boxes);
    setWindowTitle(QStringLiteral("GOLF INFORMATION PICTURES AND SCORES"));
    dtaSport->setRecordSource(QStringLiteral("SELECT * FROM [GENERAL]"));
    dtaSport->Refresh();
    // Without a row the handler is called by hand, so that ScoreQuery and ScoreParams are set
    // before the scores page can ask for them.
    if (!dtaSport->hasCurrentRow())
        dtaSport_Reposition(); // the empty window's queries find no rows
    GetColours();
    // A request for a new record wins over a record ID handed along with it.
    if (HandOffRecord.StartNew == -1)
        AddNewRecord();
    else if (HandOffRecord.RecordID != 0)
        findGolfer(static_cast<int>(HandOffRecord.RecordID));
    ShowInfo(1);
    AllowInput();
    QApplication::restoreOverrideCursor();
    // The course list and the tree wait for this timer, so they are read after the load has
    // finished.
    Timer3.start();
}

void frmGolf::Timer3_Timer() {
    Timer3.stop();
    FillCourseList();
    FillGolfTree();
}

void frmGolf::openAlbum() {
    dtaPersonal->setRecordSource(kAlbumQuery, {dao::Value(currentId())});
    dtaPersonal->Refresh();
}

// Brings everything that depends on the golfer to the row now current: the shared record ID, the
// rounds' query, the album and the picture. The ID is read first because the queries are built
// from it.
void frmGolf::dtaSport_Reposition() {
    const int id = currentId();
    CurrentRecordID = id;
    ScoreQuery = QStringLiteral("SELECT * FROM [GOLF] WHERE [IDNUM]=? ORDER BY [DATE]");
    ScoreParams = {dao::Value(id)};
    AlbumChanged = false;
    openAlbum();
    SelectedFilePath = lblPictureFile->text();
    ShowPic();
    // The rounds shown are always the shown golfer's: a new round takes his ID.
    if (TabStrip1->currentIndex() == 1)
        ShowInfo(2);
    // The old history goes before the new notes are recorded as the starting point; otherwise an
    // undo could bring the previous golfer's text into this record.
    ClearUndoHistory(this);
    SaveUndoSnapshot(this, txtNotes);
}

void frmGolf::findGolfer(int id) {
    dtaSport->FindFirst(QStringLiteral("ID=?"), {dao::Value(id)});
}

void frmGolf::closeEvent(QCloseEvent* event) {
    closeSetupWindow();
    // The round in the grid is asked first, then the golfer. If the round refuses, dtaSport is not
    // asked at all, and the window stays open with its database.
    if (!dtaGolf->closeRequest() || !dtaSport->closeRequest()) {
        event->ignore();
        return;
    }
    ClearUndoHistory(this);
    // The recordsets are closed before the database they were opened on.
    for (DataControl* control : {dtaSport, dtaPersonal, dtaGolf, dtaCourses})
        control->Recordset().Close();
    SportsDb.Close();
    event->accept();
    // Needed because VelmoGolfMain switches off Qt's own quitting when the last window closes.
    QCoreApplication::quit();
}
