/*
 * Builds one long text of tips in random order. The tips file is decoded from code page 1252 and
 * split into items, which go into the shared TipTexts array; RandomTip then joins a shuffled
 * choice of its entries behind the last item read.
 */
#include "programs/reminder/Tips.h"

#include "platform/services/ProgramFolder.h"
#include "platform/vb/Cp1252.h"

#include <QFile>
#include <QRandomGenerator>
#include <QRegularExpression>

#include <algorithm>
#include <numeric>

std::array<QString, TipCount> TipTexts;

namespace {

// The items of the file in order, as a comma-separated list reads them.
QStringList readItems(const QString& text) {
    QStringList items;
    for (const QString& line : text.split(QRegularExpression(QStringLiteral("\r\n|\n|\r")))) {
        int i = 0;
        while (i < line.size()) {
            while (i < line.size() && line[i] == QLatin1Char(' '))
                ++i;
            QString item;
            // Text between the closing quote and the next comma is dropped, and an unclosed quote
            // runs to the end of the line.
            if (i < line.size() && line[i] == QLatin1Char('"')) {
                const int close = line.indexOf(QLatin1Char('"'), i + 1);
                const int end = close < 0 ? line.size() : close;
                item = line.mid(i + 1, end - i - 1);
                i = line.indexOf(QLatin1Char(','), end);
            } else {
                const int comma = line.indexOf(QLatin1Char(','), i);
                item = line.mid(i, comma < 0 ? -1 : comma - i).trimmed();
                i = comma;
            }
            items << item;
            if (i < 0)
                break;
            // A comma at the very end of a line adds no item, while a,,b gives three with an empty
            // one in the middle.
            ++i; // past the comma
        }
    }
    return items;
}

// Stores the items of the tips file and returns the last one read.
QString readTipsFile() {
    QFile file(programFile(QStringLiteral("hints.txt")));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QStringList items = readItems(fromCp1252(file.readAll()));
    for (int i = 0; i < std::min<int>(TipCount, items.size()); ++i)
        TipTexts[i] = items[i] + QStringLiteral(" ..........");
    return items.isEmpty() ? QString() : items.last();
}

} // namespace

QString RandomTip() {
    QString tips = readTipsFile();
    // Shuffling the numbers 1 to 32 uses each entry exactly once; entry 0 and entries 33 to 50 are
    // never drawn.
    std::array<int, 32> order{};
    std::iota(order.begin(), order.end(), 1);
    std::shuffle(order.begin(), order.end(), *QRandomGenerator::global());
    for (int entry : order)
        tips += TipTexts[entry];
    return tips;
}
