// The books window's design, its arrangement for the window's size and the
// web page and web search it will offer.

#include "programs/catalogues/frmBooks.h"

#include "platform/forms/Twips.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

namespace {

// The title box (top 0, 255 high) stands after its caption and reaches to
// 350 short of the tree.
ScreenBox TitleBox(const CatalogueArrangement& at, double titleCaptionWidth) {
    const double left = 50 + titleCaptionWidth + 50;
    return {left, 0, at.TreeView.left - left - 350, 255};
}

} // namespace

const CatalogueDesign& frmBooks::Design() {
    static const CatalogueDesign design = MakeDesign(3, 3885);
    return design;
}

frmBooks::Arrangement frmBooks::Arrange(double W, double H, double tabBottom, double lblIDWidth,
                                        double titleCaptionWidth) {
    Arrangement a{ArrangeCatalogueWindow(Design(), W, H, tabBottom, lblIDWidth)};
    const ScreenBox title = TitleBox(a.shared, titleCaptionWidth);
    a.titleLeft = title.left;
    a.titleWidth = title.width;
    a.tabStripTop = title.bottom() + 10; // the tab strip stands 10 under the title
    return a;
}

void frmBooks::placeOwnControls(const CatalogueArrangement& at) {
    placeCommentsBox(at, 10);
    const double width = at.panel.width;
    const ScreenBox loan = screenBoxOf(txtOnLoan);
    PlaceKeepingSize(txtOnLoan, {loan.left, loan.top, width - loan.left - 50, -1});
    const ScreenBox rating = screenBoxOf(cboRating);
    PlaceKeepingSize(cboRating, {width - rating.width, rating.top, -1, -1});
    lblRating->move(twipsToPixels(width - rating.width - 50 - pixelsToTwips(lblRating->width())),
                    lblRating->y());
    PlaceKeepingSize(txtTitle, TitleBox(at, pixelsToTwips(lblTitle->width())));
}

void frmBooks::fillPage(CataloguePageRequest& page) const {
    page.firstList = txtAuthor->toPlainText();
    page.secondList = txtPublisher->toPlainText();
}
