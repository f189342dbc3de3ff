/*
 * Checks how a record's picture is scaled into its box, which default stands in when none can be
 * shown, and what happens to the box, the caption labels and the caller's file name on the way.
 * The first tests exercise the scaling, the loading and the default names alone; the
 * ShowRecordPictureTest fixture then drives the whole path through ShowRecordPicture. Images are
 * written into temporary folders, so the expected sizes and colours follow from what each test
 * saved. CurrentCategory, SettingsFilePath and the process's current folder are shared by the
 * whole program, so whoever sets them here resets them afterwards.
 */
#include "shared/library/RecordPicture.h"

#include "platform/forms/Twips.h"
#include "shared/library/ProgramSettings.h"
#include "shared/library/Settings.h"
#include "shared/library/basVelmo.h"
#include "tests/support/Doubles.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Pictures are measured in twips, 15 to a pixel at the test screen's 96 DPI.
double tw(int pixels) {
    return pixelsToTwips(pixels);
}

// Returns void because ASSERT_TRUE can only be used in such a function. A failed save ends just
// this helper: the calling test is marked failed but runs on.
void savePicture(const QString& path, int width, int height, QColor colour = Qt::darkGreen) {
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(colour);
    ASSERT_TRUE(image.save(path));
}

QColor foreColour(const QLabel* label) {
    return label->palette().color(QPalette::WindowText);
}

// The scale is the smaller of the two box-to-picture ratios, capped at 1. For 400x400 in a 200x100
// box the height decides, 100/400, giving 100x100; 100x50 in a 400x400 box stays as it is.
TEST(FitPicture, KeepsProportionsAndNeverEnlarges) {
    const struct {
        QSize picture;
        QSize box;
        QSize fitted;
    } cases[] = {
        {{100, 50}, {400, 400}, {100, 50}},   {{800, 400}, {400, 400}, {400, 200}},
        {{400, 800}, {400, 400}, {200, 400}}, {{400, 400}, {200, 100}, {100, 100}},
        {{0, 0}, {400, 400}, {0, 0}}, // nothing loaded: an empty box, no division by zero
        {{100, 50}, {0, 0}, {0, 0}},
    };
    for (const auto& c : cases) {
        // FitPicture resizes picImage itself, so each case needs a new pair rather than the box
        // shrunk by the case before.
        QWidget form;
        const RecordPicture pair = AddRecordPicture(&form);
        pair.picHidden->setWidth(tw(c.picture.width()));
        pair.picHidden->setHeight(tw(c.picture.height()));
        pair.picImage->setWidth(tw(c.box.width()));
        pair.picImage->setHeight(tw(c.box.height()));

        FitPicture(pair.picHidden, pair.picImage);

        // The fitted size is reported twice: in twips through the two globals and in pixels as the
        // size of the box.
        EXPECT_FLOAT_EQ(FittedPictureWidth, tw(c.fitted.width()))
            << c.picture.width() << "x" << c.picture.height();
        EXPECT_FLOAT_EQ(FittedPictureHeight, tw(c.fitted.height()));
        EXPECT_EQ(pair.picImage->size(), c.fitted);
        EXPECT_FALSE(pair.picImage->isHidden());
    }
}

TEST(FitPicture, DrawsThePictureIntoTheBox) {
    TempProgramFolder folder;
    savePicture(folder.file("wide.png"), 800, 400, Qt::red);
    QWidget form;
    const RecordPicture pair = AddRecordPicture(&form);
    pair.picImage->setWidth(tw(400));
    pair.picImage->setHeight(tw(400));
    LoadPictureIntoForm(&form, folder.file("wide.png"));
    ASSERT_FALSE(pair.picImage->drawing().isNull());
    EXPECT_EQ(pair.picImage->drawing().size(), QSize(400, 200));
    // The centre of the 400x200 drawing. PNG keeps colours exactly, so the comparison can be
    // strict.
    EXPECT_EQ(pair.picImage->drawing().pixelColor(200, 100), QColor(Qt::red));
}

// One file loaded again and again, as record moves do: each load shows the
// file as it stands and fits the box it is loaded for, whether the file was
// rewritten with other bytes or only touched, or the box changed.
TEST(PictureBoxLoad, EveryLoadShowsTheFileAsItStandsAtTheBoxsSize) {
    TempProgramFolder folder;
    const QString path = folder.file("shown.bmp"); // of a size its width and height fix
    // Lies in the past so that even the step five seconds later has a time before now.
    const QDateTime start = QDateTime::currentDateTime().addSecs(-100);
    // Each step changes one thing a reused image could miss. The 60x60 blue file has the same time
    // as the 80x40 red one but another length; the green one has the blue one's length and differs
    // in time and content; the smaller box changes nothing in the file.
    const struct {
        const char* step;
        QSize picture; // written before the load; empty: the file is left as it is
        QColor colour;
        int secondsLater; // the file's modification time, from start
        QSize box;
        QSize shown;
    } steps[] = {
        {"first", {80, 40}, Qt::red, 0, {200, 200}, {80, 40}},
        {"unchanged", {}, {}, 0, {200, 200}, {80, 40}},
        {"a smaller box", {}, {}, 0, {40, 40}, {40, 20}},
        {"other bytes", {60, 60}, Qt::blue, 0, {200, 200}, {60, 60}},
        {"same size, touched", {60, 60}, Qt::green, 5, {200, 200}, {60, 60}},
    };
    QWidget form;
    PictureBox box(&form);
    // Keeps the colour last written, which the steps that leave the file alone still expect to
    // see.
    QColor colour;
    for (const auto& step : steps) {
        if (!step.picture.isEmpty()) {
            savePicture(path, step.picture.width(), step.picture.height(), step.colour);
            colour = step.colour;
        }
        // Writing stamps the file with the present time, so the time is set explicitly after it.
        // The file has to be open for setFileTime, and ReadWrite opens it without truncating the
        // picture.
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        ASSERT_TRUE(
            file.setFileTime(start.addSecs(step.secondsLater), QFileDevice::FileModificationTime));
        file.close();

        ASSERT_TRUE(box.loadPicture(path, step.box)) << step.step;

        EXPECT_EQ(box.picture().size(), step.shown) << step.step;
        EXPECT_EQ(box.picture().pixelColor(step.shown.width() / 2, step.shown.height() / 2), colour)
            << step.step;
    }
}

// With category P the draw picks the letter: 1 gives A and 4 gives D, but 5 gives J and 8 gives B,
// as E and H are kept out of the draw, and 24, past W, gives A again. K, Q, Z and R have a fixed
// picture of their own.
TEST(DefaultPictureName, DrawsAndCategoryOverrides) {
    const struct {
        int draw;
        const char* category;
        const char* file;
    } cases[] = {
        {1, "P", "DefaultPicA.jpg"},  {4, "P", "DefaultPicD.jpg"},  {5, "P", "DefaultPicJ.jpg"},
        {8, "P", "DefaultPicB.jpg"},  {9, "MV", "DefaultPicI.jpg"}, {23, "P", "DefaultPicW.jpg"},
        {24, "P", "DefaultPicA.jpg"}, {3, "K", "DefaultPicE.jpg"},  {3, "Q", "DefaultPicS.jpg"},
        {3, "Z", "garden.jpg"},       {3, "R", "recipes.jpg"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(DefaultPictureName(c.draw, c.category), c.file) << c.draw << c.category;
    // Runs through the whole range of draws, since a single draw could miss the two letters that
    // must not come up.
    for (int draw = 1; draw <= 24; ++draw) {
        EXPECT_NE(DefaultPictureName(draw, "P"), "DefaultPicE.jpg");
        EXPECT_NE(DefaultPictureName(draw, "P"), "DefaultPicH.jpg");
    }
}

// A record window with its picture pair and caption labels, over a program
// folder holding the default pictures and a current folder holding one file.
class ShowRecordPictureTest : public ::testing::Test {
protected:
    // The default names run from A to W, so 23 pictures of 160x120 are made, and garden.jpg beside
    // them for category Z. Category P leaves the default to the draw; tests that need a certain
    // picture set another category.
    void SetUp() override {
        previousFolder = QDir::currentPath();
        QDir::setCurrent(current.path());
        QFile any(current.filePath("any.txt"));
        ASSERT_TRUE(any.open(QIODevice::WriteOnly));
        for (QChar letter = 'A'; letter <= 'W'; letter = QChar(letter.unicode() + 1))
            savePicture(folder.file(QStringLiteral("DefaultPic%1.jpg").arg(letter)), 160, 120);
        savePicture(folder.file("garden.jpg"), 160, 120);
        CurrentCategory = "P";
    }
    // Leaves the temporary folder before the fixture's members are destroyed, because
    // QTemporaryDir deletes its folder at that point and the process would be left standing in a
    // deleted one.
    void TearDown() override {
        QDir::setCurrent(previousFolder);
        CurrentCategory.clear();
    }

    // The labels are plain pointers owned by picImage, their Qt parent, and must not be deleted
    // here.
    struct Window {
        QWidget form;
        RecordPicture pair;
        QLabel* info1;
        QLabel* info2;
    };
    // The window name matters: ShowRecordPicture treats frmDataPath, the record windows and other
    // windows differently. Magenta is none of the caption colours expected from the code, so a
    // label still magenta was not recoloured.
    std::unique_ptr<Window> window(const QString& name) {
        auto w = std::make_unique<Window>();
        w->form.setObjectName(name);
        w->pair = AddRecordPicture(&w->form);
        w->info1 = new QLabel("Add a picture", w->pair.picImage);
        w->info1->setObjectName("lblPicInfo1");
        w->info2 = new QLabel("Double-click", w->pair.picImage);
        w->info2->setObjectName("lblPicInfo2");
        w->info2->setGeometry(0, 0, 80, 16);
        setColour(w->info1, Qt::magenta);
        setColour(w->info2, Qt::magenta);
        return w;
    }
    static void setColour(QLabel* label, QColor colour) {
        QPalette palette = label->palette();
        palette.setColor(QPalette::WindowText, colour);
        label->setPalette(palette);
    }

    QString previousFolder;
    QTemporaryDir current;
    TempProgramFolder folder;
};

TEST_F(ShowRecordPictureTest, PlacesTheBoxWithTheSpecialMeasures) {
    // A measure of -1 stands for a box 10 twips long on that side. Any other height loses 40
    // twips, so 500 becomes 460, while a width of 3000 is taken as given.
    const struct {
        int width, height;
        double boxWidth, boxHeight;
    } cases[] = {{-1, 500, 10, 460}, {3000, -1, 3000, 10}};
    for (const auto& c : cases) {
        auto w = window("frmDataPath"); // no default picture there, so nothing shrinks the box
        QString file = folder.file("missing.jpg");
        ShowRecordPicture(&w->form, file, 120, 240, c.width, c.height);
        // The file name is passed in and out: it comes back empty when no picture was found and no
        // default is shown.
        EXPECT_EQ(file, QString());
        EXPECT_TRUE(w->pair.picImage->isHidden());
        EXPECT_EQ(w->pair.picImage->Left(), 120);
        EXPECT_EQ(w->pair.picImage->Top(), 240);
        EXPECT_EQ(w->pair.picImage->Width(), c.boxWidth);
        EXPECT_EQ(w->pair.picImage->Height(), c.boxHeight);
    }
}

TEST_F(ShowRecordPictureTest, MissingPictureOnARecordWindowShowsTheCategoryDefaultWithItsCaptions) {
    CurrentCategory = "K";
    auto w = window("frmBooks");
    QString file = folder.file("gone.jpg");
    // 6000 twips are 400 pixels, and 6040 less the 40 taken off the height are 400 as well, so the
    // box is 400x400 before fitting.
    ShowRecordPicture(&w->form, file, 0, 0, 6000, 6040);

    EXPECT_EQ(file, folder.file("DefaultPicE.jpg"));
    EXPECT_FALSE(w->pair.picImage->isHidden());
    EXPECT_EQ(w->pair.picImage->Width(), tw(160)); // never larger than the picture
    EXPECT_EQ(w->pair.picImage->Height(), tw(120));
    EXPECT_FALSE(w->info1->isHidden());
    EXPECT_FALSE(w->info2->isHidden());
    // The caption colours go with the default picture chosen, here DefaultPicE.jpg.
    EXPECT_EQ(foreColour(w->info1), QColor(Qt::yellow));
    EXPECT_EQ(foreColour(w->info2), QColor(Qt::white));
    EXPECT_EQ(w->info2->y(), 120 - 16); // on the bottom edge of the picture
}

TEST_F(ShowRecordPictureTest, LowerCaseDefaultsKeepTheCaptionColours) {
    CurrentCategory = "Z";
    auto w = window("frmGarden");
    QString file;
    ShowRecordPicture(&w->form, file, 0, 0, 6000, 6040);
    EXPECT_EQ(file, folder.file("garden.jpg"));
    EXPECT_FALSE(w->info1->isHidden());
    EXPECT_EQ(foreColour(w->info1), QColor(Qt::magenta));
}

TEST_F(ShowRecordPictureTest, TheRecordsOwnPictureHidesTheCaptions) {
    // The brackets of the second name would be a character set in a wildcard search; the name has
    // to be found as it is written.
    for (const QString name : {"rose.jpg", "photo[1].jpg"}) {
        savePicture(folder.file(name), 800, 400, Qt::red);
        auto w = window("frmContacts");
        QString file = folder.file(name);
        ShowRecordPicture(&w->form, file, 0, 0, 6000, 6040);
        EXPECT_EQ(file, folder.file(name));
        EXPECT_TRUE(w->info1->isHidden());
        EXPECT_TRUE(w->info2->isHidden());
        EXPECT_EQ(w->pair.picImage->size(), QSize(400, 200));
    }
}

// The picture file is searched for as the runtime's Dir searches: letter case
// ignored, hidden files and folders never found.
TEST_F(ShowRecordPictureTest, KeepsTheFileNameOnlyWhereASearchFindsAFile) {
    savePicture(folder.file("rose.jpg"), 80, 40);
    savePicture(folder.file(".hidden.jpg"), 80, 40);
    ASSERT_TRUE(QDir(folder.path()).mkdir("album.jpg"));
    // The question mark works as a wildcard, so r?se.jpg counts as found through rose.jpg.
    const struct {
        const char* name;
        bool kept;
    } cases[] = {
        {"rose.jpg", true},     {"ROSE.JPG", true},   {"r?se.jpg", true},
        {".hidden.jpg", false}, {"album.jpg", false}, {"tulip.jpg", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto w = window("frmDataPath"); // shows no default in place of a file not found
        QString file = folder.file(c.name);
        ShowRecordPicture(&w->form, file, 0, 0, 6000, 6040);
        // A name that is kept comes back in the caller's spelling, ROSE.JPG for instance, not in
        // that of the file on disk.
        EXPECT_EQ(file, c.kept ? folder.file(c.name) : QString());
    }
}

TEST_F(ShowRecordPictureTest, OtherWindowsGetADefaultButTheirLabelsAreLeftAlone) {
    auto w = window("frmVehicleDataPath");
    w->info1->hide();
    QString file = folder.file("gone.jpg");
    ShowRecordPicture(&w->form, file, 0, 0, 6000, 6040);
    // Category P draws its picture, so only the start of the name can be expected.
    EXPECT_TRUE(file.startsWith(folder.file("DefaultPic"))) << file.toStdString();
    EXPECT_TRUE(w->info1->isHidden());
    EXPECT_EQ(foreColour(w->info2), QColor(Qt::magenta));
}

TEST_F(ShowRecordPictureTest, PictureDialogWithAPatternEmptiesAndShowsTheBox) {
    savePicture(folder.file("rose.jpg"), 80, 40);
    auto w = window("frmDataPath");
    // Puts something into the box first, as an empty box afterwards would otherwise prove nothing.
    w->pair.picImage->paintPicture(QImage(10, 10, QImage::Format_RGB32), 0, 0, 150, 150);
    QString file = folder.file("ro*.jpg");
    ShowRecordPicture(&w->form, file, 0, 0, 6000, 6040);
    EXPECT_EQ(file, folder.file("ro*.jpg"));
    EXPECT_FALSE(w->pair.picImage->isHidden());
    EXPECT_TRUE(w->pair.picImage->picture().isNull());
}

// Started from a folder without files (a new home folder), a record without
// a picture still gets the default of the program folder.
TEST_F(ShowRecordPictureTest, AnEmptyCurrentFolderStillGivesTheDefault) {
    // Removes the one file SetUp put into the current folder.
    QFile::remove(current.filePath("any.txt"));
    for (const QString& name : {QString(), folder.file("gone.jpg")}) {
        auto w = window("frmContacts");
        QString file = name;
        ShowRecordPicture(&w->form, file, 0, 0, 6000, 6040);
        EXPECT_TRUE(file.startsWith(folder.file("DefaultPic"))) << file.toStdString();
        EXPECT_FALSE(w->pair.picImage->isHidden());
        EXPECT_FALSE(w->pair.picImage->drawing().isNull());
        EXPECT_FALSE(w->info1->isHidden());
    }
}

TEST_F(ShowRecordPictureTest, AFileThatIsNoPictureGetsTheDefault) {
    // The file exists and is found by name, so the default can only come from the failure to read
    // it as an image.
    QFile text(folder.file("notes.jpg"));
    ASSERT_TRUE(text.open(QIODevice::WriteOnly));
    text.write("not a picture");
    text.close();
    auto w = window("frmBooks");
    QString file = text.fileName();
    ShowRecordPicture(&w->form, file, 0, 0, 6000, 6040);
    EXPECT_TRUE(file.startsWith(folder.file("DefaultPic"))) << file.toStdString();
    EXPECT_FALSE(w->pair.picImage->drawing().isNull());
}

TEST_F(ShowRecordPictureTest, Screenshot) {
    CurrentCategory = "Q"; // the golf window's default picture, with its captions
    const QString asset =
        QString::fromLocal8Bit(qgetenv("VELMO_SOURCE_DIR")) + "/assets/files/DefaultPicS.jpg";
    // QFile::copy refuses to overwrite, so the plain picture made by SetUp has to go first.
    QFile::remove(folder.file("DefaultPicS.jpg"));
    ASSERT_TRUE(QFile::copy(asset, folder.file("DefaultPicS.jpg")));
    auto w = window("frmGolf");
    w->form.resize(360, 300);
    w->info1->setGeometry(8, 8, 200, 16);
    w->form.show();
    QString file;
    // The box is 320x240 pixels at 20, 20: 4800 / 15 wide and (3640 - 40) / 15 high, which fits
    // the 360x300 window.
    ShowRecordPicture(&w->form, file, 300, 300, 4800, 3640);
    EXPECT_EQ(foreColour(w->info1), QColor(Qt::green));
    const QString dir = QDir::temp().filePath("velmo-screenshots");
    QDir().mkpath(dir);
    EXPECT_TRUE(w->form.grab().save(dir + "/record-picture.png"));
}

// Index 1 to 12 picks a month's key and 13 the key CalPicFile. The ending is compared without
// regard to letter case, and the path comes back as stored; .jpeg and .gif give an empty string.
TEST(GetCalendarPictureFile, ReturnsOnlyBitmapsAndJpegs) {
    TempProgramFolder folder;
    SettingsFilePath = folder.file("ZQM.ini");
    const struct {
        short index;
        const char* key;
        const char* stored;
        const char* result;
    } cases[] = {
        {13, "CalPicFile", "/pics/Cal.Jpg", "/pics/Cal.Jpg"},
        {1, "JanPicFile", "/pics/snow.bmp", "/pics/snow.bmp"},
        {12, "DecPicFile", "/pics/tree.jpeg", ""},
        {2, "FebPicFile", "/pics/heart.gif", ""},
        {3, "MarPicFile", "", ""},
    };
    for (const auto& c : cases) {
        QString value = QString::fromLatin1(c.stored);
        WriteIniValue(SettingsFilePath, "Settings", c.key, value);
        EXPECT_EQ(GetCalendarPictureFile(c.index), QString::fromLatin1(c.result)) << c.key;
    }
    // Both neighbouring keys, JanPicFile and CalPicFile, hold acceptable pictures now, so an index
    // of 0 or 14 pulled back into range would return a path instead of nothing.
    QString value = "/pics/x.jpg";
    WriteIniValue(SettingsFilePath, "Settings", "CalPicFile", value);
    EXPECT_EQ(GetCalendarPictureFile(0), QString());
    EXPECT_EQ(GetCalendarPictureFile(14), QString());
    SettingsFilePath.clear();
}

} // namespace
