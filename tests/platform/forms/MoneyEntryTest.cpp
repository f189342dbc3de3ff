// A money box and a money cell keep a typed amount to the cent, by the one
// rule of vb::TypedMoney; an amount stored with a fraction of a cent is read
// as it stands and written again only when it is edited.

#include "tests/platform/forms/FormsFixture.h"

#include "platform/forms/BoundWidgets.h"
#include "platform/forms/DataGrid.h"
#include "platform/vb/Format.h"

#include <QCoreApplication>
#include <QFocusEvent>
#include <QLineEdit>
#include <QTableView>
#include <QTest>

#include <optional>

namespace {

const struct {
    const char* typed;
    std::optional<std::int64_t> cents; // nullopt: no amount, refused at the save
    std::int64_t unitRaw;              // as a unit price keeps it, in ten-thousandths
} TypedAmounts[] = {
    {"1234.565", 123457, 12345650},
    {"0.005", 1, 50},
    {"-50", -5000, -500000},
    {"-0.125", -13, -1250},
    {"99999999.99", 9999999999, 999999999900},
    {"abc", std::nullopt, 0}, // last: its refused row stays pending
};

Currency cents(std::int64_t count) {
    return Currency::fromRaw(count * 100);
}

class MoneyEntry : public FormsFixture {
protected:
    Currency storedAmount(int id) { return storedValue("AMOUNT", id).toCurrency(); }
};

TEST_F(MoneyEntry, AMoneyBoxKeepsTheCentAsItIsLeftAndWritten) {
    addRows({"Row"});
    DataControl control;
    NumberBox amount;
    amount.setMoneyFormat("0.00");
    openControl(control);
    control.bind(&amount, "AMOUNT");
    for (const auto& c : TypedAmounts) {
        amount.clear();
        QTest::keyClicks(&amount, c.typed);
        QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
        QCoreApplication::sendEvent(&amount, &out);
        if (!c.cents) {
            EXPECT_EQ(amount.text(), c.typed); // kept for the user to mend
            EXPECT_FALSE(control.UpdateRecord());
            continue;
        }
        EXPECT_EQ(amount.text(), vb::Format(cents(*c.cents), "0.00")) << c.typed;
        ASSERT_TRUE(control.UpdateRecord()) << c.typed;
        EXPECT_EQ(storedAmount(1), cents(*c.cents)) << c.typed;
    }
}

// An amount's cell keeps the cent; a unit price's cell keeps the four
// decimals of a Currency, since only what it is multiplied into is rounded.
TEST_F(MoneyEntry, AMoneyCellKeepsTheCentAsItIsCommittedAUnitPriceItsFourDecimals) {
    for (const bool unitPrice : {false, true}) {
        SCOPED_TRACE(unitPrice ? "unit price" : "amount");
        addRows({"Row"});
        const int id = added;
        DataControl control;
        DataGrid grid;
        std::vector<DataGridColumn> columns(2);
        columns[0].field = "NAME";
        columns[1].field = "AMOUNT"; // a Currency field's cell is money of itself
        columns[1].unitPrice = unitPrice;
        openControl(control, QStringLiteral("SELECT * FROM ITEMS WHERE ID = %1").arg(id));
        grid.setColumns(columns);
        grid.setDataSource(&control);
        QAbstractItemModel* model = grid.view()->model();
        for (const auto& c : TypedAmounts) {
            ASSERT_TRUE(model->setData(model->index(0, 1), c.typed, Qt::EditRole));
            if (!c.cents) {
                EXPECT_EQ(control.pendingValues().at(control.fieldIndex("AMOUNT")).toString(),
                          "abc");
                continue;
            }
            ASSERT_TRUE(grid.Update()) << c.typed;
            EXPECT_EQ(storedAmount(id), unitPrice ? Currency::fromRaw(c.unitRaw) : cents(*c.cents))
                << c.typed;
        }
    }
}

TEST_F(MoneyEntry, AnAmountStoredWithAFractionIsWrittenAgainOnlyWhenEdited) {
    db.Execute("INSERT INTO ITEMS (NAME, CODE, AMOUNT) VALUES ('Old', 'C1', 12.3456)");
    DataControl control;
    QLineEdit name;
    NumberBox amount;
    amount.setMoneyFormat("0.00");
    openControl(control);
    control.bind(&name, "NAME");
    control.bind(&amount, "AMOUNT");
    EXPECT_EQ(amount.text(), "12.35");
    name.setText("Renamed");
    ASSERT_TRUE(control.UpdateRecord());
    EXPECT_EQ(storedAmount(1), Currency::fromRaw(123456));
    amount.setText("12.345");
    ASSERT_TRUE(control.UpdateRecord());
    EXPECT_EQ(storedAmount(1), cents(1235));
}

} // namespace
