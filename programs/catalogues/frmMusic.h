#pragma once

#include "programs/catalogues/frmCatalogue.h"

class DataGrid;

// The music program's main window: one title of MUSIC at a time over the
// Details, Review, Loan, Other and Tracks tabs, grouped in the tree by
// title, category or artist; the Tracks tab lists and edits the title's
// tracks.
class frmMusic : public frmCatalogue {
    Q_OBJECT
public:
    explicit frmMusic(QWidget* parent = nullptr);

    void FillLists() override;

    DataControl* dtaMusicData = data;
    DataControl* dtaTracks = nullptr;
    QPushButton* cmdArtist = nullptr;
    QLineEdit* txtArtist = nullptr;
    QLineEdit* txtDistributor = nullptr;
    QComboBox* cboType = nullptr;
    QLabel* lblSoundFile = nullptr;
    QWidget* picTracks = nullptr;
    DataGrid* grdTracks = nullptr;

    static const CatalogueDesign& Design();

protected:
    void placeOwnControls(const CatalogueArrangement& at) override;
    void fillPage(CataloguePageRequest& page) const override;
    void recordShown() override;
    bool saveOwnRows() override;
    bool deleteRecord() override;

private:
    void buildDetails();
    void buildOther();
    void buildTracks();
    void grdTracks_InitColumnProps();
    void grdTracks_BeforeUpdate(bool& cancel);
    void grdTracks_BeforeDelete(bool& cancel);
};
