/*
 * Tests a set of small independent helpers for key handling, files, mail, form fields, tree
 * selection and text clean-up. Most tests run a table of cases through one helper and compare its
 * result or the state of real Qt widgets. Dialogs and program starts go to doubles that record
 * them, so a test can also check that nothing was asked or started. Tree tests share a fixture
 * whose form owns the tree, because SelectTreeNodeByTag is given the form and finds the tree
 * itself.
 */
#include "shared/library/SmallRoutines.h"

#include "platform/forms/FlatTreeView.h"
#include "tests/support/Doubles.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>

#include <gtest/gtest.h>

#include <functional>

namespace {

// The event is queued, not delivered, so it is still pending when EscapePressed runs. Qt takes
// ownership of a posted event and deletes it, so it has to be made with new.
void postKey(QWidget* target, Qt::Key key, const QString& text = {}) {
    QCoreApplication::postEvent(target, new QKeyEvent(QEvent::KeyPress, key, Qt::NoModifier, text));
}

// Without a pending Escape the answer is false and no question is put, even though Yes is
// scripted. With one, an empty prompt means true at once; otherwise the user's answer decides.
TEST(EscapePressed, AnswersByThePendingKeysAndThePrompt) {
    const struct {
        bool escPending;
        const char* prompt;
        int answer;
        bool expected;
        bool asked;
    } cases[] = {
        {false, "Do you want to stop processing?", vbYes, false, false},
        {true, "", vbYes, true, false},
        {true, "Do you want to stop processing?", vbYes, true, true},
        {true, "Do you want to stop processing?", vbNo, false, true},
    };
    QLineEdit edit;
    for (const auto& c : cases) {
        ScriptedDialogs dialogs;
        dialogs.answer(c.answer);
        // Reset for each case, so that a true left by one case cannot pass for the result of the
        // next.
        EscapeQuestionAsked = false;
        if (c.escPending)
            postKey(&edit, Qt::Key_Escape);
        EXPECT_EQ(EscapePressed(QString::fromLatin1(c.prompt)), c.expected) << c.prompt;
        EXPECT_EQ(EscapeQuestionAsked, c.asked);
        // The count is asserted because the checks below read the first message.
        ASSERT_EQ(dialogs.messages.size(), c.asked ? 1u : 0u);
        if (c.asked) {
            EXPECT_EQ(dialogs.messages[0].prompt, c.prompt);
            EXPECT_EQ(dialogs.messages[0].flags, vbYesNo | vbQuestion);
        }
    }
}

// The Escape stands between two letters to show that it is taken out while the keys on both sides
// are delivered in their order. The second call must be false: the first one used up the Escape.
TEST(EscapePressed, OtherKeysReachTheirWindow) {
    QLineEdit edit;
    postKey(&edit, Qt::Key_A, "a");
    postKey(&edit, Qt::Key_Escape);
    postKey(&edit, Qt::Key_B, "b");
    EXPECT_TRUE(EscapePressed(QString()));
    EXPECT_EQ(edit.text(), "ab");
    postKey(&edit, Qt::Key_C, "c");
    EXPECT_FALSE(EscapePressed(QString()));
    EXPECT_EQ(edit.text(), "abc");
}

TEST(FileExists, FalseOnlyForAMissingFileOrFolder) {
    TempProgramFolder folder;
    // Opening for writing creates the file, and the temporary object closes it at the end of the
    // statement.
    QFile(folder.file("here.txt")).open(QIODevice::WriteOnly);
    EXPECT_TRUE(FileExists(folder.file("here.txt")));
    EXPECT_FALSE(FileExists(folder.file("gone.txt")));
    EXPECT_FALSE(FileExists(folder.file("no-folder/gone.txt")));
    // An existing file gives back the path it was given; a missing one gives an empty string.
    EXPECT_EQ(ShortPathName(folder.file("here.txt")), folder.file("here.txt"));
    EXPECT_EQ(ShortPathName(folder.file("gone.txt")), QString());
}

// Text without an at sign, or with a line break that could add a mail header, starts nothing.
// Everything else is passed on unchanged as a single argument after "--to".
TEST(OpenMailTo, HandsTheAddressToTheMailProgramAsOneRecipient) {
    const struct {
        const char* text;
        bool opens;
    } cases[] = {
        {"ann@example.com", true},
        {"Ann Smith <ann@example.com>", true},
        {"ann@example.com?attach=/etc/passwd", true}, // one recipient, encoded by xdg-email
        {"--utf8@example.com", true},                 // after "--to", never an option
        {"ann.example.com", false},
        {"ann@example.com\r\nBcc: all@example.com", false},
        {"", false},
    };
    for (const auto& c : cases) {
        RecordingLauncher launcher;
        QLineEdit edit(QString::fromLatin1(c.text));
        OpenMailTo(&edit);
        if (!c.opens) {
            // Checked in the refused cases so that a mail program started in spite of the refusal
            // is noticed.
            EXPECT_TRUE(launcher.started.empty()) << c.text;
            continue;
        }
        ASSERT_EQ(launcher.started.size(), 1u) << c.text;
        EXPECT_EQ(launcher.started[0].program, "xdg-email");
        EXPECT_EQ(launcher.started[0].arguments,
                  QStringList({"--utf8", "--to", QString::fromLatin1(c.text)}));
        EXPECT_TRUE(launcher.opened.empty());
    }
}

TEST(UndoEdit, TakesBackTheLastEdit) {
    QLineEdit line;
    // The text is inserted as an edit because setText would clear the undo history and leave
    // nothing to take back.
    line.insert("typed");
    UndoEdit(&line);
    EXPECT_EQ(line.text(), "");
    QPlainTextEdit box;
    // For the same reason this uses insertPlainText; setPlainText would reset the history.
    box.insertPlainText("typed");
    UndoEdit(&box);
    EXPECT_EQ(box.toPlainText(), "");
}

TEST(ClearFormFields, EmptiesTextAndComboBoxes) {
    QWidget form;
    auto* text = new QLineEdit("Smith", &form);
    auto* notes = new QPlainTextEdit("notes", &form);
    auto* editable = new QComboBox(&form);
    editable->setEditable(true);
    editable->addItems({"Family", "Work"});
    auto* list = new QComboBox(&form);
    list->addItems({"Mr", "Mrs"});
    ClearFormFields(&form);
    EXPECT_EQ(text->text(), "");
    EXPECT_EQ(notes->toPlainText(), "");
    EXPECT_EQ(editable->currentText(), "");
    EXPECT_EQ(editable->count(), 2); // the choices stay
    // Neither choice is blank, so an empty text means that no item is selected.
    EXPECT_EQ(list->currentText(), "");
}

// The form is declared before the tree, since the tree is created as its child and the form
// deletes it.
class SelectTreeNodeByTagTest : public ::testing::Test {
protected:
    // Fills the tree with one node per tag, showing its tag.
    void fill(std::initializer_list<const char*> tags) {
        std::vector<TreeNode> nodes;
        for (const char* tag : tags)
            nodes.push_back({tag, tag});
        tree->fill(std::move(nodes));
    }
    QWidget form;
    FlatTreeView* tree = [this] {
        auto* t = new FlatTreeView(&form);
        t->setObjectName("TreeView");
        return t;
    }();
};

TEST_F(SelectTreeNodeByTagTest, SelectsTheFirstMatchElseTheFirstNode) {
    // The tags sit at rows 0 to 4, so the first "37" is row 3 and the one at row 4 must not be
    // chosen.
    fill({"A", "12", "S", "37", "37"}); // a later node with the same tag
    SelectTreeNodeByTag(&form, "37");
    EXPECT_EQ(tree->currentNode(), 3);
    EXPECT_TRUE(tree->selectionModel()->isRowSelected(3));
    EXPECT_EQ(tree->selectionModel()->selectedRows().size(), 1);

    // Only "S" is in the tree, so nothing matches and the selection falls back to row 0.
    SelectTreeNodeByTag(&form, "s"); // case counts
    EXPECT_EQ(tree->currentNode(), 0);
}

// A row remembered from an earlier search would be wrong after these changes. They build on one
// another, each starting from the tree the one before left, so their order matters.
TEST_F(SelectTreeNodeByTagTest, FollowsTheNodesAndTagsChangedSinceTheLastSearch) {
    fill({"S", "37", "37"});
    SelectTreeNodeByTag(&form, "37");
    ASSERT_EQ(tree->currentNode(), 1);

    const struct {
        const char* change;
        std::function<int()> make; // the change; the node then first with "37"
    } changes[] = {
        {"a node added before it",
         [&] {
             fill({"37", "S", "37", "37"});
             return 0;
         }},
        {"that node's tag changed",
         [&] {
             // The tags were 37, S, 37, 37; the first is now 38, so the first match moves to row
             // 2.
             tree->setNodeTag(0, "38");
             return 2;
         }},
        {"a heading's tag set to it",
         [&] {
             // The tags become 38, 37, 37, 37, and row 1 comes first.
             tree->setNodeTag(1, "37");
             return 1;
         }},
        {"the first nodes removed",
         [&] {
             fill({"37"});
             return 0;
         }},
        {"the tree refilled",
         [&] {
             fill({"1", "37"});
             return 1;
         }},
    };
    for (const auto& c : changes) {
        // The change has to be made before the search, and it also returns the row to expect.
        const int expected = c.make();
        SelectTreeNodeByTag(&form, "37");
        EXPECT_EQ(tree->currentNode(), expected) << c.change;
        EXPECT_TRUE(ShowTreeNodeByTag(tree, "37")) << c.change;
    }
    // This helper reports a tag it cannot find, and a null tree, with false; it does not fall back
    // to the first node.
    EXPECT_FALSE(ShowTreeNodeByTag(tree, "12"));
    EXPECT_FALSE(ShowTreeNodeByTag(nullptr, "37"));
}

TEST_F(SelectTreeNodeByTagTest, AnEmptyTreeIsLeftAlone) {
    SelectTreeNodeByTag(&form, "37");
    // There is no first node to fall back to, so the current node stays at -1, which means none.
    EXPECT_EQ(tree->currentNode(), -1);
}

TEST(BlankOutChars, BlanksTheSetAndTrims) {
    // Each character of the set becomes its own blank, so the line break in the middle leaves two,
    // while those at both ends are trimmed away.
    EXPECT_EQ(BlankOutChars("\r\nline one\r\nline two\r\n", "\r\n"), "line one  line two");
    EXPECT_EQ(BlankOutChars("a,b;c", ",;"), "a b c");
}

// Every character found in the set is replaced, then blanks at both ends go: "  O'Brien's " loses
// three blanks and has both apostrophes replaced.
TEST(ReplaceChars, ReplacesOneForOneWithTheFirstCharacterAndTrims) {
    const struct {
        const char* text;
        const char* set;
        const char* replacement;
        const char* expected;
    } cases[] = {
        {"  O'Brien's ", "'", "`", "O`Brien`s"},
        {"a'b\"c", "'\"", "`", "a`b`c"},
        {"a'b\"c", "'\"", "`x", "a`b`c"}, // only the first character replaces
        {" it's ", "'", "", "it's"},      // no replacement: the text is only trimmed
        {" plain ", "'", "`", "plain"},
        {"", "'", "`", ""},
        {"\ttab'\t", "'", "`", "\ttab`\t"}, // only blanks are trimmed
    };
    for (const auto& c : cases)
        EXPECT_EQ(ReplaceChars(c.text, c.set, c.replacement), c.expected) << c.text;
}

} // namespace
