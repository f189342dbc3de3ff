#pragma once

// A program folder with an empty main database and contacts database made
// through the real schema code, the day-first date order, and recorders for
// message boxes and launched programs.

#include "platform/dao/DBEngine.h"
#include "platform/services/ProgramFolder.h"
#include "platform/vb/VbDate.h"
#include "shared/database/SuiteDatabases.h"
#include "shared/library/DateTexts.h"
#include "shared/library/ProgramSettings.h"
#include "shared/library/basVelmo.h"
#include "shared/transfer/TransferRoutines.h"
#include "tests/support/Doubles.h"

#include <QFile>

#include <gtest/gtest.h>

// Text of scripts beyond the code page, ten UTF-16 units: an emoji, Cyrillic,
// Japanese and Greek.
inline const QString EveryScript = QString::fromUtf8("🍰Жの祖Ελένη");

class TransferFixture : public ::testing::Test {
protected:
    TransferFixture() {
        vb::setLocaleDateOrder(DateOrder::DayFirst);
        SetDateFormats();
        setProgramFolder(folder.path());
        SettingsFilePath = folder.file("ZQM.ini");
        DataPath = folder.file("VELMO.MDB");
        ContactsDBPath = folder.file("CONTACTS.MDB");
        RecipeDBPath = folder.file("RECIPE.MDB");
        EXPECT_TRUE(CreateDatabase(SuiteDatabaseInstance(SuiteFile::Main), DataPath));
        EXPECT_TRUE(CreateDatabase(SuiteDatabaseInstance(SuiteFile::Contacts), ContactsDBPath));
    }

    static dao::Database open(const QString& path) { return dao::DBEngine::OpenDatabase(path); }

    static void execute(const QString& path, const QString& sql, const dao::Params& params = {}) {
        open(path).Execute(sql, params);
    }

    // The first column of every row the query returns, as text.
    static QStringList column(const QString& path, const QString& sql) {
        QStringList values;
        dao::Database db = open(path);
        for (dao::Recordset rs = db.OpenRecordset(sql, dao::dbOpenSnapshot); !rs.isEOF();
             rs.MoveNext())
            values << rs[0].toString();
        return values;
    }

    static int count(const QString& path, const QString& table) {
        return column(path, "SELECT COUNT(*) FROM [" + table + "]").value(0).toInt();
    }

    QByteArray fileBytes(const QString& name) const {
        QFile file(folder.file(name));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
    }

    void writeFile(const QString& name, const QByteArray& bytes) const {
        QFile file(folder.file(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    static VbDate day(int y, int m, int d) { return VbDate::fromDate(QDate(y, m, d)); }

    // Ticks exactly the rows of the given numbers (from 1).
    static std::vector<PreviewRow> ticked(std::vector<PreviewRow> rows,
                                          std::initializer_list<int> numbers) {
        for (std::size_t i = 0; i < rows.size(); ++i)
            rows[i].ticked = std::find(numbers.begin(), numbers.end(), int(i + 1)) != numbers.end();
        return rows;
    }

    TempProgramFolder folder;
    ScriptedDialogs dialogs;
    RecordingLauncher launcher;
};
