/*
 * Makes a books database in a temporary folder and points the program's globals at it. The
 * constructor runs use() and then creates and fills the file through its own path_. A bench calls
 * use() again whenever another folder has been active, which switches the globals but leaves the
 * books as they are. BooksStart supplies the start form with the same "K" that use() sets as the
 * current category.
 */
#pragma once

// A program folder for the books program with a number of books, their
// titles over every letter and digit, 400 authors, 40 categories and 10
// ratings; and the books program's start form.

#include "platform/dao/DBEngine.h"
#include "platform/services/ProgramFolder.h"
#include "programs/catalogues/frmCatalogueStart.h"
#include "shared/database/SuiteDatabases.h"
#include "shared/library/ProgramSettings.h"
#include "shared/library/Settings.h"
#include "shared/library/basVelmo.h"

#include <QTemporaryDir>

class BooksFolder {
public:
    explicit BooksFolder(int books) : path_(dir_.filePath(QStringLiteral("BOOKS.MDB"))) {
        use();
        CreateDatabase(SuiteDatabaseInstance(SuiteFile::Books, 336), path_);
        dao::Database db = dao::DBEngine::OpenDatabase(path_);
        dao::DBEngine::Workspaces().BeginTrans();
        const QString initials = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789");
        // As 7 and 36 share no factor, 36 books in a row start with 36 different characters: book
        // 1 is "Hook number 1", book 4 "2ook number 4".
        for (int i = 1; i <= books; ++i)
            db.Execute(QStringLiteral("INSERT INTO [BOOKS] ([ID],[TITLE],[AUTHOR],[CATEGORY],"
                                      "[RATING],[COMMENTS]) VALUES (?,?,?,?,?,?)"),
                       {dao::Value(i),
                        dao::Value(initials[(i * 7) % initials.size()] +
                                   QStringLiteral("ook number %1").arg(i)),
                        dao::Value(QStringLiteral("Author %1").arg(i % 400)),
                        dao::Value(QStringLiteral("Category %1").arg(i % 40)),
                        dao::Value(QStringLiteral("%1 stars").arg(i % 10)),
                        dao::Value(QStringLiteral("A fine read."))});
        dao::DBEngine::Workspaces().CommitTrans();
        db.Close();
    }
    // Points the program's globals here: several folders live in one bench.
    void use() const {
        setProgramFolder(dir_.path());
        // The settings path must be set before WriteIniValue below, which writes to it on every
        // call.
        SettingsFilePath = programFile(QStringLiteral("ZQM.ini"));
        SetDateFormats();
        CurrentCategory = QStringLiteral("K");
        BooksDBPath = path_;
        DataPath = programFile(QStringLiteral("VELMO.MDB"));
        QString hidden = QStringLiteral("False");
        WriteIniValue(SettingsFilePath, QStringLiteral("Settings"),
                      QStringLiteral("BooksSplashScreen"), hidden);
    }
    const QString& path() const { return path_; }

private:
    // Must stay declared before path_, which is initialised from it.
    QTemporaryDir dir_;
    QString path_;
};

class BooksStart : public frmCatalogueStart {
public:
    // Gives the form a default constructor, for code that creates a start form without arguments.
    BooksStart() : frmCatalogueStart(QStringLiteral("K")) {}
};
