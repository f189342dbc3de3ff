/*
 * Types into a line edit and an editable combo box to check that apostrophes arrive as back
 * quotes, then moves the focus between the two to check the line edit's background colour.
 */
#include "platform/forms/EditBoxes.h"

#include "platform/forms/Twips.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

namespace {

TEST(EditBoxes, TypedApostrophesBecomeBackQuotesAndFocusColoursFollowTheFocus) {
    QWidget window;
    auto* line = new QLineEdit(&window);
    auto* combo = new QComboBox(&window);
    combo->setEditable(true);
    TypeApostrophesAsBackQuotes(line);
    TypeApostrophesAsBackQuotes(combo);
    UseFocusColours(line, 0xFFFFFF, 0xFFFF);
    window.show();
    QApplication::setActiveWindow(&window);
    QTest::keyClicks(line, "O'Hara's");
    QTest::keyClicks(combo->lineEdit(), "it's");
    EXPECT_EQ(line->text(), "O`Hara`s");
    EXPECT_EQ(combo->currentText(), "it`s");

    line->setFocus();
    QApplication::processEvents();
    EXPECT_EQ(line->palette().color(QPalette::Base), colorFromVb(0xFFFF));
    // The combo box takes the focus from line, whose base colour must then return from 0xFFFF to
    // 0xFFFFFF.
    combo->setFocus();
    QApplication::processEvents();
    EXPECT_EQ(line->palette().color(QPalette::Base), colorFromVb(0xFFFFFF));
}

} // namespace
