/*
 * Opens the catalogue window that fits the program code and gives the sample-record step what it
 * needs. The code given to the constructor steers both: it finds the program's row, with its
 * database path and suite file, and it picks the window class. The window accessors cast the one
 * main window.
 */
#include "programs/catalogues/frmCatalogueStart.h"

#include "platform/dao/DBEngine.h"
#include "programs/catalogues/frmBooks.h"
#include "programs/catalogues/frmMovies.h"
#include "programs/catalogues/frmMusic.h"
#include "shared/database/SampleRecords.h"
#include "shared/library/ProgramSettings.h"
#include "shared/template/RecordPrograms.h"
#include "shared/template/RecordSettings.h"

frmCatalogueStart::frmCatalogueStart(const QString& code, QWidget* parent)
    : frmProgramStart(code, parent), code_(code) {}

// Null when no main window is open or it is of another class; booksWindow is null in the movies
// program, for instance.
frmCatalogue* frmCatalogueStart::catalogueWindow() const {
    return qobject_cast<frmCatalogue*>(mainWindow());
}

frmBooks* frmCatalogueStart::booksWindow() const {
    return qobject_cast<frmBooks*>(mainWindow());
}

frmMovies* frmCatalogueStart::moviesWindow() const {
    return qobject_cast<frmMovies*>(mainWindow());
}

frmMusic* frmCatalogueStart::musicWindow() const {
    return qobject_cast<frmMusic*>(mainWindow());
}

void frmCatalogueStart::CheckDatabaseExtras(const dao::Database& db) {
    // The row is dereferenced at once, so code_ must name a program that FindRecordProgram knows.
    const RecordProgram& program = *FindRecordProgram(code_);
    const QString path = *program.databasePath;
    OnDatabaseFile(path, [&db, &program] {
        AddSampleRecords(db, *program.suiteFile, SampleContext{DateDisplay, {}, program.title});
    });
}

std::unique_ptr<QWidget> frmCatalogueStart::OpenMainWindow() {
    std::unique_ptr<frmCatalogue> main;
    // Codes other than "V" and "U" open the books window.
    if (code_ == QLatin1String("V"))
        main = std::make_unique<frmMovies>();
    else if (code_ == QLatin1String("U"))
        main = std::make_unique<frmMusic>();
    else
        main = std::make_unique<frmBooks>();
    main->Form_Load();
    main->showMaximized();
    main->tree->Timer3.start();
    return main;
}
