/*
 * Carries a fixed-length record from one program to the next through a file in the program folder.
 * The sender encodes the record, writes the file and then starts the other program, which decodes
 * the file once at start-up, deletes it and may place its window by the measures received. Both
 * sides keep the current record in HandOffRecord, and reading also sets SoundsEnabled. Encoding
 * and decoding share one table of offsets, counted in characters, so both must follow any change
 * to the layout.
 */
#include "shared/library/HandOffRecord.h"

#include "platform/forms/MessageBox.h"
#include "platform/forms/Twips.h"
#include "platform/services/Launcher.h"
#include "platform/services/ProgramFolder.h"
#include "platform/services/SuiteInstance.h"
#include "platform/vb/Cp1252.h"
#include "platform/vb/InputLimits.h"
#include "platform/vb/WholeFile.h"

#include <QCoreApplication>
#include <QFile>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <QtEndian>

#include <cmath>
#include <cstring>

HandOff HandOffRecord;
bool SoundsEnabled = false;

namespace {

// Byte offsets of the fields.
constexpr int kRecordId = 0;
constexpr int kTop = 8;
constexpr int kLeft = 16;
constexpr int kHeight = 24;
constexpr int kWidth = 32;
// Each text fills the room up to the next offset: 40 + 255 = 295 here, and 299 + 3 = 302, the
// record length, for the category. A changed width moves every offset after it.
constexpr int kListSql = 40;
constexpr int kStartNew = 295;
constexpr int kPlaySound = 297;
constexpr int kCategoryCode = 299;

// Window size in twips for a record that gives none.
constexpr double kDefaultWidth = 9960;
constexpr double kDefaultHeight = 8055;

void putDouble(QByteArray& bytes, int offset, double value) {
    quint64 raw = 0;
    // The double's bit pattern is copied into an integer so that its byte order can be fixed;
    // converting the value instead would lose the fraction.
    std::memcpy(&raw, &value, sizeof raw);
    qToLittleEndian(raw, bytes.data() + offset);
}

double getDouble(const QByteArray& bytes, int offset) {
    const quint64 raw = qFromLittleEndian<quint64>(bytes.constData() + offset);
    double value = 0;
    std::memcpy(&value, &raw, sizeof value);
    return value;
}

void putShort(QByteArray& bytes, int offset, short value) {
    qToLittleEndian(value, bytes.data() + offset);
}

short getShort(const QByteArray& bytes, int offset) {
    return qFromLittleEndian<qint16>(bytes.constData() + offset);
}

// The record is stored by the code page's record rule: its numbers as the
// characters of their bytes, its texts as they are.
void putText(QString& characters, int offset, int width, const QString& text) {
    // The later fields stay at their offsets only because the text put in is exactly as wide as
    // the room it replaces.
    characters.replace(offset, width, fixedWidthText(text, width));
}

// The bytes of a number read back from the record's characters.
QByteArray numberBytes(const QString& characters, int offset, int size) {
    // Padding and cutting give exactly the asked number of bytes, so getDouble and getShort do not
    // read past the end.
    return toCp1252(characters.mid(offset, size)).leftJustified(size, '\0', true);
}

// A record that reads as all zero and blank.
QByteArray blankRecord() {
    QByteArray bytes(HandOff::RecordLength, '\0');
    bytes.replace(kListSql, HandOff::ListSqlWidth, QByteArray(HandOff::ListSqlWidth, ' '));
    bytes.replace(kCategoryCode, HandOff::CategoryCodeWidth,
                  QByteArray(HandOff::CategoryCodeWidth, ' '));
    return bytes;
}

double screenTwips(int pixels) {
    return pixelsToTwips(pixels);
}

void applyDefaultRectangle(HandOff& record) {
    const QScreen* screen = QGuiApplication::primaryScreen();
    // Without a screen the centring still needs a size to work with.
    const QSize size = screen ? screen->geometry().size() : QSize(1024, 768);
    // Width and height are settled first because the centring below subtracts half of them. With a
    // screen of 15360 twips and no width sent, Left becomes 7680 - 4980 = 2700. A measure that is
    // not 0 is kept, so a record may be completed in part.
    if (record.Width == 0)
        record.Width = kDefaultWidth;
    if (record.Height == 0)
        record.Height = kDefaultHeight;
    if (record.Left == 0)
        record.Left = screenTwips(size.width()) / 2 - record.Width / 2;
    if (record.Top == 0)
        record.Top = screenTwips(size.height()) / 2 - record.Height / 2;
}

bool isHandOffMeasure(double twips) {
    // The finite test turns away NaN and infinities, which a damaged double can hold; negative
    // measures pass, as a window may stand left of or above the screen's origin.
    return std::isfinite(twips) && std::abs(twips) <= InputLimits::HandOffWindowTwips;
}

// What one of the suite's programs could have sent: a damaged or planted
// file holds numbers that no window and no record has.
bool isPlausibleHandOff(const HandOff& record) {
    return std::isfinite(record.RecordID) &&
           std::abs(record.RecordID) <= InputLimits::HandOffRecordId &&
           isHandOffMeasure(record.Top) && isHandOffMeasure(record.Left) &&
           isHandOffMeasure(record.Height) && isHandOffMeasure(record.Width);
}

} // namespace

QByteArray EncodeHandOff(const HandOff& record) {
    QByteArray bytes = blankRecord();
    putDouble(bytes, kRecordId, record.RecordID);
    putDouble(bytes, kTop, record.Top);
    putDouble(bytes, kLeft, record.Left);
    putDouble(bytes, kHeight, record.Height);
    putDouble(bytes, kWidth, record.Width);
    putShort(bytes, kStartNew, record.StartNew);
    putShort(bytes, kPlaySound, record.PlaySound);
    // The numbers are laid down as bytes and turned into characters before the texts go in, so the
    // texts are placed by character and the choice between code page and UTF-8 falls once, for the
    // whole record.
    QString characters = fromCp1252(bytes);
    putText(characters, kListSql, HandOff::ListSqlWidth, record.ListSql);
    putText(characters, kCategoryCode, HandOff::CategoryCodeWidth, record.CategoryCode);
    return toCp1252OrUtf8Record(characters);
}

HandOff DecodeHandOff(const QByteArray& bytes) {
    const StoredRecord stored = readCp1252OrUtf8Record(bytes, 0, HandOff::RecordLength);
    QString characters = fromCp1252(blankRecord());
    // When the record rule reports a problem, the raw bytes are read through the code page
    // instead, so decoding still yields a record; ReadHandOffRecord judges its numbers afterwards.
    const QString held =
        stored.problem.isEmpty() ? stored.text : fromCp1252(bytes.left(HandOff::RecordLength));
    // What was read is laid over a blank record. With only 16 bytes, RecordID and Top come from
    // the file, while Left and all later fields stay zero or blank.
    characters.replace(0, held.size(), held);

    const QByteArray numbers = numberBytes(characters, 0, kListSql);
    // This piece starts at character 295, so StartNew lies at 0 in it and PlaySound at 297 - 295 =
    // 2.
    const QByteArray switches = numberBytes(characters, kStartNew, kCategoryCode - kStartNew);
    HandOff record;
    record.RecordID = getDouble(numbers, kRecordId);
    record.Top = getDouble(numbers, kTop);
    record.Left = getDouble(numbers, kLeft);
    record.Height = getDouble(numbers, kHeight);
    record.Width = getDouble(numbers, kWidth);
    record.ListSql =
        fixedWidthText(characters.mid(kListSql, HandOff::ListSqlWidth), HandOff::ListSqlWidth);
    record.StartNew = getShort(switches, 0);
    record.PlaySound = getShort(switches, kPlaySound - kStartNew);
    record.CategoryCode = fixedWidthText(characters.mid(kCategoryCode, HandOff::CategoryCodeWidth),
                                         HandOff::CategoryCodeWidth);
    return record;
}

void WriteHandOffRecord(const HandOff& record, const QString& fileName) {
    // The round trip leaves the texts padded or cut in memory too: a ListSql of 300 characters is
    // kept as its first 255.
    HandOffRecord = DecodeHandOff(EncodeHandOff(record)); // as the reader will see it
    const QString path = programFile(fileName);
    // A record the disk refuses sends nothing: an earlier send's record must
    // not stand in for it.
    if (WriteWholeFile(path, EncodeHandOff(HandOffRecord), QFile::ReadOwner | QFile::WriteOwner))
        QFile::remove(path);
}

bool StartSuiteProgram(const SuiteProgram& program) {
    const QString path = findProgram(program.program);
    // An empty path does not reach the launcher; a program not found and one that fails to start
    // end in the same message.
    if (!path.isEmpty() && LauncherSeam::get().startProgram(path, {}))
        return true;
    MsgBox(program.title + QStringLiteral(" was not found in the program folder"), vbExclamation);
    return false;
}

bool StartModuleProgram(const SuiteProgram& module, const HandOff& record,
                        const QString& messageTitle) {
    // The record must be on disk before the program starts, since the new program reads it while
    // starting up. It is also written when the module already runs, a case that returns true after
    // its message.
    WriteHandOffRecord(record);
    QCoreApplication::processEvents();
    bool started = true;
    if (SuiteInstance::isRunning(module.program))
        MsgBox(module.title + QStringLiteral(" is already running"), vbOKOnly, messageTitle);
    else
        started = StartSuiteProgram(module);
    QCoreApplication::processEvents();
    return started;
}

void ReadHandOffRecord() {
    const QString path = programFile(QStringLiteral("Roruz.set"));
    QFile file(path);
    if (file.exists()) {
        // At most 3 + 3 * 302 = 909 bytes are read, however large the file. If it cannot be
        // opened, the record already in memory goes through the same check and defaults.
        const HandOff read = file.open(QIODevice::ReadOnly)
                                 ? DecodeHandOff(file.read(HandOff::LongestStoredRecord))
                                 : HandOffRecord;
        file.close();
        if (isPlausibleHandOff(read)) { // anything else is ignored as if there were no file
            HandOffRecord = read;
            applyDefaultRectangle(HandOffRecord);
            SoundsEnabled = HandOffRecord.PlaySound != 0;
        }
    }
    // Removing the file even after an ignored record keeps a later start from taking it for a new
    // one.
    QFile::remove(path);
}

void RestoreFormPosition(QWidget* form) {
    const HandOff& r = HandOffRecord;
    // A single measure of 0 or less leaves the form where it is, so the default rectangle has to
    // be filled in before this is called.
    if (!(r.Top > 0 && r.Left > 0 && r.Width > 0 && r.Height > 0))
        return;
    form->move(twipsToPixels(r.Left), twipsToPixels(r.Top));
    // The measures are the outer frame's; the frame's own edges come off the client size.
    const QSize frame = form->frameGeometry().size() - form->geometry().size();
    form->resize(twipsToPixels(r.Width) - frame.width(), twipsToPixels(r.Height) - frame.height());
}
