#pragma once

// The hub's program folder with the report engine's doubles: a Letter test
// printer measuring with the Liberation fonts, scripted preview windows and
// message boxes, and the database files a report reads, made through the
// real schema code.

#include "platform/dao/DBEngine.h"
#include "programs/reminder/HubState.h"
#include "programs/reminder/Startup.h"
#include "shared/database/ProtectedDatabase.h"
#include "shared/database/SchemaSync.h"
#include "shared/reports/PlayScript.h"
#include "tests/programs/reminder/HubFixture.h"
#include "tests/shared/reports/ReportDoubles.h"

#include <QFile>
#include <QLocale>

class HubReportTest : public HubFixture {
public:
    using HubFixture::setting;

    HubReportTest() {
        ResetReportEngine();
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        ProgramTitle = QStringLiteral("Velmo Reminder Pro 1");
        CurrentUserName.clear();
        AssignProgramPaths(SuitePaths);
    }
    ~HubReportTest() override {
        ScriptFile.reset();
        StopReplayAtFailure = false;
        QLocale::setDefault(QLocale::system());
    }

    static bool isProtected(SuiteFile file) {
        return file == SuiteFile::Journal || file == SuiteFile::Passwords;
    }

    // Creates the file with its tables, without rows.
    void create(SuiteFile file) {
        ASSERT_TRUE(CreateDatabase(SuiteDatabaseInstance(file), SuitePaths[file]));
    }

    dao::Database open(SuiteFile file) const {
        return isProtected(file) ? dao::DBEngine::OpenDatabase(SuitePaths[file], true, false,
                                                               DatabaseConnectText())
                                 : dao::DBEngine::OpenDatabase(SuitePaths[file]);
    }

    void add(SuiteFile file, const QString& sql, const dao::Params& params = {}) {
        dao::Database db = open(file);
        db.Execute(sql, params);
        db.Close();
    }

    // The recorded script below its four header lines.
    QStringList scriptBody() const {
        return ReadScriptFileLines(folder_.file(QStringLiteral("PRINT.TMP"))).mid(4);
    }

    // The golden script of that name in the fixtures; VELMO_UPDATE_GOLDEN=1
    // writes it from the script just recorded.
    QStringList golden(const QString& name) const {
        const QString path = qEnvironmentVariable("VELMO_SOURCE_DIR") +
                             QStringLiteral("/tests/programs/reminder/fixtures/reports/") + name +
                             QStringLiteral(".TMP");
        if (qEnvironmentVariableIntValue("VELMO_UPDATE_GOLDEN") == 1) {
            QFile file(path);
            if (file.open(QIODevice::WriteOnly))
                file.write(scriptBody().join(QStringLiteral("\r\n")).toLatin1() + "\r\n");
        }
        if (!QFile::exists(path))
            return {QStringLiteral("<no golden script ") + path + QLatin1Char('>')};
        return ReadScriptFileLines(path);
    }

    std::vector<QString> messageTexts() const {
        std::vector<QString> texts;
        for (const auto& message : dialogs.messages)
            texts.push_back(message.prompt);
        return texts;
    }

    TestPrinters printers;
    ScriptedPreviewWindows windows;
    ScriptedDialogs dialogs;
};
