#include "shared/transfer/FixedTransferRecord.h"

#include "platform/vb/Cp1252.h"

#include <QStringView>

namespace {

bool isRecordControl(QChar c) {
    return (c.unicode() < 0x20 || c.unicode() == 0x7F) && c != u'\r' && c != u'\n' && c != u'\t';
}

// Why a character of a text field is not text, or an empty text.
QString recordCharacterProblem(QChar c) {
    if (isRecordControl(c))
        return QStringLiteral("a control character");
    return undefinedInCp1252(c);
}

bool isRecordText(QChar c) {
    return recordCharacterProblem(c).isEmpty();
}

} // namespace

QString fixedFieldText(const QString& record, FixedField field) {
    return record.mid(field.offset, field.width);
}

QString trimmedFixedFieldText(const QString& record, FixedField field) {
    QStringView text = QStringView(record).mid(field.offset, field.width);
    while (!text.isEmpty() && text.front() == u' ')
        text = text.sliced(1);
    while (!text.isEmpty() && text.back() == u' ')
        text.chop(1);
    return text.toString();
}

void setFixedFieldText(QString& record, FixedField field, const QString& value) {
    QString text = fixedWidthText(value, field.width);
    for (QChar& c : text) {
        if (!isRecordText(c))
            c = QLatin1Char(' ');
    }
    record.replace(field.offset, field.width, text);
}

QString fixedFieldProblem(const QString& record, FixedField field) {
    for (const QChar c : QStringView(record).mid(field.offset, field.width)) {
        if (!isRecordText(c))
            return recordCharacterProblem(c);
    }
    return {};
}

FixedRecords ReadFixedRecords(const QByteArray& bytes, int length) {
    FixedRecords read;
    for (qsizetype at = 0; at < bytes.size();) {
        StoredRecord record = readCp1252OrUtf8Record(bytes, at, length);
        if (!record.problem.isEmpty()) {
            read.problem = record.problem;
            read.inLastRecord = record.next >= bytes.size();
            break;
        }
        read.records.push_back(std::move(record.text));
        at = record.next;
    }
    return read;
}
