/*
 * Gives the setup window's tests known start values and lets them read back what the window wrote.
 * A test changes keys or rows, calls open(), works on the returned window and calls close(), then
 * checks the settings file through section() or the two Setup tables through the field readers.
 * The window and the tests share the values member and the program-wide variables, so loading and
 * closing can change both.
 */
#pragma once

// A program folder with the hub's settings file, a main database, a contacts
// file and an accounts database with its Setup row, and the setup window
// built over them with the main window's start values.

#include "platform/forms/FileDialogs.h"
#include "programs/reminder/Features.h"
#include "programs/reminder/basQueries.h"
#include "programs/reminder/frmMain.h"
#include "programs/reminder/setup/frmSetup.h"
#include "shared/dialogs/BusinessDetailsPane.h"
#include "tests/programs/reminder/HubFixture.h"
#include "tests/shared/pictures/PictureDoubles.h"
#include "tests/support/ShortcutFolderDouble.h"

#include <QFile>
#include <QPixmap>
#include <QTextStream>

#include <memory>

// GoogleTest finds this overload by the argument's type and prints a failed comparison as readable
// text. It is inline because the header may be included in several test programs' sources.
inline void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}

class SetupFixture : public HubFixture {
protected:
    // The start values here return as the defaults of keys absent from the settings file, such as
    // EmailName=User and AWarningBefore=3, so changing one changes the expected lists of the
    // tests.
    explicit SetupFixture(DateOrder order = DateOrder::DayFirst)
        : HubFixture(QDate(2005, 3, 9), order) {
        main_ = createMainDatabase();
        ContactsDBPath = SuitePaths[SuiteFile::Contacts];
        QFile contacts(ContactsDBPath);
        // Opening for writing leaves an empty file, enough for the contacts path to name an
        // existing file.
        contacts.open(QIODevice::WriteOnly);
        EXPECT_TRUE(CreateDatabase(SuiteDatabaseInstance(SuiteFile::Accounts),
                                   SuitePaths[SuiteFile::Accounts]));
        accounts_ = dao::DBEngine::OpenDatabase(SuitePaths[SuiteFile::Accounts]);
        // Clears the table first, so that exactly one row exists whatever the new database came
        // with. Its GST of -1 is a database True and 10 is the rate.
        accounts_.Execute("DELETE FROM [Setup]");
        accounts_.Execute("INSERT INTO [Setup] ([TradingName], [GST], [GSTDefault], [PST], "
                          "[ProvDefault], [OtherStartPercent], [Postcode]) "
                          "VALUES ('Shop', -1, 10, 0, 0, 50, 'ab1')");
        values.DefaultColour = "16777215";
        values.EditColour = "65535";
        values.NumberFormat = "######0.00";
        values.EmailName = "User";
        values.AWarningBefore = 3;
        values.AWarningAfter = 1;
        values.ClosePopUp = true;
        values.ShowPicBackground = true;
        CurrentCategory = "All";
        WeekStartDay = 0;
        ReadFeatures();
    }
    ~SetupFixture() override {
        // The window goes before the databases are closed, so it never outlives the data it was
        // built over.
        window.reset();
        main_.Close();
        accounts_.Close();
    }

    // The reference holds until the next open() or a close() that succeeds, as both destroy the
    // window.
    frmSetup& open(const QPixmap& banner = QPixmap()) {
        window = std::make_unique<frmSetup>(values, banner);
        window->show();
        return *window;
    }
    // Closes the window as its close box does; true when it closed.
    bool close() {
        window->close();
        // A window that refuses to close stays visible and is kept, so the test can go on
        // examining it.
        const bool closed = !window->isVisible();
        if (closed)
            window.reset();
        return closed;
    }
    void openAndClose() {
        open();
        ASSERT_TRUE(close());
    }

    // The section's lines "key=value" in file order.
    QStringList section(const QString& name) {
        QFile file(SettingsFilePath);
        if (!file.open(QIODevice::ReadOnly))
            return {};
        QStringList lines;
        bool inside = false;
        for (const QByteArray& raw : file.readAll().split('\n')) {
            const QString line = QString::fromLatin1(raw).trimmed();
            // Each header line switches the flag on or off, comparing names without regard to
            // case, so "[settings]" matches "Settings". Blank lines are skipped and an unreadable
            // file gives an empty list.
            if (line.startsWith('['))
                inside = line.compare("[" + name + "]", Qt::CaseInsensitive) == 0;
            else if (inside && !line.isEmpty())
                lines << line;
        }
        return lines;
    }
    QString accountsField(const QString& field) {
        // A new snapshot is opened on each call, so values the window has just written are seen.
        // The marker text tells an absent row from an empty field.
        dao::Recordset rs = accounts_.OpenRecordset("SELECT * FROM [Setup]", dao::dbOpenSnapshot);
        return rs.isEOF() ? QStringLiteral("<no row>") : rs[field].toString();
    }
    QString mainSetupField(const QString& field) {
        dao::Recordset rs = main_.OpenRecordset("SELECT * FROM [Setup]", dao::dbOpenSnapshot);
        return rs.isEOF() ? QStringLiteral("<no row>") : rs[field].toString();
    }

    MainWindowSettings values;
    dao::Database main_;
    dao::Database accounts_;
    ScriptedDialogs dialogs;
    ScriptedFileDialogs files;
    ScriptedCommonDialogs common;
    TemporaryShortcutFolders shortcuts;
    std::unique_ptr<frmSetup> window;
};
