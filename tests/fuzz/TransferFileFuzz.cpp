// libFuzzer target of the transfer file readers: the comma-separated reader,
// the recipe file's preview and the walk of CONTACTS.TXT. Any input must read without crashing or
// hanging, and whatever a reader accepts must write back and read the same.
#include "shared/transfer/ContactTransferRecord.h"
#include "shared/transfer/TransferCsv.h"
#include "shared/transfer/TransferRoutines.h"

#include <cstddef>
#include <cstdint>

namespace {

void checkCsv(const QByteArray& input, int valuesPerRecord) {
    const CsvRecords read = ReadCsvRecords(input, valuesPerRecord);
    QByteArray written;
    for (const QStringList& record : read.records)
        written += CsvLine(record);
    const CsvRecords again = ReadCsvRecords(written, valuesPerRecord);
    if (again.damage.isDamaged() || again.records != read.records)
        __builtin_trap();
}

// The recipe file's rows written back as the export writes them read without
// damage, and writing those again changes nothing.
QByteArray recipeFileOf(const TransferPreview& preview) {
    QByteArray written = CsvLine({"CATEGORY", "TITLE", "SOURCE", "METHOD", "FULL", "NOTES", "ID"});
    for (const PreviewRow& row : preview.rows)
        written += RecipeFileLine(row.cells, row.cells.value(6).toLongLong());
    return written;
}

void checkRecipes(const QByteArray& input) {
    const TransferPreview read = RecipesFromFile(input);
    if (read.damage.isDamaged())
        return;
    const TransferPreview again = RecipesFromFile(recipeFileOf(read));
    if (again.damage.isDamaged() || again.rows.size() != read.rows.size())
        __builtin_trap();
    const TransferPreview third = RecipesFromFile(recipeFileOf(again));
    for (std::size_t i = 0; i < again.rows.size(); ++i) {
        if (third.rows[i].cells != again.rows[i].cells)
            __builtin_trap();
    }
}

void checkContacts(const QByteArray& input) {
    const ContactFileContents read = ReadContactFile(input);
    QByteArray written;
    for (const ContactFileEntry& entry : read.entries) {
        ContactTransferRecord copy;
        const int fields = static_cast<int>(ContactTransferFields().size());
        for (int n = 1; n <= fields; ++n) {
            if (ContactTransferFields()[static_cast<std::size_t>(n - 1)].isFlag())
                copy.setFlag(n, entry.record.flag(n));
            else
                copy.setText(n, entry.record.text(n));
        }
        for (int n = 1; n <= fields; ++n) {
            if (!ContactTransferFields()[static_cast<std::size_t>(n - 1)].isFlag() &&
                copy.text(n) != entry.record.text(n))
                __builtin_trap();
        }
        written += copy.bytes();
    }
    const ContactFileContents again = ReadContactFile(written);
    if (again.damage.isDamaged() || again.entries.size() != read.entries.size())
        __builtin_trap();
    for (std::size_t i = 0; i < again.entries.size(); ++i) {
        if (again.entries[i].record.name() != read.entries[i].record.name())
            __builtin_trap();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray input(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    checkCsv(input, 6);
    checkCsv(input, 4);
    checkCsv(input, 7); // RECIPESA.TXT
    checkCsv(input, 5); // RECIPESB.TXT
    checkRecipes(input);
    // Short inputs stand for the start of a record: pad them to whole records
    // so the walk also sees names, flags and texts.
    QByteArray records = input;
    if (records.size() % ContactRecordLength != 0)
        records.append(ContactRecordLength - records.size() % ContactRecordLength, ' ');
    checkContacts(input);
    checkContacts(records);
    return 0;
}
