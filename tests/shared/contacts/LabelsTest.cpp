/*
 * Drives the label and envelope window against a temporary contacts database and settings file,
 * from the list of contacts through to the printed page. The first constructor argument selects
 * labels when true and envelopes when false, and the opener decides which contacts and controls
 * appear. Tests that list contacts store them first, because Form_Load fills the list. Printed
 * output is checked either through the recorded report script or by looking for dark pixels on the
 * recorded page.
 */
#include "shared/contacts/frmLabels.h"

#include "platform/dao/DBEngine.h"
#include "platform/forms/CheckedListView.h"
#include "platform/forms/Twips.h"
#include "shared/database/SuiteDatabases.h"
#include "shared/library/ProgramSettings.h"
#include "shared/library/Settings.h"
#include "shared/library/basVelmo.h"
#include "tests/shared/reports/ReportDoubles.h"

#include <QCheckBox>
#include <QColor>
#include <QComboBox>
#include <QFrame>
#include <QImage>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QTest>
#include <QTextEdit>

#include <cstdlib>
#include <utility>

namespace {

using LabelFields = std::initializer_list<std::pair<const char*, dao::Value>>;

class LabelsWindow : public ReportTest {
protected:
    LabelsWindow() {
        // Both paths point into the test's own folder before any window exists, so the window
        // reads and writes these files and no test sees the settings or contacts of another.
        SettingsFilePath = folder.file("ZQM.ini");
        ContactsDBPath = folder.file("CONTACTS.MDB");
        EXPECT_TRUE(CreateDatabase(SuiteDatabaseInstance(SuiteFile::Contacts), ContactsDBPath));
    }

    void addContact(LabelFields fields) {
        dao::Database db = dao::DBEngine::OpenDatabase(ContactsDBPath);
        dao::Recordset rs = db.OpenRecordset("SELECT * FROM [Contacts] WHERE [ID]=0");
        rs.AddNew();
        // A default that comes before the loop, so that the hidden contact of the fixture can
        // override it.
        rs.setValue("Invisible", false);
        for (const auto& [name, value] : fields)
            rs.setValue(name, value);
        rs.Update();
        db.Close();
    }
    // The fixture of the label cases: one contact without an address, one
    // with a country only, one hidden and one with an apostrophe.
    void addFixture() {
        // The blanks around the name are expected to be gone in the list. With no address field
        // set, this is the one row that starts without a tick.
        addContact({{"SORTNAME", " ADAMS, Al  "}, {"Category", "Work"}});
        // A country alone counts as an address, so this row starts ticked. Its blanks are trimmed
        // too.
        addContact({{"SORTNAME", "BAKER, Bo"},
                    {"Category", "Work"},
                    {"MAILINGADDRESSCOUNTRY", " Canada "}});
        addContact({{"SORTNAME", "COLE, Cy"},
                    {"Category", "Work"},
                    {"Invisible", true},
                    {"MAILINGADDRESSSTREET", "1 Main St"},
                    {"MAILINGADDRESSCITY", "Hull"}});
        addContact({{"SORTNAME", "O'BRIEN, Di"},
                    {"Category", "Friends"},
                    {"MAILINGADDRESSSTREET", "2 High St"},
                    {"MAILINGADDRESSSTATE", "QLD"},
                    {"MAILINGADDRESSPOSTALCODE", "4000"}});
    }
    // Gives each row as the name in column 0 followed by "+" when ticked and "-" when not, so one
    // comparison covers the order, the names and the ticks.
    static QStringList rows(const frmLabels& w) {
        QStringList texts;
        for (int row = 0; row < w.lvList->rowCount(); ++row)
            texts << w.lvList->cell(row, 0) + (w.lvList->isTicked(row) ? "+" : "-");
        return texts;
    }
};

TEST_F(LabelsWindow, ListsTheContactsOfTheChosenCategoryTickingThoseWithAnAddress) {
    addFixture();
    frmLabels w(true, frmLabels::Opener::Contacts);
    w.Form_Load();
    EXPECT_EQ(w.windowTitle(), "Label Printing");
    EXPECT_EQ(w.cboCategory->count(), 3); // All, Friends, Work
    // The hidden COLE is missing as long as all categories are shown. The apostrophe of O'BRIEN
    // appears as a backtick.
    EXPECT_EQ(rows(w), QStringList({"ADAMS, Al-", "BAKER, Bo+", "O`BRIEN, Di+"}));
    EXPECT_EQ(w.lvList->cell(1, 5), "Canada");
    w.cboCategory->setCurrentText("Work");
    // Choosing a category brings in the hidden contact as well, so Work has three rows although
    // only two of them were in the full list.
    EXPECT_EQ(rows(w), QStringList({"ADAMS, Al-", "BAKER, Bo+", "COLE, Cy+"}));
    // The first click ticks every row, including ADAMS, who has no address. The second clears them
    // all.
    w.chkAll->click();
    EXPECT_EQ(w.lvList->tickedCount(), 3);
    w.chkAll->click();
    EXPECT_EQ(w.lvList->tickedCount(), 0);

    frmLabels hub(true, frmLabels::Opener::Hub);
    hub.Form_Load();
    // The window is never shown, so isVisible would be false for any control. isVisibleTo tells
    // whether the box would appear if its window did.
    EXPECT_FALSE(hub.chkAll->isVisibleTo(&hub));
    EXPECT_EQ(rows(hub), QStringList({"ADAMS, Al-", "BAKER, Bo+", "COLE, Cy+", "O`BRIEN, Di+"}));
}

// The rows of the hub's note box holding ink of one kind: the grey title or
// the black line of small print, both from 1000 twips down.
std::pair<int, int> noteRows(const QImage& note, bool grey) {
    // Both stay -1 when no row holds the wanted ink. The caller has to rule that out before it
    // compares positions.
    int first = -1, last = -1;
    for (int y = twipsToPixels(1000); y < note.height(); ++y)
        for (int x = 0; x < note.width(); ++x) {
            const QColor c = note.pixelColor(x, y);
            // Red, green and blue must lie within 8 of each other, which leaves out coloured
            // pixels. The brightness then separates grey, with red from 101 to 149, from black,
            // with red below 50.
            const bool even =
                std::abs(c.red() - c.green()) < 8 && std::abs(c.green() - c.blue()) < 8;
            const bool ink = grey ? even && c.red() > 100 && c.red() < 150 : even && c.red() < 50;
            if (ink) {
                first = first < 0 ? y : first;
                last = y;
                // One pixel is enough to count the row, so the rest of it is skipped.
                break;
            }
        }
    return {first, last};
}

TEST_F(LabelsWindow, TheHubsNoteBoxPutsTheMakersLineUnderTheTitle) {
    frmLabels w(true, frmLabels::Opener::Hub);
    w.resize(twipsToPixels(9000), twipsToPixels(6000));
    w.Form_Load();
    const QImage note = w.picAdvert->grab().toImage();
    const auto [titleTop, titleBottom] = noteRows(note, true);
    const auto [smallTop, smallBottom] = noteRows(note, false);
    // Without these two checks, small print that is missing altogether would give -1 and pass the
    // last comparison.
    ASSERT_GE(titleTop, 0);
    ASSERT_GE(smallTop, 0);
    // The title's top stands 1100 twips down, the small print below it, and
    // both inside the box.
    EXPECT_NEAR(titleTop, twipsToPixels(1100), 4);
    EXPECT_GT(smallTop, titleBottom);
    EXPECT_LT(smallBottom, note.height());
}

TEST_F(LabelsWindow, TheStartBoxTakesDigitsUpToFourteenAndTheSheetsNumbers) {
    frmLabels w(true, frmLabels::Opener::Contacts);
    w.Form_Load();
    // isVisible is true only for a control whose window is shown, so the checks on the layout
    // panel need this.
    w.show();
    w.cmdLayout->click();
    EXPECT_TRUE(w.picLabels->isVisible());
    w.txtNumber->clear();
    // The 9 is taken, the x is refused and the second 9 makes 99, which is above the limit and
    // becomes 14.
    QTest::keyClicks(w.txtNumber, "9x9");
    EXPECT_EQ(w.txtNumber->text(), "14");
    w.txtNumber->clear();
    QTest::keyClicks(w.txtNumber, "ab");
    EXPECT_EQ(w.txtNumber->text(), "");
    // The array counts from 0, so element 6 is the label with number 7.
    w.lblNum[6]->click();
    EXPECT_EQ(w.txtNumber->text(), "7");
    // Entering the box, by a click too, selects its number, so typing
    // replaces it.
    w.activateWindow();
    // Qt gives the keyboard focus only to a control in the active window, so the check on entering
    // the box cannot start earlier.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    // The focus must be elsewhere first, or the click would not enter the box.
    w.cmdPrint->setFocus();
    QTest::mouseClick(w.txtNumber, Qt::LeftButton);
    // Runs the event loop once more, so that a selection made after the click has been handled is
    // in place before it is read.
    QTest::qWait(1);
    EXPECT_EQ(w.txtNumber->selectedText(), "7");
    QTest::keyClicks(w.txtNumber, "3");
    EXPECT_EQ(w.txtNumber->text(), "3");
    w.cmdCloseLayout->click();
    EXPECT_FALSE(w.picLabels->isVisible());
}

TEST_F(LabelsWindow, PrintHandsTheTickedRowsToTheLabelsReport) {
    addFixture();
    frmLabels w(true, frmLabels::Opener::Contacts);
    w.Form_Load();
    const std::vector<LabelEntry> entries = w.LoadContactInfo();
    // Only the ticked rows are handed over. ADAMS has no tick and COLE is not in the list, which
    // leaves BAKER as entry 0 and O`BRIEN as entry 1.
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[1].name, "O`BRIEN, Di");
    EXPECT_EQ(entries[1].street, "2 High St");
    EXPECT_EQ(entries[1].state, "QLD");
    EXPECT_EQ(entries[1].code, "4000");
    w.txtNumber->setText("13");
    w.cmdPrint_Click();
    EXPECT_EQ(windows.record.windowsMade, 1);
    // Label 13 then 14 on the first sheet: the second label fills it.
    EXPECT_TRUE(scriptLines().join('\n').contains("O`BRIEN, Di"));

    // With nothing ticked, printing ends in a message.
    w.lvList->setAllTicked(false);
    w.cmdPrint_Click();
    ASSERT_FALSE(dialogs.messages.empty());
    EXPECT_EQ(dialogs.messages.back().prompt, "No Selected Labels to Print");
}

// The left and top edge of what was drawn inside the area, in pixels of the
// recording printer (10 twips a pixel).
QRect inkIn(const QImage& page, const QRect& area) {
    // Starts as a null rectangle and grows by one pixel at a time into the smallest box around the
    // dark pixels. It stays null for a blank area, which inkLines uses to recognise an empty row.
    QRect ink;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (qGray(page.pixel(x, y)) < 128)
                ink |= QRect(x, y, 1, 1);
    return ink;
}
// Bands of rows with ink: the printed lines.
int inkLines(const QImage& page, const QRect& area) {
    int lines = 0;
    bool inLine = false;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        const bool ink = !inkIn(page, QRect(area.left(), y, area.width(), 1)).isNull();
        // Counts a line only where ink follows a blank row. Rows that are blank, inked, inked,
        // blank and inked give 2. Lines that touch without a blank row between them count as one.
        lines += ink && !inLine ? 1 : 0;
        inLine = ink;
    }
    return lines;
}

TEST_F(LabelsWindow, AnEnvelopePrintsTheReturnAddressTopLeftAndTheAddresseeInTheMiddle) {
    QString stored = "Old Value";
    // Written before Form_Load, which reads the return address into its box.
    WriteIniValue(SettingsFilePath, "Settings", "EnvelopeReturnAddress", stored);
    frmLabels w(false, frmLabels::Opener::Contacts);
    w.Form_Load();
    EXPECT_EQ(w.windowTitle(), "Envelope Printing");
    EXPECT_EQ(w.txtReturnAddress->toPlainText(), "Old Value"); // stored before, read as it was
    w.txtReturnAddress->setPlainText("Me\nMy Street\nMy Town");
    w.txtAddress->setPlainText("Di O'Brien\n2 High St");
    w.cmdPrint_Click();
    ASSERT_EQ(printer().documents.size(), 1u);
    const QImage& page = printer().documents[0].at(0);
    // The two areas do not overlap: this one covers pixel rows 0 to 148 at the top left, the
    // addressee's starts at row 150 and column 300. At 10 twips a pixel, the expected left edges
    // of 10 and 320 are 100 and 3200 twips.
    const QRect back = inkIn(page, QRect(0, 0, 300, 149));
    EXPECT_NEAR(back.left(), 10, 3);
    EXPECT_LE(back.top(), 4);
    EXPECT_EQ(inkLines(page, QRect(0, 0, 300, 149)), 3);
    const QRect to = inkIn(page, QRect(300, 150, 600, 300));
    EXPECT_NEAR(to.left(), 320, 3);
    EXPECT_NEAR(to.top(), 152, 5);
    EXPECT_EQ(inkLines(page, QRect(300, 150, 600, 300)), 2);

    w.show();
    w.close();
    // A second window shows that the address went through the settings file and was not just kept
    // in the first one.
    frmLabels again(false, frmLabels::Opener::Contacts);
    again.Form_Load();
    EXPECT_EQ(again.txtReturnAddress->toPlainText(), "Me\nMy Street\nMy Town");
    again.txtReturnAddress->clear();
    again.show();
    again.close(); // an empty return address keeps the stored one
    // The text box separates its lines with a bare line feed, while the decoded setting has a
    // carriage return and a line feed, so the two expectations differ for the same address.
    EXPECT_EQ(
        DecodeSettingLines(ReadIniValue(SettingsFilePath, "Settings", "EnvelopeReturnAddress", "")),
        "Me\r\nMy Street\r\nMy Town");
}

TEST(SettingLines, LineBreaksAndBackslashesSurviveOneSettingsLine) {
    // The second text holds a backslash followed by the letter n. Decoding must give back these
    // two characters and not turn them into a line break.
    for (const QString& text : {QString("a\r\nb\r\nc"), QString("C:\\new\\x"), QString("plain")}) {
        const QString encoded = EncodeSettingLines(text);
        // A settings value takes up one line of the file, so a line feed left in it would cut it
        // off.
        EXPECT_FALSE(encoded.contains('\n'));
        EXPECT_EQ(DecodeSettingLines(encoded), text);
    }
    EXPECT_EQ(DecodeSettingLines("C:\\temp"), "C:\\temp"); // an old value stays
}

} // namespace
