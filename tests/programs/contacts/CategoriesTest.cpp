/*
 * Runs the categories window on a contacts database and checks what opening and closing it do to
 * the contacts and to the Category table. The tests add contacts first, hand frmCategories an open
 * database and call Form_Load themselves, then set ticks and close the window to have them stored.
 * Ticked means visible: the ticks come from the Invisible fields and go back to them.
 */
#include "tests/programs/contacts/ContactsFixture.h"

#include "platform/forms/CheckedListView.h"
#include "programs/contacts/frmCategories.h"
#include "programs/contacts/frmContacts.h"

#include <QCheckBox>

namespace {

class CategoriesWindow : public ContactsFixture {
protected:
    CategoriesWindow() { createDatabases(); }
    // Runs ahead of the base class's teardown. Close is also called when contacts() was never
    // used, so it has to accept a database that was not opened.
    ~CategoriesWindow() override { db_.Close(); }

    // The contacts database as the main window holds it open.
    dao::Database& contacts() {
        // Opened at the first call and shared after that, so windows made one after the other in a
        // test work on the same open database.
        if (!db_.isOpen())
            db_ = dao::DBEngine::OpenDatabase(ContactsDBPath);
        return db_;
    }

    void addCategoryRow(const QString& name, bool invisible) {
        dao::Database db = dao::DBEngine::OpenDatabase(ContactsDBPath);
        db.Execute("INSERT INTO [Category] ([Category], [Invisible]) VALUES (?, ?)",
                   {dao::Value(name), dao::Value(invisible)});
        db.Close();
    }
    // One text for each row, in list order, with "+" for ticked and "-" for unticked: "Work+".
    QStringList listed(const frmCategories& w) {
        QStringList texts;
        for (int row = 0; row < w.lvCat->rowCount(); ++row)
            texts << w.lvCat->cell(row, 0) + (w.lvCat->isTicked(row) ? "+" : "-");
        return texts;
    }

    dao::Database db_;
};

TEST_F(CategoriesWindow, OpeningTidiesTheCategoryTextsAndListsTheCategoriesInUse) {
    // The category is trimmed and its apostrophe becomes a back quote, and Categories is
    // overwritten with the result. A contact without a category, such as the third, loses its
    // "Friends" there.
    const auto obrien = addContact({{"Category", " O'Brien "}, {"Categories", "Outlook;Text"}});
    const auto plain = addContact({{"Category", "Work"}, {"Categories", "Work"}});
    const auto none = addContact({{"Categories", "Friends"}});
    addContact({{"Category", "Hidden"}});
    addCategoryRow("Hidden", true);
    addCategoryRow("Unused", false);

    frmCategories w(contacts());
    w.Form_Load();
    // Hidden is in use but its row is invisible, so it is listed unticked. Unused has a row but no
    // contact and is left out. O`Brien has no row yet and starts ticked.
    EXPECT_EQ(listed(w), QStringList({"Hidden-", "O`Brien+", "Work+"}));
    EXPECT_EQ(stored(obrien, "Category").toString(), "O`Brien");
    EXPECT_EQ(stored(obrien, "Categories").toString(), "O`Brien");
    EXPECT_EQ(stored(plain, "Category").toString(), "Work");
    EXPECT_EQ(stored(none, "Categories").toString(), "");
    // The missing row is added, as shown.
    EXPECT_EQ(count(ContactsDBPath,
                    "SELECT COUNT(*) FROM [Category] WHERE [Category]=? AND "
                    "[Invisible]=False",
                    {dao::Value("O`Brien")}),
              1);
    EXPECT_TRUE(dialogs_.messages.empty());
}

TEST_F(CategoriesWindow, ClosingHidesUntickedCategoriesAndShowsTickedOnes) {
    const auto work = addContact({{"Category", "Work"}});
    const auto friendly = addContact({{"Category", "Friends"}});
    const auto none = addContact({});
    {
        frmCategories w(contacts());
        w.Form_Load();
        w.show();
        // The rows are sorted by name, so Friends is row 0 and Work row 1, although Work was added
        // first.
        w.lvCat->setTicked(1, false); // Work
        w.close();
    }
    EXPECT_TRUE(stored(work, "Invisible").toBool());
    EXPECT_FALSE(stored(friendly, "Invisible").toBool());
    // A contact without a category belongs to no row of the list, so no tick may hide it.
    EXPECT_FALSE(stored(none, "Invisible").toBool());
    EXPECT_EQ(count(ContactsDBPath, "SELECT COUNT(*) FROM [Category] WHERE [Invisible]=True"), 1);

    frmCategories w(contacts());
    w.Form_Load();
    EXPECT_EQ(listed(w), QStringList({"Friends+", "Work-"}));
    // The box sets the ticks together: the first click ticks both rows from a mixed state, the
    // second clears both.
    w.chkRecords->click();
    EXPECT_EQ(listed(w), QStringList({"Friends+", "Work+"}));
    w.chkRecords->click();
    EXPECT_EQ(listed(w), QStringList({"Friends-", "Work-"}));
    w.lvCat->setTicked(1, true);
    w.show();
    w.reject(); // Escape stores as well
    EXPECT_FALSE(stored(work, "Invisible").toBool());
    EXPECT_TRUE(stored(friendly, "Invisible").toBool());
    EXPECT_FALSE(stored(none, "Invisible").toBool());
}

// The texts and the category rows must change together or not at all, so the apostrophe has to
// survive when the table cannot be filled.
TEST_F(CategoriesWindow, AFailedLoadSaysSoAndChangesNothing) {
    const auto obrien = addContact({{"Category", "O'Brien"}});
    addContact({{"Category", "Work"}});
    // The rewrite fails after its first rows: a category table that refuses
    // new rows.
    contacts().Execute("DROP TABLE [Category]");
    frmCategories w(contacts());
    w.Form_Load();
    ASSERT_EQ(dialogs_.messages.size(), 1u);
    EXPECT_TRUE(dialogs_.messages[0].prompt.contains(ContactsDBPath));
    EXPECT_EQ(w.lvCat->rowCount(), 0);
    EXPECT_EQ(stored(obrien, "Category").toString(), "O'Brien"); // rolled back
}

TEST_F(CategoriesWindow, WorksBesideTheOpenMainWindow) {
    const auto boat = addContact({{"SORTNAME", "RIVER"}, {"Category", "Boat Rides"}});
    frmContacts main;
    main.Form_Load();
    // The timer's work is called directly, so the test need not wait for it.
    main.Timer2_Timer();
    main.show();
    {
        // Uses the main window's own database object instead of contacts(), as the two windows
        // share it in this case.
        frmCategories w(main.ContactsDb);
        w.Form_Load();
        EXPECT_TRUE(dialogs_.messages.empty());
        EXPECT_EQ(listed(w), QStringList({"Boat Rides+"}));
        w.show();
        w.lvCat->setTicked(0, false);
        w.close();
    }
    // The contact was added without Categories; loading the window filled it from Category.
    EXPECT_EQ(stored(boat, "Categories").toString(), "Boat Rides");
    EXPECT_TRUE(stored(boat, "Invisible").toBool());
    main.ContactsDb.Close();
}

} // namespace
