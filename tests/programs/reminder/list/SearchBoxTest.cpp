#include "platform/dao/DBEngine.h"
#include "platform/forms/DataControl.h"
#include "platform/forms/FlatTreeView.h"
#include "programs/reminder/CategorySwitch.h"
#include "programs/reminder/HubState.h"
#include "programs/reminder/basQueries.h"
#include "programs/reminder/frmMain.h"
#include "programs/reminder/list/RecordSearch.h"
#include "shared/database/ProtectedDatabase.h"
#include "shared/pictures/PictureAlbum.h"
#include "tests/programs/reminder/list/ListFixture.h"

#include <QCoreApplication>
#include <QFile>
#include <QLineEdit>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>

namespace {

class SearchBox : public ListFixture {
protected:
    // Shows the category's list, then types the text into the box.
    void show(frmMain& w, const QString& code) {
        CurrentCategory = code;
        w.FillList();
    }
    static QString selectedTag(const frmMain& w) {
        return w.TreeView->nodeTag(w.TreeView->currentNode());
    }
    static QString selectedListText(const frmMain& w) {
        const QTreeWidgetItem* item = w.lv->currentItem();
        return item ? item->text(2) : QString();
    }

    ScriptedDialogs dialogs_;
};

TEST_F(SearchBox, ReminderViewsSelectTheFirstListRowContainingTheText) {
    main_.Execute("INSERT INTO [APPOINTMENTS] ([DATE],[APPTIME],[APPOINTMENT]) VALUES (?,?,?)",
                  {day(2005, 3, 9), "09:00 AM", "dentist"});
    main_.Execute("INSERT INTO [APPOINTMENTS] ([DATE],[APPTIME],[APPOINTMENT]) VALUES (?,?,?)",
                  {day(2005, 3, 10), "10:00 AM", "Call O`Brien"});
    main_.Execute("INSERT INTO [BILLS] ([DATE],[BILL],[PAID]) VALUES (?,?,?)",
                  {day(2005, 3, 11), "water", false});
    auto w = window();
    struct Case {
        const char* code;
        const char* text;
        const char* selected; // third column of the selected row
    };
    const Case cases[] = {
        {"All", "bills", "BILLS"},
        {"All", "DENT", "Dentist"},
        {"All", "ist", "Dentist"},
        {"AB", "wat", "Water"},
        {"B", "water", "Water"},
        {"All", "[ab", ""},
        {"All", "nothing", ""},
        // The typed apostrophe is turned as the stored one was.
        {"All", "o'brien", "Call O`Brien"},
        {"A", "O`Brien", "Call O`Brien"},
    };
    for (const Case& c : cases) {
        show(*w, c.code);
        w->lv->setCurrentItem(nullptr);
        w->txtSearch->setText(c.text);
        EXPECT_EQ(selectedListText(*w), c.selected) << c.code << " " << c.text;
    }
    // Neither the find buttons nor Enter act in the reminder views.
    show(*w, "All");
    w->txtSearch->setText("dent");
    w->cmdSearchNext_Click();
    w->txtSearch_KeyPress(13);
    EXPECT_EQ(selectedListText(*w), "Dentist");
    EXPECT_EQ(CurrentRecordID, 0);
}

TEST_F(SearchBox, BooksAreFoundAndSteppedThroughInListOrder) {
    for (const char* title : {"Alpha", "Beta`s", "alphabet", "Gamma"})
        add(SuiteFile::Books, "INSERT INTO [BOOKS] ([TITLE]) VALUES (?)", {title});
    // List order by title: Alpha (1), alphabet (3), Beta`s (2), Gamma (4).
    auto w = window();
    show(*w, "K");
    w->txtSearch->setText("alpha");
    EXPECT_EQ(selectedTag(*w), "K1");
    w->cmdSearchNext_Click();
    EXPECT_EQ(selectedTag(*w), "K3");
    w->cmdSearchNext_Click(); // no further match: stays
    EXPECT_EQ(selectedTag(*w), "K3");
    EXPECT_EQ(w->dtaData->Recordset()["ID"].toLong(), 3);
    w->cmdSearchPrevious_Click();
    EXPECT_EQ(selectedTag(*w), "K1");
    w->cmdSearchPrevious_Click();
    EXPECT_EQ(selectedTag(*w), "K1");
    // An apostrophe finds the stored back-quote; small letters find capitals.
    w->txtSearch->setText("beta's");
    EXPECT_EQ(selectedTag(*w), "K2");
    w->txtSearch->setText("gAMMA");
    EXPECT_EQ(selectedTag(*w), "K4");
    if (const QString shots = qEnvironmentVariable("VELMO_SCREENSHOTS"); !shots.isEmpty())
        w->grab().save(shots + "/search-found-node.png");
    // An invalid pattern and a text found nowhere leave everything as it was.
    for (const char* text : {"[ab", "zzz"}) {
        w->txtSearch->setText(text);
        EXPECT_EQ(selectedTag(*w), "K4") << text;
        EXPECT_EQ(w->dtaData->Recordset()["ID"].toLong(), 4) << text;
    }
    // Enter takes the selected node as the current record.
    w->txtSearch_KeyPress(13);
    EXPECT_EQ(CurrentRecordID, 4);
}

TEST_F(SearchBox, EveryCategoryMatchesItsOwnFields) {
    add(SuiteFile::HowTo, "INSERT INTO [MOTORVEHICLE] ([VEHICLEMAKE],[VEHICLEMODEL]) VALUES "
                          "('Ford','Focus')");
    add(SuiteFile::HowTo, "INSERT INTO [MOTORVEHICLE] ([VEHICLEMAKE],[VEHICLEMODEL]) VALUES "
                          "('Kia','Rio')");
    add(SuiteFile::Passwords,
        "INSERT INTO [PASSWORDS] ([ORGANISATION],[USERNAME],[PASSWORD],[USERSNAME]) VALUES "
        "('Bank','ann1','s3cret','Ann'),('Shop','ann2','other','Ann'),"
        "('Club','bob','s3cret','Bob')");
    main_.Execute("INSERT INTO [TODO] ([TODO],[PRIORITY]) VALUES ('paint','1'),('mow','2'),"
                  "('paint again','3')");
    ModuleListSQL["W"] = ModuleListQuery("W", "Ann");
    auto w = window();

    show(*w, "MV"); // by make or by model, under the health letter
    w->txtSearch->setText("rio");
    EXPECT_EQ(selectedTag(*w), "O2");
    w->txtSearch->setText("ford");
    EXPECT_EQ(selectedTag(*w), "O1");

    show(*w, "W"); // by a password the list masks, for the logged-in user only
    w->txtSearch->setText("OTHER");
    EXPECT_EQ(w->dtaData->Recordset()["ORGANISATION"].toString(), "Shop");
    w->txtSearch->setText("s3cret");
    EXPECT_EQ(w->dtaData->Recordset()["ORGANISATION"].toString(), "Bank");
    w->cmdSearchNext_Click(); // Bob's is not in Ann's list
    EXPECT_EQ(w->dtaData->Recordset()["ORGANISATION"].toString(), "Bank");
    w->txtSearch->setText("[ab");
    EXPECT_EQ(w->dtaData->Recordset()["ORGANISATION"].toString(), "Bank");

    show(*w, "G"); // the grid follows the data control; the buttons step too
    w->txtSearch->setText("PAINT");
    EXPECT_EQ(w->dtaData->Recordset()["TODO"].toString(), "paint");
    w->cmdSearchNext_Click();
    EXPECT_EQ(w->dtaData->Recordset()["TODO"].toString(), "paint again");
    EXPECT_TRUE(dialogs_.messages.empty());
}

TEST_F(SearchBox, FocusKeysAndButtons) {
    add(SuiteFile::Books, "INSERT INTO [BOOKS] ([TITLE]) VALUES ('One'),('Two')");
    auto w = window();
    EXPECT_EQ(w->txtSearch->text(), " enter search text");
    EXPECT_FALSE(w->cmdSearchNext->isEnabled());
    EXPECT_EQ(w->cmdSearchNext->toolTip(), " Find Next ");
    show(*w, "K");
    w->txtSearch->setFocus();
    QCoreApplication::processEvents();
    EXPECT_TRUE(w->txtSearch->text().isEmpty());
    EXPECT_TRUE(w->txtSearch->styleSheet().contains("#FFFF00"));
    EXPECT_EQ(selectedTag(*w), "K1"); // the empty text matches every title

    QTest::keyClicks(w->txtSearch, "  ");
    EXPECT_FALSE(w->cmdSearchNext->isEnabled()); // blanks only
    QTest::keyClicks(w->txtSearch, "t");
    EXPECT_TRUE(w->cmdSearchNext->isEnabled());
    EXPECT_TRUE(w->cmdSearchPrevious->isEnabled());
    w->txtSearch->clear();
    QTest::keyClick(w->txtSearch, Qt::Key_Backspace); // empty: the buttons keep their state
    EXPECT_TRUE(w->cmdSearchNext->isEnabled());
    // The arrows step like the buttons.
    w->txtSearch->setText("o");
    EXPECT_EQ(selectedTag(*w), "K1");
    QTest::keyClick(w->txtSearch, Qt::Key_Right);
    EXPECT_EQ(selectedTag(*w), "K2");
    QTest::keyClick(w->txtSearch, Qt::Key_Left);
    EXPECT_EQ(selectedTag(*w), "K1");
    // Enter in the box hands the node to the tree's click.
    QTest::keyClick(w->txtSearch, Qt::Key_Return);
    EXPECT_EQ(CurrentRecordID, 1);
}

TEST(SearchTable, CriteriaBindThePattern) {
    const SearchCategory* w = FindSearchCategory("W");
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(SearchCriteria(*w),
              "UCASE([USERNAME]) LIKE ? OR UCASE([PASSWORD]) LIKE ? OR UCASE([ORGANISATION]) "
              "LIKE ?");
    const dao::Params params = SearchParams(*w, "o'k");
    ASSERT_EQ(params.size(), 3u);
    EXPECT_EQ(params[0].toString(), "*O`K*");
    EXPECT_EQ(FindSearchCategory("All"), nullptr);
    EXPECT_EQ(FindSearchCategory("mv"), nullptr); // codes compare as stored
    EXPECT_EQ(FindSearchCategory("MV")->tagLetter, "O");
}

} // namespace
