/*
 * Checks that, with ShowLabelsAsPlainText at work on the application, labels and tool tips show
 * markup as typed, whether the text is set before or after the window appears, while a label set
 * to rich text keeps its format.
 */
#include "platform/forms/PlainText.h"

#include <QApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QTest>
#include <QToolTip>

#include <memory>

#include <gtest/gtest.h>

namespace {

const QString markup = QStringLiteral("<b>x</b> <img src=x> &amp;");

bool showsAsTyped(const QLabel& label) {
    return label.textFormat() == Qt::PlainText && label.text() == markup;
}

// QTipLabel is private to Qt, so the tip is found by its class name among the top-level widgets;
// the result is null when none is visible.
const QLabel* shownToolTip() {
    for (const QWidget* widget : QApplication::topLevelWidgets())
        if (widget->inherits("QTipLabel") && widget->isVisible())
            return static_cast<const QLabel*>(widget);
    return nullptr;
}

TEST(PlainText, EveryLabelAndToolTipOfTheProgramShowsItsTextAsTyped) {
    // Made before the labels and held to the end of the test, so it is in place when they are
    // shown.
    const std::unique_ptr<QObject> watch(ShowLabelsAsPlainText(*qApp));
    QWidget window;
    auto* before = new QLabel(markup, &window); // set before it shows
    auto* after = new QLabel(&window);
    auto* caption = new QLabel(&window); // the program's own rich caption
    caption->setTextFormat(Qt::RichText);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    after->setText(markup);
    for (const QLabel* label : {before, after}) {
        EXPECT_TRUE(showsAsTyped(*label));
        // As wide as its characters, where a bold x would be narrow.
        EXPECT_GE(label->sizeHint().width(), QFontMetrics(label->font()).horizontalAdvance(markup));
    }

    EXPECT_EQ(caption->textFormat(), Qt::RichText);

    QToolTip::showText(window.mapToGlobal(QPoint(5, 5)), markup, &window);
    const QLabel* tip = shownToolTip();
    ASSERT_NE(tip, nullptr);
    EXPECT_TRUE(showsAsTyped(*tip));
    QToolTip::hideText();
}

} // namespace
