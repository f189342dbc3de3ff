// The Outlook stand-in's contacts file: the first reading of 1,000 cards of
// another address book (plain cards read by our reader alone, the others
// checked by the vCard library too), a reading of the same file unchanged,
// and 200 contacts saved one after the other.

#include "platform/services/outlook/ContactStoreFile.h"
#include "platform/services/outlook/OutlookStore.h"

#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

constexpr int benchCards = 1000;

// The cards' UIDs are uidPrefix-0, uidPrefix-1 ...
QByteArray addressBook(const QString& uidPrefix = QStringLiteral("card")) {
    QByteArray book;
    for (int i = 0; i < benchCards; ++i)
        book +=
            QStringLiteral("BEGIN:VCARD\r\nVERSION:3.0\r\nUID:%2-%1\r\n"
                           "REV:2024-03-05T10:20:30Z\r\nFN:Alex Brown %1\r\n"
                           "N:Brown %1;Alex;;;\r\nORG:Acme Widgets;Sales\r\n"
                           "EMAIL;TYPE=INTERNET;TYPE=WORK:alex.brown%1@example.com\r\n"
                           "TEL;TYPE=WORK,VOICE:+44 20 7946 %1\r\nTEL;TYPE=CELL:+44 7700 9%1\r\n"
                           "ADR;TYPE=HOME:;;%1 Long Lane;Leeds;;LS1 4AB;United Kingdom\r\n"
                           "BDAY:1975-06-14\r\nNOTE:Met at the fair\\, 2019.\r\n"
                           "CATEGORIES:Business,Friends\r\nEND:VCARD\r\n")
                .arg(i)
                .arg(uidPrefix)
                .toUtf8();
    return book;
}

// The cards are also written where VELMO_BENCH_CARDS_OUT names, for
// compare-vcard-reading.sh to give the same ones to the peer parser.
void writeAddressBookForPeer(const QByteArray& book) {
    const QString path = qEnvironmentVariable("VELMO_BENCH_CARDS_OUT");
    QFile file(path);
    if (!path.isEmpty() && file.open(QIODevice::WriteOnly))
        file.write(book);
}

// A program reads a few store files, and each reading of a file replaces the
// cards its last one kept. So one file name is read, in turn with two books
// whose cards all differ: every reading is a first one (no card is found among
// those kept) while only one file's cards are kept, as in a program.
void BM_FirstReadingOfAnAddressBook(benchmark::State& state) {
    const QByteArray books[] = {addressBook(), addressBook(QStringLiteral("cart"))};
    writeAddressBookForPeer(books[0]);
    static int run = 0; // across repetitions too, so no reading finds its book kept
    for (auto _ : state) {
        const auto content = ReadContactCards(QStringLiteral("book.vcf"), books[++run % 2]);
        benchmark::DoNotOptimize(content.cards.size());
    }
}
BENCHMARK(BM_FirstReadingOfAnAddressBook)->Unit(benchmark::kMillisecond);

void BM_ReadingAnUnchangedAddressBook(benchmark::State& state) {
    const QByteArray book = addressBook();
    ReadContactCards(QStringLiteral("unchanged.vcf"), book);
    for (auto _ : state) {
        const auto content = ReadContactCards(QStringLiteral("unchanged.vcf"), book);
        benchmark::DoNotOptimize(content.cards.size());
    }
}
BENCHMARK(BM_ReadingAnUnchangedAddressBook)->Unit(benchmark::kMillisecond);

void BM_SavingContactsOneAfterAnother(benchmark::State& state) {
    for (auto _ : state) {
        QTemporaryDir folder;
        OutlookStoreSession store([&] { return folder.path(); });
        for (int i = 0; i < 200; ++i) {
            const auto item = store.createItem(olContactItem);
            item->setValue(QStringLiteral("FirstName"), QStringLiteral("Name %1").arg(i));
            item->setValue(QStringLiteral("LastName"), QStringLiteral("Brown"));
            item->setValue(QStringLiteral("Email1Address"), QStringLiteral("a@example.com"));
            item->save();
        }
    }
}
BENCHMARK(BM_SavingContactsOneAfterAnother)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace
