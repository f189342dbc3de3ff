// The invoice window over 10 000 documents (every other one an invoice, the
// rest orders) of 10 lines each and one payment each: the window opening on
// the last invoice, a move, the totals after a line edit, and the web page
// of a 19-line document.

#include "platform/dao/DBEngine.h"
#include "platform/forms/DataControl.h"
#include "platform/forms/DataGrid.h"
#include "platform/services/ProgramFolder.h"
#include "programs/accounts/AccountsState.h"
#include "programs/accounts/InvoicePage.h"
#include "programs/accounts/frmInvoice.h"
#include "shared/database/SuiteDatabases.h"
#include "shared/library/DateTexts.h"
#include "shared/library/HtmlPage.h"
#include "shared/library/ProgramSettings.h"
#include "shared/library/basVelmo.h"

#include <QAbstractItemModel>
#include <QLineEdit>
#include <QTableView>
#include <QTemporaryDir>
#include <QToolButton>

#include <benchmark/benchmark.h>

namespace {

constexpr int documentCount = 10000;
constexpr int linesPerDocument = 10;
// Document 10001 has an odd number, which makes it an invoice, and it is also the highest one.
constexpr int pageDocument = documentCount + 1; // the one with 19 lines

class InvoiceFolder {
public:
    InvoiceFolder() {
        // The global paths must be set first, because CreateDatabase and fill() work on whatever
        // they name.
        use();
        SetDateFormats();
        AccountsDateDisplay = ShortDateFormat;
        CreateDatabase(SuiteDatabaseInstance(SuiteFile::Accounts, 336), AccountsDBPath);
        CreateDatabase(SuiteDatabaseInstance(SuiteFile::Contacts), ContactsDBPath);
        fill();
    }
    // The accounts program's paths point at this folder.
    void use() const {
        // The three file paths are built after the folder is set, and they have to be built again
        // whenever another folder has been in use.
        setProgramFolder(dir_.path());
        SettingsFilePath = programFile(QStringLiteral("ZQM.ini"));
        AccountsDBPath = programFile(QStringLiteral("ACCOUNTS.MDB"));
        ContactsDBPath = programFile(QStringLiteral("CONTACTS.MDB"));
    }

private:
    static void fill() {
        dao::Database db = dao::DBEngine::OpenDatabase(AccountsDBPath);
        // About 120 000 inserts go in as one transaction, as committing each alone would make the
        // fill far slower.
        dao::DBEngine::Workspaces().BeginTrans();
        db.Execute(QStringLiteral("INSERT INTO [Setup] ([TAXNAME1],[TAXNAME2],[GSTDefault],"
                                  "[ProvDefault],[GST],[PST]) VALUES ('GST','PST',10,5,-1,-1)"));
        for (int i = 1; i <= pageDocument; ++i) {
            // Odd numbers become invoices and even ones orders. The flag is bound twice, to
            // InvoiceStatus and to Finalised.
            const bool invoice = i % 2 == 1;
            db.Execute(QStringLiteral("INSERT INTO [tblInvoiceDetails] ([ID],[InvoiceNumber],"
                                      "[Name],[AccountNumber],[Date],[Total],[InvoiceStatus],"
                                      "[Finalised],[TaxSystem],[Include],[AP-Account]) VALUES "
                                      "(?,?,'CUSTOMER','1','2026-01-01',229.8,?,?,'G',-1,'Sales')"),
                       {i, i, invoice, invoice});
            const int lines = i == pageDocument ? 19 : linesPerDocument;
            // The amounts of a line agree with each other: 9.99 + 1 + 0.5 = 11.49, twice that is
            // 22.98, and ten such lines make the 229.8 stored as the total of a ten-line document.
            // Change them together.
            for (int line = 1; line <= lines; ++line)
                db.Execute(QStringLiteral(
                               "INSERT INTO [tblInvoiceTransactions] ([InvoiceNumber],"
                               "[RecordNumber],[ProductCode],[ProductName],[Quantity],"
                               "[ExTaxPrice],[ItemGST],[ItemProvTax],[Rate],[Amount],[GST],[PST]) "
                               "VALUES (?,?,'CODE','Item',2,9.99,1,0.5,11.49,22.98,-1,-1)"),
                           {double(i), line});
            // The 19-line document gets no payment row, so there are exactly documentCount of
            // them.
            if (i <= documentCount)
                db.Execute(QStringLiteral("INSERT INTO [Income] ([InvoiceNumber],[Amount],"
                                          "[TotalAmount],[AccountType]) VALUES "
                                          "(?,10,10,'Income')"),
                           {double(i)});
        }
        dao::DBEngine::Workspaces().CommitTrans();
        db.Close();
    }

    QTemporaryDir dir_;
};

// The data is made once, but use() runs on every call, because the paths are globals that other
// benches in the same program may have changed in between.
const InvoiceFolder& invoiceFolder() {
    static InvoiceFolder made;
    made.use();
    return made;
}

void BM_InvoiceWindowOpensOnTheLastInvoice(benchmark::State& state) {
    invoiceFolder();
    for (auto _ : state) {
        frmInvoice window;
        window.Form_Load();
        benchmark::DoNotOptimize(window.TXT_InvoiceNumber->text());
    }
}
BENCHMARK(BM_InvoiceWindowOpensOnTheLastInvoice)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_InvoiceMoveToTheNextDocument(benchmark::State& state) {
    invoiceFolder();
    frmInvoice window;
    window.Form_Load();
    // The window opens on the last invoice, so the bench goes to the first document to have a next
    // one to move to. From there the flag makes it swing between two neighbours.
    window.INVOICEDETAILS->MoveFirst();
    bool forward = true;
    for (auto _ : state) {
        if (forward)
            window.INVOICEDETAILS->MoveNext();
        else
            window.INVOICEDETAILS->MovePrevious();
        forward = !forward;
    }
}
BENCHMARK(BM_InvoiceMoveToTheNextDocument)->Unit(benchmark::kMillisecond);

void BM_InvoiceTotalAfterALineEdit(benchmark::State& state) {
    invoiceFolder();
    frmInvoice window;
    window.Form_Load();
    window.cmdOrders->click(); // an order: its totals are worked out
    // The model belongs to the window's grid, so the pointer may be used only while the window
    // lives. It is fetched once, outside the timing.
    QAbstractItemModel* lines = window.INVOICEGRID->view()->model();
    int quantity = 1;
    for (auto _ : state) {
        // The quantity runs through 2, 3, 4, 5, 1 and round again, so two passes in a row never
        // write the same value and each pass after the first makes a real change.
        lines->setData(lines->index(0, 3), QString::number(quantity++ % 5 + 1), Qt::EditRole);
        // The edited line goes through Update before TotalInvoice is called. Keep this order, so
        // that the totals are worked out after the edit has been handed on.
        window.INVOICETRANSACTIONS->Update();
        window.TotalInvoice();
    }
}
BENCHMARK(BM_InvoiceTotalAfterALineEdit)->Unit(benchmark::kMillisecond);

void BM_InvoicePageOfNineteenLines(benchmark::State& state) {
    // Called for its effect on the globals: ReadInvoicePageLines is given just a document number,
    // not a database.
    invoiceFolder();
    InvoicePageValues values;
    // The page values are set once ahead of the loop. Each pass still reads the lines again,
    // builds the page and writes the file, so all three are in the time.
    values.firstTaxOn = values.secondTaxOn = true;
    values.tradingName = QStringLiteral("Velmo Traders");
    values.invoiceNumber = QString::number(pageDocument);
    for (auto _ : state)
        writeHtmlPage(QStringLiteral("Invoice.HTML"),
                      InvoicePageLines(values, ReadInvoicePageLines(pageDocument)));
}
BENCHMARK(BM_InvoicePageOfNineteenLines)->Unit(benchmark::kMillisecond);

} // namespace
