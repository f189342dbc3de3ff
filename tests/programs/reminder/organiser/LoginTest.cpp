/*
 * Drives the log-in and change-password windows against a fresh main database and checks what they
 * leave in the Users table, in LoginAccepted and CurrentUserName, and in the scripted message
 * boxes. A modal window holds up the click or key press that opens it, so the tests queue a
 * zero-delay timer first and work on the window from inside that callback. The last test takes the
 * same route through the main window's menu, where the outcome of the log-in decides whether the
 * category changes.
 */
#include "tests/programs/reminder/HubFixture.h"

#include "programs/reminder/CategorySwitch.h"
#include "programs/reminder/frmMain.h"
#include "programs/reminder/organiser/frmPasswordAdmin.h"
#include "programs/reminder/organiser/frmPasswordUpdate.h"
#include "programs/reminder/setup/PasswordHash.h"
#include "programs/reminder/setup/UserQueries.h"
#include "shared/database/ProtectedDatabase.h"
#include "tests/support/RecordingSounds.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <functional>
#include <optional>

namespace {

// Gives each test three named users and one nameless row, with nobody logged in. The two log-in
// globals outlive a test, so they are reset both before and after it.
class LoginTest : public HubFixture {
protected:
    void SetUp() override {
        db = createMainDatabase();
        LoginAccepted = false;
        CurrentUserName.clear();
        // Names are stored in capitals and hashes are made from capitals, which is why "ann" with
        // "sesame" gets in later on.
        addUser("ANN", HashPassword("SESAME"), "door");
        addUser("O'NEIL", HashPassword("IRISH"), "green");
        // This row holds a bare code instead of a hash, the older form that a later test has
        // replaced.
        addUser("OLD", "204", "letters");
        db.Execute("INSERT INTO [Users] ([Username],[Password]) VALUES ('', '1')");
    }
    void TearDown() override {
        db.Close();
        CurrentUserName.clear();
        LoginAccepted = false;
    }
    void addUser(const QString& name, const QString& password, const QString& hint) {
        db.Execute("INSERT INTO [Users] ([Username],[Password],[PasswordHint]) VALUES (?,?,?)",
                   {name, password, hint});
    }
    QString stored(const QString& field, const QString& name) {
        dao::Recordset rs = db.OpenRecordset("SELECT * FROM [Users] WHERE [Username]=?",
                                             dao::dbOpenSnapshot, {name});
        return rs.isEOF() ? QString("<none>") : rs[field].toString();
    }
    // Types the name and password into a fresh log-in window and presses
    // Enter in the password box.
    void logIn(const QString& name, const QString& password) {
        // The window is gone when this returns, so callers judge the result by the globals, the
        // messages and the database.
        frmPasswordAdmin login;
        login.cboUsername->setEditText(name);
        login.txtPassword->setText(password);
        QTest::keyClick(login.txtPassword, Qt::Key_Return);
    }
    std::vector<QString> prompts() const {
        std::vector<QString> texts;
        for (const auto& m : dialogs.messages)
            texts.push_back(m.prompt);
        return texts;
    }

    dao::Database db;
    ScriptedDialogs dialogs;
    RecordingSounds sounds;
};

TEST_F(LoginTest, TheListDropsNamelessRowsAndShowsTheFirstUsersHint) {
    frmPasswordAdmin login;
    ASSERT_EQ(login.cboUsername->count(), 3);
    EXPECT_EQ(login.cboUsername->itemText(0), "ANN");
    EXPECT_EQ(login.Label1->toolTip(), " door ");
    EXPECT_EQ(stored("Password", ""), "<none>");
    EXPECT_FALSE(login.cmdOK->isEnabled());
    EXPECT_FALSE(login.cmdChange->isEnabled()) << "the list filling the name box is no typing";
    // Emits the signal directly with index 1, O'NEIL, whose hint is "green"; the tooltip frames
    // the hint with a blank on each side.
    login.cboUsername->activated(1);
    EXPECT_EQ(login.Label1->toolTip(), " green ");

    // Blanks alone do not count as a password, while a single "x" enables both buttons.
    login.txtPassword->setText("  ");
    EXPECT_FALSE(login.cmdOK->isEnabled());
    login.txtPassword->setText("x");
    EXPECT_TRUE(login.cmdOK->isEnabled() && login.cmdChange->isEnabled());
    login.cboUsername->lineEdit()->clear();
    // Sent as key presses because filling the name box from the program did not enable the change
    // button above. A lone blank still leaves it off; the "x" after it turns it on.
    QTest::keyClicks(login.cboUsername->lineEdit(), " ");
    EXPECT_FALSE(login.cmdChange->isEnabled());
    QTest::keyClicks(login.cboUsername->lineEdit(), "x");
    EXPECT_TRUE(login.cmdChange->isEnabled());
}

struct LoginCase {
    const char* name;
    const char* password;
    bool accepted;
};

TEST_F(LoginTest, LogInTable) {
    const LoginCase cases[] = {
        {"ann", "sesame", true},     // other case in both; the name kept as typed
        {"Ann", "SESAME ", false},   // a blank counts
        {"ANN", "open", false},      //
        {"o'neil", "Irish", true},   // an apostrophe in the name
        {"", "sesame", false},       // Enter with no name
        {"NOBODY", "sesame", false}, //
    };
    for (const LoginCase& c : cases) {
        dialogs.messages.clear();
        // Starts from the opposite of the expected result, so a window that never touches the flag
        // fails in every row. A refusal must therefore set it to false, not just leave it.
        LoginAccepted = !c.accepted;
        CurrentUserName = "before";
        logIn(c.name, c.password);
        EXPECT_EQ(LoginAccepted, c.accepted) << c.name << "/" << c.password;
        EXPECT_EQ(CurrentUserName, c.accepted ? QString(c.name) : QString("before")) << c.name;
        // The wrong password, the unknown name and the empty name share one message, so the text
        // does not tell which part was wrong.
        EXPECT_EQ(prompts(), c.accepted ? std::vector<QString>{}
                                        : std::vector<QString>{"Invalid Password\r\nAccess Denied"})
            << c.name;
    }
}

TEST_F(LoginTest, AnUnreadableMainDatabaseShowsTheEnginesMessageAndKeepsTheWindow) {
    // Built while the database is still good, so that only the OK press meets the junk file. The
    // fixture's own handle is closed before the file is replaced.
    frmPasswordAdmin login;
    login.show();
    db.Close();
    QFile::remove(DataPath);
    QFile junk(DataPath);
    ASSERT_TRUE(junk.open(QIODevice::WriteOnly));
    junk.write(QByteArray(4096, 'x'));
    junk.close();
    login.cboUsername->setEditText("ANN");
    login.txtPassword->setText("sesame");
    login.cmdOK->click();
    EXPECT_TRUE(login.isVisible());
    EXPECT_FALSE(LoginAccepted);
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.messages[0].flags, vbCritical);
    EXPECT_FALSE(dialogs.messages[0].prompt.contains("sesame"));
}

// Opens the change window from the log-in window and hands it to drive.
void openChangeWindow(frmPasswordAdmin& login,
                      const std::function<void(frmPasswordUpdate&)>& drive) {
    // Queued before the click, which returns only when the change window has closed. That also
    // keeps the captured references valid while the callback runs.
    QTimer::singleShot(0, [&] {
        auto* window = qobject_cast<frmPasswordUpdate*>(QApplication::activeModalWidget());
        ASSERT_NE(window, nullptr);
        drive(*window);
        // A window that drive left open is rejected here; otherwise the click below would never
        // return.
        if (window->isVisible())
            window->reject();
    });
    login.cmdChange->click();
}

// Leaves the current-password box alone, so it keeps what the log-in window passed on or what the
// test typed.
void fillChange(frmPasswordUpdate& w, const QString& newPassword, const QString& confirm,
                const QString& hint) {
    w.txtNewPassword->setText(newPassword);
    w.txtConfirmPassword->setText(confirm);
    w.txtPasswordHint->setText(hint);
}

// A log-in through the older password code lets the user in only once the
// password is set again; what was typed is never stored as the password.
TEST_F(LoginTest, ALogInThroughTheOlderCodeAsksForThePasswordToBeSetAgain) {
    const QString setAgain = "Your password is kept in an older form that other texts can also "
                             "match.\r\nPlease set your password again.";
    // The refusing round has to come first: the round that sets the password replaces the code
    // 204, and with it the reason for asking. In the first round the window is closed unset, so
    // the flag ends false, the name stays "before" and the code stays stored.
    for (const bool set : {false, true}) {
        SCOPED_TRACE(set);
        dialogs.messages.clear();
        LoginAccepted = true;
        CurrentUserName = "before";
        frmPasswordAdmin login;
        login.cboUsername->setEditText("old");
        login.txtPassword->setText("ACB"); // the code of the password "abc"
        QTimer::singleShot(0, [&] {
            auto* window = qobject_cast<frmPasswordUpdate*>(QApplication::activeModalWidget());
            ASSERT_NE(window, nullptr);
            EXPECT_EQ(window->lblUsername->text(), "old");
            // The text typed at log-in is carried over as the current password, so the user need
            // not enter it again.
            EXPECT_EQ(window->txtOldPassword->text(), "ACB");
            if (set) {
                fillChange(*window, "abc", "abc", "letters");
                window->cmdOK->click();
            }
            if (window->isVisible())
                window->reject();
        });
        QTest::keyClick(login.txtPassword, Qt::Key_Return);
        EXPECT_EQ(LoginAccepted, set);
        EXPECT_EQ(CurrentUserName, set ? "old" : "before");
        ASSERT_FALSE(dialogs.messages.empty());
        EXPECT_EQ(dialogs.messages[0].prompt, setAgain);
        EXPECT_EQ(stored("Password", "OLD") == "204", !set);
    }
    // Once the password is set, "abc" matches in any case, and "ACB", which got in through the
    // older code, no longer does.
    EXPECT_TRUE(CheckUserPassword("old", "ABC"));
    EXPECT_FALSE(CheckUserPassword("old", "ACB"));
}

TEST_F(LoginTest, ANewUserIsAddedUpperCasedAndEachMissingEntryIsRefusedWithABeep) {
    frmPasswordAdmin login;
    login.cboUsername->setEditText("zoe");
    login.txtPassword->setText("anything");
    openChangeWindow(login, [&](frmPasswordUpdate& w) {
        EXPECT_EQ(w.lblUsername->text(), "zoe");
        // A name with no row has no current password to ask for, so that box is disabled while OK
        // is available from the start.
        EXPECT_FALSE(w.txtOldPassword->isEnabled());
        EXPECT_TRUE(w.cmdOK->isEnabled());
        const struct {
            const char *newPassword, *confirm, *hint, *prompt, *title;
            QLineEdit* focus;
        } refusals[] = {
            {" ", "x", "h", "You need to enter the new password", "Password(s) Missing",
             w.txtNewPassword},
            {"x", "", "h", "You have not confirmed the password entry", "Password(s) Missing",
             w.txtConfirmPassword},
            {"x", "x", " ",
             "You have not entered a password hint!\r\nEnsure the hint is something "
             "only you are aware of",
             "Password Hint Missing", w.txtPasswordHint},
            {"pass", "pas", "h", "You have entered an incorrect confirmation password",
             "Password(s) Missing", w.txtConfirmPassword},
        };
        // There are four rows, and a fourth press in one window is denied before its entries are
        // looked at. Without the reset the last row would show that denial instead of the
        // confirmation message.
        for (const auto& r : refusals) {
            w.AttemptCount = 0; // each press as the first
            dialogs.messages.clear();
            sounds.played.clear();
            fillChange(w, r.newPassword, r.confirm, r.hint);
            w.cmdOK->click();
            ASSERT_EQ(dialogs.messages.size(), 1u) << r.prompt;
            EXPECT_EQ(dialogs.messages[0].prompt, r.prompt);
            EXPECT_EQ(dialogs.messages[0].title, r.title);
            EXPECT_EQ(dialogs.messages[0].flags, vbCritical);
            EXPECT_EQ(sounds.played.size(), 1);
            // A refusal must leave no half-made user behind.
            EXPECT_EQ(stored("Username", "zoe"), "<none>");
        }
        w.AttemptCount = 0;
        dialogs.messages.clear();
        fillChange(w, " pass ", " pass ", "my hint");
        w.cmdOK->click();
        EXPECT_EQ(prompts(), std::vector<QString>{
                                 "New User, Password and Hint has been added to the database"});
        // Adding a user leaves the window open, whereas the update that follows closes it.
        EXPECT_TRUE(w.isVisible());
        // A second OK finds the new row and changes it.
        dialogs.messages.clear();
        fillChange(w, "second", "second", "my hint");
        w.cmdOK->click();
        EXPECT_EQ(prompts(), std::vector<QString>{"Your password and hint has been updated!\r\n"
                                                  "Please remember to use this new password from "
                                                  "now on."});
        EXPECT_FALSE(w.isVisible());
    });
    // Typed as "zoe", stored as "ZOE". The log-in window's list has grown from three names to
    // four, and only the second password is valid.
    EXPECT_EQ(stored("Username", "zoe"), "ZOE");
    EXPECT_EQ(login.cboUsername->count(), 4);
    EXPECT_TRUE(CheckUserPassword("zoe", "SECOND"));
    EXPECT_FALSE(CheckUserPassword("zoe", " pass "));
}

TEST_F(LoginTest, BlanksAroundANewPasswordAreKeptAndTheHintIsShownFramed) {
    frmPasswordAdmin login;
    login.cboUsername->setEditText("ann");
    login.txtPassword->setText("sesame");
    openChangeWindow(login, [&](frmPasswordUpdate& w) {
        EXPECT_EQ(w.txtOldPassword->text(), "sesame");
        // Leaving the box with the right password fills in the stored hint, framed by blanks. The
        // test hands that framed text back, and "door" at the end shows that the frame is not
        // saved.
        w.txtOldPassword_LostFocus();
        EXPECT_EQ(w.txtPasswordHint->text(), " door ");
        // The confirmation is compared trimmed; the password keeps its blanks.
        fillChange(w, " two words ", "two words", w.txtPasswordHint->text());
        w.cmdOK->click();
    });
    // Case is ignored but the outer blanks are part of the password, so the same words without
    // them fail.
    EXPECT_TRUE(CheckUserPassword("ANN", " TWO WORDS "));
    EXPECT_FALSE(CheckUserPassword("ANN", "two words"));
    EXPECT_EQ(stored("PasswordHint", "ANN"), "door");
}

TEST_F(LoginTest, TheChangeWindowLimitsGuessesOfTheCurrentPassword) {
    frmPasswordAdmin login;
    login.cboUsername->setEditText("ANN");
    login.txtPassword->setText("wrong");
    // Every exit from the box counts, a right password's too: the third closes.
    openChangeWindow(login, [&](frmPasswordUpdate& w) {
        // Called directly, as no real focus change takes place. The first exit has a wrong
        // password and gives a message, the second has the right one and passes silently, and the
        // third closes the window although the password is still right. Hence two messages for
        // three exits.
        w.txtOldPassword_LostFocus();
        w.txtOldPassword->setText("sesame");
        w.txtOldPassword_LostFocus();
        EXPECT_TRUE(w.isVisible());
        w.txtOldPassword_LostFocus();
        EXPECT_FALSE(w.isVisible());
    });
    EXPECT_EQ(prompts(), (std::vector<QString>{"Incorrect Current Password Entered",
                                               "Invalid Password entered ... Update cancelled"}));

    // The OK presses share the counter: from the fourth on, nothing is tried.
    dialogs.messages.clear();
    // The new window counts from zero again and starts with "wrong" in the current-password box.
    // Three presses give three messages; the fourth is denied even with the right password, but
    // this time the window stays open.
    openChangeWindow(login, [&](frmPasswordUpdate& w) {
        fillChange(w, "new", "new", "hint");
        for (int press = 0; press < 3; ++press)
            w.cmdOK->click();
        w.txtOldPassword->setText("sesame");
        w.cmdOK->click();
        EXPECT_TRUE(w.isVisible());
    });
    EXPECT_EQ(prompts(),
              (std::vector<QString>{"Incorrect Current Password Entered",
                                    "Incorrect Current Password Entered",
                                    "Incorrect Current Password Entered", "Access denied"}));
    // None of the presses in either window changed the stored password.
    EXPECT_TRUE(CheckUserPassword("ANN", "sesame"));
}

TEST_F(LoginTest, NoTypedPasswordReachesALogAMessageOrTheUsersTable) {
    logIn("ANN", "Wr0ngSecret");
    frmPasswordAdmin login;
    login.cboUsername->setEditText("NEWBIE");
    login.txtPassword->setText("Wr0ngSecret");
    openChangeWindow(login, [&](frmPasswordUpdate& w) {
        fillChange(w, "N3wSecret", "N3wSecret", "hint");
        w.cmdOK->click();
    });
    for (const auto& m : dialogs.messages) {
        // "Secret" is the common tail of both typed passwords, so one search finds either of them,
        // in any case. The database password is looked for in the same way.
        for (const QString& secret : {QString("Secret"), DatabasePassword()}) {
            EXPECT_FALSE(m.prompt.contains(secret, Qt::CaseInsensitive)) << m.prompt.toStdString();
            EXPECT_FALSE(m.title.contains(secret, Qt::CaseInsensitive));
        }
    }
    for (QDirIterator it(folder_.path(), QDir::Files); it.hasNext();) {
        QFile file(it.next());
        // Database files are skipped here, since the stored passwords are checked row by row
        // below.
        if (!file.fileName().endsWith(".MDB") && file.open(QIODevice::ReadOnly)) {
            const QByteArray text = file.readAll();
            EXPECT_FALSE(text.contains("Secret")) << file.fileName().toStdString();
            EXPECT_FALSE(text.contains(DatabasePassword().toUtf8()))
                << file.fileName().toStdString();
        }
    }
    for (dao::Recordset rs =
             db.OpenRecordset("SELECT [Password] FROM [Users]", dao::dbOpenSnapshot);
         !rs.isEOF(); rs.MoveNext()) {
        const QString password = rs["Password"].toString();
        // OLD still has its code 204, so that value is allowed. The nameless row's "1" would fail,
        // but opening the log-in window has already removed it.
        EXPECT_TRUE(IsPasswordHash(password) || password == "204") << password.toStdString();
    }
}

} // namespace

namespace {

class LoginGate : public LoginTest {};

// Chooses the module from the main window's menu and answers its log-in
// window with the password, or closes it when there is none.
void chooseWithLogIn(frmMain& main, const QString& module, const std::optional<QString>& password) {
    // Queued before the menu choice, which does not return until the log-in window is closed.
    // Without a password the window is closed unanswered, which counts as a refusal.
    QTimer::singleShot(0, [password] {
        auto* login = qobject_cast<frmPasswordAdmin*>(QApplication::activeModalWidget());
        ASSERT_NE(login, nullptr);
        if (!password) {
            login->close();
            return;
        }
        login->cboUsername->setEditText("ann");
        login->txtPassword->setText(*password);
        QTest::keyClick(login->txtPassword, Qt::Key_Return);
    });
    main.TB2_ButtonMenuClick(module);
}

TEST_F(LoginGate, OnlyAnAcceptedLogInShowsThePasswordStoreAndTheJournal) {
    PrinterReady = true;
    // Emptied so that the "W" entry read at the end can only come from this test.
    ModuleListSQL.clear();
    frmMain main;
    main.Form_Load();
    // Form_Load's timer work is allowed to finish before a module is chosen.
    while (main.Timer3.isActive())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    // Serves as a marker: a refused or abandoned log-in must leave it as it is, and only the
    // accepted one changes it to "W".
    CurrentCategory = "All";
    chooseWithLogIn(main, "Passwords", QString("wrong"));
    EXPECT_EQ(CurrentCategory, "All");
    EXPECT_EQ(prompts(), std::vector<QString>{"Invalid Password\r\nAccess Denied"});
    chooseWithLogIn(main, "Journal", std::nullopt); // closed: refused, nothing said
    EXPECT_EQ(CurrentCategory, "All");
    EXPECT_EQ(dialogs.messages.size(), 1u);
    chooseWithLogIn(main, "Passwords", QString("SESAME"));
    EXPECT_EQ(CurrentCategory, "W");
    EXPECT_EQ(CurrentUserName, "ann");
    // The password store's query is bound to the name as typed at log-in, "ann", not to the stored
    // "ANN".
    EXPECT_EQ(ModuleListSQL.at("W").params, dao::Params{QString("ann")});
    SharedDatabase.Close();
}

} // namespace
