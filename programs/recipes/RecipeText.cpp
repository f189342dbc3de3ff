#include "programs/recipes/RecipeText.h"

#include <QTextCursor>
#include <QTextDocument>

void WriteOutInches(QTextDocument& document) {
    QTextCursor found = document.find(QStringLiteral("\""));
    if (found.isNull())
        return;
    QTextCursor edit(&document);
    edit.beginEditBlock();
    for (; !found.isNull(); found = document.find(QStringLiteral("\""), found)) {
        // The quote's own format: the character before the selection's end.
        const QTextCharFormat format = found.charFormat();
        found.insertText(QStringLiteral("inch"), format);
    }
    edit.endEditBlock();
}

QStringList PreHeatTemperatures() {
    QStringList temperatures;
    for (int degrees = 200; degrees <= 500; degrees += 25)
        temperatures << QString::number(degrees) + QStringLiteral("° F");
    return temperatures;
}

QStringList CookTimes() {
    QStringList times;
    for (int minutes = 5; minutes <= 55; minutes += 5)
        times << QString::number(minutes) + QStringLiteral(" mins");
    for (int hours = 1; hours <= 4; ++hours) {
        const QString whole =
            QString::number(hours) + (hours == 1 ? QStringLiteral(" hr") : QStringLiteral(" hrs"));
        times << whole;
        for (int quarter : {15, 30, 45})
            times << whole + QLatin1Char(' ') + QString::number(quarter) + QStringLiteral(" mins");
    }
    return times;
}
