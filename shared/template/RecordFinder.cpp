#include "shared/template/RecordFinder.h"

#include "platform/forms/DataControl.h"
#include "platform/vb/Strings.h"

RecordFinder::RecordFinder(DataControl& control, QString field)
    : RecordFinder(control, QStringList{std::move(field)}) {}

RecordFinder::RecordFinder(DataControl& control, QStringList fields)
    : control_(control), fields_(std::move(fields)) {}

RecordFinder::RecordFinder(DataControl& control, QString field, Match match)
    : control_(control), fields_{std::move(field)}, match_(match) {}

QString ContainsTextCondition(const QString& field) {
    // INSTR takes the text literally, where LIKE would read wildcards in it.
    return QStringLiteral("INSTR(UCASE([%1]), ?) > 0").arg(field);
}

dao::Value ContainedText(const QString& typed) {
    QString stored = vb::UCase(typed);
    stored.replace(QLatin1Char('\''), QLatin1Char('`'));
    return dao::Value(stored);
}

QString RecordFinder::criterion() const {
    QStringList tests;
    for (const QString& field : fields_)
        tests << (match_ == Match::BeginsWith
                      ? QStringLiteral("INSTR(UCASE([%1]), ?) = 1").arg(field)
                      : ContainsTextCondition(field));
    return tests.join(QStringLiteral(" OR "));
}

dao::Params RecordFinder::searchedText() const {
    const dao::Value text = keepApostrophes_ ? dao::Value(vb::UCase(text_)) : ContainedText(text_);
    return dao::Params(fields_.size(), text);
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
