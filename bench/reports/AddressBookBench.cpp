// The printed address book of a large contacts file, from the query to the
// first preview page.
#include "bench/support/BenchFolder.h"
#include "platform/dao/DBEngine.h"
#include "platform/services/ProgramFolder.h"
#include "shared/database/SchemaSync.h"
#include "shared/database/SuiteDatabases.h"
#include "shared/library/ProgramSettings.h"
#include "shared/library/basVelmo.h"
#include "shared/reports/AddressBook.h"

#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

constexpr int bookContacts = 5000;

// Contacts marked for the book, each with a home, business and mailing
// address, numbers, a birthday and e-mail addresses.
// Made once a run, in a folder of its own: written beside the bench, the
// file gained another 5000 contacts at every run and repetition.
void makeContacts() {
    static QTemporaryDir folder;
    UseProgramFolder(folder.path());
    ContactsDBPath = programFile(QStringLiteral("CONTACTS.MDB"));
    if (QFile::exists(ContactsDBPath) ||
        !CreateDatabase(SuiteDatabaseInstance(SuiteFile::Contacts), ContactsDBPath))
        return;
    dao::Database db = dao::DBEngine::OpenDatabase(ContactsDBPath);
    dao::DBEngine::Workspaces().BeginTrans();
    for (int i = 0; i < bookContacts; ++i) {
        const QString n = QString::number(i);
        db.Execute(QStringLiteral(
                       "INSERT INTO [Contacts] ([SORTNAME],[PrintAddressBook],[Private],"
                       "[LastName],[FirstName],[HomeAddressStreet],[HomeAddressCity],"
                       "[HomeAddressPostalCode],[HomeTelephoneNumber],[Birthday],"
                       "[BusinessAddressStreet],[BusinessAddressCity],[BusinessTelephoneNumber],"
                       "[MailingAddressStreet],[Email1Address],[Email2Address]) "
                       "VALUES (?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?)"),
                   {QString(QStringLiteral("SURNAME") + n), true, i % 4 != 0,
                    QString(QStringLiteral("Surname") + n), QStringLiteral("Given"),
                    QString(n + QStringLiteral(" Long Street")), QStringLiteral("Hometown"),
                    QStringLiteral("2000"), QStringLiteral("555 0100"),
                    QStringLiteral("01/02/1970"), QString(n + QStringLiteral(" Work Road")),
                    QStringLiteral("Worktown"), QStringLiteral("555 0200"),
                    QString(QStringLiteral("PO Box ") + n),
                    QString(QStringLiteral("a") + n + "@mail.example"),
                    QString(QStringLiteral("b") + n + "@mail.example")});
    }
    dao::DBEngine::Workspaces().CommitTrans();
    db.Close();
}

void BM_AddressBookOf5000Contacts(benchmark::State& state) {
    makeContacts();
    for (auto _ : state)
        PrintAddressBook(true, false);
    state.counters["contacts"] = bookContacts;
}
BENCHMARK(BM_AddressBookOf5000Contacts)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace
