/*
 * Passes a HandOff record through the file Roruz.set in the program folder and checks both ends.
 * WriteHandOffRecord encodes a record into the file; ReadHandOffRecord loads it into the global
 * HandOffRecord, sets SoundsEnabled and deletes the file. EncodeHandOff and DecodeHandOff do the
 * same conversion without a file. RestoreFormPosition then places a window from the global record,
 * so it depends on what was read or assigned before it. Damaged, short, empty and absent files
 * each have their own outcome.
 */
#include "shared/library/HandOffRecord.h"

#include "platform/forms/Twips.h"
#include "platform/vb/Cp1252.h"
#include "tests/support/Doubles.h"
#include "tests/support/FileSizeLimit.h"

#include <QFile>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <QtEndian>

#include <gtest/gtest.h>

#include <cstring>
#include <limits>
#include <utility>
#include <vector>

namespace {

// Reads the eight bytes as a little-endian integer first and then copies the bits, so the result
// depends neither on the machine's byte order nor on the alignment of the offset.
double doubleAt(const QByteArray& bytes, int offset) {
    const quint64 raw = qFromLittleEndian<quint64>(bytes.constData() + offset);
    double value;
    std::memcpy(&value, &raw, sizeof value);
    return value;
}

// The short fields start at the odd offsets 295 and 297, so they are read through
// qFromLittleEndian rather than through a cast pointer.
short shortAt(const QByteArray& bytes, int offset) {
    return qFromLittleEndian<qint16>(bytes.constData() + offset);
}

QByteArray readAll(const QString& path) {
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    return file.readAll();
}

// A failed ASSERT leaves only this helper; the calling test goes on and fails at its own checks.
void writeRaw(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// The screen differs between machines, so the expected centre is worked out from the real one at
// run time.
QSizeF screenTwips() {
    const QSize size = QGuiApplication::primaryScreen()->geometry().size();
    return {pixelsToTwips(size.width()), pixelsToTwips(size.height())};
}

class HandOffRecordTest : public ::testing::Test {
protected:
    // HandOffRecord and SoundsEnabled are globals that outlive a test, so each test starts from a
    // blank record and silence. The folder is a member and therefore new for each test.
    void SetUp() override {
        HandOffRecord = HandOff();
        SoundsEnabled = false;
    }
    QString handOffFile() const { return folder.file("Roruz.set"); }

    TempProgramFolder folder;
};

// The id and the four measures all differ, so two swapped fields show up. The é tests the
// encoding, and "MV" is one short of its width of three, which shows the padding.
HandOff sample() {
    HandOff record;
    record.RecordID = 42;
    record.Top = 1200;
    record.Left = 2400;
    record.Height = 6000;
    record.Width = 9000;
    record.ListSql = QStringLiteral("SELECT * FROM [Café]");
    record.StartNew = -1;
    record.PlaySound = -1;
    record.CategoryCode = QStringLiteral("MV");
    return record;
}

// The offsets follow from the widths: five doubles take 40 bytes, the text 255 up to 295, two
// shorts 4 up to 299, and the code 3, which makes 302.
TEST_F(HandOffRecordTest, WriterLaysOutTheFixedRecordForOwnerOnly) {
    WriteHandOffRecord(sample());

    const QByteArray bytes = readAll(handOffFile());
    ASSERT_EQ(bytes.size(), 302);
    EXPECT_EQ(doubleAt(bytes, 0), 42);
    EXPECT_EQ(doubleAt(bytes, 8), 1200);
    EXPECT_EQ(doubleAt(bytes, 16), 2400);
    EXPECT_EQ(doubleAt(bytes, 24), 6000);
    EXPECT_EQ(doubleAt(bytes, 32), 9000);
    EXPECT_EQ(bytes.mid(40, 255),
              toCp1252(QStringLiteral("SELECT * FROM [Café]")).leftJustified(255, ' '));
    EXPECT_EQ(bytes.at(40 + 18), '\xE9'); // é in Windows-1252
    EXPECT_EQ(shortAt(bytes, 295), -1);
    EXPECT_EQ(shortAt(bytes, 297), -1);
    EXPECT_EQ(bytes.mid(299, 3), QByteArray("MV "));
    // The record must be closed to group and others, for reading as well as writing.
    const QFileDevice::Permissions others = QFileDevice::ReadGroup | QFileDevice::WriteGroup |
                                            QFileDevice::ReadOther | QFileDevice::WriteOther;
    EXPECT_TRUE(QFile::permissions(handOffFile()).testFlag(QFileDevice::ReadOwner));
    EXPECT_FALSE(QFile::permissions(handOffFile()) & others);
}

TEST_F(HandOffRecordTest, ARecordTheDiskRefusesSendsNothing) {
    // An earlier record lies in the folder first, to prove that a failed write also removes it.
    // Left there, the reader would take record 7 for the one just sent.
    HandOff earlier = sample();
    earlier.RecordID = 7;
    WriteHandOffRecord(earlier);
    {
        const FileSizeLimit limit(100);
        WriteHandOffRecord(sample());
    }
    EXPECT_FALSE(QFile::exists(handOffFile()));
}

TEST_F(HandOffRecordTest, ReaderGetsWhatTheWriterSentAndDeletesTheFile) {
    HandOff sent = sample();
    sent.ListSql = QStringLiteral("0123456789");
    WriteHandOffRecord(sent);
    // Blanks the global so that the values checked below can only come from the file.
    HandOffRecord = HandOff();

    ReadHandOffRecord();

    EXPECT_FALSE(QFile::exists(handOffFile()));
    EXPECT_EQ(HandOffRecord.RecordID, 42);
    EXPECT_EQ(HandOffRecord.Top, 1200);
    EXPECT_EQ(HandOffRecord.Left, 2400);
    EXPECT_EQ(HandOffRecord.Height, 6000);
    EXPECT_EQ(HandOffRecord.Width, 9000);
    // Fixed widths come back padded: 10 characters and 245 blanks make 255. The reader does not
    // trim them, nor the blank after "MV".
    EXPECT_EQ(HandOffRecord.ListSql, QStringLiteral("0123456789") + QString(245, ' '));
    EXPECT_EQ(HandOffRecord.StartNew, -1);
    EXPECT_EQ(HandOffRecord.CategoryCode, QStringLiteral("MV "));
    EXPECT_TRUE(SoundsEnabled);
}

// Texts beyond the code page travel whole, cut at their widths in characters
// as any text; the numbers beside them stay as they were sent.
TEST_F(HandOffRecordTest, EveryCharacterOfTheTextsReachesTheReader) {
    HandOff sent = sample();
    sent.ListSql = QString::fromUtf8("SELECT * FROM [Γιαγιά] WHERE [T]='祖母の味 ☕🍰'");
    sent.CategoryCode = QString::fromUtf8("Жук");
    sent.Top = 3333.3; // bytes 0x99 and 0x9A, which the code page reads as ™ and š
    WriteHandOffRecord(sent);
    HandOffRecord = HandOff();
    ReadHandOffRecord();
    EXPECT_EQ(HandOffRecord.ListSql, sent.ListSql.leftJustified(255));
    EXPECT_EQ(HandOffRecord.CategoryCode, sent.CategoryCode);
    EXPECT_EQ(HandOffRecord.Top, 3333.3);
    EXPECT_EQ(HandOffRecord.Width, 9000);
    EXPECT_EQ(HandOffRecord.StartNew, -1);

    // The cake is a surrogate pair, two QString units at positions 254 and 255. A cut at 255 would
    // keep only its first half, so the whole character is dropped and a blank fills the place.
    sent.ListSql = QString(254, 'x') + QString::fromUtf8("🍰");
    EXPECT_EQ(DecodeHandOff(EncodeHandOff(sent)).ListSql, QString(254, 'x') + ' ');
}

TEST_F(HandOffRecordTest, TooLongTextsAreCutToTheirWidths) {
    HandOff sent = sample();
    sent.ListSql = QString(300, 'x');
    sent.CategoryCode = QStringLiteral("ABCD");
    const QByteArray bytes = EncodeHandOff(sent);
    ASSERT_EQ(bytes.size(), 302);
    EXPECT_EQ(DecodeHandOff(bytes).ListSql, QString(255, 'x'));
    EXPECT_EQ(DecodeHandOff(bytes).CategoryCode, QStringLiteral("ABC"));
}

// Only the id is set, so all four measures are zero. The width becomes 9960 and the left edge half
// the screen less 4980, half that width; the height 8055 is treated alike.
TEST_F(HandOffRecordTest, ZeroMeasuresGiveTheDefaultWindowCentredOnTheScreen) {
    HandOff sent;
    sent.RecordID = 7;
    WriteHandOffRecord(sent);

    ReadHandOffRecord();

    const QSizeF screen = screenTwips();
    EXPECT_EQ(HandOffRecord.Width, 9960);
    EXPECT_EQ(HandOffRecord.Height, 8055);
    EXPECT_DOUBLE_EQ(HandOffRecord.Left, screen.width() / 2 - 4980);
    EXPECT_DOUBLE_EQ(HandOffRecord.Top, screen.height() / 2 - 8055.0 / 2);
    EXPECT_FALSE(SoundsEnabled);
}

// A negative measure is not replaced by a default as zero is, yet one is enough to make
// RestoreFormPosition leave both place and size alone.
TEST_F(HandOffRecordTest, NegativeMeasuresStayAndTheWindowKeepsItsPlace) {
    HandOff sent = sample();
    sent.Left = -200;
    WriteHandOffRecord(sent);
    ReadHandOffRecord();
    EXPECT_EQ(HandOffRecord.Left, -200);

    QWidget window;
    window.setGeometry(10, 20, 300, 200);
    RestoreFormPosition(&window);
    EXPECT_EQ(window.geometry(), QRect(10, 20, 300, 200));
}

TEST_F(HandOffRecordTest, RestoreFormPositionPlacesTheWindowOverTheSender) {
    HandOffRecord = sample();
    QWidget window;
    window.setGeometry(10, 20, 300, 200);
    RestoreFormPosition(&window);
    // The record is in twips and the window in pixels. At 15 twips to the pixel, 2400 by 1200
    // would be the point 160, 80.
    EXPECT_EQ(window.pos(), QPoint(twipsToPixels(2400), twipsToPixels(1200)));
    EXPECT_EQ(window.size(), QSize(twipsToPixels(9000), twipsToPixels(6000)));
}

TEST_F(HandOffRecordTest, ShortFileReadsWhatItHoldsAndZeroAndBlankBeyond) {
    QByteArray bytes = EncodeHandOff(sample()).left(45); // the ids, the measures, "SELEC"
    writeRaw(handOffFile(), bytes);

    ReadHandOffRecord();

    EXPECT_FALSE(QFile::exists(handOffFile()));
    EXPECT_EQ(HandOffRecord.RecordID, 42);
    EXPECT_EQ(HandOffRecord.Width, 9000);
    EXPECT_EQ(HandOffRecord.ListSql, QStringLiteral("SELEC") + QString(250, ' '));
    EXPECT_EQ(HandOffRecord.StartNew, 0);
    EXPECT_EQ(HandOffRecord.PlaySound, 0);
    EXPECT_EQ(HandOffRecord.CategoryCode, QStringLiteral("   "));
}

// An empty file still counts as a record: its fields read as zero, and the zero measures then
// bring the defaults. Compare the test without a file, where nothing changes.
TEST_F(HandOffRecordTest, EmptyFileGetsTheDefaultsAndIsDeleted) {
    writeRaw(handOffFile(), {});
    ReadHandOffRecord();
    EXPECT_FALSE(QFile::exists(handOffFile()));
    EXPECT_EQ(HandOffRecord.RecordID, 0);
    EXPECT_EQ(HandOffRecord.Width, 9960);
}

// A record whose numbers no program sends (a damaged or planted file): a NaN
// measure never equals itself, a huge one gives no pixel position.
TEST_F(HandOffRecordTest, RecordWithImpossibleNumbersIsIgnoredAsIfAbsent) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double infinity = std::numeric_limits<double>::infinity();
    // Pointers to members let one loop damage a different field each time while the rest of the
    // sample stays valid, so a single bad number must be enough to refuse the record.
    const std::vector<std::pair<double HandOff::*, double>> cases = {
        {&HandOff::RecordID, nan},   {&HandOff::RecordID, 1e10}, {&HandOff::Top, nan},
        {&HandOff::Left, -infinity}, {&HandOff::Height, 1e300},  {&HandOff::Width, -2e7}};
    for (const auto& [field, value] : cases) {
        HandOff bad = sample();
        bad.*field = value;
        writeRaw(handOffFile(), EncodeHandOff(bad));
        HandOffRecord = HandOff();
        // The 5 is a marker: it survives only if the reader leaves the global record untouched.
        // The file must go all the same, or it would be met again at the next read.
        HandOffRecord.RecordID = 5;

        ReadHandOffRecord();

        EXPECT_FALSE(QFile::exists(handOffFile()));
        EXPECT_EQ(HandOffRecord.RecordID, 5) << value;
        EXPECT_EQ(HandOffRecord.Width, 0) << value; // no defaults either
        EXPECT_FALSE(SoundsEnabled) << value;
    }
}

TEST_F(HandOffRecordTest, NoFileLeavesTheRecordAsItWas) {
    HandOffRecord.RecordID = 5;
    ReadHandOffRecord();
    EXPECT_EQ(HandOffRecord.RecordID, 5);
    EXPECT_EQ(HandOffRecord.Width, 0); // no defaults without a file
}

} // namespace
