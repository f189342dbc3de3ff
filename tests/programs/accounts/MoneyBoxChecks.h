#pragma once

// The money boxes as both record windows (bills and expenses, income) keep
// them, with the rates of AccountsFixture::addTaxSetup (10 and 5): taxes
// worked out as an amount is typed or taken of a typed total, and every
// saved row's parts adding up to its total; a record shown, its money
// formatted, and left unedited is not written.

#include "platform/dao/DBEngine.h"
#include "platform/forms/DataControl.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QStringList>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>

inline void TypeInto(QLineEdit* box, const QString& text) {
    box->setFocus();
    box->clear();
    QTest::keyClicks(box, text);
}

// Amount, first tax, second tax and total as the window shows them.
template <class Window> QStringList MoneyTexts(const Window& w) {
    return {w.txtAmount->text(), w.txtGST->text(), w.txtOtherTax->text(), w.txtAmountDue->text()};
}

// The window on a new, unlocked record. An unticked tax shows untickedTax
// once a total is typed or its tick released ("" on bills, 0.00 on income).
template <class Window> void ExpectTaxesFollowTheTyping(Window& w, const QString& untickedTax) {
    EXPECT_EQ(w.lblGST->text(), "GST");
    EXPECT_EQ(w.lblOtherTax->text(), "PST");
    const struct {
        const char* typed;
        bool intoTotal;
        bool firstTicked;
        bool secondTicked;
        QStringList shown; // amount, first tax, second tax, total as typing leaves them
        QStringList formatted;
    } cases[] = {
        {"100",
         false,
         true,
         true,
         {"100", "$10.00", "$5.00", "115.00"},
         {"100.00", "10.00", "5.00", "115.00"}},
        {"110",
         true,
         true,
         false,
         {"99.00", "11.00", untickedTax, "110"},
         {"99.00", "11.00", "0.00", "110.00"}},
        {"33.33",
         false,
         true,
         true,
         {"33.33", "$3.33", "$1.67", "38.33"},
         {"33.33", "3.33", "1.67", "38.33"}},
        {"0.05",
         false,
         true,
         true,
         {"0.05", "$0.01", "$0.00", "0.06"},
         {"0.05", "0.01", "0.00", "0.06"}},
    };
    for (const auto& c : cases) {
        w.chkGST->setChecked(c.firstTicked);
        w.chkPST->setChecked(c.secondTicked);
        w.txtOtherTax->clear();
        w.txtGST->clear();
        TypeInto(c.intoTotal ? w.txtAmountDue : w.txtAmount, c.typed);
        EXPECT_EQ(MoneyTexts(w), c.shown) << c.typed;
        w.FormatCurrencyValues();
        EXPECT_EQ(MoneyTexts(w), c.formatted) << c.typed;
    }
    // Unticking the first tax clears it and totals again; ticking takes it of the total.
    w.chkGST->setChecked(true);
    w.chkPST->setChecked(true);
    TypeInto(w.txtAmount, "100");
    QTest::mouseClick(w.chkGST, Qt::LeftButton, {}, QPoint(5, w.chkGST->height() / 2));
    EXPECT_EQ(MoneyTexts(w), QStringList({"100", untickedTax, "$5.00", "105.00"}));
    QTest::mouseClick(w.chkGST, Qt::LeftButton, {}, QPoint(5, w.chkGST->height() / 2));
    EXPECT_EQ(w.txtGST->text(), "10.50");
    EXPECT_EQ(w.txtAmountDue->text(), "115.50");
}

// Saves records of awkward amounts through New, the required boxes filled
// with the vendor ACME, and Update; each stored row adds up.
template <class Window>
void ExpectSavedPartsAddUp(Window& w, const char* table,
                           const std::function<void()>& fillRequired) {
    for (const char* typed : {"33.33", "0.05", "1234.56", "19.99"}) {
        w.cmdNew->click();
        fillRequired();
        TypeInto(w.txtAmount, typed);
        w.cmdUpdate->click();
    }
    dao::Database db = dao::DBEngine::OpenDatabase(AccountsDBPath);
    int rows = 0;
    for (dao::Recordset rs = db.OpenRecordset(
             QStringLiteral("SELECT * FROM [%1] WHERE [Vendor]='ACME'").arg(table));
         !rs.isEOF(); rs.MoveNext(), ++rows)
        EXPECT_EQ(rs["Amount"].toCurrency() + rs["GST"].toCurrency() + rs["OtherTax"].toCurrency(),
                  rs["TotalAmount"].toCurrency())
            << rs["Amount"].toString().toStdString();
    db.Close();
    EXPECT_EQ(rows, 4);
}

// The window opened on two rows of its table: moving to and fro writes
// nothing; a reference typed into the unlocked first row and a move write
// that row once.
template <class Window> void ExpectOnlyTheEditedRecordWritten(Window& w, DataControl* records) {
    int writes = 0;
    QObject::connect(records, &DataControl::rowWritten, [&writes] { ++writes; });
    ASSERT_TRUE(records->MoveNext());
    ASSERT_TRUE(records->MovePrevious());
    EXPECT_EQ(writes, 0);
    w.CHK_Lock->click();
    QTest::keyClicks(w.TXT_Reference, "R9");
    ASSERT_TRUE(records->MoveNext());
    EXPECT_EQ(writes, 1);
}
