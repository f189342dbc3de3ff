/*
 * Moves four tax keys between the settings file and the boxes of a setup window. LoadTaxKeys fills
 * the boxes from the keys present; TaxKeyEntries turns the boxes back into entries but writes
 * nothing itself. The four box pointers must be valid, as none is tested.
 */
#include "shared/library/TaxKeys.h"

#include "platform/vb/Conversion.h"

#include <QCheckBox>
#include <QLineEdit>

#include <functional>
#include <utility>

namespace {

// What a key holds when the file lacks it: no stored value can be this.
const QString absentKey = QStringLiteral("\001absent");

void showSwitch(QCheckBox* box, const QString& value) {
    // A value that is neither Yes nor No clears the box.
    box->setChecked(YesNoValue(value).value_or(false));
}

void showRate(QLineEdit* box, const QString& value) {
    // Shows up to 15 significant digits without trailing zeros: "7.50" appears as "7.5".
    box->setText(QString::number(vb::Val(value), 'g', 15));
}

QString switchText(const QCheckBox* box) {
    return box->isChecked() ? QStringLiteral("1") : QStringLiteral("0");
}

} // namespace

QStringList LoadTaxKeys(const TaxKeyBoxes& boxes) {
    const std::pair<QString, std::function<void(const QString&)>> keys[] = {
        {QStringLiteral("GST"), [&](const QString& v) { showSwitch(boxes.firstTax, v); }},
        {QStringLiteral("GSTRATE"), [&](const QString& v) { showRate(boxes.firstRate, v); }},
        {QStringLiteral("PST"), [&](const QString& v) { showSwitch(boxes.secondTax, v); }},
        {QStringLiteral("PSTRATE"), [&](const QString& v) { showRate(boxes.secondRate, v); }},
    };
    QStringList held;
    for (const auto& [key, show] : keys) {
        // The marker tells a missing key from an empty one: an empty value is still shown and
        // counted as held.
        const QString value = ReadSetting(key, absentKey);
        if (value == absentKey)
            continue;
        held << key;
        show(value);
    }
    return held;
}

std::vector<IniEntry> TaxKeyEntries(const TaxKeyBoxes& boxes) {
    const QString section = QStringLiteral("Settings");
    // Rates go out exactly as typed, with no number conversion.
    return {{section, QStringLiteral("GST"), switchText(boxes.firstTax)},
            {section, QStringLiteral("GSTRATE"), boxes.firstRate->text()},
            {section, QStringLiteral("PST"), switchText(boxes.secondTax)},
            {section, QStringLiteral("PSTRATE"), boxes.secondRate->text()}};
}
