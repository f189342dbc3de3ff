/*
 * Holds the record toolbar's fixed button table, draws the buttons' icons and decides which
 * buttons show. The three are tied together by keys and by position: a key in the button table
 * picks its glyph, and a button's index in that table is the tag number RecordToolbarVisibility
 * sets. Visibility is worked out from the passed state alone, in stages where a later one
 * overrides an earlier one, so the order of the stages matters. The main window builds its actions
 * from the table once and then applies the visibility array by the same index.
 */
#include "programs/reminder/list/RecordToolbar.h"

#include <QColor>
#include <QFont>
#include <QIcon>
#include <QPainter>
#include <QPixmap>

#include <map>

namespace {

using Style = ToolbarButtonStyle;

// The comparison respects case: "All" is found here and "ALL" is not, whereas ReminderCodeKinds
// expects the upper-cased form.
bool isReminderCode(const QString& code) {
    static const QStringList codes = {"All", "AB", "AE", "BE", "A", "B", "E"};
    return codes.contains(code);
}

bool isContactsCode(const QString& code) {
    static const QStringList codes = {"P", "C", "D", "T", "X"};
    return codes.contains(code);
}

// The categories whose Delete, Print and Edit buttons depend on the grid holding rows.
bool isGridCode(const QString& code) {
    static const QStringList codes = {"G", "F", "J", "N"};
    return codes.contains(code);
}

// The categories whose Print command prints something besides "All".
bool printActs(const QString& code) {
    static const QStringList codes = {"G", "N", "W", "L", "O", "P", "Q", "R", "Y", "U", "V"};
    return codes.contains(code);
}

// The categories whose New command makes a record or starts a program.
bool newActs(const QString& code) {
    static const QStringList codes = {"All", "AB", "AE", "BE", "A", "B", "E", "F", "G", "W",
                                      "N",   "J",  "Y",  "I",  "K", "L", "O", "Q", "R", "U",
                                      "V",   "Z",  "MV", "P",  "D", "T", "C", "X"};
    return codes.contains(code);
}

// The categories whose Edit command opens the selected record.
bool editActs(const QString& code) {
    static const QStringList codes = {"F", "G", "N", "J", "W", "Y", "I", "K", "L", "MV", "O",
                                      "P", "Q", "R", "U", "V", "Z", "C", "D", "T", "X"};
    return codes.contains(code);
}

// A picture of ours: a rounded tile in the colour of the button's group
// with a glyph that names it.
struct Glyph {
    // UTF-8 text, since several glyphs lie outside ASCII; RecordToolbarIcon decodes it with
    // fromUtf8.
    const char* text;
    QRgb colour;
};

// Keyed by the button keys of RecordToolbarButtons. A new button needs an entry here too, or it
// gets an empty icon.
const std::map<QString, Glyph>& glyphs() {
    static const std::map<QString, Glyph> table = {
        {"New", {"+", 0x2E7D32}},
        {"Delete", {"\u2715", 0xC62828}},
        {"Print", {"P", 0x455A64}},
        {"Word", {"W", 0x1565C0}},
        {"Save", {"S", 0x1565C0}},
        {"Edit", {"\u270E", 0x6A1B9A}},
        {"All", {"A", 0x00838F}},
        {"Category", {"C", 0x00838F}},
        {"Business", {"B", 0x00838F}},
        {"Private", {"Pr", 0x00838F}},
        {"Source", {"So", 0x00838F}},
        {"Sound", {"\u266A", 0xEF6C00}},
        {"Slide", {"\u25B7", 0xAD1457}},
        {"First", {"|\u25C2", 0xAD1457}},
        {"Previous", {"\u25C2", 0xAD1457}},
        {"Next", {"\u25B8", 0xAD1457}},
        {"Last", {"\u25B8|", 0xAD1457}},
        {"Period", {"\u25BE", 0x37474F}},
        {"Calendar", {"31", 0xC62828}},
        {"Yesterday", {"-1", 0x283593}},
        {"Today", {"D", 0x283593}},
        {"Tomorrow", {"+1", 0x283593}},
        {"LastWeek", {"W-", 0x2E7D32}},
        {"ThisWeek", {"W", 0x2E7D32}},
        {"NextWeek", {"W+", 0x2E7D32}},
        {"LastMonth", {"M-", 0xEF6C00}},
        {"ThisMonth", {"M", 0xEF6C00}},
        {"NextMonth", {"M+", 0xEF6C00}},
        {"LastYear", {"Y-", 0x6A1B9A}},
        {"ThisYear", {"Y", 0x6A1B9A}},
        {"NextYear", {"Y+", 0x6A1B9A}},
        {"AllRecords", {"\u221E", 0x37474F}},
        {"PictureBack", {"\u25A3", 0x558B2F}},
    };
    return table;
}

} // namespace

// The position of an entry is its number in RecordToolbarVisibility, so inserting or moving one
// shifts the meaning of the tag numbers there. The first entry only fills index 0, so that New is
// 1, Edit is 7, Period is 20 and PictureBack is 35.
const std::array<RecordToolbarButton, RecordToolbarButtonCount + 1>& RecordToolbarButtons() {
    static const std::array<RecordToolbarButton, RecordToolbarButtonCount + 1> buttons = {{
        {"", Style::Separator, "", ""},
        {"New", Style::Normal, " Create a New Record in this Category ", "New"},
        {"Delete", Style::Normal, " Delete ", "Delete"},
        {"Print", Style::Normal, " Print ", "Print"},
        {"Word", Style::Normal, " Print out to Word ", "Word"},
        {"Save", Style::Normal, " Save ", "Save"},
        {"", Style::Separator, "", ""},
        {"Edit", Style::Normal, " Edit this Current Record ", "Edit"},
        {"All", Style::Normal, " Display Records Alphabetically ", "All"},
        {"Category", Style::Normal, " Display Records by Category ", "Category"},
        {"Business", Style::Normal, " DisplayContacts by Business ", "Business"},
        {"Private", Style::Normal, " Display contacts by Private ", "Private"},
        {"Source", Style::Normal, " Display by Source ", "Source"},
        {"Sound", Style::Normal, " Play a sound ", "Sound"},
        {"", Style::Separator, "", ""},
        {"Slide", Style::Normal, " Slide show ", "Slideshow"},
        {"First", Style::Normal, " First Picture ", "First"},
        {"Previous", Style::Normal, " Previous Picture ", "Previous"},
        {"Next", Style::Normal, " Next Picture ", "Next"},
        {"Last", Style::Normal, " Last Picture ", "Last"},
        {"Period", Style::DropDown, "", ""},
        {"Calendar", Style::Normal, "", "Display the Date Select Calendar"},
        {"Yesterday", Style::Normal, "", "Display Yesterdays Reminders"},
        {"Today", Style::Normal, "", "Display Todays Reminders"},
        {"Tomorrow", Style::Normal, "", "Display Tomorrows Reminders"},
        {"LastWeek", Style::Normal, "", "Display Last Weeks Reminders"},
        {"ThisWeek", Style::Normal, "", "Display This Weeks Reminders"},
        {"NextWeek", Style::Normal, "", "Display Next Weeks Reminders"},
        {"LastMonth", Style::Normal, "", "Display Last Months Reminders"},
        {"ThisMonth", Style::Normal, "", "Display This Months Reminders"},
        {"NextMonth", Style::Normal, "", "Display Next Months Reminders"},
        {"LastYear", Style::Normal, "", "Display Last Years Reminders"},
        {"ThisYear", Style::Normal, "", "Display This Years Reminders"},
        {"NextYear", Style::Normal, "", "Display Next Years Reminders"},
        {"AllRecords", Style::Normal, "", "Display All Reminders"},
        {"PictureBack", Style::Normal, "", " Toggle Picture Background Picture "},
    }};
    return buttons;
}

// These texts reach the window's menu handler unchanged, so rewording an item also changes the key
// that is handled.
QStringList PeriodDropDownItems() {
    return {"All Records", "Today",     "Tomorrow",   "Yesterday",  "This Week",
            "Next Week",   "Last Week", "This Month", "Next Month", "Last Month",
            "This Year",   "Next Year", "Last Year",  "Calendar"};
}

QIcon RecordToolbarIcon(const QString& key) {
    const auto found = glyphs().find(key);
    // An unknown key gives a null icon rather than an error.
    if (found == glyphs().end())
        return {};
    // The pixmap starts with undefined content, so it is made transparent before drawing;
    // otherwise the corners outside the rounded tile would show whatever was there.
    QPixmap picture(16, 16);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    // The table's colours carry no alpha byte; fromRgb ignores alpha and makes them opaque.
    painter.setBrush(QColor::fromRgb(found->second.colour));
    // The half pixel left on each side gives the smoothed edge room inside the 16 x 16 picture.
    painter.drawRoundedRect(QRectF(0.5, 0.5, 15, 15), 3, 3);
    const QString text = QString::fromUtf8(found->second.text);
    QFont font(QStringLiteral("Liberation Sans"));
    // Two characters need the smaller size to fit the tile: "Pr" is drawn at 8 pixels, "+" at 11.
    font.setPixelSize(text.size() > 1 ? 8 : 11);
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(Qt::white);
    painter.drawText(QRect(0, 0, 16, 16), Qt::AlignCenter, text);
    return QIcon(picture);
}

std::array<bool, RecordToolbarButtonCount + 1>
RecordToolbarVisibility(const RecordToolbarState& s) {
    // Stage 1: the tags every category starts from.
    std::array<bool, RecordToolbarButtonCount + 1> tag{};
    // New starts visible, Print and Edit follow the selection, and the remaining tags start false
    // from the value initialisation.
    tag[1] = true;
    tag[3] = s.recordSelected;
    tag[7] = s.recordSelected;

    // Stage 2: the category's own tags.
    const QString& c = s.category;
    // Reminder views hide Edit even with a record selected, and show 20 to 34, from the period
    // drop-down to AllRecords.
    if (isReminderCode(c)) {
        tag[7] = false;
        for (int i = 20; i <= 34; ++i)
            tag[i] = true;
        // Print lists the whole period and exists only in "All".
        tag[3] = c == QLatin1String("All") && s.listRows > 0;
    } else if (isContactsCode(c)) {
        // The four ways to arrange contacts (8 to 11) and the picture background toggle.
        tag[8] = tag[9] = tag[10] = tag[11] = tag[35] = true;
    } else if (isGridCode(c)) {
        tag[1] = true;
        // A grid with rows shows Delete, Print and Edit without a selected record. With no rows
        // Delete stays hidden and the other two keep their stage 1 value. "F" and "J" still lose
        // Print further down, because printActs does not list them.
        if (s.gridRows > 0)
            tag[2] = tag[3] = tag[7] = true;
    } else if (c == QLatin1String("R")) {
        // Print shows for recipes even with nothing selected, while Word waits for a selected
        // record.
        tag[1] = tag[3] = tag[9] = tag[12] = true;
        tag[4] = s.recordSelected;
        // Typed recipe text is otherwise lost.
        tag[5] = s.recipeSelected;
    } else if (c == QLatin1String("I") || c == QLatin1String("Y")) {
        tag[9] = true;
    } else if (c == QLatin1String("K") || c == QLatin1String("V")) {
        tag[8] = tag[9] = true;
        tag[7] = s.recordSelected;
    } else if (c == QLatin1String("Z")) {
        tag[8] = tag[9] = true;
    } else if (c == QLatin1String("L")) {
        tag[1] = tag[8] = tag[9] = true;
        tag[7] = s.recordSelected;
        // The sound button needs a sound file on the current record.
        tag[13] = !s.soundFile.isEmpty();
    } else if (c == QLatin1String("W")) {
        // Edit shows here whether or not a record is selected.
        tag[7] = true;
    } else if (c == QLatin1String("Q")) {
        tag[35] = true;
    }

    // A shown button acts: those without a command here stay hidden.
    if (!isReminderCode(c) && !printActs(c))
        tag[3] = false;
    // Stage 1 turned New on for all codes, so this is what hides it for a code newActs does not
    // list, such as an empty one.
    if (!newActs(c))
        tag[1] = false;
    // Runs after the category branches so that it can override them; a selected record alone does
    // not bring up Edit.
    if (!editActs(c))
        tag[7] = false;

    // Stage 3: the separators always show, every other button by its tag.
    std::array<bool, RecordToolbarButtonCount + 1> visible = tag;
    // The style is read from the button table, so a separator that moves there needs no change
    // here.
    const auto& buttons = RecordToolbarButtons();
    for (int i = 1; i <= RecordToolbarButtonCount; ++i)
        if (buttons[i].style == Style::Separator)
            visible[i] = true;

    // Stage 4: the picture buttons follow the record's pictures everywhere.
    for (int i = 15; i <= 19; ++i)
        visible[i] = s.pictureCount > 1;
    // Index 0 is the filler entry, whose style is also Separator; it is kept hidden whatever the
    // loops do.
    visible[0] = false;
    return visible;
}
