// The grid's layout file: its columns' order, widths, visibility and
// captions, and its fonts and colours.

#include "platform/forms/DataGrid.h"
#include "platform/forms/DataGridModel.h"

#include "platform/forms/Twips.h"
#include "platform/vb/WholeFile.h"

#include <QFile>
#include <QHeaderView>
#include <QTableView>
#include <QTextStream>

#include <optional>

namespace {

// SaveLayout writes this first line; LoadLayout accepts it and the one below, and the line it
// finds decides whether fonts and colours are expected.
const QString kGridLayoutHeader = QStringLiteral("VelmoGridLayout 2");
const QString kGridLayoutFirstHeader = QStringLiteral("VelmoGridLayout 1");
const QString kGridLayoutName = QStringLiteral("[Layout]");
const QString kGridLayoutColumns = QStringLiteral("[Columns]");

QString fontText(const QFont& font) {
    return QStringLiteral("%1\t%2\t%3\t%4")
        .arg(font.family())
        .arg(font.pointSizeF())
        .arg(font.bold() ? 1 : 0)
        .arg(font.italic() ? 1 : 0);
}

// The parts include the line's name at index 0, so the four values of fontText arrive as five
// parts. With any other count sizeOk stays false, and the test returns before parts[1] is read.
std::optional<QFont> fontFromText(const QStringList& parts) {
    bool sizeOk = false;
    const double size = parts.size() == 5 ? parts[2].toDouble(&sizeOk) : 0;
    if (!sizeOk || size <= 0 || parts[1].isEmpty())
        return std::nullopt;
    QFont font(parts[1]);
    font.setPointSizeF(size);
    font.setBold(parts[3] == QLatin1String("1"));
    font.setItalic(parts[4] == QLatin1String("1"));
    return font;
}

// A wrong count, text that is no number, and a value outside 0 to 0xFFFFFF all give no colour:
// 16777215 is taken, 16777216 is refused.
std::optional<QColor> colorFromText(const QStringList& parts) {
    bool ok = false;
    const long value = parts.size() == 2 ? parts[1].toLong(&ok) : -1;
    if (!ok || value < 0 || value > 0xFFFFFF)
        return std::nullopt;
    return colorFromVb(value);
}

} // namespace

bool DataGrid::SaveLayout(const QString& path, std::optional<FileWriteFailure>* failure) const {
    QString text;
    QTextStream out(&text);
    out << kGridLayoutHeader << '\n' << kGridLayoutName << '\n';
    out << "Font\t" << fontText(gridFont()) << '\n';
    out << "HeadFont\t" << fontText(headFont()) << '\n';
    out << "ForeColor\t" << vbFromColor(foreColor()) << '\n';
    out << "HeadForeColor\t" << vbFromColor(headForeColor()) << '\n';
    out << "BackColor\t" << vbFromColor(backColor()) << '\n';
    out << kGridLayoutColumns << '\n';
    const QHeaderView* header = view_->horizontalHeader();
    // Walks the columns as they stand on screen, left to right. The order of the lines is the only
    // record of the column order, and LoadLayout relies on it.
    for (int visual = 0; visual < header->count(); ++visual) {
        const int logical = header->logicalIndex(visual);
        const DataGridColumn& c = model_->columns[std::size_t(logical)];
        // A tab inside a caption would split the line into more than the four parts LoadLayout
        // insists on, and the whole file would then be refused.
        out << c.key() << '\t' << c.widthTwips << '\t' << (c.visible ? 1 : 0) << '\t'
            << QString(c.caption).replace(QLatin1Char('\t'), QLatin1Char(' ')) << '\n';
    }
    out.flush();
    const std::optional<FileWriteFailure> refused = WriteWholeFile(path, text.toUtf8());
    // Assigned after a success too, which clears a failure left in the caller's variable by an
    // earlier save.
    if (failure)
        *failure = refused;
    return !refused;
}

// Reads and checks the whole file before it changes the grid: column lines are gathered in
// entries, then the style is checked and applied, and only then are the columns touched. A new
// check that can fail belongs before the style step, or a bad file would leave the layout half
// changed.
bool DataGrid::LoadLayout(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return false;
    const QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
    if (lines.size() < 2 || lines[1].trimmed() != kGridLayoutName)
        return false;
    const bool second = lines[0].trimmed() == kGridLayoutHeader;
    if (!second && lines[0].trimmed() != kGridLayoutFirstHeader)
        return false;
    // The second version holds the fonts and colours before its columns.
    const qsizetype columnsAt = second ? lines.indexOf(kGridLayoutColumns) + 1 : 2;
    // A missing columns line makes indexOf return -1 and columnsAt 0, which is refused here.
    if (columnsAt < 2)
        return false;
    struct Entry {
        int column, width;
        bool visible;
        QString caption;
    };
    std::vector<Entry> entries;
    for (qsizetype i = columnsAt; i < lines.size(); ++i) {
        // The newline that ends the last saved line leaves an empty string after the split; it
        // must not count as a damaged column.
        if (lines[i].trimmed().isEmpty())
            continue;
        const QStringList parts = lines[i].split(QLatin1Char('\t'));
        bool widthOk = false;
        const int column = parts.size() == 4 ? columnIndex(parts[0]) : -1;
        const int width = parts.size() == 4 ? parts[1].toInt(&widthOk) : 0;
        // One unknown key or bad line refuses the file. The order of the tests matters: column is
        // 0 or more only when there are four parts, so parts[2] exists when it is read.
        if (column < 0 || !widthOk || width < 0 ||
            (parts[2] != QLatin1String("0") && parts[2] != QLatin1String("1")))
            return false;
        entries.push_back({column, width, parts[2] == QLatin1String("1"), parts[3]});
    }
    if (second && !applyLayoutStyle(lines.mid(2, columnsAt - 3)))
        return false;
    QHeaderView* header = view_->horizontalHeader();
    for (int visual = 0; visual < int(entries.size()); ++visual) {
        const Entry& e = entries[std::size_t(visual)];
        DataGridColumn& c = model_->columns[std::size_t(e.column)];
        c.widthTwips = e.width;
        c.visible = e.visible;
        c.caption = e.caption;
        // Places are filled from the left, so a later move doesn't disturb those already settled:
        // with A, B, C on screen and C, A, B in the file, moving C to 0 already gives C, A, B.
        // Columns the file doesn't name are pushed to the right.
        header->moveSection(header->visualIndex(e.column), visual);
    }
    applyColumns();
    return true;
}

// The fonts and colours of a layout's second version: every line must be
// understood before any is applied.
bool DataGrid::applyLayoutStyle(const QStringList& lines) {
    // An absent line and an unreadable one both leave their value empty, so the single test after
    // the loop catches either. The lines may come in any order; of two with the same name the
    // later counts.
    std::optional<QFont> font, headingFont;
    std::optional<QColor> fore, headingFore, back;
    for (const QString& line : lines) {
        const QStringList parts = line.split(QLatin1Char('\t'));
        const QString& name = parts[0];
        if (name == QLatin1String("Font"))
            font = fontFromText(parts);
        else if (name == QLatin1String("HeadFont"))
            headingFont = fontFromText(parts);
        else if (name == QLatin1String("ForeColor"))
            fore = colorFromText(parts);
        else if (name == QLatin1String("HeadForeColor"))
            headingFore = colorFromText(parts);
        else if (name == QLatin1String("BackColor"))
            back = colorFromText(parts);
        else
            return false;
    }
    if (!font || !headingFont || !fore || !headingFore || !back)
        return false;
    setGridFont(*font);
    setHeadFont(*headingFont);
    setForeColor(*fore);
    setHeadForeColor(*headingFore);
    setBackColor(*back);
    return true;
}
