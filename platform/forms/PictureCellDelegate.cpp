/*
 * Paints the normal cell first, then centres over it the picture named in another column of the
 * same row, read through a store keyed by path.
 */
#include "platform/forms/PictureCellDelegate.h"

#include "platform/services/PictureFile.h"
#include <QPainter>

PictureCellDelegate::PictureCellDelegate(int pathColumn, QObject* parent)
    : QStyledItemDelegate(parent), pathColumn_(pathColumn) {}

QPixmap PictureCellDelegate::picture(const QString& path) const {
    const auto kept = pictures_.constFind(path);
    if (kept != pictures_.constEnd())
        return *kept;
    QPixmap read;
    if (!path.trimmed().isEmpty())
        read = QPixmap::fromImage(ReadPicture(path));
    // A blank path or failed read is kept as a null pixmap too, so repaints do not try the file
    // again.
    pictures_.insert(path, read);
    return read;
}

void PictureCellDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                const QModelIndex& index) const {
    QStyledItemDelegate::paint(painter, option, index);
    const QPixmap shown =
        picture(index.sibling(index.row(), pathColumn_).data(Qt::DisplayRole).toString());
    if (shown.isNull())
        return;
    // Bounding first prevents enlarging: 400 x 200 in a 100 x 80 cell becomes 100 x 50, while 20 x
    // 10 stays as it is.
    const QSize size = shown.size().boundedTo(option.rect.size());
    const QSize fitted = shown.size().scaled(size, Qt::KeepAspectRatio);
    QRect target(QPoint(), fitted);
    target.moveCenter(option.rect.center());
    painter->drawPixmap(target, shown);
}
