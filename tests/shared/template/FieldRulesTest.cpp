/*
 * Checks the rules that can be attached to text boxes in a window: a background colour that
 * follows the focus, a typing limit, back quotes for apostrophes and actions on a double click.
 * The fixture puts four kinds of box in one window with one rules object. A test attaches rules
 * first, then shows the window so that focus and keys reach the boxes, sends simulated keys or
 * clicks and compares text, colours or counters. The colour texts are shared with the rules object
 * and may change between rounds.
 */
#include "shared/template/FieldRules.h"

#include "platform/forms/Twips.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>
#include <QTextEdit>
#include <QToolTip>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace {

// Qt paints the background of a text entry box with the palette's Base role, so that is where a
// colour rule shows.
QColor ruledBoxBack(const QWidget* box) {
    return box->palette().color(QPalette::Base);
}

// Member order matters: the rules object takes the window and both colour texts, so it is declared
// after them and destroyed before them. The boxes are raw pointers because the layout hands them
// to the window, which deletes them.
class FieldRulesWindow : public ::testing::Test {
protected:
    FieldRulesWindow() {
        auto* layout = new QVBoxLayout(&window);
        for (QWidget* box : {static_cast<QWidget*>(line), static_cast<QWidget*>(combo),
                             static_cast<QWidget*>(plain), static_cast<QWidget*>(rich)})
            layout->addWidget(box);
        // A combo box has an inner line edit only while it is editable; the tests type into it and
        // call lineEdit().
        combo->setEditable(true);
    }
    void show() {
        window.show();
        // Keyboard focus needs an active window, and the pending events must be processed before
        // the focus can be relied on. A repeated call brings the focus back to the first box.
        QApplication::setActiveWindow(&window);
        line->setFocus();
        QApplication::processEvents();
    }

    // Colours are whole numbers with red in the lowest byte: 16777215 is 0xFFFFFF, white, and
    // 65535 is 0x00FFFF, red plus green, which is yellow.
    QString defaultColour = "16777215";
    QString editColour = "65535";
    QWidget window;
    QLineEdit* line = new QLineEdit;
    QComboBox* combo = new QComboBox;
    QPlainTextEdit* plain = new QPlainTextEdit;
    QTextEdit* rich = new QTextEdit;
    FieldRules rules{&window, defaultColour, editColour};
};

// The fallback is 7, a value none of the valid texts gives, so a refusal cannot be mistaken for a
// parsed number. Blanks around the digits are accepted. The upper bound is inclusive: 16777215
// passes and 16777216, one more, does not.
TEST(ColourSetting, AWholeNumberFromBlackToWhiteIsAColourAnythingElseTheDefault) {
    const struct {
        const char* text;
        long value;
    } cases[] = {{"65535", 0xFFFF},      {" 255 ", 0xFF}, {"0", 0},
                 {"16777215", 0xFFFFFF}, {"abc", 7},      {"", 7},
                 {"12abc", 7},           {"-1", 7},       {"16777216", 7},
                 {"99999999999", 7},     {"&HFFFF", 7},   {"1.5", 7}};
    for (const auto& c : cases)
        EXPECT_EQ(ColourSettingValue(c.text, 7), c.value) << c.text;
}

TEST_F(FieldRulesWindow, TabCarriesTheEditColourFromBoxToBox) {
    for (QWidget* box : {static_cast<QWidget*>(line), static_cast<QWidget*>(combo),
                         static_cast<QWidget*>(plain), static_cast<QWidget*>(rich)})
        rules.focusColours(box);
    // By default these two boxes insert a tab character; without this the Tab key would not move
    // the focus on.
    plain->setTabChangesFocus(true);
    rich->setTabChangesFocus(true);
    const struct {
        const char* defaultText;
        const char* editText;
        QColor defaultColour;
        QColor editColour;
    } settings[] = {
        {"16777215", "65535", Qt::white, Qt::yellow},
        {"abc", "", Qt::white, Qt::yellow}, // no colours: the defaults
        {"255", "16711680", Qt::red, Qt::blue},
    };
    // The texts change after the rules were attached, so a round passes only if the colours are
    // looked up again when the focus moves. In the last round 255 is red and 16711680, 0xFF0000,
    // is blue.
    for (const auto& s : settings) {
        SCOPED_TRACE(s.defaultText);
        defaultColour = s.defaultText;
        editColour = s.editText;
        show();
        EXPECT_EQ(ruledBoxBack(line), s.editColour);
        for (QWidget* next : {static_cast<QWidget*>(combo), static_cast<QWidget*>(plain),
                              static_cast<QWidget*>(rich)}) {
            // Kept before the key is sent, because afterwards the focus is already on the next box
            // and the box just left could not be checked.
            QWidget* left = QApplication::focusWidget();
            QTest::keyClick(left, Qt::Key_Tab);
            ASSERT_EQ(QApplication::focusWidget(), next);
            EXPECT_EQ(ruledBoxBack(left), s.defaultColour);
            EXPECT_EQ(ruledBoxBack(next), s.editColour);
        }
        // A text edit draws its text area in a child widget, the viewport, so the colour has to
        // arrive there as well.
        EXPECT_EQ(rich->viewport()->palette().color(QPalette::Base), s.editColour);
    }
}

TEST_F(FieldRulesWindow, AtTheLimitOnlyBackspaceAndTheCaretKeysGoThrough) {
    rules.typingLimit(combo, 5).typingLimit(plain, 3);
    show();
    combo->setFocus();
    combo->setEditText("abcd");
    QTest::keyClicks(combo, "ef");
    EXPECT_EQ(combo->currentText(), "abcde"); // the fifth goes through, the sixth not

    // Nothing selected: control keys are refused too (a selection would be
    // typed over, see below).
    QApplication::clipboard()->setText("XY");
    for (auto [key, modifiers] : {std::pair{Qt::Key_V, Qt::ControlModifier},
                                  {Qt::Key_Z, Qt::NoModifier},
                                  {Qt::Key_Space, Qt::NoModifier}}) {
        QTest::keyClick(combo, key, modifiers);
        EXPECT_EQ(combo->currentText(), "abcde") << key;
    }
    // With the caret after "e", Left puts it before "e" and Delete removes that letter, so both
    // keys work in a full box. The four letters left make room for one more key.
    combo->lineEdit()->setCursorPosition(5);
    QTest::keyClick(combo, Qt::Key_Left);
    QTest::keyClick(combo, Qt::Key_Delete);
    EXPECT_EQ(combo->currentText(), "abcd");
    QTest::keyClicks(combo, "Z");
    EXPECT_EQ(combo->currentText(), "abcdZ");
    QTest::keyClick(combo, Qt::Key_Backspace);
    QTest::keyClicks(combo, "ef");
    EXPECT_EQ(combo->currentText(), "abcde");

    // Below the limit a key inserts whatever it brings.
    combo->setEditText("ab");
    combo->lineEdit()->end(false);
    QApplication::clipboard()->setText("0123456789");
    // The limit looks at the length before the key, not after it: two characters are below five,
    // so the paste goes in whole and leaves twelve.
    QTest::keyClick(combo->lineEdit(), Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(combo->currentText(), "ab0123456789");

    plain->setTabChangesFocus(true);
    plain->setFocus();
    QTest::keyClicks(plain, "1234");
    EXPECT_EQ(plain->toPlainText(), "123");
    QTest::keyClick(plain, Qt::Key_Tab);
    EXPECT_NE(QApplication::focusWidget(), plain); // Tab still leaves the box
}

// An amount typed longer than its box holds is not cut short in silence.
TEST_F(FieldRulesWindow, AKeyRefusedAtTheLimitSaysHowMuchTheBoxHolds) {
    rules.typingLimit(line, 10);
    show();
    // Sign, seven digits, point and one decimal make exactly ten characters. The tenth is still
    // accepted, so no tip may show yet; the next key is the first one refused.
    QTest::keyClicks(line, "-1234567.8");
    EXPECT_FALSE(QToolTip::isVisible());
    QTest::keyClicks(line, "91");
    EXPECT_EQ(line->text(), "-1234567.8");
    EXPECT_TRUE(QToolTip::isVisible());
    EXPECT_EQ(QToolTip::text(), "This box holds at most 10 characters.");
    // The tip belongs to the whole application, so one left showing could be seen by a later test.
    QToolTip::hideText();
}

// A full box whose text is selected takes what is typed over it.
TEST_F(FieldRulesWindow, TypingOverASelectionOfAFullBoxReplacesIt) {
    rules.typingLimit(line, 5).typingLimit(combo, 5).typingLimit(plain, 5).typingLimit(rich, 5);
    show();
    for (QWidget* box : {static_cast<QWidget*>(line), static_cast<QWidget*>(combo),
                         static_cast<QWidget*>(plain), static_cast<QWidget*>(rich)}) {
        box->setFocus();
        QTest::keyClicks(box, "AAAAA");
        // Select-all has to work in a full box with nothing selected, unlike the paste refused in
        // the limit test. Otherwise "Zoe" would be refused and "AAAAA" would stay.
        QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
        // "Z" replaces all five letters, so the box holds one character and "oe" fits under the
        // limit in the usual way.
        QTest::keyClicks(box, "Zoe");
        const QString text = box == line    ? line->text()
                             : box == combo ? combo->currentText()
                             : box == plain ? plain->toPlainText()
                                            : rich->toPlainText();
        EXPECT_EQ(text, "Zoe") << box->metaObject()->className();
    }
    QToolTip::hideText();
}

TEST_F(FieldRulesWindow, ApostrophesAreTypedAsBackQuotesBeforeTheLimitIsTested) {
    rules.backQuotes(line).backQuotes(combo).typingLimit(combo, 4);
    show();
    QTest::keyClicks(line, "O'Hara's");
    EXPECT_EQ(line->text(), "O`Hara`s");
    combo->setFocus();
    QTest::keyClicks(combo, "it's'");
    EXPECT_EQ(combo->currentText(), "it`s"); // the fifth key, an apostrophe, refused
    QTest::keyClicks(plain, "O'Hara");
    EXPECT_EQ(plain->toPlainText(), "O'Hara"); // a box without the rule
    line->clear();
    line->insert("O'Hara"); // not typed: kept
    EXPECT_EQ(line->text(), "O'Hara");
}

TEST_F(FieldRulesWindow, ADoubleClickRunsTheBoxsActionAndOnlyThat) {
    int lineClicks = 0;
    int comboClicks = 0;
    int richClicks = 0;
    rules.onDoubleClick(line, [&] { ++lineClicks; })
        .onDoubleClick(combo, [&] { ++comboClicks; })
        .onDoubleClick(rich, [&] { ++richClicks; });
    show();
    QTest::mouseDClick(line, Qt::LeftButton);
    // The mouse hits the inner line edit of a combo box and the viewport of a text edit, not the
    // box the action was attached to, so the rule must cover these child widgets too.
    QTest::mouseDClick(combo->lineEdit(), Qt::LeftButton);
    QTest::mouseDClick(rich->viewport(), Qt::LeftButton);
    // Neither a box without an action nor the single click after it may raise a counter.
    QTest::mouseDClick(plain->viewport(), Qt::LeftButton);
    QTest::mouseClick(line, Qt::LeftButton);
    EXPECT_EQ(lineClicks, 1);
    EXPECT_EQ(comboClicks, 1);
    EXPECT_EQ(richClicks, 1);
}

} // namespace
