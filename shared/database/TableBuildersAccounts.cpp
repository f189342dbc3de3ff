// The tables of the accounts database ACCOUNTS.MDB. These builders stop at
// their first failing step, test mode or not.

#include "shared/database/TableBuilders.h"
#include "shared/database/TableBuildersShared.h"

namespace schema {
namespace {

constexpr FieldRow accounts[] = {
    {"IDnum", Text, 10},
    {"Name", Text, 50},
    {"Type", Text, 50},
};

// A bill and an income entry keep the same fields around their own ID, due
// date and closing fields: the party, then the amounts and their payment.
constexpr FieldRow entryParty[] = {
    {"ContactID", Long},      {"AccountNumber", Text, 12}, {"AccountType", Text, 50},
    {"AP-Account", Text, 50}, {"Vendor", Text, 50},        {"Date", DateTime},
};

constexpr FieldRow entryAmounts[] = {
    {"Reference", Text, 50},   {"Amount", Currency},     {"GST", Currency},
    {"OtherTax", Currency},    {"OtherTaxRate", Double}, {"GSTRate", Double},
    {"TotalAmount", Currency}, {"Job", Double},          {"ChequeNumber", Double},
    {"Paid", YesNo},           {"DatePaid", DateTime},   {"PaymentMethod", Text, 15},
    {"BatchNum", Double},      {"Type", Integer},        {"Owing", Currency},
    {"InvoiceNumber", Double}, {"TaxSystem", Text, 1},   {"Memo", Memo},
};

constexpr FieldRow billHead[] = {{"ID", AutoNumber}, {"BillID", Long}};
constexpr FieldRow billDue[] = {{"DueDate", Text, 11}};
constexpr FieldRow billVehicle[] = {{"VEHICLEID", Long}};
constexpr auto bill = joinRows(billHead, entryParty, billDue, entryAmounts, billVehicle);

constexpr FieldRow accountsSetup[] = {
    {"ProvTaxSystem", YesNo},
    {"TAXNAME1", Text, 20},
    {"TAXNAME2", Text, 20},
    {"GST", YesNo},
    {"GSTDefault", Double},
    {"PST", YesNo},
    {"ProvDefault", Double},
    {"Logo", Text, 150},
    {"CashSystem", YesNo},
    {"InvoiceTopMargin", Integer},
    {"Lines", YesNo},
    {"PrintName", YesNo},
    {"InvoiceHeading", Text, 100},
    {"InvoiceLogo", Text, 150},
    {"SalesTaxSystem", YesNo},
    {"OtherStartPercent", Integer},
    {"TradingName", Text, 255},
    {"Street", Text, 50},
    {"Suburb", Text, 50},
    {"Country", Text, 50},
    {"Postcode", Text, 8},
    {"Phone", Text, 25},
    {"Mobile", Text, 25},
    {"Fax", Text, 25},
    {"Email", Text, 100},
    {"ABN", Text, 20},
    {"RegistrationNumber", Text, 15},
    {"FiscalMonth", Text, 10},
};

// A payment made on a bill and a payment received start alike.
constexpr FieldRow paymentHead[] = {
    {"ID", Long},
    {"Date", DateTime},
    {"AccountNumber", Text, 12},
    {"Vendor", Text, 50},
    {"Reference", Text, 50},
    {"Amount", Currency},
    {"PaymentMethod", Text, 15},
    {"ChequeNumber", Double},
};
constexpr FieldRow paymentsTail[] = {{"BatchNum", Double}, {"Type", Integer}, {"IDNUM", Long}};
constexpr auto payments = joinRows(paymentHead, paymentsTail);

constexpr FieldRow invoiceDetails[] = {
    {"ID", AutoNumber},
    {"InvoiceNumber", Long},
    {"AccountNumber", Text, 12},
    {"Date", DateTime},
    {"Total", Currency},
    {"AmountPaid", Currency},
    {"PrePaid", Currency},
    {"Discount", Currency},
    {"Owing", Currency},
    {"AmountApplied", Currency},
    {"LabourAmount", Currency},
    {"FreightAmount", Currency},
    {"ItemGST", Currency},
    {"ItemProvTax", Currency},
    {"OtherGST", Currency},
    {"OtherTax", Currency},
    {"CostOfGoods", Currency},
    {"Message", Text, 100},
    {"DateShipped", Text, 10},
    {"Telephone", Text, 20},
    {"Email", Text, 80},
    {"OrderNumber", Text, 20},
    {"Carrier", Text, 20},
    {"Terms", Text, 10},
    {"SalesPerson", Text, 20},
    {"DatePaid", DateTime},
    {"Name", Text, 100},
    {"Attention", Text, 50},
    {"Street", Text, 50},
    {"Suburb", Text, 50},
    {"State", Text, 25},
    {"Country", Text, 50},
    {"Postcode", Text, 8},
    {"ContactID", Long},
    {"LabourDescription", Memo},
    {"AP-Account", Text, 50},
    {"EnteredBy", Text, 30},
    {"CustOrderNum", Text, 20},
    {"DeliverTo", Text, 216},
    {"TaxSystem", Text, 1},
    {"Credit", YesNo},
    {"Paid", YesNo},
    {"InvoiceStatus", YesNo},
    {"Quote", YesNo},
    {"Invisible", YesNo},
    {"ServiceInvoice", YesNo},
    {"Include", YesNo},
    {"Finalised", YesNo},
    {"IDNUM", Long},
};

constexpr FieldRow invoiceTransactions[] = {
    {"ProductCode", Text, 50},
    {"ProductName", Text, 100},
    {"Description", Text, 100},
    {"SerialNum", Text, 50},
    {"ExpiryDate", Text, 10},
    {"Quantity", Double},
    {"Rate", Double},
    {"Username", Text, 40},
    {"Amount", Currency},
    {"AccountNumber", Text, 12},
    {"InvoiceNumber", Double},
    {"RecordNumber", Long},
    {"ItemGST", Double},
    {"ItemProvTax", Double},
    {"GSTCode", Text, 10},
    {"GSTRate", Currency},
    {"ProvTaxRate", Currency},
    {"SalesTax", Currency},
    {"ToStock", Integer},
    {"FromStock", Integer},
    {"InvoiceStatus", YesNo},
    {"CostOfGoods", Currency},
    {"ExTaxPrice", Currency},
    {"Date", DateTime},
    {"Quote", YesNo},
    {"UserID", Text, 12},
    {"FileName", Text, 255},
    {"FileReferenceNum", Double},
    {"GST", YesNo},
    {"PST", YesNo},
};

constexpr FieldRow incomeHead[] = {{"ID", AutoNumber}, {"IncomeID", Long}};
constexpr FieldRow incomeDue[] = {{"Due", DateTime}};
constexpr FieldRow incomeDeductions[] = {
    {"DeductionName1", Text, 50},  {"DeductionAmt1", Currency},  {"DeductionName2", Text, 50},
    {"DeductionAmt2", Currency},   {"DeductionName3", Text, 50}, {"DeductionAmt3", Currency},
    {"DeductionName4", Text, 50},  {"DeductionAmt4", Currency},  {"DeductionName5", Text, 50},
    {"DeductionAmt5", Currency},   {"DeductionName6", Text, 50}, {"DeductionAmt6", Currency},
    {"DeductionName7", Text, 50},  {"DeductionAmt7", Currency},  {"DeductionName8", Text, 50},
    {"DeductionAmt8", Currency},   {"DeductionName9", Text, 50}, {"DeductionAmt9", Currency},
    {"DeductionName10", Text, 50}, {"DeductionAmt10", Currency},
};
constexpr auto income = joinRows(incomeHead, entryParty, incomeDue, entryAmounts, incomeDeductions);

constexpr FieldRow receiptsTail[] = {{"Type", Integer}};
constexpr auto receipts = joinRows(paymentHead, receiptsTail);

// The windows move through documents, lines and income by these columns.
constexpr IndexRow invoiceNumberIndex[] = {{"InvoiceNumber", "InvoiceNumber", false, false}};
constexpr IndexRow paymentsIndex[] = {{"ID", "ID", false, false}}; // a bill's payments
// The expenses report sums the bills account by account, the ledger reads
// each account's bills.
constexpr IndexRow billAccountIndex[] = {{"AP-Account", "AP-Account", false, false}};
constexpr IndexRow incomeIndexes[] = {{"Date", "Date", false, false},
                                      {"InvoiceNumber", "InvoiceNumber", false, false}};

} // namespace
} // namespace schema

dao::TableDef CreateAccountsTable(const dao::Database& db) {
    return schema::buildTableDef(db, {"Accounts", schema::accounts, {}, false});
}

dao::TableDef CreateBillTable(const dao::Database& db) {
    return schema::buildTableDef(db, {"Bill", schema::bill, schema::billAccountIndex, false});
}

dao::TableDef CreateAccountsSetupTable(const dao::Database& db) {
    return schema::buildTableDef(db, {"Setup", schema::accountsSetup, {}, false});
}

dao::TableDef CreatePaymentsTable(const dao::Database& db) {
    return schema::buildTableDef(db, {"Payments", schema::payments, schema::paymentsIndex, false});
}

dao::TableDef CreateInvoiceDetailsTable(const dao::Database& db) {
    return schema::buildTableDef(
        db, {"tblInvoiceDetails", schema::invoiceDetails, schema::invoiceNumberIndex, false});
}

dao::TableDef CreateInvoiceTransactionsTable(const dao::Database& db) {
    return schema::buildTableDef(db, {"tblInvoiceTransactions", schema::invoiceTransactions,
                                      schema::invoiceNumberIndex, false});
}

dao::TableDef CreateIncomeTable(const dao::Database& db) {
    return schema::buildTableDef(db, {"Income", schema::income, schema::incomeIndexes, false});
}

dao::TableDef CreateReceiptsTable(const dao::Database& db) {
    return schema::buildTableDef(db, {"Receipts", schema::receipts, {}, false});
}
