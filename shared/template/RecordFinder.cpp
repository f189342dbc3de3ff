#include "shared/template/RecordFinder.h"

#include "platform/forms/DataControl.h"
#include "platform/vb/Strings.h"

RecordFinder::RecordFinder(DataControl& control, QString field)
    : RecordFinder(control, QStringList{std::move(field)}) {}

RecordFinder::RecordFinder(DataControl& control, QStringList fields)
    : control_(control), fields_(std::move(fields)) {}

RecordFinder::RecordFinder(DataControl& control, QString field, Match match)
    : control_(control), fields_{std::move(field)}, match_(match) {}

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

QString RecordFinder::criterion() const {
    QStringList tests;
    for (const QString& field : fields_)
        tests << (match_ == Match::BeginsWith
                      ? QStringLiteral("INSTR(%1, ?) = 1").arg(SearchableField(field))
                      : ContainsTextCondition(field));
    return tests.join(QStringLiteral(" OR "));
}

dao::Params RecordFinder::searchedText() const {
    return dao::Params(fields_.size(), ContainedText(text_));
}

bool RecordFinder::findFirst(const QString& text) {
    text_ = text;
    return control_.FindFirst(criterion(), searchedText());
}

bool RecordFinder::findNext() {
    return control_.FindNext(criterion(), searchedText());
}

bool RecordFinder::findPrevious() {
    return control_.FindPrevious(criterion(), searchedText());
}

std::optional<bool> RecordFinder::keyReleased(int key, const QString& boxText) {
    if (key == Qt::Key_Right || key == Qt::Key_Left) {
        text_ = boxText;
        if (key == Qt::Key_Right)
            findNext();
        else
            findPrevious();
        return std::nullopt;
    }
    if (boxText.isEmpty())
        return std::nullopt;
    findFirst(boxText);
    return !vb::Trim(boxText).isEmpty();
}
