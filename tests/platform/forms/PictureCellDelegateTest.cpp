// The picture column's delegate: each cell draws the picture its row names,
// shrunk to fit, and nothing for a blank name or a missing file.

#include "platform/forms/PictureCellDelegate.h"

#include <QImage>
#include <QPainter>
#include <QStandardItemModel>
#include <QStyleOptionViewItem>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

TEST(PictureCellDelegate, DrawsThePictureTheRowNamesOrNothing) {
    QTemporaryDir folder;
    const QString red = folder.filePath("red.png");
    QImage picture(200, 100, QImage::Format_RGB32);
    picture.fill(Qt::red);
    ASSERT_TRUE(picture.save(red));
    QStandardItemModel model(3, 2);
    const QString names[] = {red, "  ", folder.filePath("gone.png")};
    for (int row = 0; row < 3; ++row)
        model.setItem(row, 1, new QStandardItem(names[row]));
    PictureCellDelegate delegate(1, nullptr);
    for (int row = 0; row < 3; ++row) {
        QImage cell(100, 100, QImage::Format_RGB32);
        cell.fill(Qt::white);
        QPainter painter(&cell);
        QStyleOptionViewItem option;
        option.rect = cell.rect();
        delegate.paint(&painter, option, model.index(row, 0));
        painter.end();
        // 200 x 100 shrunk to 100 x 50, centred: red in the middle, white above.
        EXPECT_EQ(cell.pixelColor(50, 50) == QColor(Qt::red), row == 0) << row;
        EXPECT_EQ(cell.pixelColor(50, 10), QColor(Qt::white)) << row;
    }
}

} // namespace
