/*
 * Gives picture tests a database file with album tables built from the program's own AlbumTable
 * descriptions. A test picks an album by setting CurrentCategory, adds rows with addRow, lets the
 * code under test work on the file, and compares what rows or columnOf read back. The helpers look
 * the album up again at each call, so the category must match the rows being written or read.
 */
#pragma once

// A temporary program folder whose album databases the tests fill row by row.

#include "platform/dao/DBEngine.h"
#include "shared/library/ProgramSettings.h"
#include "shared/pictures/PictureAlbum.h"
#include "tests/support/Doubles.h"
#include "tests/support/TestPictures.h"

#include <QFile>

#include <gtest/gtest.h>

// One slot as a test writes and reads it; a sort of std::nullopt is Null.
struct Slot {
    QString path;
    std::optional<double> sort;
    QString caption;
    // The sort number is compared as well, so a Null one differs from 0.
    bool operator==(const Slot&) const = default;
    static Slot make(const QString& path, double sort, const QString& caption = {}) {
        return {path, sort, caption};
    }
};
using Row = std::vector<Slot>;

// GoogleTest finds this function through the type of its argument and uses it in failure messages,
// so it must stay in the same namespace as Slot.
inline void PrintTo(const Slot& s, std::ostream* os) {
    *os << "{" << s.path.toStdString() << ", " << (s.sort ? std::to_string(*s.sort) : "Null")
        << ", " << s.caption.toStdString() << "}";
}

class AlbumFixture : public ::testing::Test {
protected:
    void SetUp() override {
        // The five database paths name one file, so whichever of them a category uses, the code
        // under test opens the tables made here.
        for (QString* path :
             {&ContactsDBPath, &ProfileDBPath, &HowToDBPath, &GardenDBPath, &SportsDBPath})
            *path = folder.file("ALBUM.MDB");
        db = dao::DBEngine::CreateDatabase(folder.file("ALBUM.MDB"));
        for (const char* code : {"P", "L", "MV", "Z", "O", "Q"}) {
            const AlbumTable& album = albumTableFor(code);
            // Creates a table just once, even if two category codes lead to the same one.
            if (!db.TableDefs().find(album.table))
                makeTable(album);
        }
        CurrentCategory = "P";
    }
    // Closes the database while its folder still exists.
    void TearDown() override { db.Close(); }

    void makeTable(const AlbumTable& album) {
        dao::TableDef td = db.CreateTableDef(album.table);
        // Appends a field and returns it. The new table does not exist in the database until the
        // definition itself is appended at the end of makeTable, so the fields have to be complete
        // by then.
        auto add = [&](const QString& name, int type, int size = 0) {
            dao::Field f = td.CreateField(name, type, size);
            // DAO text fields refuse an empty string unless this is set, and addRow writes empty
            // paths and captions for missing slots.
            if (type == dao::dbText || type == dao::dbMemo)
                f.setAllowZeroLength(true);
            td.Fields().Append(f);
            return f;
        };
        if (!album.autoNumberField.isEmpty()) {
            dao::Field id = td.CreateField(album.autoNumberField, dao::dbLong);
            id.setAttributes(dao::dbAutoIncrField);
            td.Fields().Append(id);
        }
        add(album.keyField, dao::dbLong);
        // Slot numbers start at 1 and sit in different places in the names: slot 3 has PICFILE3,
        // PICFILE3CAPTION and PIC3SORTNUM.
        for (int n = 1; n <= album.slots; ++n) {
            add(QStringLiteral("PICFILE%1").arg(n), dao::dbText, 255);
            add(QStringLiteral("PICFILE%1CAPTION").arg(n), dao::dbMemo);
            add(QStringLiteral("PIC%1SORTNUM").arg(n), dao::dbDouble);
        }
        add("USERNAME", dao::dbText, 100);
        add("PASSWORD", dao::dbText, 20);
        if (album.table == "GENERALHEALTH")
            add("BREAKFASTSATURDAY", dao::dbText, 100);
        db.TableDefs().Append(td);
    }

    const AlbumTable& album() const { return albumTableFor(CurrentCategory); }

    // Adds a row of the record's album; missing slots are empty, with Null sort numbers.
    void addRow(int id, const Row& slots,
                const std::vector<std::pair<QString, QString>>& others = {}) {
        dao::Recordset rs = db.OpenRecordset(album().table, dao::dbOpenDynaset);
        rs.AddNew();
        rs.setValue(album().keyField, id);
        for (int n = 1; n <= album().slots; ++n) {
            // n counts from 1 and the vector from 0. With two slots given, n = 2 takes slots[1]
            // and n = 3 already gets an empty Slot.
            const Slot s = n <= int(slots.size()) ? slots[n - 1] : Slot{};
            rs.setValue(QStringLiteral("PICFILE%1").arg(n), s.path);
            rs.setValue(QStringLiteral("PICFILE%1CAPTION").arg(n), s.caption);
            rs.setValue(QStringLiteral("PIC%1SORTNUM").arg(n),
                        s.sort ? dao::Value(*s.sort) : dao::Value());
        }
        // Written after the slots, so a pair that names a slot column replaces the value set
        // above.
        for (const auto& [name, value] : others)
            rs.setValue(name, value);
        rs.Update();
    }

    // The record's rows in album order.
    std::vector<Row> rows(int id) {
        dao::DBEngine::Idle();
        dao::Recordset rs = openAlbumRows(db, album(), id, AlbumOrder::SortNumbers);
        std::vector<Row> result;
        for (; !rs.isEOF(); rs.MoveNext()) {
            Row row;
            for (int n = 1; n <= album().slots; ++n) {
                // Null is tested before the conversion, which keeps a missing sort number apart
                // from 0.
                const dao::Value sort = rs[QStringLiteral("PIC%1SORTNUM").arg(n)];
                row.push_back({rs[QStringLiteral("PICFILE%1").arg(n)].toString(),
                               sort.isNull() ? std::nullopt : std::optional(sort.toDouble()),
                               rs[QStringLiteral("PICFILE%1CAPTION").arg(n)].toString()});
            }
            result.push_back(row);
        }
        return result;
    }

    // Names cannot be passed as SQL parameters, so they are put into the text in brackets, while
    // the id goes in as a parameter. The first row found answers, and "<no row>" tells a missing
    // record from an empty column.
    QString columnOf(int id, const QString& column) {
        dao::Recordset rs = db.OpenRecordset(QStringLiteral("SELECT [%1] FROM [%2] WHERE [%3]=?")
                                                 .arg(column, album().table, album().keyField),
                                             dao::dbOpenSnapshot, dao::Params{id});
        return rs.isEOF() ? QStringLiteral("<no row>") : rs[0].toString();
    }

    // A real file in the program folder, for the readers that test existence.
    QString picture(const QString& name) { return SaveTestPicture(folder.file(name), {8, 8}); }
    // A text file under a picture's name, as "fake.jpg".
    QString notAPicture(const QString& name) {
        const QString path = folder.file(name);
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        file.write("This is a text, not a picture.\r\n");
        return path;
    }

    // Declared before db, so it is destroyed after it and the folder outlives the open database.
    TempProgramFolder folder;
    dao::Database db;
};
