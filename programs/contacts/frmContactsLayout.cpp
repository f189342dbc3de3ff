// The window's layout for its size: the places worked out in twips by
// SizeContactsPage, put onto the controls.

#include "programs/contacts/frmContacts.h"

#include "platform/forms/BoundWidgets.h"
#include "platform/forms/DataControl.h"
#include "platform/forms/FlatTreeView.h"
#include "platform/forms/Twips.h"
#include "programs/contacts/ContactsLayout.h"
#include "shared/library/RichTextBox.h"
#include "shared/library/RichTextToolbar.h"
#include "shared/template/AlbumPage.h"

#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTextEdit>

namespace {

// A page's contents are measured from the card's corner, tab strip included.
bool onCardPage(const QTabWidget* card, const QWidget* widget) {
    // A widget counts only when its direct parent is one of the card's pages. One that sits inside
    // a panel on a page, or has no parent, gets -1 from indexOf and is treated as lying outside
    // the card.
    return card->indexOf(widget->parentWidget()) >= 0;
}

} // namespace

// Pairs each control with its box in s, in one list that serves both directions: SizePage reads
// the controls into the boxes and placeLayout writes the boxes back. The pointers lead into s
// itself, so the list must not outlive it. A control left out here is neither measured nor moved
// by the two.
std::vector<std::pair<QWidget*, ScreenBox*>> frmContacts::layoutBoxes(ContactsLayout& s) const {
    std::vector<std::pair<QWidget*, ScreenBox*>> boxes = {
        {rtbInfo, &s.rtbInfo},
        {lblTitle, &s.lblTitle},
        {txtFullName, &s.txtFullName},
        {SSTab1, &s.SSTab1},
        {cmdAll, &s.cmdAll},
        {cmdBusiness, &s.cmdBusiness},
        {cmdCategory, &s.cmdCategory},
        {cmdPrivate, &s.cmdPrivate},
        {TreeView, &s.TreeView},
        {dtaContactsDataNavigator, &s.dtaContactsData},
        {lstCategories, &s.lstCategories},
        {cmdColor, &s.cmdColor},
        {cmdSlideShow, &s.cmdSlideShow},
        {cmdEContact, &s.cmdEContact},
        {cmdFridge, &s.cmdFridge},
        {cmdTree, &s.cmdTree},
        {cmdNew, &s.cmdNew},
        {cmdDelete, &s.cmdDelete},
        {cmdUpdate, &s.cmdUpdate},
        {cmdView, &s.cmdView},
        {cmdInfo, &s.cmdInfo},
        {cmdRefresh, &s.cmdRefresh},
        {cmdThumbnails, &s.cmdThumbnails},
        {cmdOutlook, &s.cmdOutlook},
        {cmdCats, &s.cmdCats},
        {cmdUCase, &s.cmdUCase},
        {cmdCalculator, &s.cmdCalculator},
        {cmdCalendar, &s.cmdCalendar},
        {cmdBusinessCard, &s.cmdBusinessCard},
        {cmdImportAll, &s.cmdImportAll},
        {panCheckBoxes, &s.panCheckBoxes},
        {panSearch, &s.panSearch},
        {lblID, &s.lblID},
        {lblIDNum, &s.lblIDNum},
        {dtaGeneralNavigator, &s.dtaGeneral},
        {panPrivate, &s.panPrivate},
        {panAddress, &s.panAddress},
        {panEmail, &s.panEmail},
        {panPhone, &s.panPhone},
        {panDates, &s.panDates},
        {panOther, &s.panOther},
        {picPictures, &s.picPictures},
        {lblSortName1, &s.lblSortName1},
        {lblSortname, &s.lblSortname},
        {TB, &s.TB},
        {txtNotes, &s.txtNotes},
        {fraPrivate, &s.fraPrivate},
        {fraBusiness, &s.fraBusiness},
        {fraOtherBusiness, &s.fraOtherBusiness},
        {fraDirections, &s.fraDirections},
        {lblLastModTime, &s.lblLastModTime},
        {lblModTime, &s.lblModTime},
        {lblOutlookID, &s.lblOutlookID},
        {lblOutlookIDNum, &s.lblOutlookIDNum},
        {cmdPrintDirections, &s.cmdPrintDirections},
        {cmdEmailDirections, &s.cmdEmailDirections},
        {rtbDirections, &s.rtbDirections},
    };
    // Frames and boxes are matched by index alone, so both arrays must hold the address kinds in
    // the same order.
    for (std::size_t kind = 0; kind < addressFrames.size(); ++kind)
        boxes.emplace_back(addressFrames[kind], &s.addressFrames[kind]);
    return boxes;
}

QPoint frmContacts::cardPageOrigin() const {
    // The card shows no frame of its own: its pages lie directly under the
    // tab strip, as wide as the card. Worked out from the strip's size, so
    // it holds before the card has been shown.
    return {0, SSTab1->tabBar()->sizeHint().height()};
}

// Box positions on the card count from the card's corner, while a page's children are placed from
// the page's corner, so the origin comes off here. With a tab strip 30 pixels high, a box 100
// pixels down the card goes to 70 on its page.
void frmContacts::placeLayout(ContactsLayout& s) {
    const QPoint origin = cardPageOrigin();
    for (const auto& [widget, box] : layoutBoxes(s)) {
        QRect place = twipsRect(box->left, box->top, box->width, box->height);
        if (onCardPage(SSTab1, widget))
            place.translate(-origin);
        widget->setGeometry(place);
    }
    // Visibility is taken from the layout for this frame alone; the other controls keep whatever
    // state they have.
    fraDirections->setVisible(s.fraDirections.visible);
    // The album's pictures and captions take the window's colour.
    picPictures->setSlotColour(palette().color(QPalette::Window));
}

void frmContacts::placeAtDesign() {
    // placeLayout needs boxes it can point into, hence a named copy of the design. The window's
    // present size plays no part here.
    ContactsLayout design = ContactsDesign();
    placeLayout(design);
}

// Measures the controls where they stand, lets SizeContactsPage work on those boxes together with
// the window's size, then puts the result back.
void frmContacts::SizePage() {
    layout()->activate(); // the inner area has its size before the window shows
    ContactsLayout s;
    const QPoint origin = cardPageOrigin();
    for (const auto& [widget, box] : layoutBoxes(s)) {
        *box = screenBoxOf(widget);
        // Adds the same origin that placeLayout takes off. Without it, a control whose box stays
        // unchanged would climb by the height of the tab strip at every resize: 70 on the page
        // goes in as 100 and comes out as 70 again.
        if (onCardPage(SSTab1, widget)) {
            box->left += pixelsToTwips(origin.x());
            box->top += pixelsToTwips(origin.y());
        }
    }
    // The central widget is measured, not the window, so the menu bar's height is not counted as
    // room for controls.
    s.scaleWidth = pixelsToTwips(centralWidget()->width());
    s.scaleHeight = pixelsToTwips(centralWidget()->height());
    // Full screen counts as maximised too.
    s.maximised = (windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen)) != 0;
    SizeContactsPage(s);
    placeLayout(s);
}
