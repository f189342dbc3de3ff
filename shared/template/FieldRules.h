#pragma once

// The behaviour the record windows give the boxes of their records, through
// one event filter for the whole window:
// - focus colours: the box with the focus shows the edit colour, a box left
//   shows the default colour;
// - back-quotes: a typed apostrophe enters a back-quote, as the suite stores
//   names (pasted text keeps its apostrophes);
// - a typing limit: once the box's text holds that many characters, every key
//   that would type something is refused, Backspace excepted; the keys that
//   move the caret or the focus still work, and the box says under itself
//   how many characters it holds. Below the limit every key goes through,
//   whatever it inserts;
// - a double-click action.
// Line edits, plain and rich text boxes and editable combo boxes take them.

#include <QHash>
#include <QObject>
#include <QPalette>

#include <functional>
#include <memory>
#include <vector>

class DataControl;
class QWidget;

// The texts waiting to be written in the control's current row (a grid's
// typing) with every apostrophe a back-quote, as the suite stores them.
void BackQuotePendingTexts(DataControl& data);

// The settings' defaults: yellow while editing, white otherwise.
inline constexpr long DefaultEditColour = 0x00FFFF;
inline constexpr long DefaultBackColour = 0xFFFFFF;

// A colour setting's decimal text (&H00BBGGRR) as a colour value; a text
// that is no whole number from 0 to &HFFFFFF gives the default.
long ColourSettingValue(const QString& decimalText, long defaultColour);

// The colour button of the record windows: the colour dialog (full, preset
// to the window's colour); a chosen colour becomes the window's and is
// stored as decimal text under the key of section "Settings". False when
// the dialog was cancelled.
bool ChooseWindowColour(QWidget& window, const QString& settingKey);

// Gives an area (QPalette::Window, filled) or a box (QPalette::Base) a colour.
void SetAreaBackColour(QWidget* widget, QPalette::ColorRole role, const QColor& colour);
// Gives a box the back colour of a colour setting (decimal text; backDefault
// when not set) and a text colour (VB colour value).
void SetBoxColours(QWidget* box, const QString& back, long backDefault, long text);

class FieldRules : public QObject {
public:
    // The two texts are the program-wide values of the settings
    // DefaultColour and EditColour; they are read at every focus change and
    // must outlive the rules.
    FieldRules(QObject* parent, const QString& defaultColour, const QString& editColour);

    FieldRules& focusColours(QWidget* box);
    FieldRules& backQuotes(QWidget* box);
    FieldRules& typingLimit(QWidget* box, int characters);
    FieldRules& onDoubleClick(QWidget* box, std::function<void()> action);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Rules {
        QWidget* box = nullptr;
        bool focusColours = false;
        bool backQuotes = false;
        int limit = 0; // 0: none
        std::function<void()> doubleClick;
    };
    Rules& rulesOf(QWidget* box);
    bool refusesKey(const Rules& rules, const QEvent* event) const;

    const QString& defaultColour_;
    const QString& editColour_;
    // By every object that receives the box's events: the box, a combo
    // box's line edit, a text box's viewport.
    QHash<const QObject*, Rules*> watched_;
    std::vector<std::unique_ptr<Rules>> rules_;
};
