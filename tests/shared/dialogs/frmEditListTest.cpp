/*
 * Checks how the plain text window and the list window fit their contents and how they close. A
 * subclass counts the calls of the closing hook, and the ways of closing are run from a table,
 * each on a new window.
 */
#include "shared/dialogs/frmEdit.h"
#include "shared/dialogs/frmList.h"

#include <QPlainTextEdit>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

#include <gtest/gtest.h>

namespace {

class CountingEdit : public frmEdit {
public:
    // Replaces the hook without calling the base version, so the count is its whole effect.
    void ExitEdit() override { ++exits; }
    int exits = 0;
};

TEST(frmEditTest, TextBoxFillsTheWindowAsItResizes) {
    frmEdit edit;
    edit.show();
    for (QSize size : {QSize(500, 400), QSize(120, 90), QSize(900, 250)}) {
        edit.resize(size);
        EXPECT_EQ(edit.txtEdit->geometry(), edit.rect());
    }
}

TEST(frmEditTest, EveryWayOfClosingRunsExitEdit) {
    // The lambdas capture nothing and so convert to plain function pointers.
    const struct {
        const char* name;
        void (*close)(CountingEdit&);
    } ways[] = {
        {"close box", [](CountingEdit& e) { e.close(); }},
        {"Escape", [](CountingEdit& e) { QTest::keyClick(&e, Qt::Key_Escape); }},
        {"double-click",
         [](CountingEdit& e) { QTest::mouseDClick(e.txtEdit->viewport(), Qt::LeftButton); }},
    };
    for (const auto& way : ways) {
        SCOPED_TRACE(way.name);
        CountingEdit edit;
        edit.txtEdit->setPlainText("A long text");
        edit.show();
        way.close(edit);
        EXPECT_FALSE(edit.isVisible());
        // Exactly one call is expected: a key or double-click that closes the window must not run
        // the hook again through the close event.
        EXPECT_EQ(edit.exits, 1);
    }
}

TEST(frmListTest, ClickOnTheListClosesIt) {
    for (bool onRow : {true, false}) {
        frmList list;
        list.setWindowTitle("Birthdays");
        list.lvList->setHeaderLabels({"Name", "Date"});
        list.lvList->addTopLevelItem(new QTreeWidgetItem(QStringList{"Ann", "12/03"}));
        list.lvList->show();
        list.show();
        EXPECT_EQ(list.lvList->size(), list.size());
        // With a single row, a point near the bottom of the viewport falls on the empty area,
        // which must close the window just as the row does.
        const QPoint at = onRow ? list.lvList->visualItemRect(list.lvList->topLevelItem(0)).center()
                                : QPoint(10, list.lvList->viewport()->height() - 5);
        QTest::mouseClick(list.lvList->viewport(), Qt::LeftButton, {}, at);
        EXPECT_FALSE(list.isVisible());
    }
    frmList list;
    list.show();
    list.close(); // the close box
    EXPECT_FALSE(list.isVisible());
}

} // namespace
