// libFuzzer target of the transfer file readers: the comma-separated reader,
// the recipe file's preview, the walk of CONTACTS.TXT and the readers of
// BOOKS.TXT, MOVIES.TXT and MUSIC.TXT. Any input must read without crashing or
// hanging, and whatever a reader accepts must write back and read the same.
#include "shared/transfer/CatalogueTransferRecord.h"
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

// The records a catalogue reader accepts, written again, read back with the
// same values, damaged only by a blank title among them.
void checkCatalogue(const CatalogueTransferLayout& layout, const QByteArray& input) {
    const CatalogueFileContents read = ReadCatalogueFile(layout, input);
    QByteArray written;
    bool blankTitle = false;
    for (const CatalogueFileEntry& entry : read.entries) {
        written += CatalogueRecordBytes(layout, entry.values);
        blankTitle = blankTitle || entry.values.value(0).isEmpty();
    }
    const CatalogueFileContents again = ReadCatalogueFile(layout, written);
    if (again.damage.isDamaged() != blankTitle || again.entries.size() != read.entries.size())
        __builtin_trap();
    for (std::size_t i = 0; i < again.entries.size(); ++i) {
        if (again.entries[i].values != read.entries[i].values)
            __builtin_trap();
    }
}

// Short inputs stand for the start of a record: padded to whole records the
// walk also sees names, flags and texts.
QByteArray wholeRecords(QByteArray bytes, int length) {
    if (bytes.size() % length != 0)
        bytes.append(length - bytes.size() % length, ' ');
    return bytes;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray input(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    checkCsv(input, 6);
    checkCsv(input, 4);
    checkCsv(input, 7); // RECIPESA.TXT
    checkCsv(input, 5); // RECIPESB.TXT
    checkRecipes(input);
    checkContacts(input);
    checkContacts(wholeRecords(input, ContactRecordLength));
    for (const CatalogueTransferLayout* layout :
         {&BookTransferRecord, &MovieTransferRecord, &MusicTransferRecord}) {
        checkCatalogue(*layout, input);
        checkCatalogue(*layout, wholeRecords(input, layout->length));
    }
    return 0;
}
