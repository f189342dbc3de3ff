#pragma once

// A grid column whose cells show pictures: each cell draws the picture file
// that another column of its row names, shrunk to fit the cell, or nothing
// when the name is blank or the file cannot be read. Each file is read once
// while the delegate lives.

#include <QHash>
#include <QPixmap>
#include <QStyledItemDelegate>

class PictureCellDelegate : public QStyledItemDelegate {
public:
    PictureCellDelegate(int pathColumn, QObject* parent);

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;

private:
    QPixmap picture(const QString& path) const;

    int pathColumn_;
    mutable QHash<QString, QPixmap> pictures_;
};
