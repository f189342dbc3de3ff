#include "shared/transfer/TransferCsv.h"

#include "platform/vb/Cp1252.h"
#include "platform/vb/Strings.h"

namespace {

bool isCsvLineEnd(QChar c) {
    return c == QLatin1Char('\r') || c == QLatin1Char('\n');
}

// A control character that no value may hold; CR and LF are line ends, and
// a tab is text (recipes are typed with them).
bool isForbiddenControl(QChar c) {
    return c.category() == QChar::Other_Control && !isCsvLineEnd(c) && c != QLatin1Char('\t');
}

// Why a value cannot hold the character, or an empty text.
QString characterProblem(QChar c) {
    const QString undefined = undefinedInCp1252(c);
    if (!undefined.isEmpty() || !isForbiddenControl(c))
        return undefined;
    return QStringLiteral("a control character");
}

// Walks the decoded text one record at a time.
class CsvScanner {
public:
    explicit CsvScanner(const QString& text) : text_(text) {}

    bool atEnd() {
        while (pos_ < text_.size() && isCsvLineEnd(text_[pos_]))
            ++pos_; // empty lines
        return pos_ >= text_.size();
    }

    // The values of the next record; an empty result and a reason on damage.
    QStringList nextRecord(QString& reason) {
        QStringList values;
        for (;;) {
            QString value;
            if (!readValue(value, reason))
                return {};
            values << value;
            if (pos_ < text_.size() && text_[pos_] == QLatin1Char(',')) {
                ++pos_;
                continue;
            }
            break;
        }
        skipLineEnd();
        return values;
    }

private:
    void skipBlanks() {
        while (pos_ < text_.size() && text_[pos_] == QLatin1Char(' '))
            ++pos_;
    }

    void skipLineEnd() {
        if (pos_ < text_.size() && text_[pos_] == QLatin1Char('\r'))
            ++pos_;
        if (pos_ < text_.size() && text_[pos_] == QLatin1Char('\n'))
            ++pos_;
    }

    bool readValue(QString& value, QString& reason) {
        skipBlanks();
        if (pos_ < text_.size() && text_[pos_] == QLatin1Char('"'))
            return readQuoted(value, reason);
        const qsizetype start = pos_;
        while (pos_ < text_.size() && text_[pos_] != QLatin1Char(',') &&
               !isCsvLineEnd(text_[pos_])) {
            reason = characterProblem(text_[pos_]);
            if (!reason.isEmpty())
                return false;
            ++pos_;
        }
        value = vb::RTrim(text_.mid(start, pos_ - start));
        return true;
    }

    bool readQuoted(QString& value, QString& reason) {
        ++pos_; // the opening quote
        for (;;) {
            const qsizetype quote = text_.indexOf(QLatin1Char('"'), pos_);
            if (quote < 0) {
                reason = QStringLiteral("a quote is left open");
                return false;
            }
            for (qsizetype i = pos_; i < quote; ++i) {
                reason = characterProblem(text_[i]);
                if (!reason.isEmpty())
                    return false;
            }
            value += QStringView(text_).mid(pos_, quote - pos_);
            pos_ = quote + 1;
            if (pos_ < text_.size() && text_[pos_] == QLatin1Char('"')) {
                value += QLatin1Char('"'); // a doubled quote stands for one
                ++pos_;
                continue;
            }
            break;
        }
        // A bare quote that an earlier writer left inside a value closed it:
        // what follows up to the next comma or line end is passed over.
        while (pos_ < text_.size() && text_[pos_] != QLatin1Char(',') && !isCsvLineEnd(text_[pos_]))
            ++pos_;
        return true;
    }

    const QString& text_;
    qsizetype pos_ = 0;
};

} // namespace

QString TransferDamage::describe() const {
    return QStringLiteral("record %1: %2").arg(record).arg(reason);
}

QByteArray CsvLine(const QStringList& values) {
    QString line;
    for (qsizetype i = 0; i < values.size(); ++i) {
        if (i > 0)
            line += QLatin1Char(',');
        QString value = values[i];
        for (QChar& c : value) {
            if (isForbiddenControl(c))
                c = QLatin1Char(' ');
        }
        line += QLatin1Char('"') + value.replace(QLatin1Char('"'), QStringLiteral("\"\"")) +
                QLatin1Char('"');
    }
    line += QStringLiteral("\r\n");
    return toCp1252OrUtf8Lines(line);
}

CsvRecords ReadCsvRecords(const QByteArray& bytes, int valuesPerRecord) {
    CsvRecords result;
    const QString text = fromUtf8OrCp1252Lines(bytes);
    CsvScanner scanner(text);
    int number = 0;
    while (!scanner.atEnd()) {
        ++number;
        QString reason;
        const QStringList values = scanner.nextRecord(reason);
        if (reason.isEmpty() && values.size() != valuesPerRecord)
            reason =
                QStringLiteral("%1 values instead of %2").arg(values.size()).arg(valuesPerRecord);
        if (!reason.isEmpty()) {
            result.damage = {number, reason};
            break;
        }
        result.records.push_back(values);
    }
    return result;
}
