#pragma once

// A record program's picture album behind the window's back: rows written
// and read in its album table, and the picture import answered.

#include "platform/dao/DBEngine.h"
#include "platform/forms/BoundWidgets.h"
#include "shared/pictures/frmImportAllPics.h"
#include "shared/template/AlbumPage.h"
#include "tests/support/DataPathScript.h"

#include <QFileInfo>
#include <QLineEdit>
#include <QListWidget>
#include <QString>
#include <QStringList>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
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

// The window has just added a further set to the record's album, whose one
// set holds a picture: the page shows the new set's empty slots, and a
// caption typed there and saved goes into the new set, the first set kept.
inline void ExpectTheNewSetShown(const AlbumRowsTable& album, std::int64_t record, AlbumPage& page,
                                 const std::function<void()>& save) {
    EXPECT_EQ(page.lblOtherPicture[0]->text(), QString());
    QLineEdit* caption = page.txtCaption[0];
    EXPECT_EQ(caption->text(), QString());
    caption->setFocus();
    QTest::keyClicks(caption, "Second set");
    save();
    // Each row as "file|caption" of its first slot, the file by its name.
    QStringList rows;
    dao::Database db = dao::DBEngine::OpenDatabase(album.databasePath);
    dao::Recordset rs = db.OpenRecordset(
        QStringLiteral("SELECT [PICFILE1],[PICFILE1CAPTION] FROM [%1] WHERE [%2]=?")
            .arg(album.table, album.key),
        dao::dbOpenSnapshot, {dao::Value(record)});
    for (; !rs.isEOF(); rs.MoveNext())
        rows << QFileInfo(rs[0].toString()).fileName() + "|" + rs[1].toString();
    db.Close();
    std::sort(rows.begin(), rows.end());
    EXPECT_EQ(rows, QStringList({"a.jpg|", "|Second set"}));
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
