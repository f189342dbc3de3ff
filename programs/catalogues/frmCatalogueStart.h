#pragma once

#include "shared/template/frmProgramStart.h"

// The start form of the books, movies and music programs: the record
// programs' start form with the catalogue's row (by its program code), its
// sample record and its catalogue window.
class frmBooks;
class frmCatalogue;
class frmMovies;
class frmMusic;

class frmCatalogueStart : public frmProgramStart {
    Q_OBJECT
public:
    // code: "K" books, "V" movies, "U" music.
    explicit frmCatalogueStart(const QString& code, QWidget* parent = nullptr);

    // The catalogue window the start opened.
    frmCatalogue* catalogueWindow() const;
    frmBooks* booksWindow() const;
    frmMovies* moviesWindow() const;
    frmMusic* musicWindow() const;

protected:
    // The sample record, when the catalogue is empty.
    void CheckDatabaseExtras(const dao::Database& db) override;
    std::unique_ptr<QWidget> OpenMainWindow() override;

private:
    QString code_;
};
