#include "tests/programs/assets/AssetsFixture.h"

#include "platform/forms/BoundWidgets.h"
#include "platform/forms/DataControl.h"
#include "platform/forms/MessageBox.h"
#include "platform/vb/Conversion.h"
#include "platform/vb/Format.h"
#include "programs/assets/InventoryRules.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

namespace {

TEST(InventoryRules, AmountsReadAsMoneyAndShowInTheAmountFormat) {
    const struct {
        const char* typed;
        const char* shown;
    } cases[] = {{"12.5", "12.50"},
                 {"abc", "0.00"},
                 {"1,234.50", "1234.50"},
                 {"", "0.00"},
                 {"$10", "10.00"}};
    for (const auto& c : cases)
        EXPECT_EQ(FormatAmount(c.typed, "######0.00"), c.shown) << c.typed;
}

TEST(InventoryRules, TheWarrantyEndsThePeriodInMonthsAfterThePurchase) {
    const struct {
        DateOrder order;
        const char* purchased;
        const char* period;
        const char* end; // dd/mm/yyyy; nullptr: none
    } cases[] = {
        {DateOrder::DayFirst, "15/01/2005", "12", "15/01/2006"},
        {DateOrder::MonthFirst, "01/15/2005", "12", "15/01/2006"},
        {DateOrder::DayFirst, "31/01/2005", "1", "28/02/2005"},
        {DateOrder::DayFirst, "15/01/2005", "2.5", "15/03/2005"}, // half to even: 2
        {DateOrder::DayFirst, "15/01/2005", "3.5", "15/05/2005"}, // half to even: 4
        {DateOrder::DayFirst, "15/01/2005", "0", nullptr},
        {DateOrder::DayFirst, "15/01/2005", "", nullptr},
        {DateOrder::DayFirst, "", "12", nullptr},
        {DateOrder::DayFirst, "soon", "12", nullptr},
    };
    const DateOrder saved = vb::localeDateOrder();
    for (const auto& c : cases) {
        vb::setLocaleDateOrder(c.order);
        const std::optional<VbDate> end = WarrantyExpiry(c.purchased, c.period);
        ASSERT_EQ(end.has_value(), c.end != nullptr) << c.purchased << " + " << c.period;
        if (end) {
            EXPECT_EQ(vb::Format(*end, "dd/mm/yyyy"), c.end) << c.purchased << " + " << c.period;
        }
    }
    vb::setLocaleDateOrder(saved);
}

class InventoryEditor : public InventoryWindowFixture {
protected:
    bool treeHasHeading(const char* text) {
        return window_->TreeView->findNode(QLatin1String(text)) >= 0;
    }
};

TEST_F(InventoryEditor, AnEmptyTableOffersOnlyNewWhichAddsAnItemAtOnce) {
    frmInventory& w = open();
    EXPECT_FALSE(w.cmdUpdate->isEnabled());
    EXPECT_FALSE(w.cmdDelete->isEnabled());
    w.cmdNew->click();
    EXPECT_EQ(items(), 1);
    EXPECT_TRUE(w.cmdUpdate->isEnabled());
    EXPECT_TRUE(w.cmdDelete->isEnabled());
    EXPECT_TRUE(w.NewRecordAdded);
    EXPECT_EQ(w.cboItem->currentText(), "");
    EXPECT_EQ(stored(w.currentId(), "COST").toCurrency(), Currency());
}

TEST_F(InventoryEditor, TheFirstSaveOfANewItemRefillsTheTreeByCategoryAndALaterSaveDoesNot) {
    addItem({{"ITEM", "Toaster"}, {"CATEGORY", "Kitchen"}});
    frmInventory& w = open();
    EXPECT_TRUE(treeHasHeading("T"));
    w.cmdNew->click();
    w.cboItem->setEditText("Kettle");
    w.cboCategory->setEditText("Kitchen");
    w.cmdUpdate->click();
    EXPECT_FALSE(w.NewRecordAdded);
    EXPECT_TRUE(treeHasHeading("Kitchen"));
    ASSERT_GE(w.TreeView->currentNode(), 0);
    EXPECT_EQ(w.TreeView->nodeText(w.TreeView->currentNode()), "Kettle");
    EXPECT_EQ(stored(w.currentId(), "ITEM").toString(), "Kettle");
    w.cmdAll->click();
    w.txtMake->setText("ACME");
    w.cmdUpdate->click();
    EXPECT_TRUE(treeHasHeading("K")); // still by letter
    EXPECT_EQ(stored(w.currentId(), "MAKE").toString(), "ACME");
    EXPECT_EQ(w.cboCategory->count(), 1); // each category once
}

TEST_F(InventoryEditor, SaveWritesAmountsAndTheWarrantysEndAsShortDates) {
    const std::int64_t id = addItem({{"ITEM", "Fridge"}});
    frmInventory& w = open();
    w.txtCost->setText("1,234.50");
    w.txtDatePurchased->setText("15/01/2005");
    w.txtWarrantyPeriod->setText("12");
    EXPECT_EQ(w.txtWarrantyExpiryDate->text(), "15/01/2006");
    w.cmdUpdate->click();
    EXPECT_EQ(w.txtCost->text(), "1234.50");
    EXPECT_EQ(stored(id, "COST").toCurrency(), Currency::fromDouble(1234.5));
    EXPECT_EQ(stored(id, "DATEPURCHASED").toString(), "15/01/2005");
    EXPECT_EQ(stored(id, "WARRANTYEXPIRYDATE").toString(), "15/01/2006");
    EXPECT_EQ(stored(id, "WARRANTYPERIOD").toLong(), 12);
    // A fractional period rounds half to even, in the end and in the field.
    w.txtWarrantyPeriod->setText("2.5");
    w.cmdUpdate->click();
    EXPECT_EQ(stored(id, "WARRANTYEXPIRYDATE").toString(), "15/03/2005");
    EXPECT_EQ(stored(id, "WARRANTYPERIOD").toLong(), 2);
    // A period of 0 leaves the end as it is.
    w.txtWarrantyPeriod->setText("0");
    w.cmdUpdate->click();
    EXPECT_EQ(stored(id, "WARRANTYEXPIRYDATE").toString(), "15/03/2005");
    w.txtWarrantyPeriod->clear();
    w.cmdUpdate->click();
    EXPECT_TRUE(dialogs_.messages.empty());
}

TEST_F(InventoryEditor, AnItemOnViewIsNoEditAndATypedAmountIsWrittenAsAnAmountOnAnyMove) {
    const std::int64_t id = addItem({{"ITEM", "Bed"}, {"COST", Currency::fromDouble(200)}});
    addItem({{"ITEM", "Chair"}});
    frmInventory& w = open();
    EXPECT_EQ(w.txtCost->text(), "200.00");
    EXPECT_FALSE(w.dtaInventoryData->DataChanged());
    w.txtCost->setText("1,234.50");
    w.dtaInventoryData->MoveNext();
    EXPECT_EQ(w.cboItem->currentText(), "Chair");
    EXPECT_FALSE(w.dtaInventoryData->DataChanged());
    EXPECT_EQ(stored(id, "COST").toCurrency(), Currency::fromDouble(1234.5));
    EXPECT_TRUE(dialogs_.messages.empty());
}

TEST_F(InventoryEditor, AStoredTextThatIsNoDateShowsAsStored) {
    addItem({{"ITEM", "Fridge"}, {"DATEPURCHASED", "last June"}});
    frmInventory& w = open();
    EXPECT_EQ(w.txtDatePurchased->text(), "last June");
}

TEST_F(InventoryEditor, ARefusedSaveKeepsTheItemAndTheTypingWithTheMessage) {
    const std::int64_t id = addItem({{"ITEM", "Fridge"}});
    frmInventory& w = open();
    w.txtMake->setText("ACME");
    w.txtDatePurchased->setText("not a date");
    dialogs_.answer(vbOK);
    w.cmdUpdate->click();
    EXPECT_FALSE(dialogs_.messages.empty());
    EXPECT_EQ(w.txtMake->text(), "ACME");
    EXPECT_EQ(w.txtDatePurchased->text(), "not a date");
    EXPECT_EQ(stored(id, "MAKE").toString(), "");
    EXPECT_EQ(w.currentId(), id);
}

TEST_F(InventoryEditor, DeleteAsksAndMovesOnInItemOrder) {
    const struct {
        const char* name;
        int answer;
        const char* shown; // the item current before Delete
        const char* after;
        int itemsAfter;
    } cases[] = {
        {"No keeps it", vbNo, "Bed", "Bed", 3},
        {"the next in order", vbYes, "Bed", "Chair", 2},
        {"the last: the new last", vbYes, "Chair", "Bed", 2},
    };
    for (const auto& c : cases) {
        window_.reset();
        QFile::remove(AssetsDBPath);
        createDatabase();
        addItem({{"ITEM", "Chair"}});
        addItem({{"ITEM", "Armchair"}});
        addItem({{"ITEM", "Bed"}});
        frmInventory& w = open();
        w.dtaInventoryData->FindFirst("ITEM = ?", {dao::Value(QString(c.shown))});
        dialogs_.answer(c.answer);
        w.cmdDelete->click();
        EXPECT_EQ(dialogs_.messages.back().prompt, "Do you want to Delete this Record ?");
        EXPECT_EQ(dialogs_.messages.back().title, "Question?");
        EXPECT_EQ(w.cboItem->currentText(), c.after) << c.name;
        EXPECT_EQ(items(), c.itemsAfter) << c.name;
    }
}

TEST_F(InventoryEditor, DeletingTheOnlyItemLeavesNoneAndOnlyNew) {
    addItem({{"ITEM", "Chair"}});
    frmInventory& w = open();
    dialogs_.answer(vbYes);
    w.cmdDelete->click();
    EXPECT_EQ(items(), 0);
    EXPECT_FALSE(w.dtaInventoryData->hasCurrentRow());
    EXPECT_FALSE(w.cmdUpdate->isEnabled());
    EXPECT_FALSE(w.cmdDelete->isEnabled());
}

TEST_F(InventoryEditor, FindTakesAnApostropheForTheStoredBackQuote) {
    addItem({{"ITEM", "Anvil"}});
    addItem({{"ITEM", "Bob`s Drill"}});
    addItem({{"ITEM", "Bob`s Saw"}});
    frmInventory& w = open();
    QApplication::setActiveWindow(&w);
    w.txtSearch->setFocus(); // empties the box
    QTest::keyClicks(w.txtSearch, "bob's");
    EXPECT_EQ(w.cboItem->currentText(), "Bob`s Drill");
    EXPECT_TRUE(w.cmdNext->isEnabled());
    w.cmdNext->click();
    EXPECT_EQ(w.cboItem->currentText(), "Bob`s Saw");
    w.cmdPrevious->click();
    EXPECT_EQ(w.cboItem->currentText(), "Bob`s Drill");
}

TEST_F(InventoryEditor, ABoxTakesNoMoreThanItsFieldHolds) {
    addItem({{"ITEM", "Chair"}});
    frmInventory& w = open();
    const struct {
        QLineEdit* box;
        int limit;
    } cases[] = {{w.txtPolicyNum, 40},
                 {w.txtInsuredAmt, 10},
                 {w.txtExpiryDate, 11},
                 {w.txtCost, 10},
                 {w.txtWarrantyPeriod, 3}};
    w.chkInsured->setChecked(true);
    w.chkInsured_Click();
    w.ShowInfo(1);
    for (const auto& c : cases) {
        w.ShowInfo(c.box == w.txtCost ? 2 : c.box == w.txtWarrantyPeriod ? 4 : 1);
        c.box->clear();
        c.box->setFocus();
        QTest::keyClicks(c.box, QString(c.limit + 1, QLatin1Char('7')));
        EXPECT_EQ(c.box->text().size(), c.limit) << c.box->objectName().toStdString();
    }
}

TEST_F(InventoryEditor, TheInsuranceFrameFollowsTheInsuredBox) {
    addItem({{"ITEM", "Bed"}, {"INSURED", true}});
    addItem({{"ITEM", "Chair"}, {"INSURED", false}});
    frmInventory& w = open();
    EXPECT_TRUE(w.fraInsurance->isVisibleTo(w.picDetails));
    w.dtaInventoryData->MoveNext();
    EXPECT_FALSE(w.fraInsurance->isVisibleTo(w.picDetails));
    w.chkInsured->click();
    EXPECT_TRUE(w.fraInsurance->isVisibleTo(w.picDetails));
}

TEST_F(InventoryEditor, EveryAmountIsKeptToTheCent) {
    const std::int64_t id = addItem({{"ITEM", "Fridge"}});
    frmInventory& w = open();
    const std::pair<NumberBox*, const char*> amounts[] = {{w.txtCost, "COST"},
                                                          {w.txtGST, "GST"},
                                                          {w.txtOtherTax, "OTHERTAX"},
                                                          {w.txtDisposalCost, "DISPOSALCOST"}};
    for (const auto& [box, field] : amounts)
        for (const auto& [typed, kept] : {std::pair{"1234.565", "1234.57"},
                                          {"0.005", "0.01"},
                                          {"-50", "-50"},
                                          {"99999999.99", "99999999.99"}}) {
            box->setText(typed);
            w.cmdUpdate->click();
            EXPECT_EQ(stored(id, field).toCurrency(), vb::CCur(QString::fromLatin1(kept)))
                << field << " " << typed;
        }
    EXPECT_TRUE(dialogs_.messages.empty());
}

} // namespace
