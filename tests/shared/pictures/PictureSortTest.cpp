/*
 * Checks the page that shows all pictures of a record: which cells it builds, in what order and
 * size, and what clicks on them do. The tests write small JPEG files, store them in album rows and
 * then construct frmPictureSort, which takes the program and record from CurrentCategory and
 * CurrentRecordID, so both are set first. Clicks are played with a WindowWatchdog that closes the
 * windows they open.
 */
#include "shared/pictures/frmDataPath.h"
#include "shared/pictures/frmPictureSort.h"
#include "tests/shared/pictures/AlbumFixture.h"
#include "tests/shared/pictures/PictureDoubles.h"
#include "tests/support/WindowWatchdog.h"

#include <QLabel>
#include <QTest>
#include <QTimer>

namespace {

// Returns the path it was given, so that a call can stand directly inside Slot::make().
QString savePictureFile(const QString& path, QSize size, QColor colour) {
    QImage picture(size, QImage::Format_RGB32);
    picture.fill(colour);
    picture.save(path, "JPG");
    return path;
}

TEST(PictureSortFit, PicturesShrinkToTheImageSizeNeverGrow) {
    // The longer side is brought down to 140 and the other follows in proportion: 300 by 100 gives
    // 100 * 140 / 300 = 46.7, rounded to 47. A picture of 100 by 80 already fits and stays.
    const std::tuple<QSize, QSize> cases[] = {
        {{300, 100}, {140, 47}},
        {{100, 300}, {47, 140}},
        {{200, 200}, {140, 140}},
        {{100, 80}, {100, 80}},
    };
    for (const auto& [picture, shown] : cases)
        EXPECT_EQ(FitPicture(picture, 140), shown) << picture.width() << "x" << picture.height();
    EXPECT_EQ(FitPicture({300, 100}, 50), QSize(50, 17));
}

// Rows in the order of their sort numbers, each row's pictures slot by slot.
TEST_F(AlbumFixture, PictureSortListsThePicturesRowByRowAndSlotBySlot) {
    CurrentCategory = "Q";
    CurrentRecordID = 7;
    const QString a = savePictureFile(folder.file("a.jpg"), {300, 100}, Qt::red);
    const QString b = savePictureFile(folder.file("b.jpg"), {100, 80}, Qt::blue);
    const QString c = savePictureFile(folder.file("c.jpg"), {200, 200}, Qt::green);
    // Rows are ordered by the number in their first slot, not by their lowest one: 2 comes before
    // 3, so the second row leads although this one holds a 1. The empty slot gives no cell,
    // whereas the missing file gives one with its number and an empty path.
    addRow(7, {Slot::make(a, 3), Slot{}, Slot::make(b, 1)});
    addRow(7, {Slot::make(c, 2), Slot::make(folder.file("gone.jpg"), 2)});
    addRow(8, {Slot::make(a, 1)});

    frmPictureSort view;
    view.show();
    EXPECT_TRUE(view.isMaximized());
    EXPECT_EQ(view.cells(), (std::vector<PictureCell>{{c, 2}, {"", 2}, {a, 3}, {b, 1}}));
    ASSERT_EQ(view.cellPictures.size(), 4u);
    EXPECT_EQ(static_cast<QLabel*>(view.cellPictures[3])->pixmap().size(), QSize(100, 80));
    EXPECT_EQ(static_cast<QLabel*>(view.cellPictures[2])->pixmap().size(), QSize(140, 47));
    const QList<QLabel*> labels = view.findChildren<QLabel*>();
    EXPECT_TRUE(std::any_of(labels.begin(), labels.end(),
                            [](const QLabel* l) { return l->text() == "(3) "; }));

    // The size takes effect at the next build of the page.
    view.setImageHeightWidth(30);
    // 30 is raised to 50, the smallest size accepted.
    EXPECT_EQ(view.ImageHeightWidth(), 50);
    view.SetLocation(folder.path());
    EXPECT_EQ(static_cast<QLabel*>(view.cellPictures[2])->pixmap().size(), QSize(50, 17));

    // Events carry the path; a right press opens nothing, a left press the viewer.
    QStringList events;
    QObject::connect(&view, &frmPictureSort::click, [&](QString& id) { events << "click " + id; });
    QObject::connect(&view, &frmPictureSort::dblclick,
                     [&](QString& id) { events << "dblclick " + id; });
    view.show();
    QStringList viewers;
    QString viewed;
    WindowWatchdog watchdog(&view, [&](QWidget& shown) {
        auto* viewer = qobject_cast<frmDataPath*>(&shown);
        if (viewer)
            viewers << viewer->lblCurrentPath->text();
        shown.close();
        // Read after closing, when the viewer's choice is final; the viewer object has to survive
        // its own close() for this.
        if (viewer)
            viewed = viewer->chosenFile();
    });
    QTest::mouseClick(view.cellPictures[0], Qt::RightButton);
    EXPECT_TRUE(watchdog.settle());
    EXPECT_TRUE(viewers.isEmpty());
    // Queued instead of sent at once, so that the press and the viewer it opens run while settle()
    // is processing events.
    QTimer::singleShot(0, [&] { QTest::mousePress(view.cellPictures[0], Qt::LeftButton); });
    EXPECT_TRUE(watchdog.settle());
    EXPECT_EQ(viewers, QStringList{c});
    EXPECT_EQ(viewed, c);
    QTest::mouseDClick(view.cellPictures[3], Qt::LeftButton);
    EXPECT_TRUE(events.contains("click " + c)) << events.join(",").toStdString();
    EXPECT_TRUE(events.contains("dblclick " + b)) << events.join(",").toStdString();
}

TEST_F(AlbumFixture, PictureSortOfASixSlotAlbum) {
    CurrentCategory = "Q";
    CurrentRecordID = 3;
    const QColor colours[] = {Qt::red,        Qt::darkGreen, Qt::blue,
                              Qt::darkYellow, Qt::magenta,   Qt::darkCyan};
    const QSize sizes[] = {{300, 100}, {100, 300}, {200, 200}, {100, 80}, {640, 480}, {90, 120}};
    Row row;
    // Sort numbers run from 6 down to 1 against the slot order, so a page sorted by number would
    // begin with s5.jpg instead of s0.jpg.
    for (int i = 0; i < 6; ++i)
        row.push_back(Slot::make(
            savePictureFile(folder.file(QStringLiteral("s%1.jpg").arg(i)), sizes[i], colours[i]),
            6 - i));
    addRow(3, row);
    frmPictureSort view;
    // The number of cells in a row depends on the width, so it is fixed before the layout is
    // checked. Positions are taken from the labels' parents, the cells, because the pictures
    // differ in size.
    view.resize(760, 520);
    view.show();
    ASSERT_EQ(view.cells().size(), 6u);
    EXPECT_EQ(view.cells()[0].sortNumber, 6); // slot by slot
    EXPECT_EQ(view.cells()[0].path, folder.file("s0.jpg"));
    // Four cells to a row at this width; the fifth starts the second row.
    EXPECT_EQ(view.cellPictures[3]->parentWidget()->pos().y(),
              view.cellPictures[0]->parentWidget()->pos().y());
    EXPECT_EQ(view.cellPictures[4]->parentWidget()->pos().x(),
              view.cellPictures[0]->parentWidget()->pos().x());
    EXPECT_GT(view.cellPictures[4]->parentWidget()->pos().y(),
              view.cellPictures[0]->parentWidget()->pos().y());
    // A picture of the page is saved only when the variable names a folder; the checks do not
    // depend on it.
    if (const QString shots = qEnvironmentVariable("VELMO_SCREENSHOTS"); !shots.isEmpty())
        view.grab().save(shots + "/all-pictures.png");
}

TEST_F(AlbumFixture, PictureSortWithoutAnAlbumOrFolderShowsNoCells) {
    ScriptedDialogs dialogs;
    CurrentCategory = "Q";
    CurrentRecordID = 99; // no album row
    frmPictureSort view;
    EXPECT_TRUE(view.cells().empty());
    CurrentCategory = "K"; // a program without an album
    view.SetLocation(folder.path());
    EXPECT_TRUE(view.cells().empty());
    view.SetLocation(folder.file("no-such-folder"));
    // Exactly one message: the empty album and the program without an album passed in silence, and
    // only the missing folder was reported.
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.messages[0].prompt, "Path does not exists");
    EXPECT_EQ(dialogs.messages[0].title, "Path Error");
}

} // namespace
