#include "shared/template/RecordFinder.h"

#include "platform/forms/DataControl.h"
#include "platform/vb/Strings.h"

RecordFinder::RecordFinder(DataControl& control, QString field)
    : control_(control), field_(std::move(field)) {}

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
    return ContainsTextCondition(field_);
}

namespace {
dao::Params searchedText(const QString& text) {
    return {ContainedText(text)};
}
} // namespace

bool RecordFinder::findFirst(const QString& text) {
    text_ = text;
    return control_.FindFirst(criterion(), searchedText(text_));
}

bool RecordFinder::findNext() {
    return control_.FindNext(criterion(), searchedText(text_));
}

bool RecordFinder::findPrevious() {
    return control_.FindPrevious(criterion(), searchedText(text_));
}
