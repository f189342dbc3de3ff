#pragma once

// A record program's picture album behind the window's back: rows written
// and read in its album table, and the picture import answered.

#include "platform/dao/DBEngine.h"
#include "shared/pictures/frmImportAllPics.h"
#include "tests/support/DataPathScript.h"

#include <QListWidget>
#include <QString>

#include <gtest/gtest.h>

#include <cstdint>
#include <utility>
#include <vector>

using AlbumSlots = std::vector<std::pair<QString, double>>; // file, sort number

// The table that holds a program's album rows and the column naming their record.
// Named apart from the programs' own AlbumTable: two classes of one name in
// one binary share their inline members (the destructor among them) at link time.
struct AlbumRowsTable {
    QString databasePath;
    QString table;
    QString key;
    int slots = 6;
};

// One row for the record, its first slots filled in order.
inline void AddAlbumRow(const AlbumRowsTable& album, std::int64_t record, const AlbumSlots& slots) {
    dao::Database db = dao::DBEngine::OpenDatabase(album.databasePath);
    dao::Recordset rs =
        db.OpenRecordset(QStringLiteral("SELECT * FROM [%1] WHERE 0=1").arg(album.table));
    rs.AddNew();
    rs.setValue(album.key, record);
    for (std::size_t i = 0; i < slots.size(); ++i) {
        rs.setValue(QStringLiteral("PICFILE%1").arg(i + 1), slots[i].first);
        rs.setValue(QStringLiteral("PIC%1SORTNUM").arg(i + 1), slots[i].second);
    }
    rs.Update();
    db.Close();
}

// File and sort number of every stored slot with a file: rows in the given
// order, slots in slot order.
inline std::vector<std::pair<QString, int>>
StoredAlbum(const AlbumRowsTable& album, std::int64_t record, const QString& orderBy) {
    std::vector<std::pair<QString, int>> slots;
    dao::Database db = dao::DBEngine::OpenDatabase(album.databasePath);
    dao::Recordset rs =
        db.OpenRecordset(QStringLiteral("SELECT * FROM [%1] WHERE [%2]=? ORDER BY %3")
                             .arg(album.table, album.key, orderBy),
                         dao::dbOpenSnapshot, {dao::Value(record)});
    for (; !rs.isEOF(); rs.MoveNext())
        for (int n = 1; n <= album.slots; ++n)
            if (const QString path = rs[QStringLiteral("PICFILE%1").arg(n)].toString();
                !path.isEmpty())
                slots.emplace_back(path, int(rs[QStringLiteral("PIC%1SORTNUM").arg(n)].toLong()));
    db.Close();
    return slots;
}

// The import window, when it opens, adds every picture of the folder (it
// must hold `files` of them) and is closed; its question needs a Yes.
inline void ImportEveryPictureOf(ModalScript& script, const QString& folder, int files) {
    script.then([folder, files](QWidget& window) {
        auto* import = qobject_cast<frmImportAllPics*>(&window);
        ASSERT_NE(import, nullptr);
        import->setFolder(folder);
        ASSERT_EQ(import->lstfiles->count(), files);
        for (int i = 0; i < files; ++i)
            import->lstfiles->item(i)->setCheckState(Qt::Checked);
        import->cmdApply_Click();
        import->close();
    });
}
