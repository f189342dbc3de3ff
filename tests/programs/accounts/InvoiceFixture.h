/*
 * Gives the invoice tests a filled setup row, ways to store contacts, documents and lines, and a
 * window opened on them. A document is added before its lines, which are tied to it by the number
 * that addDocument returns. Stored fields are read back with documentField.
 */
#pragma once

// The accounts fixture with the invoice window's setup: both taxes in use
// (10 % and 5 %) and a few contacts to pick from.

#include "tests/programs/accounts/AccountsFixture.h"

#include "programs/accounts/InvoiceRecords.h"
#include "programs/accounts/frmInvoice.h"

#include <memory>

class InvoiceFixture : public AccountsFixture {
protected:
    InvoiceFixture() {
        createDatabases();
        addRow(AccountsDBPath, "Setup",
               {{"TAXNAME1", "GST"},
                {"TAXNAME2", "PST"},
                {"GSTDefault", 10.0},
                {"ProvDefault", 5.0},
                {"GST", true},
                {"PST", true},
                {"TradingName", "Velmo Traders"}});
    }

    std::int64_t addContact(RowFields fields) { return addRow(ContactsDBPath, "Contacts", fields); }

    // A document of a kind, with its number; lines and totals as given.
    std::int32_t addDocument(RowFields fields) {
        // AddInvoice stores the row and gives it its number; the fields are then written over that
        // row. They should not include InvoiceNumber, or the number returned would no longer find
        // the document.
        const auto number = AddInvoice(vb::Date(), QStringLiteral("G"));
        dao::Database db = dao::DBEngine::OpenDatabase(AccountsDBPath);
        dao::Recordset rs = db.OpenRecordset(
            QStringLiteral("SELECT * FROM [tblInvoiceDetails] WHERE [InvoiceNumber]=?"),
            dao::dbOpenDynaset, {dao::Value(std::int64_t{number})});
        rs.Edit();
        for (const auto& [name, value] : fields)
            rs.setValue(name, value);
        rs.Update();
        db.Close();
        return number;
    }
    void addLine(std::int32_t number, RowFields fields) {
        fields.push_back({"InvoiceNumber", double(number)});
        addRow(AccountsDBPath, "tblInvoiceTransactions", fields);
    }
    dao::Value documentField(std::int32_t number, const char* field) {
        // A column name cannot be a bound parameter, so it is put into the text, while the number
        // is bound.
        return value(AccountsDBPath,
                     QStringLiteral("SELECT [%1] FROM [tblInvoiceDetails] WHERE [InvoiceNumber]=?")
                         .arg(QLatin1String(field)),
                     {dao::Value(std::int64_t{number})});
    }

    frmInvoice& open() {
        window_ = std::make_unique<frmInvoice>();
        window_->Form_Load();
        window_->show();
        return *window_;
    }

    QString prompts() const {
        QStringList texts;
        for (const RecordedMessage& message : dialogs_.messages)
            texts << message.prompt;
        return texts.join('|');
    }

    // Destroyed before the base fixture's members, so the window goes first.
    std::unique_ptr<frmInvoice> window_;
};
