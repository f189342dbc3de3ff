/*
 * Reads recipe amounts as numbers, turns pounds into grams and replaces written fractions with
 * single characters. ReadQuantity supplies the number that GetMetricText weighs. Both forms of
 * ConvertFractions share one pattern, so plain text and documents agree on what a fraction is.
 * ConvertAllRecipes opens the transaction, passes the recipe texts through convertStoredText and
 * ends with ConvertAmountFractions, which opens no transaction and relies on its caller's.
 */
#include "programs/recipes/RecipeMeasures.h"

#include "platform/dao/Database.h"
#include "platform/dao/Recordset.h"
#include "platform/richtext/Rtf.h"
#include "platform/vb/Strings.h"

#include <QRegularExpression>
#include <QStringList>
#include <QTextCursor>
#include <QTextDocument>

#include <cmath>

namespace {

bool isDigits(const QString& text) {
    static const QRegularExpression digits(QStringLiteral("^\\d+$"));
    return digits.match(text).hasMatch();
}

// -1 marks a character that is none of the three, which is why ReadQuantity tests for part >= 0.
double fractionValue(QChar c) {
    return c == QChar(0xBC) ? 0.25 : c == QChar(0xBD) ? 0.5 : c == QChar(0xBE) ? 0.75 : -1;
}

const QRegularExpression& fractionPattern() {
    // The digit guards refuse a piece of a longer number: in "11/2" the candidate "1/2" has a
    // digit before it, and in "1/45" the candidate "1/4" has one after it.
    static const QRegularExpression pattern(QStringLiteral("(?<!\\d)(1/4|1/2|3/4)(?!\\d)"));
    return pattern;
}

QString fractionCharacter(const QString& written) {
    if (written == QLatin1String("1/4"))
        return QStringLiteral("\u00BC");
    if (written == QLatin1String("1/2"))
        return QStringLiteral("\u00BD");
    return QStringLiteral("\u00BE");
}

// A stored rich text converted in its document, a plain one as text.
QString convertStoredText(const QString& stored, QString* plainCopy) {
    // Wherever stored itself is returned, plainCopy stays untouched, so the caller must pass it in
    // already holding the present plain text.
    if (!stored.contains(QLatin1Char('/')))
        return stored; // nothing to convert: the document need not be read
    if (!rtf::isRtf(stored)) {
        const QString converted = ConvertFractions(stored);
        if (plainCopy)
            *plainCopy = converted;
        return converted;
    }
    QTextDocument document;
    rtf::read(stored, document);
    // Handing back the stored text instead of writing the document anew keeps it identical, so
    // ConvertAllRecipes sees no difference and can skip the row.
    if (!ConvertFractions(document))
        return stored;
    if (plainCopy)
        *plainCopy = document.toPlainText();
    return QString::fromLatin1(rtf::write(document));
}

} // namespace

std::optional<double> ReadQuantity(const QString& amount) {
    const QString text = amount.trimmed();
    if (text.isEmpty())
        return std::nullopt;
    if (const double part = fractionValue(text.back()); part >= 0) {
        const QString whole = text.chopped(1).trimmed();
        if (!whole.isEmpty() && !isDigits(whole))
            return std::nullopt;
        return whole.toDouble() + part;
    }
    if (text.contains(QLatin1Char('/'))) {
        // "1 1/2" splits into "1" and "1/2", then into "1" and "2", giving 1.5. "1 / 2" makes
        // three words and is refused. The slash guarantees at least one word, so back() is valid,
        // and a zero denominator is turned away before the division.
        const QStringList words = text.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        const QStringList fraction = words.back().split(QLatin1Char('/'));
        if (words.size() > 2 || (words.size() == 2 && !isDigits(words[0])) ||
            fraction.size() != 2 || !isDigits(fraction[0]) || !isDigits(fraction[1]) ||
            fraction[1].toDouble() == 0)
            return std::nullopt;
        const double whole = words.size() == 2 ? words[0].toDouble() : 0;
        return whole + fraction[0].toDouble() / fraction[1].toDouble();
    }
    // No sign, exponent or bare point is accepted: "-1", "1e3" and ".5" are no quantities.
    static const QRegularExpression number(QStringLiteral("^\\d+(\\.\\d+)?$"));
    if (!number.match(text).hasMatch())
        return std::nullopt;
    return text.toDouble();
}

QString GetMetricText(const QString& amount, const QString& measure) {
    static const QStringList pounds = {QStringLiteral("LB"), QStringLiteral("LBS"),
                                       QStringLiteral("POUND"), QStringLiteral("POUNDS")};
    if (!pounds.contains(vb::UCase(measure.trimmed())))
        return {};
    // Amounts beyond a whole number of 32767 are none a recipe holds; their
    // weight would not fit the column's ten characters.
    constexpr double kLargestAmount = 32767;
    const std::optional<double> quantity = ReadQuantity(amount);
    if (!quantity || *quantity > kLargestAmount)
        return {};
    // 1.5 pounds give "750 g"; the largest amount, 32767, gives "16383500 g", exactly ten
    // characters.
    return QString::number(std::llround(*quantity * 500)) + QStringLiteral(" g");
}

QString ConvertFractions(const QString& text) {
    QString result;
    qsizetype from = 0;
    for (const QRegularExpressionMatch& m : fractionPattern().globalMatch(text)) {
        result += text.mid(from, m.capturedStart() - from) + fractionCharacter(m.captured());
        from = m.capturedEnd();
    }
    // A match ends at position 3 or later, so from is 0 only when nothing matched.
    return from == 0 ? text : result + text.mid(from);
}

bool ConvertFractions(QTextDocument& document) {
    bool changed = false;
    QTextCursor edit(&document);
    // The edit block joins all replacements into one undo step.
    edit.beginEditBlock();
    for (QTextCursor found = document.find(fractionPattern()); !found.isNull();
         found = document.find(fractionPattern(), found)) {
        // The fraction's own format: that of its first character.
        QTextCursor first(found);
        first.setPosition(found.selectionStart());
        // charFormat describes the character before the cursor, so the cursor has to step past the
        // first one. If only the "1" of "1/2" is bold, the "½" becomes bold.
        first.movePosition(QTextCursor::NextCharacter);
        found.insertText(fractionCharacter(found.selectedText()), first.charFormat());
        changed = true;
    }
    edit.endEditBlock();
    return changed;
}

void ConvertAmountFractions(const dao::Database& db) {
    dao::Recordset amounts =
        db.OpenRecordset(QStringLiteral("Select * from [INGREDIENTS] WHERE [AMOUNT] LIKE '*/*';"),
                         dao::dbOpenDynaset);
    for (; !amounts.isEOF(); amounts.MoveNext()) {
        const QString amount = amounts["AMOUNT"].toString();
        const QString converted = ConvertFractions(amount);
        // An amount such as "2/3" passes the query's slash filter but holds none of the three
        // fractions, so its row is not written.
        if (converted == amount)
            continue;
        amounts.Edit();
        amounts.setValue("AMOUNT", converted);
        amounts.Update();
    }
    amounts.Close();
}

void ConvertAllRecipes(const dao::Database& db, const std::function<void(int)>& progress) {
    db.BeginTrans();
    try {
        // Declared inside the try, the recordset is destroyed by unwinding before the handler
        // calls Rollback.
        dao::Recordset recipes = db.OpenRecordset(
            QStringLiteral("Select * from [RECIPE] WHERE [METHOD] LIKE '*/*' OR [FULLRECIPE] LIKE "
                           "'*/*';"),
            dao::dbOpenDynaset);
        for (; !recipes.isEOF(); recipes.MoveNext()) {
            const QString method = recipes["METHOD"].toString();
            const QString full = recipes["FULLRECIPE"].toString();
            // Starts as the stored copy, so a row in which only the method changes writes this
            // column back as it was.
            QString plain = recipes["FULLRECIPE_NOFORMAT"].toString();
            const QString newMethod = convertStoredText(method, nullptr);
            const QString newFull = convertStoredText(full, &plain);
            if (newMethod == method && newFull == full)
                continue;
            recipes.Edit();
            recipes.setValue("METHOD", newMethod);
            recipes.setValue("FULLRECIPE", newFull);
            recipes.setValue("FULLRECIPE_NOFORMAT", plain);
            recipes.Update();
        }
        recipes.Close();
        // Still inside the try: an exception from the callback rolls the recipes back too.
        progress(50);
        ConvertAmountFractions(db);
        db.CommitTrans();
    } catch (...) {
        db.Rollback();
        throw;
    }
}
