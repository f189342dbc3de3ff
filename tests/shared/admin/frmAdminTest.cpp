/*
 * Builds the administration window over a small contacts table and drives its buttons, boxes and
 * close as a user would. The window takes its settings and categories while it is constructed, so
 * each test changes settings, paths or host first and creates the window afterwards. Effects are
 * read back from the widgets, the stored settings, the contact rows and the list of messages.
 * Where a click blocks, in a modal viewer or a running tool, a timer started beforehand does the
 * checking from inside the event loop.
 */
#include "shared/admin/frmAdmin.h"

#include "platform/forms/Twips.h"
#include "shared/reports/PlayScript.h"
#include "tests/shared/admin/AdminFixture.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <algorithm>

namespace {

// Five contacts whose names and categories differ in the ways the tools care about: a shared
// category, a back-quote in one, an empty one, and a name flagged to keep its case.
class AdminWindow : public AdminFixture {
protected:
    void SetUp() override {
        AdminFixture::SetUp();
        dao::Database db = open(SuiteFile::Contacts);
        db.Execute("DELETE FROM [Contacts]");
        const struct {
            const char* last;
            const char* category;
            bool keepCase;
        } rows[] = {{"SMITH", "Family", false},
                    {"JONES", "Work", false},
                    {"McKAY", "Family", true},
                    {"O'DEA", "Mum`s", false},
                    {"BLANK", "", false}};
        for (const auto& r : rows)
            db.Execute("INSERT INTO [Contacts] ([LastName],[FirstName],[Category],[CASE],"
                       "[PRIVATE]) VALUES (?,'ann',?,?,True)",
                       {r.last, r.category, r.keepCase});
    }

    // Ordering by ID gives the order of insertion, so a name keeps its index when its case
    // changes.
    QStringList lastNames() const {
        return column(SuiteFile::Contacts, "SELECT [LastName] FROM [Contacts] ORDER BY [ID]");
    }

    // The host below holds this string's address, and the window writes the format through it. The
    // starting text shows whether that happened.
    QString birthdayFormat = "unchanged";
    AdminHost host{"Velmo Contacts", "2005", &birthdayFormat, false};
};

TEST_F(AdminWindow, LoadShowsTheSettingsAndTheCategories) {
    setSetting("PhoneContactsDone", "false");
    setSetting("ContactsUpperCase", "False");
    setSetting("ScreenFontColour", "12");
    setSetting("AutoDatabaseTuneDate", "01/02/2026");
    frmAdmin window(host);
    EXPECT_EQ(window.windowTitle(), "Velmo Contacts 2005 - Administration");
    EXPECT_EQ(window.lblInfo->text(), "This Administration section is used to perform the "
                                      "various tasks required to fine tune your Velmo Contacts "
                                      "databases.");
    EXPECT_EQ(window.width(), twipsToPixels(10000));
    EXPECT_EQ(window.lblTune->text(), "01/02/2026");
    EXPECT_FALSE(window.chkUpper->isChecked());
    EXPECT_FALSE(UseUpperCaseNames);
    // isHidden is true for a widget hidden explicitly. isVisible would prove nothing here, being
    // false for every child while the window itself has not been shown.
    EXPECT_TRUE(window.cmdUpdate->isHidden());
    EXPECT_TRUE(window.cmdRemoveDuplicates->isHidden());
    // The casts give the list a single element type, which the loop needs to deduce it.
    for (QWidget* hidden : {(QWidget*)window.cmdPictureMatch, (QWidget*)window.cmdBirthdays,
                            (QWidget*)window.cmdSaveToOutlook, (QWidget*)window.cmdHelp,
                            (QWidget*)window.panImport, (QWidget*)window.panDatapath})
        EXPECT_TRUE(hidden->isHidden()) << hidden->objectName().toStdString();
    for (QLabel* title : window.lblTitle)
        EXPECT_EQ(title->palette().color(QPalette::WindowText), colorFromVb(QBColor(12)));
    QStringList categories;
    for (int i = 0; i < window.cboCategory->count(); ++i)
        categories << window.cboCategory->itemText(i);
    // Family is listed once though two contacts have it, BLANK's empty category is left out, and
    // the names come sorted.
    EXPECT_EQ(categories, QStringList({"Family", "Mum`s", "Work"}));
    // No format is stored, so the window hands the host a default; the box shows the same text in
    // capitals.
    EXPECT_EQ(birthdayFormat, "Lastname, Firstname/s");
    EXPECT_EQ(window.cboBirthdayformat->currentText(), "LASTNAME, FIRSTNAME/S");
    EXPECT_EQ(window.txtOldPath->text(), "C:\\Program Files\\Velmo Quillmark");
    EXPECT_EQ(window.txtNewPath->text(), folder.path());

    // Closing writes the case setting and never the birthday format.
    window.show();
    window.close();
    EXPECT_EQ(setting("ContactsUpperCase"), "FALSE");
    EXPECT_EQ(setting("BirthdayFormat"), "<missing>");
}

// Both information panels show their icon at the left of their text.
TEST_F(AdminWindow, EachInformationPanelShowsItsIcon) {
    frmAdmin window(host);
    const std::pair<QWidget*, QPoint> panels[] = {
        {window.panInfo1, {0, twipsToPixels(30)}},
        {window.panInfo2, {twipsToPixels(60), twipsToPixels(240)}}};
    for (const auto& [panel, at] : panels) {
        // An icon is 480 twips square, which is 32 pixels at 15 twips a pixel.
        const QRect place(at, QSize(twipsToPixels(480), twipsToPixels(480)));
        const QList<QLabel*> labels = panel->findChildren<QLabel*>();
        // Place and picture must both match on exactly one label, so a text label or an icon drawn
        // twice fails the test.
        EXPECT_EQ(std::count_if(labels.begin(), labels.end(),
                                [&](const QLabel* label) {
                                    return label->geometry() == place && !label->pixmap().isNull();
                                }),
                  1)
            << panel->objectName().toStdString();
    }
}

TEST_F(AdminWindow, OddSettingsAndAMissingContactsFileFallBackQuietly) {
    // 99 is outside the colour numbers 0 to 15 and falls back to 0; the unreadable case setting
    // below falls back to a ticked box.
    setSetting("ScreenFontColour", "99");
    setSetting("ContactsUpperCase", "perhaps");
    // The folder does not exist, so the database cannot be opened. The window must still come up,
    // with an empty category list and one message.
    ContactsDBPath = folder.file("missing/CONTACTS.MDB");
    // With this set, the two buttons that the load test found hidden are shown.
    host.outlookIsMailClient = true;
    frmAdmin window(host);
    EXPECT_EQ(window.lblTitle[2]->palette().color(QPalette::WindowText), colorFromVb(QBColor(0)));
    EXPECT_TRUE(window.chkUpper->isChecked());
    EXPECT_FALSE(window.cmdRemoveDuplicates->isHidden());
    EXPECT_FALSE(window.cmdUpdate->isHidden());
    EXPECT_EQ(window.cboCategory->count(), 0);
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_TRUE(dialogs.messages[0].prompt.startsWith("The contact categories cannot be listed: "));
}

TEST_F(AdminWindow, UpperThenAClearedBoxStoresFalseAndLowerGivesProperCase) {
    setSetting("ContactsUpperCase", "True");
    // One name is put in lower case first, so that the Upper button has something to change.
    execute(SuiteFile::Contacts,
            "UPDATE [Contacts] SET [LastName]='smith' WHERE [LastName]='SMITH'");
    frmAdmin window(host);
    window.show();
    window.cmdUpper->click();
    EXPECT_EQ(lastNames().value(0), "SMITH");
    window.chkUpper->click(); // clears it
    window.close();
    EXPECT_EQ(setting("ContactsUpperCase"), "FALSE");
    EXPECT_FALSE(UseUpperCaseNames);

    frmAdmin again(host);
    again.cmdLower->click();
    // McKAY stays because its row has CASE set. In O'Dea the letter after the apostrophe keeps its
    // capital.
    EXPECT_EQ(lastNames(), QStringList({"Smith", "Jones", "McKAY", "O'Dea", "Blank"}));
}

TEST_F(AdminWindow, TheCategoryGoesOnlyAfterTwoYeses) {
    frmAdmin window(host);
    EXPECT_FALSE(window.cmdDeleteCategory->isEnabled());
    window.cboCategory->setCurrentIndex(0);
    // Called directly after the index is set, so the pick registers whichever signal the window
    // listens to.
    window.cboCategory_Click();
    ASSERT_TRUE(window.cmdDeleteCategory->isEnabled());

    // The first click uses up the No and ends. The second takes the Yes, then the No to "Are you
    // positive?". That makes three messages and no deletion.
    dialogs.answer(vbNo).answer(vbYes).answer(vbNo);
    window.cmdDeleteCategory->click();
    window.cmdDeleteCategory->click();
    EXPECT_EQ(lastNames().size(), 5);
    ASSERT_EQ(dialogs.messages.size(), 3u);
    EXPECT_EQ(dialogs.messages[0].prompt, "Are you sure you want to DELETE the \r\n\r\nFamily "
                                          "Category\r\n\r\nand associated Contacts from your "
                                          "Contact Database?");
    EXPECT_EQ(dialogs.messages[0].flags, vbYesNo | vbCritical);
    EXPECT_EQ(dialogs.messages[2].prompt, "Are you positive?");

    dialogs.answer(vbYes).answer(vbYes);
    window.cmdDeleteCategory->click();
    // SMITH and McKAY were the Family contacts; both go with their category.
    EXPECT_EQ(lastNames(), QStringList({"JONES", "O'DEA", "BLANK"}));

    // A typed name with an apostrophe is looked for with a back-quote.
    window.cboCategory->setEditText("Mum's");
    dialogs.answer(vbYes).answer(vbYes);
    window.cmdDeleteCategory->click();
    EXPECT_EQ(lastNames(), QStringList({"JONES", "BLANK"}));
    // Three messages from the refused clicks and two from each completed deletion: 3 + 2 + 2 = 7,
    // so a deletion reports nothing further.
    EXPECT_EQ(dialogs.messages.size(), 7u);
}

TEST_F(AdminWindow, TheErrorListOpensAtNineTenthsOfTheWindow) {
    QFile log(folder.file("ZQMERROR.TXT"));
    log.open(QIODevice::WriteOnly);
    log.write("Error 3024\r\n");
    // Closing flushes the text to disk before the viewer reads the file.
    log.close();
    frmAdmin window(host);
    window.show();
    QApplication::setActiveWindow(&window);
    QString caption;
    int width = 0;
    // Queued before the click, since the click does not return while the modal viewer is open; the
    // timer fires in the viewer's own event loop. The ASSERT inside leaves just the lambda.
    QTimer::singleShot(0, [&] {
        QWidget* viewer = QApplication::activeModalWidget();
        ASSERT_NE(viewer, nullptr);
        caption = viewer->windowTitle();
        width = viewer->width();
        // Ends the modal loop, which lets the click below return.
        viewer->close();
    });
    window.cmdErrors->click();
    EXPECT_EQ(caption, "ERROR/S");
    EXPECT_EQ(width, int(twipsToPixels(10000) * 0.9));

    QFile::remove(folder.file("ZQMERROR.TXT"));
    window.cmdErrors->click(); // no file: no viewer, a message says why
    window.cmdHelp_Click();
    ASSERT_EQ(dialogs.messages.size(), 2u);
    EXPECT_EQ(dialogs.messages[0].prompt, "The error list is empty: no error has been recorded.");
    EXPECT_EQ(dialogs.messages[1].prompt, "Unable to display Help Contents. There is no Help "
                                          "associated with this project.");
    EXPECT_EQ(dialogs.messages[1].title, window.windowTitle());
}

TEST_F(AdminWindow, WhileAToolRunsItsButtonsAreOffAndTheWindowStaysOpen) {
    frmAdmin window(host);
    window.show();
    // Both flags start at the value the test rejects, so it fails if the timer never catches the
    // tool running.
    bool toolsEnabled = true;
    bool stayedOpen = false;
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&] {
        // The timer also fires outside the run; closing the window then would really close it.
        if (!window.toolRunning())
            return;
        // True if either button is still enabled, so the expected false covers both.
        toolsEnabled = window.cmdContactsAdmin->isEnabled() || window.cmdUpper->isEnabled();
        window.close();
        stayedOpen = window.isVisible();
        watch.stop();
    });
    watch.start(0);
    dialogs.answer(vbYes);
    window.cmdContactsAdmin->click();
    EXPECT_FALSE(toolsEnabled);
    EXPECT_TRUE(stayedOpen);
    EXPECT_TRUE(window.cmdContactsAdmin->isEnabled());
    EXPECT_FALSE(window.cmdDeleteCategory->isEnabled()); // still waits for a pick
}

TEST_F(AdminWindow, TheContactsProgramOpensOneModelessWindow) {
    QWidget main;
    ShowAdministration(&main, host, false);
    // The second call must find the window of the first instead of adding another child to main.
    ShowAdministration(&main, host, false);
    const QList<frmAdmin*> windows = main.findChildren<frmAdmin*>();
    ASSERT_EQ(windows.size(), 1);
    EXPECT_TRUE(windows[0]->isVisible());
    EXPECT_FALSE(windows[0]->isModal());
    windows[0]->close();
    // Deletion after a close is deferred to the event loop, and none runs here, so the pending
    // deletions are delivered by hand.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(main.findChildren<frmAdmin*>().isEmpty());
}

} // namespace
