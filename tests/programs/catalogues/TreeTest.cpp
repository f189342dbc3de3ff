#include "platform/forms/DataControl.h"
#include "shared/library/SmallRoutines.h"
#include "tests/programs/catalogues/CatalogueFixture.h"

#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {

class CatalogueTree : public CatalogueFixture {};

// Titles that begin with a lower-case letter, a digit, a quote, an accented
// letter or a blank, and no title; people whose names differ only in case;
// records without a category. Every record can be reached from the
// alphabetical tree: an accented initial under its base letter, the others
// under "#" last.
TEST_F(CatalogueTree, EachModeGroupsTheTitlesAsStored) {
    const QStringList kAll{"9", "9 Lives", "A", "Apple", "E",      "\u00C9clair",
                           "Z", "Zed",     "#", "",      " Blank", "\"quoted"};
    const struct {
        const Catalogue* catalogue;
        const char* button;
        QStringList nodes;
    } cases[] = {
        {&kBooks, "cmdAll", kAll},
        {&kBooks, "cmdCategory", {"Blues", "Apple", "Jazz", "9 Lives", "Zed"}},
        {&kBooks, "cmdAuthor", {"ann", "Apple", "Zed", "Bob", "9 Lives"}},
        {&kMovies, "cmdAll", kAll},
        {&kMovies, "cmdCategory", {"Blues", "Apple", "Jazz", "9 Lives", "Zed"}},
        {&kMusic, "cmdAll", kAll},
        {&kMusic, "cmdCategory", {"Blues", "Apple", "Jazz", "9 Lives", "Zed"}},
        {&kMusic, "cmdArtist", {"ann", "Apple", "Zed", "Bob", "9 Lives"}},
    };
    for (const Catalogue* c : kCatalogues) {
        createDatabase(*c);
        const char* person = c == &kMusic ? "ARTIST" : "AUTHOR";
        const bool people = c != &kMovies;
        const std::pair<const char*, const char*> rows[] = {{"apple", "Blues"},
                                                            {"9 lives", "Jazz"},
                                                            {"zed", "Jazz"},
                                                            {"\"Quoted", ""},
                                                            {"\xC3\x89"
                                                             "clair",
                                                             ""},
                                                            {" Blank", ""},
                                                            {"", ""}};
        const char* names[] = {"ann", "Bob", "Ann", "", "", "", ""};
        for (std::size_t i = 0; i < std::size(rows); ++i) {
            RowFields fields{{"TITLE", QString::fromUtf8(rows[i].first)},
                             {"CATEGORY", rows[i].second}};
            if (people)
                fields.push_back({person, names[i]});
            add(*c, fields);
        }
    }
    const Catalogue* shown = nullptr;
    for (const auto& c : cases) {
        if (shown != c.catalogue)
            open(*c.catalogue);
        shown = c.catalogue;
        window_->findChild<QPushButton*>(QLatin1String(c.button))->click();
        EXPECT_EQ(nodes(), c.nodes) << c.catalogue->table << " " << c.button;
        EXPECT_EQ(window_->focusWidget(), window_->TreeView);
    }
}

// The start lists the records the window has read: its tree and lists are
// those the queries give, and the record on view stays. IDs run apart from
// the titles' order; categories and ratings that differ in letter case only
// (a list shows the text of the highest ID), accented ones among them, in
// one list only, or none that do; ratings Null and empty. Every list of the window is compared.
TEST_F(CatalogueTree, TheStartTreeAndListsAreThoseOfTheQueries) {
    const auto lists = [this] {
        QStringList lines;
        for (QComboBox* list : window_->findChildren<QComboBox*>())
            lines << list->objectName() + ": " + entries(list).join('|');
        return lines;
    };
    const auto tree = [this] {
        QStringList lines;
        for (int i = 0; i < window_->TreeView->nodeCount(); ++i)
            lines << window_->TreeView->nodeText(i) + "|" + window_->TreeView->nodeTag(i);
        return lines;
    };
    const struct {
        const char* records;
        std::vector<RowFields> rows;
        std::size_t onView; // the first by title
        QStringList ratings;
    } cases[] = {
        {"with texts differing in case only",
         {{{"TITLE", "zed"}, {"CATEGORY", "jazz"}, {"RATING", "Good"}},
          {{"TITLE", "apple"}, {"CATEGORY", "Jazz"}, {"RATING", "good"}},
          {{"TITLE", "Mango"}, {"CATEGORY", ""}, {"RATING", ""}},
          {{"TITLE", "bean"}, {"CATEGORY", "Blues"}},
          {{"TITLE", "Kiwi"}, {"RATING", "GOOD"}},
          {{"TITLE", "apple"}, {"CATEGORY", "BLUES"}, {"RATING", "Fair"}},
          {{"TITLE", "plum"}, {"CATEGORY", "\u00C9t\u00E9"}},
          {{"TITLE", "date"}, {"CATEGORY", "\u00E9t\u00E9"}},
          {{"TITLE", "fig"}, {"CATEGORY", "\u00C9T\u00C9"}}},
         1,
         {"", "", "Fair", "GOOD"}},
        {"without",
         {{{"TITLE", "plum"}, {"CATEGORY", "Rock"}, {"RATING", "Good"}},
          {{"TITLE", "fig"}, {"CATEGORY", "Blues"}, {"RATING", ""}},
          {{"TITLE", "date"}, {"CATEGORY", ""}},
          {{"TITLE", "kiwi"}, {"CATEGORY", "blue"}, {"RATING", "Fair"}}},
         2,
         {"", "", "Fair", "Good"}},
        {"with ratings differing in case only",
         {{{"TITLE", "zed"}, {"CATEGORY", "Rock"}, {"RATING", "Good"}},
          {{"TITLE", "apple"}, {"CATEGORY", "Blues"}, {"RATING", "good"}},
          {{"TITLE", "fig"}, {"CATEGORY", "Rock"}, {"RATING", ""}}},
         1,
         {"", "good"}},
    };
    for (const auto& set : cases)
        for (const Catalogue* c : kCatalogues) {
            const std::string what = std::string(c->table) + " " + set.records;
            window_.reset();
            QFile::remove(*c->path); // the records of the set before go
            createDatabase(*c);
            std::vector<std::int64_t> ids;
            for (const RowFields& row : set.rows)
                ids.push_back(add(*c, row));
            frmCatalogue& w = open(*c);
            const QStringList started = tree();
            const QStringList ratings = entries(w.cboRating);
            const QStringList startLists = lists();
            EXPECT_EQ(w.currentId(), ids[set.onView]) << what;
            w.tree->fill(w.tree->startMode);
            EXPECT_EQ(started, tree()) << what;
            w.FillLists();
            EXPECT_EQ(startLists, lists()) << what;
            EXPECT_EQ(ratings, set.ratings) << what;
        }
}

TEST_F(CatalogueTree, AHeadingClickSavesTheRecordAndStaysOnIt) {
    for (const Catalogue* c : kCatalogues) {
        createDatabase(*c);
        const std::int64_t id = add(*c, {{"TITLE", "APPLE"}, {"CATEGORY", "Jazz"}});
        add(*c, {{"TITLE", "BEAN"}, {"CATEGORY", "Jazz"}});
        frmCatalogue& w = open(*c);
        w.cmdAll->click();
        w.txtOnLoan->setText("Kim");
        w.tree->nodeClicked(0); // the heading "A"
        EXPECT_EQ(w.txtTitle->text(), "APPLE") << c->table;
        EXPECT_EQ(column(*c,
                         QStringLiteral("SELECT [ONLOAN] FROM [%1] WHERE [ID]=?")
                             .arg(QLatin1String(c->table)),
                         {dao::Value(id)}),
                  QStringList{"Kim"});
        ASSERT_EQ(nodes(), (QStringList{"A", "Apple", "B", "Bean"}));
        w.tree->nodeClicked(3);
        EXPECT_EQ(w.txtTitle->text(), "BEAN") << c->table;
    }
}

// Typing moves to the first title holding the text; an emptied box moves
// nothing and disables the arrows; the arrow keys find the next and the
// previous; leaving the box gives back its resting grey.
TEST_F(CatalogueTree, TheSearchBoxFindsAsTypedAndTheArrowsStepThroughTheMatches) {
    for (const Catalogue* c : kCatalogues) {
        createDatabase(*c);
        for (const char* title : {"APPLE PIE", "BEAN", "CRAB APPLE", "DATE"})
            add(*c, {{"TITLE", title}});
        frmCatalogue& w = open(*c);
        w.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
        w.txtSearch->setFocus();
        EXPECT_EQ(w.txtSearch->text(), "");
        QTest::keyClicks(w.txtSearch, "apple");
        EXPECT_EQ(w.txtTitle->text(), "APPLE PIE") << c->table;
        EXPECT_TRUE(w.cmdNext->isEnabled());
        QTest::keyClick(w.txtSearch, Qt::Key_Right);
        EXPECT_EQ(w.txtTitle->text(), "CRAB APPLE");
        QTest::keyClick(w.txtSearch, Qt::Key_Left);
        EXPECT_EQ(w.txtTitle->text(), "APPLE PIE");
        w.txtSearch->selectAll();
        QTest::keyClick(w.txtSearch, Qt::Key_Backspace);
        EXPECT_EQ(w.txtTitle->text(), "APPLE PIE");
        EXPECT_FALSE(w.cmdNext->isEnabled());
        EXPECT_FALSE(w.cmdPrevious->isEnabled());
        w.txtTitle->setFocus();
        EXPECT_TRUE(w.txtSearch->styleSheet().contains("#C0C0C0")) << c->table;
    }
}

} // namespace
