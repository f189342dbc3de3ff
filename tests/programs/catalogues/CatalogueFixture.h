/*
 * Holds the shared ground for the catalogue tests: a table of the three programs and a test base
 * class that works from it. The constructor points the global paths at a temporary folder, so code
 * that reads those globals finds the test's own files. A test then creates a database, adds rows
 * and settings, and calls open(), which builds the window and runs its start steps in order. Rows
 * are read back through column() from the file itself, separately from what the window shows.
 */
#pragma once

// A program folder with the settings file and the three catalogue
// databases, the rows added behind the windows' backs, and a catalogue
// window as the start leaves it.

#include "platform/dao/DBEngine.h"
#include "platform/services/ProgramFolder.h"
#include "programs/catalogues/frmBooks.h"
#include "programs/catalogues/frmMovies.h"
#include "programs/catalogues/frmMusic.h"
#include "shared/database/SuiteDatabases.h"
#include "shared/database/basDatabase.h"
#include "shared/library/HandOffRecord.h"
#include "shared/library/ProgramSettings.h"
#include "shared/library/Settings.h"
#include "shared/library/basVelmo.h"
#include "shared/template/RecordSettings.h"
#include "tests/support/Doubles.h"
#include "tests/support/TestRows.h"
#include "tests/support/TreeNodes.h"

#include <QComboBox>

#include <gtest/gtest.h>

#include <memory>

// One catalogue program: its code, main table, schema, database path and
// window.
struct Catalogue {
    const char* code;
    const char* table;
    SuiteFile schema;
    // Points at the program's global path variable, so assigning through it redirects the code
    // that reads that global.
    QString* path;
    const char* fileName;
    std::unique_ptr<frmCatalogue> (*make)();
};

template <class Window> std::unique_ptr<frmCatalogue> MakeWindow() {
    return std::make_unique<Window>();
}

inline const Catalogue kBooks{"K",          "BOOKS",     SuiteFile::Books,
                              &BooksDBPath, "BOOKS.MDB", &MakeWindow<frmBooks>};
inline const Catalogue kMovies{"V",          "MOVIES",     SuiteFile::Movies,
                               &MovieDBPath, "MOVIES.MDB", &MakeWindow<frmMovies>};
inline const Catalogue kMusic{"U",          "MUSIC",     SuiteFile::Music,
                              &MusicDBPath, "MUSIC.MDB", &MakeWindow<frmMusic>};
inline const Catalogue* const kCatalogues[] = {&kBooks, &kMovies, &kMusic};

class CatalogueFixture : public ::testing::Test {
protected:
    CatalogueFixture() {
        SettingsFilePath = folder_.file("ZQM.ini");
        DataPath = folder_.file("VELMO.MDB");
        for (const Catalogue* c : kCatalogues)
            *c->path = folder_.file(c->fileName);
        HandOffRecord = {};
        setProgramFolder(folder_.path());
    }
    ~CatalogueFixture() override {
        // The window goes while the folder, dialogs and colours of the test still stand; the
        // globals are set back after it.
        window_.reset();
        HandOffRecord = {};
        DefaultColour = savedDefaultColour_;
        EditColour = savedEditColour_;
    }

    void createDatabase(const Catalogue& c) {
        // A failed ASSERT leaves just this helper; the test that called it runs on.
        ASSERT_TRUE(CreateDatabase(SuiteDatabaseInstance(c.schema, 336), *c.path));
    }
    void setting(const QString& key, QString value) {
        WriteIniValue(SettingsFilePath, "Settings", key, value);
    }
    std::int64_t add(const Catalogue& c, const RowFields& fields) {
        return AddRow(*c.path, c.table, fields);
    }
    QStringList column(const Catalogue& c, const QString& sql, const dao::Params& params = {}) {
        dao::Database db = dao::DBEngine::OpenDatabase(*c.path);
        dao::Recordset rs = db.OpenRecordset(sql, dao::dbOpenSnapshot, params);
        QStringList values;
        // Takes the first field of each row; no rows give an empty list.
        for (; !rs.isEOF(); rs.MoveNext())
            values << rs[0].toString();
        db.Close();
        return values;
    }
    // The window as the start leaves it, its start tick run.
    frmCatalogue& open(const Catalogue& c) {
        // Without this, the old window would still be alive while make() builds the new one.
        window_.reset();
        CurrentCategory = c.code;
        window_ = c.make();
        window_->Form_Load();
        window_->show();
        // Called by hand, so a test need not wait for the timer.
        window_->tree->Timer3_Timer();
        return *window_;
    }
    static QStringList entries(const QComboBox* list) {
        QStringList all;
        for (int i = 0; i < list->count(); ++i)
            all << list->itemText(i);
        return all;
    }
    // Every node's text, headings and records, top to bottom.
    QStringList nodes() const { return TopLevelTexts(*window_->TreeView); }

    TempProgramFolder folder_;
    ScriptedDialogs dialogs_;
    std::unique_ptr<frmCatalogue> window_;

private:
    // Initialised before the constructor body, so they hold the colours from before the test.
    const QString savedDefaultColour_ = DefaultColour;
    const QString savedEditColour_ = EditColour;
};
