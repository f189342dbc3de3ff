/*
 * Registers with Qt the families to try when a font name used by the windows is not installed, and
 * makes one such name the application's default font.
 */
#include "platform/forms/Fonts.h"

#include <QApplication>
#include <QFont>

void InstallFontSubstitutes() {
    const QString sans = QStringLiteral("Liberation Sans");
    const QString fallback = QStringLiteral("DejaVu Sans");
    struct Substitute {
        const char* design;
        QStringList installed;
    };
    // The order within a row counts: the first installed family wins. Verdana takes the wider
    // DejaVu Sans first.
    const Substitute table[] = {
        {"MS Sans Serif", {sans, fallback}},
        {"Microsoft Sans Serif", {sans, fallback}},
        {"Arial", {sans, fallback}},
        {"Helvetica", {sans, fallback}},
        {"Tahoma", {sans, fallback}},
        {"Verdana", {fallback, sans}},
        {"Times New Roman", {QStringLiteral("Liberation Serif"), QStringLiteral("DejaVu Serif")}},
        {"Courier New", {QStringLiteral("Liberation Mono"), QStringLiteral("DejaVu Sans Mono")}},
    };
    // Qt skips substitutes a family already has, so a repeated call adds nothing.
    for (const Substitute& entry : table)
        QFont::insertSubstitutions(QLatin1String(entry.design), entry.installed);
}

void SetDesignDefaultFont() {
    QApplication::setFont(QFont(QStringLiteral("MS Sans Serif"), 8));
}
