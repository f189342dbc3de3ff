// The record toolbar's commands and the opening of the selected record.

#include "platform/forms/DataControl.h"
#include "platform/forms/DataGrid.h"
#include "platform/forms/FlatTreeView.h"
#include "platform/forms/MessageBox.h"
#include "platform/forms/Twips.h"
#include "platform/richtext/Rtf.h"
#include "platform/services/Sounds.h"
#include "platform/vb/Conversion.h"
#include "programs/reminder/CategorySwitch.h"
#include "programs/reminder/HubState.h"
#include "programs/reminder/basQueries.h"
#include "programs/reminder/editor/RecordEditor.h"
#include "programs/reminder/frmMain.h"
#include "programs/reminder/frmNewEntry.h"
#include "programs/reminder/list/RecordOpeners.h"
#include "programs/reminder/list/frmToDo.h"
#include "programs/reminder/organiser/frmHowTo.h"
#include "programs/reminder/organiser/frmNotes.h"
#include "programs/reminder/organiser/frmPasswords.h"
#include "programs/reminder/reports/HubReports.h"
#include "shared/library/Settings.h"
#include "shared/library/SettingsFailures.h"
#include "shared/pictures/PictureAlbum.h"
#include "shared/pictures/frmDataPath.h"
#include "shared/reports/Preview.h"
#include "shared/reports/basReports.h"

#include <QAction>
#include <QLabel>
#include <QPalette>
#include <QStringList>
#include <QTextEdit>

#include <cmath>
#include <map>

namespace {

// Compares whole codes, so "A" does not match "AB"; a combined view has to be listed under its own
// code.
bool oneOf(const QString& code, std::initializer_list<const char*> codes) {
    for (const char* c : codes)
        if (code == QLatin1String(c))
            return true;
    return false;
}

// The record number in a key ("Y15" -> 15, "17" -> 17); 0 when none.
int recordNumber(const QString& key) {
    // Just one leading letter is dropped, so a key that starts with two letters reads as 0,
    // because Val stops at the first character that cannot belong to a number. An empty key also
    // gives 0, which saveRecipe takes as no record.
    const QString digits = !key.isEmpty() && key.at(0).isLetter() ? key.mid(1) : key;
    return int(vb::Val(digits));
}

// The list query the category switch set for a code.
QString listQueryOf(const QString& code) {
    // A query stored in ModuleListSQL wins; without one, ModuleListQuery builds it with an empty
    // second argument.
    const auto set = ModuleListSQL.find(code);
    return set != ModuleListSQL.end() ? set->second.sql : ModuleListQuery(code, {}).sql;
}

const QStringList& periodKeys() {
    static const QStringList keys = {
        "AllRecords", "Yesterday", "Today",     "Tomorrow", "LastWeek", "ThisWeek", "NextWeek",
        "LastMonth",  "ThisMonth", "NextMonth", "LastYear", "ThisYear", "NextYear"};
    return keys;
}

} // namespace

// Runs the command whose key the button carries. The first matching branch wins and an unknown key
// does nothing. Work done before an exception is not undone.
void frmMain::TB_ButtonClick(const QString& key) {
    // A failing command has no effect; the program goes on.
    try {
        if (key == QLatin1String("All"))
            DisplayAlphabetically();
        else if (key == QLatin1String("Category"))
            FillCategoryTree();
        else if (key == QLatin1String("Private"))
            DisplayPrivateContacts();
        else if (key == QLatin1String("Business"))
            DisplayBusinessContacts();
        else if (key == QLatin1String("Source"))
            DisplayBySource();
        else if (key == QLatin1String("PictureBack"))
            togglePictureBackground();
        else if (key == QLatin1String("Sound")) {
            if (!CurrentSoundFile.isEmpty())
                SoundSeam::get().playFile(CurrentSoundFile);
        } else if (key == QLatin1String("Print")) {
            // What Print does depends on the category shown; a code missing from this chain prints
            // nothing.
            const QString& c = CurrentCategory;
            if (c == QLatin1String("All")) {
                // PrintAll is a hook that may be unset, hence the test before the call.
                if (PrintAll)
                    PrintAll();
            } else if (c == QLatin1String("G"))
                PrintToDoList();
            else if (c == QLatin1String("N"))
                PrintNotesList();
            else if (c == QLatin1String("W"))
                PrintPasswordList();
            else if (oneOf(c, {"L", "O", "P", "Q", "R", "Y", "U", "V"}))
                printDetailCard();
        } else if (key == QLatin1String("Slide"))
            runSlideShow();
        else if (key == QLatin1String("Word"))
            SendRecipeToWord();
        else if (oneOf(key, {"First", "Last", "Next", "Previous"}))
            pagePictures(key);
        else if (key == QLatin1String("Save"))
            saveRecipe();
        else if (key == QLatin1String("Edit"))
            EditCurrentRecord();
        else if (periodKeys().contains(key))
            SelectViewPeriod(key);
        else if (key == QLatin1String("Delete"))
            deleteGridRow();
        else if (key == QLatin1String("Calendar")) {
            Timer2.stop();
            ShowSmallCalendar();
            Timer2.start();
        } else if (key == QLatin1String("New"))
            newRecord();
    } catch (const std::exception&) {
        // as documented: the step has no effect
    }
}

// The key goes straight to SelectViewPeriod, without the periodKeys test and the exception guard
// that TB_ButtonClick puts around the same call.
void frmMain::TB_ButtonMenuClick(const QString& key) {
    SelectViewPeriod(key);
}

void frmMain::togglePictureBackground() {
    // The button is fetched by the fixed number 35, so a change to the toolbar's buttons must keep
    // this action there.
    QAction* button = TBButtons.at(35);
    // Flipped first, since the tool tip, the picture and the stored value below all follow the new
    // state.
    settings_.ShowPicBackground = !settings_.ShowPicBackground;
    if (settings_.ShowPicBackground) {
        button->setToolTip(QStringLiteral(" Turn Off Picture Background"));
        ShowRandomViewPicture();
    } else {
        button->setToolTip(QStringLiteral(" Turn On Picture Background "));
        // A default palette drops the colours set on the widget itself, so it takes its parent's
        // again.
        picPictures->setPalette(QPalette());
    }
    // The setting is stored as the words TRUE and FALSE. The flag in memory has changed by now,
    // whatever the write returns.
    SettingsSaved(WriteSetting(QStringLiteral("ShowPicBackground"), settings_.ShowPicBackground
                                                                        ? QStringLiteral("TRUE")
                                                                        : QStringLiteral("FALSE")),
                  windowTitle());
}

// AlbumIndex counts from 1 and wraps at both ends. With 5 pictures, Next on 5 gives 6, which
// becomes 1, and Previous on 1 gives 0, which becomes 5.
void frmMain::pagePictures(const QString& key) {
    if (key == QLatin1String("First"))
        AlbumIndex = 1;
    else if (key == QLatin1String("Last"))
        AlbumIndex = static_cast<short>(std::nearbyint(CardPictureCount));
    else if (key == QLatin1String("Next"))
        ++AlbumIndex;
    else
        --AlbumIndex;
    if (AlbumIndex > CardPictureCount)
        AlbumIndex = 1;
    // Runs after the upper check. With no pictures, Last gives 0 here and stays 0, which the range
    // test below turns into an empty path.
    if (AlbumIndex < 1)
        AlbumIndex = static_cast<short>(std::nearbyint(CardPictureCount));
    // Tested against the list itself and not CardPictureCount, because the two are separate
    // values; the 1-based index is then lowered by one for the list.
    SelectedFilePath = AlbumIndex >= 1 && AlbumIndex <= CardPictures.size()
                           ? CardPictures[AlbumIndex - 1]
                           : QString();
    ShowPictureStrip();
}

// Prints the name label as a bold heading and the detail text below it. The text is taken as plain
// text, so its formatting does not reach the paper.
void frmMain::printDetailCard() {
    StartReport(QStringLiteral("Arial"), 8, 1, 1);
    ReportBold(1);
    PrintAt(300, QStringLiteral("L"), lblName->text(), 1);
    // Bold is switched off before the paragraphs, or they would be asked for in the heading's
    // style.
    ReportBold(0);
    ReportFontSize(10);
    // Paragraphs of the detail text; blank ones print nothing.
    const QStringList lines = rtbInfo->toPlainText().split(QLatin1Char('\n'));
    for (const QString& line : lines)
        if (!line.trimmed().isEmpty())
            PrintWrapped(QStringLiteral("L"), 300, 120, line);
    DrawRule();
    EndReport();
}

void frmMain::runSlideShow() {
    // Needs a selected record and an open list that is not empty; otherwise the command ends
    // without a message.
    if (CurrentRecordID <= 0 || !dtaData->isOpen() || dtaData->Recordset().RecordCount() == 0)
        return;
    frmDataPath dialog(CardPictureFile, this);
    dialog.panDuration->show();
    dialog.setWindowTitle(QStringLiteral("Slide Show - ") + lblName->text());
    // The files are gathered before exec, which does not return until the dialog is closed.
    dialog.GetSlideShowFiles(this, CurrentRecordID);
    dialog.exec();
}

void frmMain::saveRecipe() {
    if (CurrentCategory != QLatin1String("R") || !dtaData->isOpen())
        return;
    // The label holds the tag of the record on the card: "R12" gives 12, and saving goes on only
    // if CurrentRecordID is 12 too. This keeps the text from being written over another recipe.
    const int id = recordNumber(lblVBM->text());
    if (id == 0 || id != CurrentRecordID)
        return;
    // One statement writes both columns, so the formatted and the plain copy stay in step. The
    // texts travel as parameters, so quotes in a recipe cannot break the SQL.
    dtaData->Database().Execute(
        QStringLiteral("UPDATE [RECIPE] SET [FULLRECIPE]=?, [FULLRECIPE_NOFORMAT]=? WHERE [ID]=?"),
        {rtf::textRtf(*rtbInfo->document()), rtbInfo->toPlainText(), id});
    // The UPDATE goes past the control's own recordset, so the control has to be refreshed to show
    // the saved text.
    dtaData->Refresh();
}

void frmMain::deleteGridRow() {
    // Only these categories delete from the grid; in the others the command returns before asking.
    if (!oneOf(CurrentCategory, {"G", "N", "F", "J"}))
        return;
    const int count = dtaData->isOpen() ? dtaData->Recordset().RecordCount() : 0;
    // Asked even of an empty list; No, the default, deletes nothing.
    const int answer = MsgBox(QStringLiteral("Do you want to Delete this Record ?"),
                              vbYesNo | vbCritical | vbDefaultButton2, QStringLiteral("Question?"));
    // The count was taken before the question. An empty list, any answer but Yes, or no current
    // row leaves the data alone.
    if (count == 0 || answer != vbYes || !dtaData->hasCurrentRow())
        return;
    if (!dtaData->Delete())
        return;
    // The deleted row can't stay current. Of rows 1, 2 and 3, deleting 2 moves on to 3, while
    // deleting 3 finds nothing after it and falls back to the last row, 2.
    if (!dtaData->MoveNext() || !dtaData->hasCurrentRow())
        dtaData->MoveLast();
}

void frmMain::newRecord() {
    const QString c = CurrentCategory;
    auto refill = [this] { FillList(); };
    // None of these codes is A, B or E alone, so no single source table follows from them.
    // ShowNewEntry takes over, and this branch sets no RecordKind and does not refill the list.
    if (oneOf(c, {"All", "AB", "AE", "BE"})) {
        ShowNewEntry();
    } else if (oneOf(c, {"A", "B", "E"})) {
        // Built once. The lookup with at() cannot fail, as the branch admits just these three
        // keys.
        static const std::map<QString, QString> sources = {{"A", "Select * FROM [APPOINTMENTS]"},
                                                           {"B", "Select * FROM [BILLS]"},
                                                           {"E", "Select * FROM [EVENTS]"}};
        // RecordKind is shared state, so it is set before the editor opens.
        RecordKind = c;
        if (OpenNewRecordEditor)
            OpenNewRecordEditor(sources.at(c));
        refill();
    } else if (c == QLatin1String("F")) {
        RecordKind = c;
        // An empty optional asks for a new record; EditCurrentRecord passes an ID to the same
        // window.
        OpenBackupWindow(this, std::nullopt);
        refill();
    } else if (c == QLatin1String("G")) {
        OpenToDoWindow(this, std::nullopt);
        refill();
    } else if (c == QLatin1String("W")) {
        RecordKind = c;
        OpenPasswordsWindow(this, std::nullopt);
        refill();
    } else if (oneOf(c, {"N", "J"})) {
        RecordKind = c;
        OpenNotesWindow(this, std::nullopt);
        refill();
    } else if (c == QLatin1String("Y")) {
        RecordKind = c;
        OpenHowToWindow(this, std::nullopt);
        refill();
    } else if (oneOf(c, {"I", "K", "L", "O", "Q", "R", "U", "V", "Z"})) {
        RecordKind = c;
        // -1 stands for a new record here, where EditCurrentRecord passes 0. The list is not
        // refilled after the launch.
        LaunchModuleProgram(listQueryOf(c), -1);
    } else if (c == QLatin1String("MV")) {
        LaunchModuleProgram(listQueryOf(c), -1);
    } else if (oneOf(c, {"P", "D", "T", "C", "X"})) {
        // These lists share the contacts program, so both the kind and the query are those of "P",
        // whichever list is shown.
        RecordKind = QStringLiteral("P");
        LaunchModuleProgram(listQueryOf(QStringLiteral("P")), -1);
    }
}

// ---- opening the selected record ---------------------------------------------------

void frmMain::cmdEdit_Click() {
    EditCurrentRecord();
}

void frmMain::EditCurrentRecord() {
    // A copy, so the tests below keep to the category at the time of the call.
    const QString c = CurrentCategory;
    // The grid's current row's ID, always a number.
    auto gridId = [this] {
        // Without a current row the ID is 0, and the window is still opened with it.
        if (!dtaData->hasCurrentRow())
            return std::int64_t(0);
        return std::int64_t(vb::Val(dtaData->Recordset().Fields(0).Value().toString()));
    };
    if (oneOf(c, {"A", "B", "E"})) {
        // lv_ColumnClick rewrites these queries, so the editor gets the records in the order the
        // list was last sorted.
        const QString source = c == QLatin1String("A")   ? AppointmentsSQL
                               : c == QLatin1String("B") ? BillsSQL
                                                         : EventsSQL;
        OpenRecordEditor(this, c, source, std::int64_t(CurrentRecordID));
        FillList();
    } else if (c == QLatin1String("F")) {
        // The window checks the overdue marker again when it closes.
        OpenBackupWindow(this, gridId());
        FillList();
    } else if (c == QLatin1String("G")) {
        OpenToDoWindow(this, gridId());
        FillList();
    } else if (oneOf(c, {"N", "J"})) {
        if (c == QLatin1String("N"))
            RecordKind = c;
        OpenNotesWindow(this, gridId());
        FillList();
    } else if (c == QLatin1String("W")) {
        RecordKind = c;
        // Passwords take their ID from the card's label and not from the grid: "W7" gives 7.
        CurrentRecordID = recordNumber(lblVBM->text());
        OpenPasswordsWindow(this, std::int64_t(CurrentRecordID));
        FillList();
    } else if (c == QLatin1String("Y")) {
        RecordKind = c;
        // A negative node means nothing is selected in the tree, which gives ID 0.
        const int node = TreeView->currentNode();
        CurrentRecordID = node >= 0 ? recordNumber(TreeView->nodeTag(node)) : 0;
        OpenHowToWindow(this, std::int64_t(CurrentRecordID));
    } else if (oneOf(c, {"I", "K", "L", "MV", "O", "P", "Q", "R", "U", "V", "Z"})) {
        // Cuts "MV" to "M"; the other codes are one letter and stay as they are. The query is
        // still looked up under the full code.
        RecordKind = c.left(1);
        LaunchModuleProgram(listQueryOf(c), 0);
    } else if (oneOf(c, {"C", "D", "T", "X"})) {
        // The phone lists' contacts open in the contacts program, as in "P".
        RecordKind = QStringLiteral("P");
        LaunchModuleProgram(listQueryOf(QStringLiteral("P")), 0);
    }
}
