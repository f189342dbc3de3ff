#include "tests/programs/contacts/ContactsFixture.h"

#include "platform/forms/BoundWidgets.h"
#include "platform/forms/DataControl.h"
#include "programs/contacts/frmContacts.h"
#include "programs/contacts/frmPictureBack.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QRegion>
#include <QTest>
#include <QTextEdit>

namespace {

TEST(CardRegion, TheOutlineLeavesTheCornersOut) {
    const QRegion card = BuildCardRegion();
    EXPECT_EQ(card.rectCount(), 43);
    EXPECT_EQ(card.boundingRect(), QRect(0, 0, 412, 171));
    EXPECT_FALSE(card.contains(QPoint(0, 0)));
    EXPECT_FALSE(card.contains(QPoint(411, 170)));
    EXPECT_TRUE(card.contains(QPoint(200, 100)));
    EXPECT_FALSE(card.contains(QPoint(361, 0))); // a gap along the top edge
}

class HoverCard : public ContactsWindowFixture {
protected:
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
    w.cmdTree_Click();
    frmPictureBack* shown = card();
    ASSERT_NE(shown, nullptr);
    ASSERT_TRUE(shown->isVisible());
    EXPECT_EQ(shown->lblContact->text(), "ADAMS, Ann");
    EXPECT_EQ(shown->rtbInfo->toPlainText(), "1 Main St\nMobile: 0400 111 222");
    EXPECT_TRUE(shown->lblNoPic->isVisibleTo(shown));
    EXPECT_EQ(HoverCardContactID, ann);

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
    EXPECT_NE(w.lblIDNum->text(), QString::number(bo));
    card()->cmdContact->click();
    EXPECT_EQ(w.lblIDNum->text(), QString::number(bo));
    EXPECT_TRUE(card()->isVisible());
    w.CloseHoverCard();
    EXPECT_FALSE(card()->isVisible());
    EXPECT_FALSE(HoverCardActive);
}

} // namespace
