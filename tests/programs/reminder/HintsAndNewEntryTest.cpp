/*
 * Follows the hint texts from hints.txt through RandomTip and the global TipTexts table to the
 * hints window and the scrolling status panel, then tests the dialog that asks for a category
 * before a new entry. Both fixtures change state that outlives a test, the application version and
 * the record editor's opener, and put it back in TearDown. A test writes its hints before it calls
 * RandomTip or builds a window.
 */
#include "HubFixture.h"
#include "programs/reminder/StatusPanel.h"
#include "programs/reminder/Tips.h"
#include "programs/reminder/frmInfo.h"
#include "programs/reminder/frmMain.h"
#include "programs/reminder/frmNewEntry.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

namespace {

class Hints : public HubFixture {
protected:
    void SetUp() override {
        // TipTexts is global, so tips read by an earlier test would otherwise still stand in
        // entries expected to be empty.
        TipTexts.fill(QString());
        version_ = QCoreApplication::applicationVersion();
        // The window heading takes its numbers from here: 3.0.27 becomes "3 Build #27", without
        // the middle number.
        QCoreApplication::setApplicationVersion("3.0.27");
    }
    void TearDown() override { QCoreApplication::setApplicationVersion(version_); }
    // The file closes as it leaves scope, so the text is on disk before a test reads it. A failed
    // open ends this helper but not the calling test.
    void writeHints(const QByteArray& text) {
        QFile file(folder_.file("hints.txt"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
    }
    // Numbers are padded to two digits, T00, T01 and so on, so all items have one length and the
    // size of a run can be worked out by multiplying.
    void writeNumberedHints(int count) {
        QByteArray text;
        for (int i = 0; i < count; ++i)
            text += QStringLiteral("\"T%1\"\r\n").arg(i, 2, 10, QChar('0')).toLatin1();
        writeHints(text);
    }
    QString version_;
};

// Both a comma and a line end finish an item, whether the line ends in CRLF, LF or the end of the
// file. Blanks around an unquoted item are dropped, and each stored tip gets the row of dots.
TEST_F(Hints, TheTipsFileIsReadItemByItem) {
    // A line holding a comma is two tips; a quoted item keeps its comma.
    writeHints("\"First, with a comma\",Second\r\n  Third ,\"Fourth\"\nFifth");
    const QString tips = RandomTip();
    EXPECT_EQ(TipTexts[0], "First, with a comma ..........");
    EXPECT_EQ(TipTexts[1], "Second ..........");
    EXPECT_EQ(TipTexts[2], "Third ..........");
    EXPECT_EQ(TipTexts[3], "Fourth ..........");
    EXPECT_EQ(TipTexts[4], "Fifth ..........");
    EXPECT_EQ(TipTexts[5], "");
    // The text opens with the last item read, without its dots. Entries 1 to 4 follow in random
    // order; the empty ones after them add nothing, so any of the four can come first, but never
    // entry 0.
    EXPECT_TRUE(tips.startsWith("FifthSecond ..........") || tips.startsWith("FifthThird") ||
                tips.startsWith("FifthFourth") || tips.startsWith("FifthFifth"))
        << tips.toStdString();
}

TEST_F(Hints, RandomTipStartsWithTheLastTipThenEntriesOneTo32EachOnce) {
    writeNumberedHints(40);
    const QString tips = RandomTip();
    ASSERT_TRUE(tips.startsWith("T39T")) << tips.toStdString();
    // Skips the three letters of the leading T39, which would otherwise stand in front of the
    // shuffled run.
    const QString run = tips.mid(3);
    for (int i = 1; i <= 32; ++i)
        EXPECT_EQ(run.count(QStringLiteral("T%1 ..........").arg(i, 2, 10, QChar('0'))), 1) << i;
    EXPECT_FALSE(run.contains("T00"));
    EXPECT_FALSE(run.contains("T33"));
    // The exact length shows that nothing stands between the tips or after the last one.
    EXPECT_EQ(run.size(), 32 * QString("T01 ..........").size());
}

// Sixty items run from T00 to T59. The leading tip is the last item read, T59, and not the last
// one found in the table.
TEST_F(Hints, ItemsBeyondTheTableAreLeftOut) {
    writeNumberedHints(60);
    const QString tips = RandomTip();
    EXPECT_EQ(TipTexts[50], "T50 ..........");
    EXPECT_TRUE(tips.startsWith("T59"));
}

// Line numbers are one ahead of the table's indexes: TipTexts[0] is shown as "1 - ". Entries
// without a tip keep their number, so three tips still give 28 lines and the END line.
TEST_F(Hints, TheHintsWindowListsTips1To28UnderTheHeading) {
    writeHints("Zero,One,Two");
    frmInfo hints;
    const QStringList lines = hints.txtInfo->toPlainText().split('\n');
    ASSERT_EQ(lines.size(), 29);
    EXPECT_EQ(lines[0], "1 - Zero ..........");
    EXPECT_EQ(lines[2], "3 - Two ..........");
    EXPECT_EQ(lines[3], "4 - ");
    EXPECT_EQ(lines[27], "28 - ");
    EXPECT_EQ(lines[28], " ..........END");
    EXPECT_EQ(frmInfo::Heading(), "Velmo Reminder Pro 3 Build #27");
    EXPECT_EQ(hints.windowTitle(), "HINTS");
    EXPECT_TRUE(hints.txtInfo->isReadOnly());
}

TEST_F(Hints, WithoutATipsFileTheNumbersStandAlone) {
    frmInfo hints;
    EXPECT_TRUE(hints.txtInfo->toPlainText().startsWith("1 - \n2 - \n"));
}

TEST_F(Hints, ThePanelOpensTheHintsOverTheMainWindow) {
    writeNumberedHints(40);
    createMainDatabase();
    frmMain w;
    w.setGeometry(40, 30, 900, 640);
    QRect shown;
    // The click below does not return until the modal window closes, so the check has to be queued
    // first; it then runs inside that window's own event loop and closes it.
    QTimer::singleShot(0, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        ASSERT_NE(modal, nullptr);
        shown = modal->geometry();
        modal->grab().save(qEnvironmentVariable("VELMO_SCREENSHOTS", QDir::tempPath()) +
                           "/hints.png");
        modal->close();
    });
    Q_EMIT w.panInfo->clicked();
    EXPECT_EQ(shown, w.geometry());
}

TEST_F(Hints, ScrollMessagesAppendsTheTipsWhenTheyAreOn) {
    writeNumberedHints(40);
    createMainDatabase();
    {
        // No Tips key has been written yet, so this first window shows that tips are on by
        // default.
        frmMain w;
        w.Form_Load();
        // Form_Load leaves Timer3 running; events are handled until it stops, and only then is the
        // panel's text checked.
        while (w.Timer3.isActive())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        EXPECT_TRUE(w.panInfo->scrolling());
        EXPECT_TRUE(w.panInfo->text().startsWith("Current Display Period :- "));
        EXPECT_TRUE(w.panInfo->text().contains(") ........... "));
        // One match lies in the dots after the display period's bracket, the other 32 in the
        // shuffled tips. The leading tip has no dots and is not counted.
        EXPECT_EQ(w.panInfo->text().count(" .........."), 1 + 32);
    }
    setting("Tips", "False");
    frmMain w;
    w.Form_Load();
    while (w.Timer3.isActive())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    EXPECT_FALSE(w.panInfo->scrolling());
    EXPECT_FALSE(w.panInfo->text().contains(" .........."));
}

// OpenNewRecordEditor is a replaceable function, so a recorder stands in for it and keeps the
// query each call passes instead of opening an editor.
class NewEntry : public HubFixture {
protected:
    void SetUp() override {
        RecordKind.clear();
        installed_ = OpenNewRecordEditor;
        OpenNewRecordEditor = [this](const QString& source) { sources_ << source; };
    }
    // The record editor's own opener comes back for the tests after these.
    void TearDown() override { OpenNewRecordEditor = installed_; }
    std::function<void(const QString&)> installed_;
    QStringList sources_;
    int refills_ = 0;
};

TEST_F(NewEntry, TheChosenKindOpensTheEditorAndTheListIsRefilled) {
    const std::tuple<int, const char*, const char*> cases[] = {
        {-1, "A", "Select * FROM [APPOINTMENTS]"}, // untouched: an appointment
        {1, "B", "Select * FROM [BILLS]"},
        {2, "E", "Select * FROM [EVENTS]"},
    };
    for (const auto& [option, kind, source] : cases) {
        sources_.clear();
        auto* dialog = new frmNewEntry([this] { ++refills_; });
        dialog->show();
        EXPECT_TRUE(dialog->optCategory[0]->isChecked());
        if (option >= 0)
            dialog->optCategory[option]->setChecked(true);
        // The counter runs on through all the cases, so each one is measured against its value
        // just before OK.
        const int before = refills_;
        dialog->cmdOK->click();
        EXPECT_EQ(RecordKind, kind);
        EXPECT_EQ(sources_, QStringList{source});
        EXPECT_EQ(refills_, before + 1);
        EXPECT_FALSE(dialog->isVisible());
        // The dialog deletes itself after closing, but that deletion is only posted. With no event
        // loop running it has to be carried out here, after the last use of the pointer.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

TEST_F(NewEntry, TheDialogExplainsWhyItAsks) {
    frmNewEntry dialog({});
    EXPECT_EQ(dialog.windowTitle(), "Select Category");
    EXPECT_EQ(dialog.lblInfo->text(),
              "Your current selected display is All Reminders, therefore you will need to "
              "select an individual category to add a new entry!");
    EXPECT_EQ(dialog.optCategory[1]->text(), "Bill");
    // This dialog lives on the stack, so it must not delete itself when it closes.
    dialog.setAttribute(Qt::WA_DeleteOnClose, false);
    dialog.show();
    dialog.grab().save(qEnvironmentVariable("VELMO_SCREENSHOTS", QDir::tempPath()) +
                       "/newentry.png");
}

} // namespace
