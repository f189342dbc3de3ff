/*
 * Checks the undo history of the rich-text boxes: when snapshots are recorded, how Undo and Redo
 * step through them, and when the two toolbar buttons are enabled. Most tests show a record, type
 * real key strokes and then click, comparing the text and caret with the history's count and
 * position. The history belongs to a box, not to the window, so the focus decides which one a
 * click steps through. The last test works on a history alone, without a window.
 */
#include "shared/library/RichTextUndo.h"
#include "tests/shared/library/RichTextTestWindow.h"

#include <QTest>

namespace {

enum { kUndo = 6, kRedo = 7 };

class RichTextUndo : public ::testing::Test {
protected:
    // The window shows a record: the history starts anew with its text.
    void showRecord(const QString& text) {
        QTextCharFormat bold;
        bold.setFontWeight(QFont::Bold);
        window.txtNotes->clear();
        QTextCursor(window.txtNotes->document()).insertText(text, bold);
        window.txtNotes->moveCursor(QTextCursor::End);
        ClearUndoHistory(&window);
        SaveUndoSnapshot(&window, window.txtNotes);
    }

    void typeKeys(const QString& keys) {
        // Sends a press and a release for each character, and only characters that exist in
        // Latin-1 can be sent.
        for (const QChar key : keys)
            QTest::keyClick(window.txtNotes, key.toLatin1());
    }

    void click(const QString& key) { RichTextToolbarClick(&window, key); }

    const RichTextUndoHistory& history() { return RichTextUndoHistory::of(*window.txtNotes); }
    QString text() const { return window.txtNotes->toPlainText(); }
    int caret() const { return window.txtNotes->textCursor().position(); }

    RichTextTestWindow window;
};

TEST_F(RichTextUndo, RecordJustShownCanNeitherUndoNorRedo) {
    showRecord("Loaded");
    EXPECT_EQ(history().count(), 1);
    // The position counts from 1, so 1 of 1 means there is no step in either direction.
    EXPECT_EQ(history().position(), 1);
    EXPECT_FALSE(window.enabled(kUndo));
    EXPECT_FALSE(window.enabled(kRedo));
}

TEST_F(RichTextUndo, ThreeEditsThreeUndosThreeRedos) {
    showRecord("Note");
    typeKeys("abc"); // each key release records a snapshot
    ASSERT_EQ(text(), "Noteabc");
    EXPECT_EQ(history().count(), 4);
    EXPECT_EQ(history().position(), 4);
    EXPECT_TRUE(window.enabled(kUndo));
    EXPECT_FALSE(window.enabled(kRedo));

    const QStringList back = {"Noteab", "Notea", "Note"};
    for (int i = 0; i < 3; ++i) {
        click("Undo");
        EXPECT_EQ(text(), back[i]);
        // The caret comes back with the text, standing at its end: 6 after "Noteab", then 5, then
        // 4.
        EXPECT_EQ(caret(), 6 - i);
        EXPECT_TRUE(window.enabled(kRedo));
    }
    EXPECT_FALSE(window.enabled(kUndo));
    EXPECT_EQ(history().position(), 1);
    EXPECT_TRUE(formatAt(window.txtNotes, 0).font().bold())
        << "formatting comes back with the text";

    const QStringList forward = {"Notea", "Noteab", "Noteabc"};
    for (int i = 0; i < 3; ++i) {
        click("Redo");
        EXPECT_EQ(text(), forward[i]);
        EXPECT_EQ(caret(), 5 + i);
        EXPECT_TRUE(window.enabled(kUndo));
    }
    EXPECT_FALSE(window.enabled(kRedo));
    EXPECT_EQ(history().count(), 4) << "stepping adds no snapshot";
}

TEST_F(RichTextUndo, EditAfterUndoDropsTheLaterSteps) {
    showRecord("");
    typeKeys("xyz");
    click("Undo");
    click("Undo");
    ASSERT_EQ(text(), "x");
    // Places the caret behind the x, so that the next key appends.
    window.select(window.txtNotes, 1, 1);
    typeKeys("q");
    EXPECT_EQ(text(), "xq");
    // The history was "", x, xy, xyz, and two undos went back to x. Typing q drops the last two
    // and adds xq, which leaves three.
    EXPECT_EQ(history().count(), 3);
    EXPECT_EQ(history().position(), 3);
    EXPECT_FALSE(window.enabled(kRedo));
    click("Redo");
    EXPECT_EQ(text(), "xq");
}

TEST_F(RichTextUndo, EachBoxKeepsItsOwnHistory) {
    showRecord("Notes text");
    typeKeys("!");
    window.txtOther->setPlainText("Other text");
    window.focus(window.txtOther);
    // The other box was filled without recording, so it has nothing to step back to and the first
    // box's history must not be used for it.
    click("Undo");
    EXPECT_EQ(window.txtOther->toPlainText(), "Other text");
    window.focus(window.txtNotes);
    click("Undo");
    EXPECT_EQ(text(), "Notes text");
}

TEST_F(RichTextUndo, ClearingEmptiesEveryHistoryAndDisablesBothButtons) {
    showRecord("a");
    typeKeys("bc");
    click("Undo");
    // Gives the second box a snapshot, so that clearing has more than one history to empty.
    SaveUndoSnapshot(&window, window.txtOther);
    ClearUndoHistory(&window);
    EXPECT_EQ(history().count(), 0);
    EXPECT_EQ(history().position(), 0);
    EXPECT_EQ(RichTextUndoHistory::of(*window.txtOther).count(), 0);
    EXPECT_FALSE(window.enabled(kUndo));
    EXPECT_FALSE(window.enabled(kRedo));
    click("Undo"); // nothing to step to: the text stays and the box repaints
    EXPECT_EQ(text(), "ab");
    EXPECT_TRUE(window.txtNotes->updatesEnabled());
    // Without a box given, the focused one is recorded, here txtNotes.
    SaveUndoSnapshot(&window, nullptr);
    EXPECT_EQ(history().position(), 1);
}

TEST_F(RichTextUndo, PlainTextBoxIsNotRecorded) {
    showRecord("kept");
    window.focus(window.txtTitle);
    SaveUndoSnapshot(&window, nullptr);
    EXPECT_EQ(history().count(), 1);
    // Not even an empty history may be attached to the plain text box.
    EXPECT_FALSE(window.txtTitle->findChild<RichTextUndoHistory*>());
}

TEST(RichTextUndoHistory, OldestSnapshotsGiveWayBeyondTheLimit) {
    RichTextUndoHistory history;
    // With five more than the limit, snapshots 1 to 5 are dropped and number 6 is the oldest left.
    const int total = RichTextUndoHistory::kMaxSnapshots + 5;
    for (int i = 1; i <= total; ++i)
        history.record({QByteArray::number(i), i});
    EXPECT_EQ(history.count(), RichTextUndoHistory::kMaxSnapshots);
    const RichTextUndoHistory::Snapshot* oldest = nullptr;
    // stepBack gives null once the first snapshot is reached, so the last pointer kept is the
    // oldest one, and the position stays at 1.
    while (const auto* snapshot = history.stepBack())
        oldest = snapshot;
    ASSERT_NE(oldest, nullptr);
    EXPECT_EQ(oldest->selStart, 6);
    EXPECT_EQ(history.position(), 1);
}

} // namespace
