#include "platform/forms/DataControl.h"
#include "platform/forms/Twips.h"
#include "shared/library/RichTextToolbar.h"
#include "shared/library/frmModuleInformation.h"
#include "tests/programs/catalogues/CatalogueFixture.h"
#include "tests/support/RightClick.h"

#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTabBar>
#include <QTest>
#include <QTextEdit>
#include <QToolButton>

namespace {

class CatalogueLayout : public CatalogueFixture {};

// The frames stand at the tab strip's design bottom after the first pass
// and under the moved tab strip after any later one, (B - 100) - 665 high;
// the books tree keeps its width, the others take 0.3 of the window's.
TEST_F(CatalogueLayout, TheFramesFollowTheTabStripAndTheTreeItsDesign) {
    const struct {
        const Catalogue* catalogue;
        double firstTop, laterTop;
        const char* webButton; // cmdWeb's place from the right
        int webPlace;
    } cases[] = {{&kBooks, 675, 610, "cmdWeb", 3},
                 {&kMovies, 705, 700, "cmdWeb", 5},
                 {&kMusic, 705, 640, "cmdWeb", 5}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.catalogue->table);
        createDatabase(*c.catalogue);
        CurrentCategory = c.catalogue->code;
        window_ = c.catalogue->make();
        frmCatalogue& w = *window_;
        w.resize(900, 600);
        w.show();
        QCoreApplication::processEvents();
        EXPECT_EQ(w.picDetails->y(), twipsToPixels(c.firstTop));
        for (const QSize size : {QSize(1000, 650), QSize(1300, 700)}) {
            w.resize(size);
            QCoreApplication::processEvents();
            EXPECT_EQ(w.picDetails->y(), twipsToPixels(c.laterTop));
            const double W = pixelsToTwips(w.centralWidget()->width());
            const double H = pixelsToTwips(w.centralWidget()->height());
            const double B = H - 750 - 10;
            EXPECT_NEAR(pixelsToTwips(w.picDetails->height()), (B - 100) - 665, 15);
            const double tree = c.catalogue == &kBooks ? 3885 : 0.3 * W;
            EXPECT_NEAR(pixelsToTwips(w.TreeView->width()), tree, 15);
            // The search panel spans the tree column, so its box shows the prompt whole.
            EXPECT_EQ(w.tree->panSearch->geometry().left(), w.TreeView->x());
            EXPECT_EQ(w.tree->panSearch->width(), w.TreeView->width());
            EXPECT_GE(w.txtSearch->width(),
                      w.txtSearch->fontMetrics().horizontalAdvance(" enter search text") + 8);
            // cmdNew 20 from the right edge, the buttons 20 apart, 10 above the bottom.
            EXPECT_NEAR(pixelsToTwips(w.cmdNew->geometry().right() + 1), W - 20, 15);
            EXPECT_NEAR(pixelsToTwips(w.cmdNew->geometry().bottom() + 1), H - 10, 15);
            EXPECT_NEAR(pixelsToTwips(w.cmdDelete->geometry().right() + 1),
                        pixelsToTwips(w.cmdNew->x()) - 20, 15);
        }
        // cmdWeb's place from the right among the record buttons.
        QList<QToolButton*> buttons =
            w.centralWidget()->findChildren<QToolButton*>(Qt::FindDirectChildrenOnly);
        buttons.removeIf([](const QToolButton* b) { return b->height() < 40; });
        std::sort(buttons.begin(), buttons.end(),
                  [](const QToolButton* a, const QToolButton* b) { return a->x() > b->x(); });
        ASSERT_GT(buttons.size(), c.webPlace);
        EXPECT_EQ(buttons[c.webPlace]->objectName(), c.webButton);
        for (const int outside : {0, 6}) {
            w.ShowInfo(outside);
            for (QWidget* panel : {w.picDetails, w.picReview, w.picLoan, w.picOther})
                EXPECT_TRUE(panel->isHidden()) << outside;
        }
        window_.reset();
    }
}

// Without a stored colour the books and movies are &H8080FF, the music grey.
TEST_F(CatalogueLayout, WithoutASavedColourEachWindowHasItsDesignColour) {
    const struct {
        const Catalogue* catalogue;
        long colour;
    } cases[] = {{&kBooks, 0x8080FF}, {&kMovies, 0x8080FF}, {&kMusic, 0xC0C0C0}};
    for (const auto& c : cases) {
        createDatabase(*c.catalogue);
        frmCatalogue& w = open(*c.catalogue);
        EXPECT_EQ(w.palette().color(QPalette::Window), colorFromVb(c.colour)) << c.catalogue->table;
        EXPECT_EQ(w.picDetails->palette().color(QPalette::Window), colorFromVb(c.colour));
    }
}

// Cancel writes nothing; a chosen colour is stored as its decimal number
// and the record stays; a setting that is no number takes the design colour.
TEST_F(CatalogueLayout, TheColourButtonStoresTheChosenColourAndKeepsTheRecord) {
    const struct {
        const Catalogue* catalogue;
        const char* key;
    } cases[] = {
        {&kBooks, "BookBackColour"}, {&kMovies, "MovieBackColour"}, {&kMusic, "MusicBackColour"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        createDatabase(*c.catalogue);
        add(*c.catalogue, {{"TITLE", "APPLE"}});
        add(*c.catalogue, {{"TITLE", "ZOO"}});
        setting(c.key, "not a colour");
        frmCatalogue& w = open(*c.catalogue);
        const QColor design = w.palette().color(QPalette::Window);
        w.cmdAll->click();
        w.data->MoveLast();
        ScriptedCommonDialogs colours;
        w.cmdColor_Click();
        EXPECT_EQ(ReadIniValue(SettingsFilePath, "Settings", c.key, ""), "not a colour");
        colours.colour = 0xFFFFFF;
        w.cmdColor_Click();
        EXPECT_EQ(ReadIniValue(SettingsFilePath, "Settings", c.key, ""), "16777215");
        EXPECT_EQ(w.palette().color(QPalette::Window), QColor(Qt::white));
        EXPECT_NE(design, QColor(Qt::white));
        EXPECT_EQ(w.txtTitle->text(), "ZOO");
        ASSERT_GE(w.TreeView->currentNode(), 0);
        EXPECT_EQ(w.TreeView->nodeText(w.TreeView->currentNode()), "Zoo");
    }
}

// The right button over the comments pops up the Format menu, not the
// standard edit menu; the Review tab holds the toolbar.
TEST_F(CatalogueLayout, TheRightButtonOverTheCommentsShowsTheFormatMenu) {
    for (const Catalogue* c : kCatalogues) {
        createDatabase(*c);
        frmCatalogue& w = open(*c);
        w.ShowInfo(2);
        QMenu* format = FormatMenuOwner().mnuFormat;
        EXPECT_EQ(PopUpOfRightClick(w.txtComments->viewport()), format) << c->table;
        EXPECT_EQ(w.TB->parentWidget(), w.picReview);
        EXPECT_TRUE(w.TB->isVisible());
    }
}

} // namespace
