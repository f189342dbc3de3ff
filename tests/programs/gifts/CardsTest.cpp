/*
 * Follows Christmas cards from the contacts file to paper. Contacts are written to one database
 * and imported into the CARD table of another, and the cards are then read back, shown in the
 * gifts window, listed for labels or printed as envelopes. The tests share the two database files
 * in a temporary folder, so rows must be stored before an import or a window reads them. Printing
 * goes to doubles: labels are checked through the script file and envelopes through the drawn
 * page.
 */
#include "programs/gifts/GiftsCards.h"

#include "platform/forms/CheckedListView.h"
#include "platform/forms/DataControl.h"
#include "platform/forms/MessageBox.h"
#include "platform/forms/Twips.h"
#include "shared/contacts/frmLabels.h"
#include "shared/library/Settings.h"
#include "tests/programs/gifts/GiftsFixture.h"
#include "tests/shared/reports/ReportDoubles.h"
#include "tests/support/ModalWindow.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QFocusEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTest>
#include <QTextEdit>

namespace {

class GiftsCards : public GiftsWindowFixture {
protected:
    GiftsCards() {
        ContactsDBPath = folder_.file("CONTACTS.MDB");
        // EXPECT is used because ASSERT returns from its function with a value expression, which a
        // constructor does not allow.
        EXPECT_TRUE(CreateDatabase(SuiteDatabaseInstance(SuiteFile::Contacts), ContactsDBPath));
    }
    // Adds a contact that the import will accept unless told otherwise: marked for a card and not
    // invisible. The row is stored only at Update, so every value has to be set between AddNew and
    // that call.
    void addContact(std::initializer_list<std::pair<const char*, dao::Value>> fields,
                    bool card = true, bool invisible = false) {
        dao::Database db = dao::DBEngine::OpenDatabase(ContactsDBPath);
        dao::Recordset rs = db.OpenRecordset(QStringLiteral("SELECT * FROM [Contacts]"));
        rs.AddNew();
        rs.setValue("ChristmasCard", card);
        rs.setValue("Invisible", invisible);
        for (const auto& [name, value] : fields)
            rs.setValue(name, value);
        rs.Update();
        db.Close();
    }
    bool import() {
        dao::Database db = dao::DBEngine::OpenDatabase(GiftsDBPath);
        const bool done = ImportCards(ContactsDBPath, db);
        db.Close();
        return done;
    }
    // One text per card, sort name, display name and city. COALESCE puts an empty text for a
    // missing value, so a card with only a sort name reads "Kept||".
    QStringList cards() {
        return column("SELECT [SORTNAME] & '|' & COALESCE([Name],'') & '|' & "
                      "COALESCE([MailingAddressCity],'') "
                      "FROM [CARD] "
                      "ORDER BY [SORTNAME]");
    }
};

TEST_F(GiftsCards, ImportTakesMarkedVisibleContactsByCaseBlindSortName) {
    // An earlier card that differs from the contact only in case. The import must update it
    // instead of adding a second: it takes the contact's spelling and city but keeps "Annie".
    addRow("CARD", {{"SORTNAME", "SMITH ANN"}, {"Name", "Annie"}, {"MailingAddressCity", "Old"}});
    addContact({{"SORTNAME", "Smith Ann"},
                {"FirstName", "Ann"},
                {"LastName", "Smith"},
                {"MailingAddressCity", "Perth"}});
    // The sort name is stored without its outer blanks. With neither first nor last name given,
    // the full name becomes the display name.
    addContact({{"SORTNAME", " Corp "}, {"Fullname", "Big Corp"}});
    // First and last name are joined with a space even when the first is missing, hence the
    // leading blank in " Lone".
    addContact({{"SORTNAME", "Lone"}, {"LastName", "Lone"}});
    addContact({{"SORTNAME", "Unmarked"}}, false);
    addContact({{"SORTNAME", "Hidden"}}, true, true);
    // First and last name win over the full name. Joined they make 201 characters and are cut to
    // 200: 100 "f", the space and 99 "l".
    addContact({{"SORTNAME", "Long"},
                {"Fullname", QString(200, 'x')},
                {"FirstName", QString(100, 'f')},
                {"LastName", QString(100, 'l')}});
    ASSERT_TRUE(import());
    EXPECT_EQ(cards(), QStringList({"Corp|Big Corp|", "Lone| Lone|",
                                    "Long|" + QString(100, 'f') + ' ' + QString(99, 'l') + '|',
                                    "Smith Ann|Annie|Perth"}));
    // Again: the display name kept, the address written anew.
    ASSERT_TRUE(import());
    // Still four after a second run, so every contact found its own card again.
    EXPECT_EQ(count("SELECT COUNT(*) FROM [CARD]"), 4);
    EXPECT_TRUE(dialogs_.messages.empty());
}

// A card that cannot be written (a trigger standing in for a file another
// program locks) ends the import there: the cards written before it stay.
TEST_F(GiftsCards, ACardThatCannotBeWrittenEndsTheImportKeepingTheCardsBefore) {
    for (const char* name : {"Ann", "Bob", "Cy", "Di"})
        addContact({{"SORTNAME", name}, {"LastName", name}});
    {
        dao::Database gifts = dao::DBEngine::OpenDatabase(GiftsDBPath);
        // The abort makes only the insert of Cy fail, so the import gets through Ann and Bob
        // first.
        gifts.Execute("CREATE TRIGGER refuse BEFORE INSERT ON [CARD] WHEN NEW.[SORTNAME]='Cy' "
                      "BEGIN SELECT RAISE(ABORT, 'database is locked'); END");
    }
    // A stopped import still returns true; the message is what tells the user. Di, who comes after
    // Cy, is not tried.
    EXPECT_TRUE(import());
    EXPECT_EQ(cards(), QStringList({"Ann| Ann|", "Bob| Bob|"}));
    ASSERT_EQ(dialogs_.messages.size(), 1u);
    // Only the start and end are compared, because the database's own error text stands between
    // them.
    EXPECT_TRUE(dialogs_.messages[0].prompt.startsWith(
        "The import stopped at the card of Cy, which cannot be written: "))
        << dialogs_.messages[0].prompt.toStdString();
    EXPECT_TRUE(dialogs_.messages[0].prompt.endsWith("The 2 card(s) written before it stay."));
}

// Unlike a card that fails midway, a contacts file that cannot be found makes the import return
// false. The message names the path, and the card already there is untouched.
TEST_F(GiftsCards, AMissingContactsFileIsNamedAndNothingChanges) {
    addRow("CARD", {{"SORTNAME", "Kept"}});
    QFile::remove(ContactsDBPath);
    ContactsDBPath = folder_.file("gone/CONTACTS.MDB");
    EXPECT_FALSE(import());
    ASSERT_EQ(dialogs_.messages.size(), 1u);
    EXPECT_TRUE(dialogs_.messages[0].prompt.contains(ContactsDBPath));
    EXPECT_EQ(cards(), QStringList{"Kept||"});
}

TEST_F(GiftsCards, TheWindowImportsAddsACardAndOffersThePlaces) {
    addContact({{"SORTNAME", "Smith"}, {"MailingAddressCity", "perth"}});
    addRow(
        "CARD",
        {{"SORTNAME", "Other"}, {"MailingAddressCity", "  "}, {"MailingAddressCountry", "Chad"}});
    frmGifts& w = open();
    // The one card has a city of blanks, which is not offered as a place.
    EXPECT_EQ(w.cboMailingAddressCity->count(), 1) << "the empty item alone";
    w.cmdImport->click();
    EXPECT_EQ(count("SELECT COUNT(*) FROM [CARD]"), 2);
    QStringList cities;
    for (int i = 0; i < w.cboMailingAddressCity->count(); ++i)
        cities << w.cboMailingAddressCity->itemText(i);
    // The import refreshes the list, and "perth" is offered in capitals.
    EXPECT_EQ(cities, QStringList({"", "PERTH"}));
    w.cmdNew->click();
    EXPECT_EQ(count("SELECT COUNT(*) FROM [CARD]"), 3);
    // The new card must be the current row, or the boxes would have nothing to edit.
    EXPECT_TRUE(w.dtaCards->hasCurrentRow());
}

// Cards by sort name under their display names: a blank name left out, an
// apostrophe as a back-quote, a PO box alone not ticked.
TEST_F(GiftsCards, TheLabelsWindowListsTheCards) {
    addRow("CARD", {{"SORTNAME", "B"}, {"Name", "Bo's"}, {"MailingAddressCity", "Perth"}});
    addRow("CARD", {{"SORTNAME", "A"}, {"Name", "  "}, {"MailingAddressCity", "Perth"}});
    addRow("CARD", {{"SORTNAME", "C"}, {"Name", "Cy"}, {"MailingAddressPostOfficeBox", "12"}});
    SettingsFilePath = folder_.file("ZQR.ini");
    frmLabels labels(true, frmLabels::Opener::Card);
    labels.Form_Load();
    // Three cards, but A has a blank display name, so row 0 is B and row 1 is C.
    ASSERT_EQ(labels.lvList->rowCount(), 2);
    EXPECT_EQ(labels.lvList->rowTexts(0), QStringList({"Bo`s", "", "Perth", "", "", ""}));
    EXPECT_TRUE(labels.lvList->isTicked(0));
    EXPECT_FALSE(labels.lvList->isTicked(1));
    EXPECT_TRUE(labels.cboCategory->isHidden());
}

// The cards' window: the list from the top left corner, the notice 1800 twips
// high ending 500 twips short of the print button, the layout button over
// the print button, the layout pane at the top right closed with "X", and
// the start box taking a whole new number when entered.
TEST_F(GiftsCards, TheLabelsWindowKeepsTheCardsLayout) {
    frmLabels labels(true, frmLabels::Opener::Card);
    labels.Form_Load();
    labels.show();
    labels.resize(twipsToPixels(12000), twipsToPixels(7500));
    const QRect print = labels.cmdPrint->geometry();
    EXPECT_EQ(labels.lvList->pos(), QPoint(0, 0));
    EXPECT_EQ(labels.picAdvert->height(), twipsToPixels(1800));
    // QRect::right() is the last pixel inside, so 1 is added to get the edge. The tolerance of one
    // pixel allows for twips being rounded separately in each conversion.
    EXPECT_NEAR(labels.picAdvert->geometry().right() + 1, print.left() - twipsToPixels(500), 1);
    EXPECT_NEAR(labels.lvList->geometry().bottom() + 1, labels.picAdvert->y() - twipsToPixels(50),
                1);
    EXPECT_EQ(labels.cmdLayout->x(), print.x());
    EXPECT_NEAR(labels.cmdLayout->geometry().bottom() + 1, print.top() - twipsToPixels(20), 1);
    EXPECT_LE(labels.cmdLayout->geometry().right(), labels.width());

    labels.cmdLayout_Click();
    EXPECT_EQ(labels.picLabels->y(), 0);
    EXPECT_NEAR(labels.picLabels->geometry().right() + 1, labels.width() - twipsToPixels(20), 1);
    EXPECT_EQ(labels.cmdCloseLayout->text(), "X");
    labels.cmdCloseLayout->click();
    EXPECT_TRUE(labels.picLabels->isHidden());

    labels.cmdLayout_Click();
    labels.txtNumber->setText("12");
    // Clears any selection first, so that the one found below can only come from entering the box.
    // A line edit does not select its text by itself on mouse focus, so the window has to do it.
    labels.txtNumber->deselect();
    QFocusEvent entered(QEvent::FocusIn, Qt::MouseFocusReason);
    QApplication::sendEvent(labels.txtNumber, &entered);
    // Lets work that was queued by the focus event run before the selection is read.
    QCoreApplication::processEvents();
    EXPECT_EQ(labels.txtNumber->selectedText(), "12");
}

// The card printouts on a printer double and a preview that records.
class GiftsCardPrints : public GiftsCards {
protected:
    GiftsCardPrints() { ResetReportEngine(); }
    // This body runs before the base classes are torn down, so the script file is released while
    // its folder still exists.
    ~GiftsCardPrints() override { ScriptFile.reset(); }
    // The script's lines naming a card, and its page breaks.
    QStringList cardLines() const {
        QStringList lines;
        for (const QString& line : ReadScriptFileLines(folder_.file("PRINT.TMP")))
            if (line == "NEWPAGE" || line.contains("\"Card "))
                lines << line;
        return lines;
    }
    // Whether anything was drawn inside the area, in pixels of the printer
    // double (10 twips a pixel).
    static bool inkIn(const QImage& page, const QRect& area) {
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x)
                if (qGray(page.pixel(x, y)) < 128)
                    return true;
        return false;
    }

    TestPrinters printers_;
    ScriptedPreviewWindows windows_;
};

// Started on label 13, three cards fill 13 and 14 and the third begins the
// next sheet.
TEST_F(GiftsCardPrints, LabelsFromThirteenRunOnToASecondSheet) {
    for (const char* name : {"Card A", "Card B", "Card C"})
        addRow("CARD", {{"SORTNAME", name}, {"Name", name}, {"MailingAddressCity", "Perth"}});
    frmLabels labels(true, frmLabels::Opener::Card);
    labels.Form_Load();
    // Labels run two across, at 273 and 6113, with 14 to a sheet. 13 is therefore the left one of
    // the last row, 14 the right one, and the third card starts at the top left after a page
    // break.
    labels.txtNumber->setText("13");
    labels.cmdPrint_Click();
    // Both sheets belong to one preview.
    EXPECT_EQ(windows_.record.modalShows, 1);
    EXPECT_EQ(cardLines(),
              QStringList({"LPRINT 273,13653, \"Card A\"", "LPRINT 6113,13653, \"Card B\"",
                           "NEWPAGE", "LPRINT 273,692, \"Card C\""}));
}

// The card's envelope, opened by its button: its address under the sort name
// in the middle, the return address top left only when it is asked for.
TEST_F(GiftsCardPrints, AnEnvelopeCarriesTheReturnAddressOnlyWhenAsked) {
    addRow("CARD", {{"SORTNAME", "SMITH ANN"},
                    {"Name", "Ann Smith"},
                    {"MailingAddressStreet", "1 High St"},
                    {"MailingAddressCity", "Perth"},
                    {"MailingAddressPostalCode", "6000"},
                    {"MailingAddressCountry", "Australia"}});
    // An ini value takes a single line, so the two lines of the address are encoded before they
    // are stored.
    QString stored = EncodeSettingLines("Me\nMy Town");
    WriteIniValue(SettingsFilePath, "Settings", "EnvelopeReturnAddress", stored);
    frmGifts& w = open();
    // Page numbers count from 1 and tab indexes from 0. The page must be showing for a real mouse
    // click to reach its button.
    w.TabStrip1->setCurrentIndex(CardsPage - 1);
    for (const bool withReturn : {true, false}) {
        SCOPED_TRACE(withReturn ? "with return address" : "without");
        // The click blocks while the envelope window is open, so the second function does its work
        // inside that window; the returned class name is checked afterwards.
        const QString shown = RunClosingModal(
            [&w] { QTest::mouseClick(w.cmdEnvelope, Qt::LeftButton); },
            [withReturn](QWidget& window) {
                auto& envelope = static_cast<frmLabels&>(window);
                // The address is built with carriage returns, which are removed here to compare
                // plain line ends.
                EXPECT_EQ(envelope.txtAddress->toPlainText().remove('\r'),
                          "SMITH ANN\n1 High St\nPerth 6000\nAustralia");
                // The stored return address is shown in both rounds; only the tick decides whether
                // it is printed.
                EXPECT_EQ(envelope.txtReturnAddress->toPlainText().remove('\r'), "Me\nMy Town");
                envelope.chkReturnAddress->setChecked(withReturn);
                envelope.cmdPrint_Click();
            });
        EXPECT_EQ(shown, "frmLabels");
        // The printer double keeps its documents, one after the first round and two after the
        // second, so the last one is this round's. The assertion must come before back(), which
        // needs a document to be there.
        ASSERT_EQ(printers_.recording().documents.size(), withReturn ? 1u : 2u);
        const QImage& page = printers_.recording().documents.back().at(0);
        // At 10 twips a pixel this is the top left corner, 3000 by 1400 twips. The area below
        // starts 3000 twips in and 1500 down, so the two do not overlap.
        EXPECT_EQ(inkIn(page, QRect(0, 0, 300, 140)), withReturn);
        EXPECT_TRUE(inkIn(page, QRect(300, 150, 600, 300)));
    }
    EXPECT_TRUE(dialogs_.messages.empty());
}

TEST(GiftsEnvelope, FourLinesOrFiveWithABox) {
    // The third value is the PO box. While it is empty its line is left out altogether, not
    // printed blank; once set, it stands between street and city.
    EnvelopeLines lines{"Ann Smith", "1 High St", "", "Perth", "6000", "Australia"};
    EXPECT_EQ(EnvelopeAddress(lines), "Ann Smith\r\n1 High St\r\nPerth 6000\r\nAustralia");
    lines.poBox = "12";
    EXPECT_EQ(EnvelopeAddress(lines),
              "Ann Smith\r\n1 High St\r\nPO BOX 12\r\nPerth 6000\r\nAustralia");
}

} // namespace
