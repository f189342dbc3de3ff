#include "tests/platform/dao/DaoFixture.h"

#include "platform/vb/VbDate.h"

namespace {

class JetDateTest : public DaoFixture {
protected:
    void TearDown() override {
        vb::setLocaleDateOrder(DateOrder::MonthFirst);
        DaoFixture::TearDown();
    }
    // What JETDATE makes of the text; "<null>" for no date.
    QString jetDate(const QString& text) {
        const dao::Recordset rs =
            db.OpenRecordset("SELECT JETDATE(?)", dao::dbOpenSnapshot, {dao::Value(text)});
        return rs[0].isNull() ? QStringLiteral("<null>") : rs[0].toString();
    }
};

// Dates as the date boxes write them (DateDisplay short and long) read in
// the user's date order; a text that is no date has none.
TEST_F(JetDateTest, DateTextsInTheUsersOrder) {
    const struct {
        DateOrder order;
        const char* text;
        const char* iso;
    } cases[] = {
        {DateOrder::DayFirst, "25/12/2003", "2003-12-25"},
        {DateOrder::DayFirst, "01/02/2003", "2003-02-01"},
        {DateOrder::MonthFirst, "12/25/2003", "2003-12-25"},
        {DateOrder::MonthFirst, "01/02/2003", "2003-01-02"},
        {DateOrder::DayFirst, "Dec 25 2003", "2003-12-25"},
        {DateOrder::MonthFirst, "25 Dec 2003", "2003-12-25"},
        {DateOrder::DayFirst, "2003-12-25", "2003-12-25"},
        {DateOrder::DayFirst, "2003-12-25 00:00:00", "2003-12-25"},
        {DateOrder::DayFirst, "2003-12-25 23:59:59", "2003-12-25 23:59:59"},
        {DateOrder::DayFirst, "0100-01-01 09:05:07", "0100-01-01 09:05:07"},
        {DateOrder::DayFirst, "9999-12-31", "9999-12-31"},
        {DateOrder::DayFirst, "31/02/2003", "<null>"},
        {DateOrder::MonthFirst, "12/25/2003 extra", "<null>"},
        {DateOrder::DayFirst, "no date", "<null>"},
        {DateOrder::DayFirst, "", "<null>"},
    };
    for (const auto& c : cases) {
        vb::setLocaleDateOrder(c.order);
        EXPECT_EQ(jetDate(c.text), c.iso) << c.text;
    }
}

} // namespace
