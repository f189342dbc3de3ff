/*
 * Builds one set of suite databases in a temporary folder on first use, then gives each test its
 * own copies in a program folder of its own. SetUp points both the settings file and the program's
 * global paths at the copies, so code that finds its files by either route reaches them. The
 * helpers read and change settings, run SQL through short-lived connections and make small files.
 * A derived fixture that overrides SetUp must call this one first, as open and setSetting depend
 * on the paths it fills in.
 */
#pragma once

// A program folder holding the whole suite of databases, with the settings
// file naming each, for the administration tools' tests. The suite is made
// once per run and copied for each test.

#include "platform/dao/DBEngine.h"
#include "platform/services/ProgramFolder.h"
#include "platform/vb/VbDate.h"
#include "shared/database/SuiteDatabases.h"
#include "shared/library/DateTexts.h"
#include "shared/library/ProgramSettings.h"
#include "shared/library/Settings.h"
#include "shared/library/basVelmo.h"
#include "tests/support/Doubles.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>
#include <ostream>

// Texts in failure messages as text.
inline void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}

class AdminFixture : public ::testing::Test {
protected:
    // GoogleTest runs this again for each fixture class, so the early return lets later classes
    // share the set the first one made.
    static void SetUpTestSuite() {
        if (suite())
            return;
        suite() = std::make_unique<QTemporaryDir>();
        const QString folder = suite()->path();
        const QByteArray tmp = qgetenv("TMPDIR");
        QDir().mkpath(folder + QStringLiteral("/tmp"));
        // The folder must exist before TMPDIR names it; temporary files placed there during the
        // creation go when the set's folder is removed.
        qputenv("TMPDIR", QFile::encodeName(folder + QStringLiteral("/tmp")));
        setProgramFolder(folder);
        vb::setLocaleDateOrder(DateOrder::DayFirst);
        ScriptedDialogs quiet;
        CreateSuiteDatabases(SuiteDatabasePaths::inFolder(folder), QStringLiteral("dd/mm/yyyy"));
        qputenv("TMPDIR", tmp);
    }

    void SetUp() override {
        vb::setLocaleDateOrder(DateOrder::DayFirst);
        SetDateFormats();
        setProgramFolder(folder.path());
        paths = SuiteDatabasePaths::inFolder(folder.path());
        SettingsFilePath = folder.file(QStringLiteral("ZQM.ini"));
        // The cast needs the SuiteFile values to run from 0 to SuiteFileCount - 1 without a gap.
        for (int i = 0; i < SuiteFileCount; ++i) {
            const auto file = static_cast<SuiteFile>(i);
            const QString name = QFileInfo(paths[file]).fileName();
            QFile::copy(suite()->filePath(name), paths[file]);
            setSetting(SuiteSettingsKey(file), paths[file]);
        }
        DataPath = paths[SuiteFile::Main];
        ContactsDBPath = paths[SuiteFile::Contacts];
        // A test may change this global, as the name repair test does, so it is set afresh here.
        UseUpperCaseNames = true;
        CurrentCategory = QStringLiteral("P");
    }

    void setSetting(const QString& key, QString value) const {
        WriteIniValue(SettingsFilePath, QStringLiteral("Settings"), key, value);
    }
    // The default tells a key that is absent from one that is stored empty.
    QString setting(const QString& key) const {
        return ReadIniValue(SettingsFilePath, QStringLiteral("Settings"), key,
                            QStringLiteral("<missing>"));
    }

    // Opens a new connection on each call, which the caller closes.
    dao::Database open(SuiteFile file) const { return dao::DBEngine::OpenDatabase(paths[file]); }

    void execute(SuiteFile file, const QString& sql, const dao::Params& params = {}) const {
        dao::Database db = open(file);
        db.Execute(sql, params);
        db.Close();
    }

    // The first column of every row the query returns, as text.
    QStringList column(SuiteFile file, const QString& sql, const dao::Params& params = {}) const {
        // A Null comes out as an empty text, so the result does not tell the two apart.
        dao::Database db = open(file);
        QStringList values;
        for (dao::Recordset rs = db.OpenRecordset(sql, dao::dbOpenSnapshot, params); !rs.isEOF();
             rs.MoveNext())
            values << rs[0].toString();
        db.Close();
        return values;
    }

    // A file with a little content, its folders made as needed.
    QString makeFile(const QString& relative) const {
        const QString path = folder.file(relative);
        QDir().mkpath(QFileInfo(path).path());
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        file.write("picture");
        return path;
    }

    // A static inside an inline member is one object for the whole program, so the test sources
    // that include this header share it.
    static std::unique_ptr<QTemporaryDir>& suite() {
        static std::unique_ptr<QTemporaryDir> dir;
        return dir;
    }

    // Declared first and so destroyed last, after the members that were set up from it.
    TempProgramFolder folder;
    ScriptedDialogs dialogs;
    SuiteDatabasePaths paths;
};
