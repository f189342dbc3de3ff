#pragma once

#include "programs/catalogues/frmCatalogue.h"

class QPlainTextEdit;

// The books program's main window: one book of BOOKS at a time over the
// Details, Review, Loan and Other tabs, grouped in the tree by title,
// author or category.
class frmBooks : public frmCatalogue {
    Q_OBJECT
public:
    explicit frmBooks(QWidget* parent = nullptr);

    void FillLists() override;

    DataControl* dtaBookData = data;
    QPushButton* cmdAuthor = nullptr;
    QPlainTextEdit* txtAuthor = nullptr;
    QPlainTextEdit* txtPublisher = nullptr;
    QLabel* lblRating = nullptr;

    // The window's design: what its arrangement reads.
    static const CatalogueDesign& Design();
    // The window's arrangement for an inner size (twips): the shared
    // column's, then the title box's place (after its caption, which sizes
    // itself) and the tab strip's final top.
    struct Arrangement {
        CatalogueArrangement shared;
        double titleLeft = 0;
        double titleWidth = 0;
        double tabStripTop = 0;
    };
    static Arrangement Arrange(double W, double H, double tabBottom, double lblIDWidth,
                               double titleCaptionWidth);

protected:
    void placeOwnControls(const CatalogueArrangement& at) override;
    void fillPage(CataloguePageRequest& page) const override;

private:
    void buildPanels();
};
