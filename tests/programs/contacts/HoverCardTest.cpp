/*
 * Checks the hover card from its text up to its behaviour on screen. The first tests need no
 * window: they compare the text runs built from contact details and the outline of the card. The
 * others open the main window, switch card mode on and look at the card through its labels, text
 * box and picture. HoverCardActive holds the mode and HoverCardContactID the contact last asked
 * for; both are shared with the program, and ShowHoverCard shows nothing while the mode is off.
 */
#include "tests/programs/contacts/ContactsFixture.h"
#include "tests/programs/contacts/DetailsTextMarks.h"

#include "platform/forms/BoundWidgets.h"
#include "platform/forms/DataControl.h"
#include "platform/forms/Twips.h"
#include "programs/contacts/frmContacts.h"
#include "programs/contacts/frmPictureBack.h"
#include "shared/library/RecordPicture.h"
#include "tests/support/TreeNodes.h"

#include <QApplication>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QRegion>
#include <QTest>
#include <QTextEdit>

#include <functional>

namespace {

// In the expected text <A> starts an address, <L> a label and <V> a value, and the bar ends a
// line. Street and city form the first address line; state, postal code and country form the
// second.
TEST(HoverCardRuns, FollowTheAddressLinesAndTheLabelledEntries) {
    // Birthdays are treated as text: the three empty-date spellings listed give no line at all,
    // and anything else, such as "3 March", appears unchanged.
    const struct {
        const char* what;
        std::function<void(ContactDetails&)> fill;
        const char* expected;
    } cases[] = {
        {"nothing", [](ContactDetails&) {}, ""},
        {"street, state and postal code",
         [](ContactDetails& c) {
             // The blank after the street is trimmed, and the missing city adds no comma.
             c.street = "1 Main St ";
             c.state = "NSW";
             c.postalCode = "2000";
         },
         "<A>1 Main St|NSW, 2000|"},
        {"a business with a state and a country",
         [](ContactDetails& c) {
             c.isPrivate = false;
             c.state = "VIC";
             c.country = "AUSTRALIA";
         },
         "<A>VIC, AUSTRALIA|"},
        {"no street, no state: the separators stay in front",
         [](ContactDetails& c) {
             // A separator belongs to the part that follows it, so a city without a street still
             // brings its comma, and so does a postal code without a state.
             c.city = "PERTH";
             c.postalCode = "6000";
         },
         "<A>, PERTH|, 6000|"},
        {"no state before a country", [](ContactDetails& c) { c.country = "AUSTRALIA"; },
         "<A>, AUSTRALIA|"},
        {"a street of blanks with a blank city",
         [](ContactDetails& c) {
             // Blanks count as empty in both parts, so not even the address mark is written.
             c.street = "  ";
             c.city = " ";
         },
         ""},
        {"a state and a country around an empty postal code",
         [](ContactDetails& c) {
             // The empty postal code in the middle must not leave a second comma.
             c.state = "SA";
             c.country = "AUSTRALIA";
         },
         "<A>SA, AUSTRALIA|"},
        {"both work numbers share a line",
         [](ContactDetails& c) {
             // The second number brings its own " OR " label, which is why it starts with " OR "
             // and lacks "WORK: " when it stands alone.
             c.workPhone = "02 1111";
             c.workPhone2 = "02 2222";
         },
         "<L>WORK: <V>02 1111<L> OR <V>02 2222|"},
        {"the first work number alone", [](ContactDetails& c) { c.workPhone = "02 1111"; },
         "<L>WORK: <V>02 1111|"},
        {"the second work number alone", [](ContactDetails& c) { c.workPhone2 = "02 2222"; },
         "<L> OR <V>02 2222|"},
        {"numbers and fax",
         [](ContactDetails& c) {
             // Unlike the street, phone numbers keep their surrounding blanks, as the mobile
             // number shows.
             c.homePhone = "02 3333";
             c.mobilePhone = " 0400 ";
             c.fax = "02 4444";
         },
         "<L>HOME: <V>02 3333|<L>MOBILE: <V> 0400 |<L>FAX: <V>02 4444|"},
        {"a birthday shown as stored", [](ContactDetails& c) { c.birthday = "3 March"; },
         "<L>BIRTHDAY: <V>3 March|"},
        {"the empty date", [](ContactDetails& c) { c.birthday = "01/01/1900"; }, ""},
        {"Outlook's empty date", [](ContactDetails& c) { c.birthday = "01/01/4501"; }, ""},
        {"Outlook's empty date, short", [](ContactDetails& c) { c.birthday = "1/1/4501"; }, ""},
        {"three e-mail addresses and the web page",
         [](ContactDetails& c) {
             // Each address gets its own labelled line, whereas the two work numbers share one.
             c.email1 = "a@x.org";
             c.email2 = "b@x.org";
             c.email3 = "c@x.org";
             c.webpage = "www.x.org";
         },
         "<L>EMAIL: <V>a@x.org|<L>EMAIL: <V>b@x.org|<L>EMAIL: <V>c@x.org|<L>WEB: <V>www.x.org|"},
    };
    // Every case starts from fresh details, so only the fields it fills can show up.
    for (const auto& c : cases) {
        ContactDetails contact;
        c.fill(contact);
        EXPECT_EQ(MarkedRuns(HoverCardRuns(contact)), c.expected) << c.what;
    }
}

TEST(CardRegion, TheOutlineLeavesTheCornersOut) {
    const QRegion card = BuildCardRegion();
    // Pins the exact shape: a change to the outline that splits or joins rectangles alters this
    // count even if the size stays the same.
    EXPECT_EQ(card.rectCount(), 43);
    // A width of 412 and a height of 171 put the last pixel at (411, 170), the corner tested
    // below. The outline touches all four sides although these corners are cut away.
    EXPECT_EQ(card.boundingRect(), QRect(0, 0, 412, 171));
    EXPECT_FALSE(card.contains(QPoint(0, 0)));
    EXPECT_FALSE(card.contains(QPoint(411, 170)));
    EXPECT_TRUE(card.contains(QPoint(200, 100)));
    EXPECT_FALSE(card.contains(QPoint(361, 0))); // a gap along the top edge
}

class HoverCard : public ContactsWindowFixture {
protected:
    // Searches the application's top-level windows on each call. It gives null until a card has
    // been created, but still finds one that is merely hidden, so tests can ask a closed card
    // whether it is visible.
    frmPictureBack* card() const {
        for (QWidget* top : QApplication::topLevelWidgets())
            if (auto* found = qobject_cast<frmPictureBack*>(top))
                return found;
        return nullptr;
    }
};

TEST_F(HoverCard, ShowsTheContactAndClosesOnlyOnItsBackground) {
    const auto ann = addContact({{"SORTNAME", "ADAMS, Ann"},
                                 {"Fullname", "ADAMS, Ann"},
                                 {"HomeAddressStreet", "1 Main St"},
                                 {"MobileTelephoneNumber", "0400 111 222"}});
    frmContacts& w = open();
    // Switches card mode on and shows the card for the window's current contact.
    w.cmdTree_Click();
    frmPictureBack* shown = card();
    ASSERT_NE(shown, nullptr);
    ASSERT_TRUE(shown->isVisible());
    EXPECT_EQ(shown->lblContact->text(), "ADAMS, Ann");
    // Every line ends in a newline, the last one too.
    EXPECT_EQ(shown->rtbInfo->toPlainText(), "1 Main St\nMOBILE: 0400 111 222\n");
    EXPECT_TRUE(shown->lblNoPic->isVisibleTo(shown));
    EXPECT_EQ(shown->lblNoPic->palette().color(QPalette::WindowText), QColor(192, 192, 192));
    EXPECT_EQ(shown->lblContact->palette().color(QPalette::WindowText), QColor(192, 0, 0));
    EXPECT_EQ(HoverCardContactID, ann);

    // Qt passes a mouse event that a child ignores on to its parent, so clicks on the card's
    // children have to be kept apart from clicks on the card itself.
    QTest::mouseClick(shown->lblContact, Qt::LeftButton);
    QTest::mouseClick(shown->picImage, Qt::LeftButton);
    QTest::mouseClick(shown->rtbInfo->viewport(), Qt::LeftButton);
    EXPECT_TRUE(shown->isVisible());
    EXPECT_TRUE(HoverCardActive);

    QTest::mouseClick(shown, Qt::LeftButton, {}, QPoint(385, 20)); // beside the button
    EXPECT_FALSE(shown->isVisible());
    EXPECT_FALSE(HoverCardActive);
    w.ShowHoverCard(ann); // the mode is off: no card
    EXPECT_FALSE(shown->isVisible());
    // Asking for the contact already held in HoverCardContactID must still bring a closed card
    // back.
    w.cmdTree_Click(); // the same contact again
    EXPECT_TRUE(shown->isVisible());
}

TEST_F(HoverCard, ItsButtonTakesTheMainWindowToTheCardsContact) {
    addContact({{"SORTNAME", "ADAMS, Ann"}, {"Fullname", "ADAMS, Ann"}});
    const auto bo = addContact({{"SORTNAME", "BAKER, Bo"}, {"Fullname", "BAKER, Bo"}});
    frmContacts& w = open();
    w.cmdTree_Click();
    w.ShowHoverCard(bo);
    ASSERT_EQ(card()->lblContact->text(), "BAKER, Bo");
    // Moving the card to another contact leaves the main window where it was. Without this check,
    // the button's effect below would prove nothing.
    EXPECT_NE(w.lblIDNum->text(), QString::number(bo));
    card()->cmdContact->click();
    EXPECT_EQ(w.lblIDNum->text(), QString::number(bo));
    // Going to the contact leaves the card open; CloseHoverCard both hides it and ends the mode.
    EXPECT_TRUE(card()->isVisible());
    w.CloseHoverCard();
    EXPECT_FALSE(card()->isVisible());
    EXPECT_FALSE(HoverCardActive);
}

TEST_F(HoverCard, StandsLeftOfTheTreeOnTheScreenHalfwayDownTheWindow) {
    addContact({{"SORTNAME", "ADAMS, Ann"}, {"Fullname", "ADAMS, Ann"}});
    frmContacts& w = open();
    // Away from the screen's origin, window and screen coordinates differ, so a card placed with
    // the wrong kind would be caught.
    w.move(240, 130);
    QApplication::processEvents();
    w.cmdTree_Click();
    const QRect window = w.frameGeometry();
    const int treeLeft = w.TreeView->mapToGlobal(QPoint(0, 0)).x();
    // The card is a top-level window positioned in screen coordinates, so the tree's left edge has
    // to be mapped to the screen before comparing.
    EXPECT_EQ(card()->x(), treeLeft - card()->width() - twipsToPixels(100));
    // The middles line up: a window with its top at 130 and a height of 600, with a card 170 high,
    // gives 130 + 300 - 85 = 345.
    EXPECT_EQ(card()->y(), window.top() + window.height() / 2 - card()->height() / 2);
}

TEST_F(HoverCard, ThePointerRebuildsTheCardOnlyWhenItReachesAnotherContact) {
    const auto ann = addContact({{"SORTNAME", "ADAMS, Ann"}, {"Fullname", "ADAMS, Ann"}});
    const auto bo = addContact({{"SORTNAME", "BAKER, Bo"}, {"Fullname", "BAKER, Bo"}});
    frmContacts& w = open();
    // findNode goes by text, so the text must be unique at the top level for the point to be the
    // intended one. The offset dx gives another point on the same node.
    const auto nodePoint = [&](const QString& text, int dx) {
        EXPECT_EQ(TopLevelTexts(*w.TreeView).count(text), 1) << text.toStdString();
        return w.TreeView->nodeRect(w.TreeView->findNode(text)).center() + QPoint(dx, 0);
    };
    // The pointer's moves as the tree's viewport gets them.
    const auto pointAt = [&](const QPoint& point) {
        QWidget* viewport = w.TreeView->viewport();
        QMouseEvent move(QEvent::MouseMove, point, viewport->mapToGlobal(point), Qt::NoButton,
                         Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(viewport, &move);
    };
    pointAt(nodePoint("BAKER, Bo", 0));
    // Without the mode the card is not even created, hence null and not just hidden.
    EXPECT_EQ(card(), nullptr); // no card mode, no card
    w.cmdTree_Click();
    pointAt(nodePoint("BAKER, Bo", 0));
    EXPECT_EQ(card()->lblContact->text(), "BAKER, Bo");
    EXPECT_EQ(HoverCardContactID, bo);

    // Renamed behind the card's back: resting on the node reads nothing.
    dao::Database db = dao::DBEngine::OpenDatabase(ContactsDBPath);
    // Only the full name changes. The tree still lists the node as "BAKER, Bo", so the pointer can
    // find it, while a fresh read would show "BAKER, Bob" on the card.
    db.Execute("UPDATE [Contacts] SET [Fullname]='BAKER, Bob' WHERE [ID]=?", {dao::Value(bo)});
    db.Close();
    pointAt(nodePoint("BAKER, Bo", -10));
    pointAt(nodePoint("BAKER, Bo", 10));
    EXPECT_EQ(card()->lblContact->text(), "BAKER, Bo");
    pointAt(nodePoint("A", 0)); // a heading changes nothing
    EXPECT_EQ(card()->lblContact->text(), "BAKER, Bo");
    // Reaching another contact and coming back forces a new read, and only then does the changed
    // name appear.
    pointAt(nodePoint("ADAMS, Ann", 0));
    EXPECT_EQ(card()->lblContact->text(), "ADAMS, Ann");
    EXPECT_EQ(HoverCardContactID, ann);
    pointAt(nodePoint("BAKER, Bo", 0));
    EXPECT_EQ(card()->lblContact->text(), "BAKER, Bob");
}

TEST_F(HoverCard, AContactNotFoundLeavesTheCardEmptyWithNoPicture) {
    addContact({{"SORTNAME", "ADAMS, Ann"},
                {"Fullname", "ADAMS, Ann"},
                {"HomeTelephoneNumber", "02 1111"}});
    frmContacts& w = open();
    w.cmdTree_Click();
    // Makes sure there was text to begin with, so that the empty box below shows the old contact
    // being cleared.
    ASSERT_FALSE(card()->rtbInfo->toPlainText().isEmpty());
    w.ShowHoverCard(40000);
    EXPECT_EQ(card()->lblContact->text(), "");
    EXPECT_EQ(card()->rtbInfo->toPlainText(), "");
    EXPECT_TRUE(card()->lblNoPic->isVisible());
    EXPECT_FALSE(card()->picImage->isVisible());
    // The id is remembered even though no row was found for it.
    EXPECT_EQ(HoverCardContactID, 40000);
}

TEST_F(HoverCard, AContactOfNoKindShowsItsBusinessAddress) {
    // Private is stored as null here, neither true nor false. Both addresses are filled in, so the
    // text shows which one was chosen.
    const auto unknown = addContact({{"SORTNAME", "ACME"},
                                     {"Private", dao::Value()},
                                     {"Fullname", "ACME"},
                                     {"HomeAddressStreet", "1 Home Rd"},
                                     {"BusinessAddressStreet", "2 Work Rd"}});
    frmContacts& w = open();
    // Sets the mode directly and not through the button, so that ShowHoverCard alone creates and
    // fills the card.
    HoverCardActive = true;
    w.ShowHoverCard(unknown);
    EXPECT_EQ(card()->rtbInfo->toPlainText(), "2 Work Rd\n");
    EXPECT_EQ(HoverCardContactID, unknown);
}

TEST_F(HoverCard, APictureIsFittedAndCentredAndABrokenOneGivesNoPicture) {
    const QString wide = folder_.file("wide.png");
    // Four times as wide as high, so the width decides the scale: 1185 wide gives 296.25 high.
    QImage picture(400, 100, QImage::Format_RGB32);
    picture.fill(Qt::darkGreen);
    ASSERT_TRUE(picture.save(wide));
    const QString broken = folder_.file("broken.jpg");
    QFile file(broken);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // The file exists and has a picture's extension, but its content cannot be decoded. The third
    // contact names a file that was never written.
    file.write("not a picture");
    file.close();
    const auto withPicture = addContact({{"SORTNAME", "ADAMS, Ann"}, {"FILENAME", wide}});
    const auto withBroken = addContact({{"SORTNAME", "BAKER, Bo"}, {"FILENAME", broken}});
    const auto withMissing =
        addContact({{"SORTNAME", "COOK, Cy"}, {"FILENAME", folder_.file("gone.jpg")}});
    frmContacts& w = open();
    w.cmdTree_Click();
    w.ShowHoverCard(withPicture);
    PictureBox* box = card()->picImage;
    EXPECT_FALSE(card()->lblNoPic->isVisible());
    EXPECT_TRUE(box->isVisible());
    EXPECT_DOUBLE_EQ(box->Width(), 1185);
    EXPECT_DOUBLE_EQ(box->Height(), 1185.0 / 4);
    // The centre stays fixed whatever the shape: here the left edge is 5422.5 - 592.5 = 4830 and
    // the top is 1792.5 - 148.125 = 1644.375.
    EXPECT_DOUBLE_EQ(box->Left() + box->Width() / 2, 5422.5);
    EXPECT_DOUBLE_EQ(box->Top() + box->Height() / 2, 1792.5);
    // These follow a contact with a good picture, so the card has to hide that picture and not
    // leave it standing under the next name.
    for (const auto id : {withBroken, withMissing}) {
        w.ShowHoverCard(id);
        EXPECT_TRUE(card()->lblNoPic->isVisible()) << id;
        EXPECT_FALSE(card()->picImage->isVisible()) << id;
    }
}

} // namespace
