#pragma once

// The album page of the record windows: the six or ten slots of the album row
// that a data control shows, in two rows of pictures (three or five columns),
// each with its caption box and, over the picture's bottom edge, its
// sort-number box. The
// path of each slot is a hidden bound label; the picture is fitted into the
// largest box the page leaves for it.

#include "platform/dao/Value.h"
#include "shared/library/HtmlPage.h"

#include <QFrame>
#include <QString>

#include <array>
#include <utility>
#include <vector>

class BoundLabel;
class DataControl;
class PictureBox;
class QLineEdit;

class AlbumPage : public QFrame {
    Q_OBJECT
public:
    static constexpr int Slots = 6; // the six-slot album of most programs
    static constexpr int MaxSlots = 10;

    // Binds the slots (Slots or MaxSlots of them) to the album row's fields
    // PICFILEn, PICFILEnCAPTION and PICnSORTNUM.
    explicit AlbumPage(DataControl* album, QWidget* parent = nullptr, int slots = Slots);

    int slots() const { return slots_; }

    // Shows the slots of the current row: a slot with a path shows its
    // picture without a border (an empty box when the file is gone), an
    // empty slot an empty box with a border.
    void LoadOtherPics();
    // Fits the picture into the slot's box; the name is emptied when no such
    // file exists.
    void ShowOtherPicture(int index, QString& fileName);

    // Whether a chosen picture renumbers its slot.
    enum class SlotNumber { Next, Kept };
    // The picture-file dialog (the running program's own, when it has one)
    // for one slot, in the given mode, the record's name shown as its
    // information. After Apply or Remove the slot takes the path and its
    // picture is shown; with SlotNumber::Next its sort number becomes the
    // next one of the record's album ("0" when removed). True then; closed
    // any other way nothing changes; false.
    bool ChooseSlotPicture(int index, const QString& mode, const QString& info,
                           SlotNumber numbering = SlotNumber::Next);

    // The pictures and caption boxes take the colour (the window's).
    void setSlotColour(const QColor& colour);
    // A caption box with the focus shows the edit colour (a colour
    // setting's decimal text, read at each focus), and the slots' colour
    // again when left. The text must outlive the page.
    void colourCaptionsOnFocus(const QString& editColour);

    // The pictures of every album row, from the first row on, each row's
    // pictures fitted as the page shows them; the album is back on its first
    // row afterwards. None when the album has no row.
    std::vector<PagePicture> pagePictures();
    // Each album row's six slots as the page shows them, from the first row
    // on; the album is back on its first row afterwards. None when the album
    // has no current row.
    std::vector<PageAlbumRow> shownRows();

    // The size, in whole twips, at which each slot's picture was last fitted.
    std::array<short, MaxSlots> OtherPicWidth{};
    std::array<short, MaxSlots> OtherPicHeight{};

    // Entries past slots() stay null.
    std::array<PictureBox*, MaxSlots> imgOther{};
    std::array<BoundLabel*, MaxSlots> lblOtherPicture{};
    std::array<QLineEdit*, MaxSlots> txtCaption{};
    std::array<QLineEdit*, MaxSlots> txtPicNum{};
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
    DataControl* album_;
    // The path each slot's picture was last fitted for.
    std::array<QString, MaxSlots> fittedPath_{};
    // The edit colour a focused caption box shows; none when not set.
    const QString* captionEditColour_ = nullptr;
    // While the page walks the album rows it draws none of them.
    bool walking_ = false;
    // The size the slot's picture would be fitted at, without drawing it.
    void measureSlot(int index, const QString& path);
    // The largest picture box of a slot, in twips.
    double boxWidth() const;
    double boxHeight() const;
    void arrange();
    void centreOverCaption(int index);

    int slots_;
    int columns_; // half the slots: two rows
};

// Adds a further row to the album the data control shows, holding the values
// given (the record it belongs to), and shows that row: its empty slots
// wherever the album's order files it (empty sort numbers come first). A
// write the database refuses raises its error. False when the control did
// not move to the row.
bool AppendAlbumRow(DataControl& album, const std::vector<std::pair<QString, dao::Value>>& values);
