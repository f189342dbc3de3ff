#pragma once

// The album page of the record windows: the slots of the album row that a
// data control shows, two rows of pictures (three across for six slots, five
// for ten), each with its caption box and, over the picture's bottom edge,
// its sort-number box. The path of each slot is a hidden bound label; the
// picture is fitted into the largest box the page leaves for it.

#include <QFrame>
#include <QString>

#include <vector>

class BoundLabel;
class DataControl;
class PictureBox;
class QLineEdit;

class AlbumPage : public QFrame {
    Q_OBJECT
public:
    // The slots of most programs' album rows.
    static constexpr int Slots = 6;

    // Binds the slots to the album row's fields PICFILEn, PICFILEnCAPTION
    // and PICnSORTNUM; slots is even.
    explicit AlbumPage(DataControl* album, QWidget* parent = nullptr, int slots = Slots);

    int slotCount() const { return int(imgOther.size()); }

    // Shows the slots of the current row: a slot with a path shows its
    // picture without a border (an empty box when the file is gone), an
    // empty slot an empty box with a border.
    void LoadOtherPics();
    // Fits the picture into the slot's box; the name is emptied when no such
    // file exists.
    void ShowOtherPicture(int index, QString& fileName);

    // The picture-file dialog for one slot, in the given mode, the record's
    // name shown as its information. After Apply or Remove the slot takes the
    // path, its sort number the next one of the record's album ("0" when
    // removed) and its picture is shown; true. Closed any other way nothing
    // changes; false.
    bool ChooseSlotPicture(int index, const QString& mode, const QString& info);

    // The pictures and caption boxes take the colour (the window's).
    void setSlotColour(const QColor& colour);

    // The size, in whole twips, at which each slot's picture was last fitted.
    std::vector<short> OtherPicWidth;
    std::vector<short> OtherPicHeight;

    std::vector<PictureBox*> imgOther;
    std::vector<BoundLabel*> lblOtherPicture;
    std::vector<QLineEdit*> txtCaption;
    std::vector<QLineEdit*> txtPicNum;
    PictureBox* picHidden = nullptr;

Q_SIGNALS:
    // A slot's picture was clicked.
    void slotClicked(int index);
    // A key went down in a sort-number box: the number may have changed.
    void sortNumberKeyDown(int index);
    void captionDoubleClicked(int index);

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The largest picture box of a slot, in twips.
    double boxWidth() const;
    double boxHeight() const;
    int columns() const { return slotCount() / 2; }
    void arrange();
    void centreOverCaption(int index);
};
