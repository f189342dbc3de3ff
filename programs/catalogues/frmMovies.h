#pragma once

#include "programs/catalogues/frmCatalogue.h"

class QPlainTextEdit;

// The movies program's main window: one movie of MOVIES at a time over the
// Details, Review, Loan and Other tabs, grouped in the tree by title or
// category; the rating shows for a movie seen, and the list prints.
class frmMovies : public frmCatalogue {
    Q_OBJECT
public:
    explicit frmMovies(QWidget* parent = nullptr);

    void FillLists() override;
    void CheckOptions() override;
    void mnuPrintMovies_Click();

    DataControl* dtaMoviesData = data;
    QComboBox* cboClassification = nullptr;
    QPlainTextEdit* txtProducer = nullptr;
    QPlainTextEdit* txtDirector = nullptr;
    QPlainTextEdit* txtStarring = nullptr;
    QCheckBox* chkSeen = nullptr;
    QLabel* lblRating = nullptr;
    QComboBox* cboMediaType = nullptr;
    QLabel* lblSoundFile = nullptr;
    QMenu* mnuPrint = nullptr;
    QAction* mnuPrintMovies = nullptr;

    static const CatalogueDesign& Design();

protected:
    void placeOwnControls(const CatalogueArrangement& at) override;
    void fillPage(CataloguePageRequest& page) const override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildDetails();
    void buildOther();
};
