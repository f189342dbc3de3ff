/*
 * Drives the rich-text toolbar against a real window and checks the text, the formats, the
 * clipboard, the button states and the number of undo snapshots that result. Commands go in by key
 * through RichTextToolbarClick, or by triggering a button or menu entry, and act on the control
 * that has the focus, which is the first rich-text box unless a test moves it. Scripted dialogs
 * take the place of the message box and the font dialog, so nothing waits for a user and tests can
 * read what was asked.
 */
#include "platform/forms/CommonDialogs.h"
#include "shared/library/RichTextUndo.h"
#include "tests/shared/library/RichTextTestWindow.h"
#include "tests/support/Doubles.h"

#include <QClipboard>
#include <QMenu>
#include <QMimeData>

#include <deque>

namespace {

// Positions in the toolbar, counted from 1 with the separators included; that is why 12, a
// separator, is left out between Underline and Left.
enum { kBold = 9, kItalic = 10, kUnderline = 11, kLeft = 13, kCenter = 14, kRight = 15 };

// Answers the font dialog from a script (cancel when it runs dry) and records
// what the dialog was given.
class ScriptedFontDialog final : public CommonDialogService {
public:
    ScriptedFontDialog() : override_(*this) {}
    // Records the request before looking for an answer, so a cancelled dialog is counted in shown
    // too.
    std::optional<FontChoice> chooseFont(const FontChoice& initial, int flags,
                                         const QString&) override {
        shown.push_back(initial);
        this->flags = flags;
        if (answers.empty())
            return std::nullopt;
        auto answer = answers.front();
        answers.pop_front();
        return answer;
    }
    std::optional<long> chooseColor(long) override { return std::nullopt; }

    std::deque<FontChoice> answers;
    std::vector<FontChoice> shown;
    int flags = 0;

private:
    // Declared last, so it is constructed after the answers and records above and destroyed before
    // them.
    CommonDialogSeam::Override override_;
};

// Sets the weight in both cases, so that two runs of the same family and size differ in nothing
// but their weight.
QTextCharFormat styled(const QString& family, double size, bool bold) {
    QTextCharFormat format;
    format.setFontFamilies({family});
    format.setFontPointSize(size);
    format.setFontWeight(bold ? QFont::Bold : QFont::Normal);
    return format;
}

class RichTextToolbarTest : public ::testing::Test {
protected:
    // "Plain " then "Bold" in bold, in the first box.
    void fillMixed() {
        // Characters 0 to 5 are the normal run and 6 to 9 the bold one; the selections in the
        // tests are chosen by these numbers. Inserting through a cursor records no snapshot, so
        // snapshots() counts only what the commands add.
        QTextCursor cursor(window.txtNotes->document());
        cursor.insertText("Plain ", styled("Liberation Sans", 10, false));
        cursor.insertText("Bold", styled("Liberation Sans", 10, true));
    }
    void click(const QString& key) { RichTextToolbarClick(&window, key); }
    QString text() const { return window.txtNotes->toPlainText(); }
    int snapshots() { return RichTextUndoHistory::of(*window.txtNotes).count(); }

    RichTextTestWindow window;
    ScriptedDialogs dialogs;
    ScriptedFontDialog fontDialog;
};

TEST_F(RichTextToolbarTest, ButtonsMenuAndTooltipsInTheirFixedOrder) {
    const QStringList keys = {"Cut",  "Copy",   "Paste", "Delete", "",          "Undo",
                              "Redo", "",       "Bold",  "Italic", "Underline", "",
                              "Left", "Center", "Right", "",       "Font"};
    const QStringList tips = {"copy and remove",
                              "copy",
                              "paste",
                              "delete",
                              "",
                              "undo",
                              "redo",
                              "",
                              "bold",
                              "italic",
                              "underline",
                              "",
                              "left justify",
                              "centre justify",
                              "right justify",
                              "",
                              "font"};
    ASSERT_EQ(window.TB->actions().size(), 17);
    // The buttons count from 1 and the lists from 0, hence the i - 1. An empty key marks a
    // separator, and asking for the button after the last one gives null.
    for (int i = 1; i <= 17; ++i) {
        QAction* button = window.TB->button(i);
        EXPECT_EQ(button->isSeparator(), keys[i - 1].isEmpty()) << i;
        if (button->isSeparator())
            continue;
        EXPECT_EQ(button->data().toString(), keys[i - 1]);
        EXPECT_EQ(button->toolTip(), tips[i - 1]);
        EXPECT_FALSE(button->icon().isNull()) << i;
    }
    EXPECT_EQ(window.TB->button(18), nullptr);
    QStringList menu;
    // Each entry is written as caption=key, because the two can differ: the entry shown as "Lower
    // case" sends the key Lower.
    for (QAction* entry : window.TB->fontMenu()->actions())
        menu << (entry->isSeparator() ? QString("-")
                                      : QString(entry->text() + "=" + entry->data().toString()));
    EXPECT_EQ(menu, QStringList({"Red=Red", "Blue=Blue", "Green=Green", "Black=Black", "-",
                                 "Lower case=Lower", "Upper Case=Upper"}));
}

// The pressed state of buttons 9, 10, 11, 13, 14, 15 after a sync.
struct SyncCase {
    const char* name;
    // Character positions, with to excluded; equal values mean a caret without a selection.
    int from, to;
    Qt::Alignment alignment;
    std::array<bool, 6> pressed;
};

class RichTextToolbarSync : public RichTextToolbarTest,
                            public ::testing::WithParamInterface<SyncCase> {};

TEST_P(RichTextToolbarSync, ButtonsFollowTheSelection) {
    fillMixed();
    // Applies to the paragraph of the cursor, and the text is a single paragraph, so the selection
    // made next lies within it.
    window.txtNotes->setAlignment(GetParam().alignment);
    window.select(window.txtNotes, GetParam().from, GetParam().to);
    const int buttons[] = {kBold, kItalic, kUnderline, kLeft, kCenter, kRight};
    for (int i = 0; i < 6; ++i) // start from the wrong state: one alignment button is always wrong
        window.TB->button(buttons[i])->setChecked(!GetParam().pressed[i]);
    // A button is pressed only if the whole selection has the format: 2 to 8 covers "ain " and
    // "Bo", so Bold stays up. A caret at 8 stands inside the bold run and presses it.
    SyncRichTextToolbar(&window);
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(window.pressed(buttons[i]), GetParam().pressed[i]) << "button " << buttons[i];
}

INSTANTIATE_TEST_SUITE_P(
    States, RichTextToolbarSync,
    ::testing::Values(
        SyncCase{"BoldSelection", 6, 10, Qt::AlignLeft, {true, false, false, true, false, false}},
        SyncCase{
            "MixedSelection", 2, 8, Qt::AlignHCenter, {false, false, false, false, true, false}},
        SyncCase{"CaretInBold", 8, 8, Qt::AlignRight, {true, false, false, false, false, true}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(RichTextToolbarTest, EmptyBoxShowsNothingPressedButLeft) {
    SyncRichTextToolbar(&window);
    EXPECT_EQ(window.pressed(kBold) || window.pressed(kItalic) || window.pressed(kUnderline),
              false);
    EXPECT_TRUE(window.pressed(kLeft));
    EXPECT_FALSE(window.pressed(kCenter) || window.pressed(kRight));
}

TEST_F(RichTextToolbarTest, BoldOnMixedSelectionMakesAllBoldThenAllNormal) {
    fillMixed();
    window.select(window.txtNotes, 2, 8);
    window.TB->button(kBold)->trigger(); // through the button, as a click does
    for (int i = 2; i < 8; ++i)
        EXPECT_TRUE(formatAt(window.txtNotes, i).font().bold()) << i;
    // Position 0 lies before the selection and must keep its weight.
    EXPECT_FALSE(formatAt(window.txtNotes, 0).font().bold());
    EXPECT_TRUE(window.pressed(kBold));
    click("Bold");
    for (int i = 2; i < 8; ++i)
        EXPECT_FALSE(formatAt(window.txtNotes, i).font().bold()) << i;
    EXPECT_FALSE(window.pressed(kBold));
    // One snapshot for each of the two commands, whether it came from the button or by key.
    EXPECT_EQ(snapshots(), 2);
}

TEST_F(RichTextToolbarTest, AlignmentCommandsSetTheParagraph) {
    fillMixed();
    const QList<QPair<QString, Qt::Alignment>> cases = {
        {"Right", Qt::AlignRight}, {"Center", Qt::AlignHCenter}, {"Left", Qt::AlignLeft}};
    for (const auto& [key, alignment] : cases) {
        // Nothing is selected: the command works on the paragraph holding the caret, and each one
        // replaces the alignment set before it.
        click(key);
        EXPECT_EQ(window.txtNotes->document()->begin().blockFormat().alignment() &
                      Qt::AlignHorizontal_Mask,
                  alignment)
            << key.toStdString();
    }
}

TEST_F(RichTextToolbarTest, CutAndCopyPutPlainTextOnly) {
    fillMixed();
    // Positions 4 to 7 are "n Bo", crossing from the normal into the bold run, so formatted text
    // is there to be left behind.
    window.select(window.txtNotes, 4, 8);
    click("Copy");
    // The clipboard owns this data and replaces it on the next Cut, so it is examined before that.
    const QMimeData* copied = QGuiApplication::clipboard()->mimeData();
    EXPECT_EQ(copied->text(), "n Bo");
    EXPECT_FALSE(copied->hasHtml());
    EXPECT_EQ(text(), "Plain Bold");
    // Copy left the selection in place, so Cut takes the same four characters and "Plai" and "ld"
    // close up.
    click("Cut");
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "n Bo");
    EXPECT_EQ(text(), "Plaild");
}

TEST_F(RichTextToolbarTest, CutAndCopyWithNothingSelectedEmptyTheClipboard) {
    fillMixed();
    for (const QString key : {"Copy", "Cut"}) {
        // Filled before each command, so that an empty clipboard afterwards is the command's
        // doing.
        QGuiApplication::clipboard()->setText("before");
        window.select(window.txtNotes, 3, 3);
        click(key);
        EXPECT_EQ(QGuiApplication::clipboard()->text(), "") << key.toStdString();
        EXPECT_EQ(text(), "Plain Bold");
    }
}

TEST_F(RichTextToolbarTest, PasteInsertsPlainTextOfRichOrPlainClipboards) {
    struct Case {
        const char* name;
        // A function rather than an object, because the clipboard takes ownership of the data it
        // is given and each case must hand over a new one.
        std::function<QMimeData*()> data;
        QString expected;
    };
    const std::vector<Case> cases = {
        {"HtmlAndText",
         [] {
             auto* data = new QMimeData;
             data->setHtml("<b>rich</b>");
             data->setText("rich");
             return data;
         },
         "Plain richBold"},
        {"RtfOnly",
         [] {
             auto* data = new QMimeData;
             data->setData("text/rtf", "{\\rtf1 {\\b from rtf}}");
             return data;
         },
         "Plain from rtfBold"},
    };
    for (const auto& c : cases) {
        window.txtNotes->clear();
        fillMixed();
        // The caret stands between the two runs, so the pasted text starts at position 6, in front
        // of "Bold".
        window.select(window.txtNotes, 6, 6);
        QGuiApplication::clipboard()->setMimeData(c.data());
        click("Paste");
        EXPECT_EQ(text(), c.expected) << c.name;
        EXPECT_FALSE(formatAt(window.txtNotes, 6).font().bold())
            << c.name << ": formatting is not pasted";
    }
    EXPECT_TRUE(dialogs.messages.empty());
}

TEST_F(RichTextToolbarTest, PasteOfAPictureIsRefusedAndStillRecorded) {
    fillMixed();
    auto* data = new QMimeData;
    data->setImageData(QImage(4, 4, QImage::Format_RGB32));
    QGuiApplication::clipboard()->setMimeData(data);
    click("Paste");
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.messages[0].prompt, "Clipboard contains unknown data type!");
    EXPECT_EQ(dialogs.messages[0].title, "Error");
    EXPECT_EQ(dialogs.messages[0].flags, vbCritical);
    EXPECT_EQ(text(), "Plain Bold");
    // The refused paste changes no text but counts as a command, and so leaves a snapshot.
    EXPECT_EQ(snapshots(), 1);
}

TEST_F(RichTextToolbarTest, DeleteRemovesTheSelection) {
    fillMixed();
    window.select(window.txtNotes, 0, 6);
    click("Delete");
    EXPECT_EQ(text(), "Bold");
}

TEST_F(RichTextToolbarTest, ColoursAndCaseFromTheFontMenu) {
    QTextCursor(window.txtNotes->document()).insertText("Mixed Case ");
    QTextCursor(window.txtNotes->document()).movePosition(QTextCursor::End);
    QTextCursor end(window.txtNotes->document());
    end.movePosition(QTextCursor::End);
    // The first run is 11 characters long, so this one covers 11 to 18 and the whole text has 19.
    // Position 12, checked below, lies in the bold run.
    end.insertText("bold 1-2", styled("Liberation Sans", 10, true));
    const QList<QPair<QString, QColor>> colours = {{"Red", QColor(255, 0, 0)},
                                                   {"Blue", QColor(0, 0, 255)},
                                                   {"Green", QColor(0, 255, 0)},
                                                   {"Black", QColor(0, 0, 0)}};
    window.select(window.txtNotes, 0, 5);
    for (const auto& [key, colour] : colours) {
        for (QAction* entry : window.TB->fontMenu()->actions())
            if (entry->data() == key)
                entry->trigger();
        EXPECT_EQ(formatAt(window.txtNotes, 2).foreground().color(), colour) << key.toStdString();
    }
    window.select(window.txtNotes, 0, 19);
    // Called directly, not through the menu, so this and the calls below add no snapshot; the 4
    // counted at the end come from the four colour entries.
    FormatRichTextSelection("Upper");
    EXPECT_EQ(text(), "MIXED CASE BOLD 1-2");
    EXPECT_TRUE(formatAt(window.txtNotes, 12).font().bold()) << "each run keeps its format";
    FormatRichTextSelection("Lower");
    EXPECT_EQ(text(), "mixed case bold 1-2");
    // The changed text must still be selected, so that a further command applies to the same
    // characters.
    EXPECT_EQ(window.txtNotes->textCursor().selectedText(), "mixed case bold 1-2");
    FormatRichTextSelection("spac");
    EXPECT_EQ(text(), "mixed case bold 1-2");
    EXPECT_EQ(snapshots(), 4) << "every menu command records a snapshot";
}

TEST_F(RichTextToolbarTest, FontDialogGetsTheSelectionAndGivesItsChoiceBack) {
    // The number holds blue in its highest byte and red in its lowest: 0xC0FFFF is red 255, green
    // 255, blue 192. In the same order the 0xFF answered below is red.
    window.TB->setEditColour(0xC0FFFF);
    fillMixed();
    window.select(window.txtNotes, 6, 10);
    fontDialog.answers.push_back({"Liberation Mono", 14, false, true, true, true, 0xFF});
    click("Font");
    ASSERT_EQ(fontDialog.shown.size(), 1u);
    EXPECT_EQ(fontDialog.flags, 259);
    // The dialog starts from the selection's own font; text without a colour of its own is passed
    // as 0.
    EXPECT_EQ(fontDialog.shown[0],
              (FontChoice{"Liberation Sans", 10, true, false, false, false, 0}));
    const QFont chosen = formatAt(window.txtNotes, 7).font();
    EXPECT_EQ(chosen.family(), "Liberation Mono");
    EXPECT_EQ(chosen.pointSizeF(), 14);
    EXPECT_FALSE(chosen.bold());
    EXPECT_TRUE(chosen.italic() && chosen.strikeOut() && chosen.underline());
    EXPECT_EQ(formatAt(window.txtNotes, 7).foreground().color(), QColor(255, 0, 0));
    // The box takes on the edit colour once the font command has run.
    EXPECT_EQ(window.txtNotes->palette().color(QPalette::Base), QColor(255, 255, 192));
}

TEST_F(RichTextToolbarTest, CancelledFontDialogKeepsOneFontAndFillsMixedOnesFromBefore) {
    fillMixed();
    // The name is set so that the command can find this dialog among the window's children; its
    // fields supply what a mixed selection leaves open.
    auto* dialog = new CommonDialog(&window);
    dialog->setObjectName("CommonDialog1");
    dialog->FontBold = false;
    window.select(window.txtNotes, 6, 10); // one font: cancelling keeps it
    click("Font");
    EXPECT_TRUE(formatAt(window.txtNotes, 7).font().bold());
    EXPECT_EQ(formatAt(window.txtNotes, 7).font().family(), "Liberation Sans");
    // With no edit colour set the background becomes yellow, even though the dialog was cancelled.
    EXPECT_EQ(window.txtNotes->palette().color(QPalette::Base), QColor(255, 255, 0));

    // Set once more so that the second run starts from false, whatever the first click left in the
    // dialog.
    dialog->FontBold = false;
    window.select(window.txtNotes, 0, 10); // mixed weight: the dialog's earlier value wins
    click("Font");
    EXPECT_FALSE(fontDialog.shown.back().bold);
    // Cancelling still applies the values the dialog was opened with, so the bold run loses its
    // weight here.
    EXPECT_FALSE(formatAt(window.txtNotes, 7).font().bold());
}

TEST_F(RichTextToolbarTest, UnknownKeysChangeNothingButRecordAndUndoRedoRecordNothing) {
    fillMixed();
    click("Find");
    click("Nonsense");
    EXPECT_EQ(text(), "Plain Bold");
    // One snapshot for each unknown key. Undo and Redo step through the snapshots and must not add
    // to them.
    EXPECT_EQ(snapshots(), 2);
    click("Undo");
    click("Redo");
    EXPECT_EQ(snapshots(), 2);
}

TEST_F(RichTextToolbarTest, PlainTextBoxTakesClipboardCommandsOnly) {
    window.txtTitle->setText("Title text");
    window.focus(window.txtTitle);
    // Takes the blank along: "Title " goes to the clipboard and "text" stays.
    window.txtTitle->setSelection(0, 6);
    click("Bold");
    EXPECT_FALSE(window.pressed(kBold));
    EXPECT_EQ(window.txtTitle->text(), "Title text");
    click("Cut");
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "Title ");
    EXPECT_EQ(window.txtTitle->text(), "text");
    click("Font");
    // Font opens its dialog even for a plain text box, which then gets the edit background.
    EXPECT_EQ(fontDialog.shown.size(), 1u);
    EXPECT_EQ(window.txtTitle->palette().color(QPalette::Base), QColor(255, 255, 0));
}

} // namespace
