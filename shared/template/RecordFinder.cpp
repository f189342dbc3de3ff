/*
 * Turns the text of a search box into a condition over one or more fields and passes it to the
 * data control's FindText with a direction. The first, next and previous searches all end in find,
 * which builds an INSTR search itself or leaves a text with wildcards to findPattern and its LIKE
 * search. They share text_: findFirst stores it, and findNext and findPrevious search for it
 * again.
 */
#include "shared/template/RecordFinder.h"

#include "platform/dao/JetPattern.h"
#include "platform/forms/DataControl.h"
#include "platform/vb/Strings.h"
#include "platform/vb/VbError.h"

#include <QRegularExpression>

RecordFinder::RecordFinder(DataControl& control, QString field)
    : RecordFinder(control, QStringList{std::move(field)}) {}

RecordFinder::RecordFinder(DataControl& control, QStringList fields)
    : control_(control), fields_(std::move(fields)) {}

RecordFinder::RecordFinder(DataControl& control, QString field, Match match)
    : control_(control), fields_{std::move(field)}, match_(match) {}

// Has to fold the field as ContainedText folds the typed text, here CHAR(96), the back-quote, into
// CHAR(39), the apostrophe. If only one side changed, "O`Neil" would no longer meet "O'NEIL".
QString SearchableField(const QString& field) {
    return QStringLiteral("REPLACE(UCASE([%1]), CHAR(96), CHAR(39))").arg(field);
}

QString ContainsTextCondition(const QString& field) {
    // INSTR takes the text literally, where LIKE would read wildcards in it.
    return QStringLiteral("INSTR(%1, ?) > 0").arg(SearchableField(field));
}

dao::Value ContainedText(const QString& typed) {
    QString searched = vb::UCase(typed);
    searched.replace(QLatin1Char('`'), QLatin1Char('\''));
    return dao::Value(searched);
}

bool RecordFinder::find(dao::FindFrom from) {
    // A text without wildcards holds itself as a pattern: the plain search.
    static const QRegularExpression wildcard(QStringLiteral("[*?#[]"));
    if (match_ == Match::Pattern && text_.contains(wildcard))
        return findPattern(from);
    QStringList tests;
    for (const QString& field : fields_)
        tests << (match_ == Match::BeginsWith
                      ? QStringLiteral("INSTR(%1, ?) = 1").arg(SearchableField(field))
                      : ContainsTextCondition(field));
    const dao::Value sought = ContainedText(text_);
    // Each test has its own "?", so the text is bound once per field: two fields give two tests
    // joined by OR and two equal parameters.
    return control_.FindText({fields_, sought.toString().toUtf8(), match_ == Match::BeginsWith,
                              tests.join(QStringLiteral(" OR ")),
                              dao::Params(fields_.size(), sought)},
                             from);
}

bool RecordFinder::findPattern(dao::FindFrom from) {
    // "sm?th" becomes "*SM?TH*", so the match may lie anywhere in the field.
    const QString pattern =
        QStringLiteral("*") + ContainedText(text_).toString() + QStringLiteral("*");
    // The object is built only to have the pattern checked: a VbError ends the search before
    // FindText is called.
    try {
        dao::JetPattern{pattern};
    } catch (const VbError&) {
        return false;
    }
    QStringList tests;
    for (const QString& field : fields_)
        tests << SearchableField(field) + QStringLiteral(" LIKE ?");
    return control_.FindText({fields_, pattern.toUtf8(), false, tests.join(QStringLiteral(" OR ")),
                              dao::Params(fields_.size(), dao::Value(pattern)), true},
                             from);
}

bool RecordFinder::findFirst(const QString& text) {
    text_ = text;
    return find(dao::FindFrom::First);
}

bool RecordFinder::findNext() {
    return find(dao::FindFrom::Next);
}

bool RecordFinder::findPrevious() {
    return find(dao::FindFrom::Previous);
}

std::optional<bool> RecordFinder::keyReleased(int key, const QString& boxText) {
    // The arrows take over the box's text even when it is empty, and the result of the search is
    // not passed on.
    if (key == Qt::Key_Right || key == Qt::Key_Left) {
        text_ = boxText;
        if (key == Qt::Key_Right)
            findNext();
        else
            findPrevious();
        return std::nullopt;
    }
    // Emptying the box starts no search and leaves the last text in text_.
    if (boxText.isEmpty())
        return std::nullopt;
    findFirst(boxText);
    // Tells of the text, not of a match: three spaces are searched for but give false.
    return !vb::Trim(boxText).isEmpty();
}
