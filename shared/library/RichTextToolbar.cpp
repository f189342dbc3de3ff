/*
 * Builds the formatting toolbar, draws its icons and runs its commands on whichever control has
 * the focus. A button passes its key to RichTextToolbarClick and a font menu entry passes its key
 * to FormatRichTextSelection; both look the key up in a table, and an undo snapshot follows except
 * after Undo and Redo. Clipboard and case commands also serve line edits and plain text edits,
 * while styles, alignment and colours need a rich-text box. Buttons are found by position in the
 * toolbar named "TB", so the order in which the constructor adds them must match the index
 * constants.
 */
#include "shared/library/RichTextToolbar.h"

#include "platform/forms/CommonDialogs.h"
#include "platform/forms/MessageBox.h"
#include "platform/forms/Twips.h"
#include "platform/richtext/Rtf.h"
#include "shared/library/RichTextUndo.h"

#include <QActionGroup>
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPainter>
#include <QPainterPath>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QTextEdit>
#include <QToolButton>

#include <functional>
#include <map>
#include <optional>

namespace {

// Positions count from 1 and include separators: four edit buttons, a separator, Undo and Redo at
// 6 and 7, and a separator at 8 put Bold at 9. Adding or moving a button shifts the numbers of
// those after it, and the literal 6, 7 and 17 in the constructor follow the same count.
enum Button {
    kBoldButton = 9,
    kItalicButton = 10,
    kUnderlineButton = 11,
    kLeftButton = 13,
    kCenterButton = 14,
    kRightButton = 15
};

// VB's SelAlignment values.
enum Alignment { kAlignLeft = 0, kAlignRight = 1, kAlignCenter = 2, kAlignOther = 3 };

// Tried in this order when pasting; the first format present is used.
const QStringList kRtfClipboardFormats = {"text/rtf", "application/rtf", "text/richtext"};

// Takes a position counted from 1, while the action list counts from 0. A missing toolbar or a
// position outside the list gives null, which callers must check.
QAction* buttonAt(const QToolBar* toolbar, int index) {
    if (!toolbar)
        return nullptr;
    const QList<QAction*> buttons = toolbar->actions();
    return index >= 1 && index <= buttons.size() ? buttons[index - 1] : nullptr;
}

// --- drawing of the button pictures -----------------------------------------

QIcon drawnIcon(const std::function<void(QPainter&)>& draw) {
    QPixmap pixmap(20, 20);
    // A new pixmap has undefined contents, so it must be cleared before the drawing is laid over
    // it.
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(40, 40, 40), 1.4));
    draw(painter);
    return QIcon(pixmap);
}

QIcon letterIcon(const QString& letter, const std::function<void(QFont&)>& style) {
    return drawnIcon([&](QPainter& p) {
        QFont font("Liberation Serif");
        font.setPixelSize(16);
        style(font);
        p.setFont(font);
        p.drawText(QRect(0, 0, 20, 20), Qt::AlignCenter, letter);
    });
}

QIcon alignmentIcon(Qt::Alignment alignment) {
    return drawnIcon([alignment](QPainter& p) {
        // The lines alternate between 14 and 9 pixels. Left alignment starts both at x = 3, right
        // alignment starts them at 3 and 8 so that they end at 17, and centring starts them at 3
        // and 6.
        const int widths[] = {14, 9, 14, 9};
        for (int i = 0; i < 4; ++i) {
            const int w = widths[i];
            const int x = alignment == Qt::AlignLeft    ? 3
                          : alignment == Qt::AlignRight ? 17 - w
                                                        : 10 - w / 2;
            p.drawLine(x, 5 + i * 3, x + w, 5 + i * 3);
        }
    });
}

QIcon arrowIcon(bool back) {
    return drawnIcon([back](QPainter& p) {
        p.setPen(QPen(QColor(30, 80, 160), 2));
        if (!back) { // the mirror image
            // Together the two transforms map x to 20 - x, so the arrow tip at x = 5 moves to x =
            // 15. Scaling alone would put the drawing at negative x, outside the pixmap.
            p.translate(20, 0);
            p.scale(-1, 1);
        }
        QPainterPath path;
        path.moveTo(5, 8);
        path.cubicTo(9, 3, 17, 4, 16, 12);
        path.lineTo(14, 15);
        p.drawPath(path);
        p.drawLine(5, 8, 5, 3);
        p.drawLine(5, 8, 10, 8);
    });
}

QIcon buttonIcon(const QString& key) {
    // Holds functions rather than finished icons, so building the table draws nothing and a lookup
    // draws just the icon asked for. The keys must equal those passed to addButton; an unknown key
    // gives an empty icon.
    static const std::map<QString, std::function<QIcon()>> icons = {
        {"Cut",
         [] {
             return drawnIcon([](QPainter& p) {
                 p.drawEllipse(QPointF(6, 15), 2.5, 2.5);
                 p.drawEllipse(QPointF(14, 15), 2.5, 2.5);
                 p.drawLine(QPointF(7.5, 13), QPointF(14, 3));
                 p.drawLine(QPointF(12.5, 13), QPointF(6, 3));
             });
         }},
        {"Copy",
         [] {
             return drawnIcon([](QPainter& p) {
                 p.setBrush(Qt::white);
                 p.drawRect(3, 3, 9, 11);
                 p.drawRect(8, 7, 9, 11);
             });
         }},
        {"Paste",
         [] {
             return drawnIcon([](QPainter& p) {
                 p.setBrush(QColor(205, 170, 110));
                 p.drawRect(4, 4, 12, 14);
                 p.setBrush(Qt::white);
                 p.drawRect(7, 2, 6, 4);
                 p.drawRect(8, 9, 9, 9);
             });
         }},
        {"Delete",
         [] {
             return drawnIcon([](QPainter& p) {
                 p.setPen(QPen(QColor(200, 30, 30), 2.5));
                 p.drawLine(5, 5, 15, 15);
                 p.drawLine(15, 5, 5, 15);
             });
         }},
        {"Undo", [] { return arrowIcon(true); }},
        {"Redo", [] { return arrowIcon(false); }},
        {"Bold", [] { return letterIcon("B", [](QFont& f) { f.setBold(true); }); }},
        {"Italic", [] { return letterIcon("I", [](QFont& f) { f.setItalic(true); }); }},
        {"Underline", [] { return letterIcon("U", [](QFont& f) { f.setUnderline(true); }); }},
        {"Left", [] { return alignmentIcon(Qt::AlignLeft); }},
        {"Center", [] { return alignmentIcon(Qt::AlignHCenter); }},
        {"Right", [] { return alignmentIcon(Qt::AlignRight); }},
        {"Font",
         [] {
             return drawnIcon([](QPainter& p) {
                 QFont font("Liberation Serif");
                 font.setPixelSize(15);
                 font.setBold(true);
                 p.setFont(font);
                 p.drawText(QRect(0, -2, 20, 18), Qt::AlignCenter, "A");
                 p.fillRect(3, 16, 14, 3, QColor(220, 30, 30));
             });
         }},
    };
    const auto it = icons.find(key);
    return it == icons.end() ? QIcon() : it->second();
}

// --- the active control's selection ----------------------------------------

QWidget* activeControl() {
    // Clicking a tool button does not by default take the keyboard focus, so the text control
    // being edited is still the focus widget when a command runs. Null when no widget of the
    // program has the focus.
    return QApplication::focusWidget();
}

// Goes through selection().toPlainText() because QTextCursor::selectedText() would return
// paragraph breaks as U+2029 instead of newlines. A null control or one of another kind gives an
// empty string.
QString selectedText(QWidget* control) {
    if (QTextEdit* box = richTextBox(control))
        return box->textCursor().selection().toPlainText();
    if (auto* line = qobject_cast<QLineEdit*>(control))
        return line->selectedText();
    if (auto* plain = qobject_cast<QPlainTextEdit*>(control))
        return plain->textCursor().selection().toPlainText();
    return {};
}

// Inserting over a selection replaces it, so an empty text deletes the selection; Cut and Delete
// rely on this. With no selection the text goes in at the cursor. Other kinds of control are left
// alone.
void replaceSelection(QWidget* control, const QString& text) {
    if (QTextEdit* box = richTextBox(control)) {
        // textCursor() returns a copy, so the moved cursor has to be set back for the box to show
        // it after the inserted text.
        QTextCursor cursor = box->textCursor();
        cursor.insertText(text);
        box->setTextCursor(cursor);
    } else if (auto* line = qobject_cast<QLineEdit*>(control)) {
        line->insert(text);
    } else if (auto* plain = qobject_cast<QPlainTextEdit*>(control)) {
        plain->insertPlainText(text);
    }
}

// The character formats of the selection, or the typing format without one.
std::vector<QTextCharFormat> selectionFormats(const QTextEdit& box) {
    const QTextCursor cursor = box.textCursor();
    if (!cursor.hasSelection())
        return {box.currentCharFormat()};
    std::vector<QTextCharFormat> formats;
    const int start = cursor.selectionStart();
    const int end = cursor.selectionEnd();
    // Walks the blocks the selection touches and keeps fragments that overlap the half-open range
    // from start to end. For a selection from 5 to 10, a fragment covering 0 to 5 is left out
    // because it ends where the selection starts, and one covering 5 to 8 is kept.
    for (QTextBlock block = box.document()->findBlock(start);
         block.isValid() && block.position() < end; block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            if (fragment.position() < end && fragment.position() + fragment.length() > start)
                formats.push_back(fragment.charFormat());
        }
    }
    // A selection holding just a paragraph break contains no fragment. The typing format stands
    // in, so the result always has at least one entry.
    if (formats.empty())
        formats.push_back(box.currentCharFormat());
    return formats;
}

// A property of the selection; std::nullopt when it is mixed (VB's Null).
template <class T>
std::optional<T> selectionValue(const QTextEdit& box,
                                const std::function<T(const QTextCharFormat&, const QFont&)>& get) {
    std::optional<T> value;
    for (const QTextCharFormat& format : selectionFormats(box)) {
        // A character format carries just the properties set on it; resolving against the
        // document's default font fills in the rest. Without this, text that merely inherits its
        // family or size would not report the values it is shown with.
        const T v = get(format, format.font().resolve(box.document()->defaultFont()));
        // Stops at the first difference: a bold run followed by a normal one gives true, then
        // false, and so no value.
        if (value && *value != v)
            return std::nullopt;
        value = v;
    }
    return value;
}

std::optional<bool> selBold(const QTextEdit& box) {
    return selectionValue<bool>(box, [](const auto&, const QFont& f) { return f.bold(); });
}
std::optional<bool> selItalic(const QTextEdit& box) {
    return selectionValue<bool>(box, [](const auto&, const QFont& f) { return f.italic(); });
}
std::optional<bool> selUnderline(const QTextEdit& box) {
    return selectionValue<bool>(box, [](const auto&, const QFont& f) { return f.underline(); });
}

// Reduces Qt's alignment flags to the VB values. Left is the fallback when none of the other
// horizontal flags is set, and justified text gets its own value because the toolbar has no button
// for it.
int alignmentOf(const QTextBlock& block) {
    const Qt::Alignment a = block.blockFormat().alignment() & Qt::AlignHorizontal_Mask;
    if (a & Qt::AlignHCenter)
        return kAlignCenter;
    if (a & Qt::AlignJustify)
        return kAlignOther;
    if (a & Qt::AlignRight)
        return kAlignRight;
    return kAlignLeft;
}

// Compares whole paragraphs, from the one holding the selection's start to the one holding its
// end, both included. Without a selection both are the cursor's paragraph. A selection reaching
// just to the start of the next paragraph therefore counts that paragraph as well.
std::optional<int> selAlignment(const QTextEdit& box) {
    const QTextCursor cursor = box.textCursor();
    const QTextDocument* document = box.document();
    std::optional<int> value;
    const QTextBlock last = document->findBlock(cursor.selectionEnd());
    for (QTextBlock block = document->findBlock(cursor.selectionStart()); block.isValid();
         block = block.next()) {
        const int a = alignmentOf(block);
        if (value && *value != a)
            return std::nullopt;
        value = a;
        if (block == last)
            break;
    }
    return value;
}

// Starts from an empty format, so just the properties that the callback sets are changed and the
// runs keep their other formatting. Without a selection the change applies to the text typed next.
void mergeFormat(QTextEdit& box, const std::function<void(QTextCharFormat&)>& set) {
    QTextCharFormat format;
    set(format);
    box.mergeCurrentCharFormat(format);
}

// Setting the state from code does not emit triggered, the signal the commands are connected to,
// so updating a button cannot run its command.
void setChecked(QWidget* window, int index, bool checked) {
    if (QAction* button = toolbarButton(window, index))
        button->setChecked(checked);
}

// Bold, Italic and Underline: a selection that is wholly on goes off, any
// other (off, or mixed) goes wholly on; the button shows the result.
void toggleStyle(QWidget* window, int index,
                 const std::function<std::optional<bool>(const QTextEdit&)>& get,
                 const std::function<void(QTextCharFormat&, bool)>& set) {
    QTextEdit* box = richTextBox(activeControl());
    if (!box) {
        // The click has already flipped the checkable button; with no rich-text box to act on, it
        // is put back to off.
        setChecked(window, index, false);
        return;
    }
    // An empty optional also differs from true, so a mixed selection turns wholly on: true gives
    // off, while false and mixed give on.
    const bool on = get(*box) != true;
    mergeFormat(*box, [&](QTextCharFormat& f) { set(f, on); });
    setChecked(window, index, on);
}

void align(Qt::Alignment alignment) {
    if (QTextEdit* box = richTextBox(activeControl()))
        box->setAlignment(alignment);
}

void setBackColour(QWidget* control, long vbColour) {
    if (!control)
        return;
    QPalette palette = control->palette();
    palette.setColor(QPalette::Base, colorFromVb(vbColour));
    control->setPalette(palette);
}

CommonDialog& commonDialogOf(QWidget* window) {
    // The dialog is kept as a named child of the window, so later calls find the same one, with
    // the values left from its last use. The window owns it.
    auto* dialog = window ? window->findChild<CommonDialog*>("CommonDialog1") : nullptr;
    if (!dialog) {
        dialog = new CommonDialog(window ? static_cast<QObject*>(window) : qApp);
        dialog->setObjectName("CommonDialog1");
    }
    return *dialog;
}

long editColourOf(QWidget* window) {
    const auto* toolbar = window ? window->findChild<RichTextToolbar*>("TB") : nullptr;
    return toolbar ? toolbar->editColour() : 65535;
}

// The selection's font into the dialog, property by property (a mixed one keeps
// the dialog's earlier value); after the dialog, its values back to the selection.
void showFontDialog(QWidget* window) {
    CommonDialog& dialog = commonDialogOf(window);
    dialog.Flags = cdlCFScreenFonts | cdlCFPrinterFonts | cdlCFEffects;
    // Taken before the dialog opens, since the focus may be elsewhere while it is shown; the
    // values must go back to the control they came from.
    QWidget* control = activeControl();
    QTextEdit* box = richTextBox(control);
    if (box) {
        const QColor text = box->palette().color(QPalette::Text);
        if (auto v = selectionValue<QString>(
                *box, [](const auto&, const QFont& f) { return f.family(); }))
            dialog.FontName = *v;
        if (auto v = selectionValue<double>(
                *box, [](const auto&, const QFont& f) { return f.pointSizeF(); }))
            dialog.FontSize = *v;
        if (auto v = selBold(*box))
            dialog.FontBold = *v;
        if (auto v = selItalic(*box))
            dialog.FontItalic = *v;
        if (auto v = selectionValue<bool>(
                *box, [](const auto&, const QFont& f) { return f.strikeOut(); }))
            dialog.FontStrikethru = *v;
        if (auto v = selUnderline(*box))
            dialog.FontUnderLine = *v;
        // A run without a foreground of its own is drawn in the box's text colour, so that colour
        // is reported for it.
        if (auto v = selectionValue<long>(*box, [&](const QTextCharFormat& f, const auto&) {
                return vbFromColor(f.foreground().style() == Qt::NoBrush ? text
                                                                         : f.foreground().color());
            }))
            dialog.Color = *v;
    }
    dialog.ShowFont();
    if (box) {
        mergeFormat(*box, [&](QTextCharFormat& f) {
            // Writes the complete set of values to the entire selection, so a selection of mixed
            // runs becomes uniform in the properties set here.
            f.setFontFamilies({dialog.FontName});
            // QFont reports -1 points for a font sized in pixels, so a size that is not positive
            // is not applied and the runs keep the one they have.
            if (dialog.FontSize > 0)
                f.setFontPointSize(dialog.FontSize);
            f.setFontWeight(dialog.FontBold ? QFont::Bold : QFont::Normal);
            f.setFontItalic(dialog.FontItalic);
            f.setFontStrikeOut(dialog.FontStrikethru);
            f.setFontUnderline(dialog.FontUnderLine);
            f.setForeground(colorFromVb(dialog.Color));
        });
    }
    // Applies to whichever control had the focus, even one that is not a rich-text box.
    setBackColour(control, editColourOf(window));
}

// Changes the case of the selection, each run keeping its own format.
void changeCase(bool upper) {
    QWidget* control = activeControl();
    const auto convert = [upper](const QString& s) { return upper ? s.toUpper() : s.toLower(); };
    QTextEdit* box = richTextBox(control);
    if (!box) {
        // These controls have no runs to preserve, so the selected text is converted and replaced
        // in one piece.
        replaceSelection(control, convert(selectedText(control)));
        return;
    }
    QTextCursor selection = box->textCursor();
    if (!selection.hasSelection())
        return;
    const int start = selection.selectionStart();
    int end = selection.selectionEnd();
    // The runs are collected before any editing, because replacing text changes the fragments
    // being walked.
    std::vector<std::pair<int, int>> runs; // position and length within the selection
    for (QTextBlock block = box->document()->findBlock(start);
         block.isValid() && block.position() < end; block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment f = it.fragment();
            // Cuts each fragment to the part inside the selection. With a selection from 3 to 8
            // and fragments 0 to 5 and 5 to 10, the runs are 2 characters at 3 and 3 characters at
            // 5. Pictures occupy a character position too and are left out, so they are not
            // replaced by text.
            const int from = std::max(start, f.position());
            const int to = std::min(end, f.position() + f.length());
            if (from < to && !f.charFormat().isImageFormat())
                runs.emplace_back(from, to - from);
        }
    }
    QTextCursor cursor(box->document());
    // Groups the replacements into a single step of the document's own undo stack.
    cursor.beginEditBlock();
    for (auto run = runs.rbegin(); run != runs.rend(); ++run) { // from the end, so positions hold
        cursor.setPosition(run->first);
        cursor.setPosition(run->first + run->second, QTextCursor::KeepAnchor);
        // Read before the insertion removes the selected run. With the cursor at the run's end,
        // charFormat() gives the format of the character before it, which belongs to this run.
        const QTextCharFormat format = cursor.charFormat();
        const QString text = convert(cursor.selectedText());
        // Changing case can change the length: "straße" has 6 characters and becomes "STRASSE"
        // with 7, so end moves up by one. The start needs no correction because no edit lies
        // before it.
        end += static_cast<int>(text.size()) - run->second;
        cursor.insertText(text, format);
    }
    cursor.endEditBlock();
    // Selects the converted text again, so another command can follow on the same passage.
    selection.setPosition(start);
    selection.setPosition(end, QTextCursor::KeepAnchor);
    box->setTextCursor(selection);
}

void setSelColor(long vbColour) {
    if (QTextEdit* box = richTextBox(activeControl()))
        mergeFormat(*box,
                    [vbColour](QTextCharFormat& f) { f.setForeground(colorFromVb(vbColour)); });
}

} // namespace

// --- the toolbar -------------------------------------------------------------

RichTextToolbar::RichTextToolbar(QWidget* parent) : QToolBar(parent) {
    // toolbarButton and editColourOf find the toolbar by this name.
    setObjectName("TB");
    // The same size as the pixmaps from drawnIcon, so the icons are not scaled.
    setIconSize(QSize(20, 20));
    addButton("Cut", tr("copy and remove"), false);
    addButton("Copy", tr("copy"), false);
    addButton("Paste", tr("paste"), false);
    addButton("Delete", tr("delete"), false);
    addSeparator();
    addButton("Undo", tr("undo"), false);
    addButton("Redo", tr("redo"), false);
    addSeparator();
    addButton("Bold", tr("bold"), true);
    addButton("Italic", tr("italic"), true);
    addButton("Underline", tr("underline"), true);
    addSeparator();
    addButton("Left", tr("left justify"), true);
    addButton("Center", tr("centre justify"), true);
    addButton("Right", tr("right justify"), true);
    addSeparator();
    addButton("Font", tr("font"), false);

    auto* alignment = new QActionGroup(this);
    // Lets all three alignment buttons be off together, which SyncRichTextToolbar needs for a
    // justified or mixed selection. A strictly exclusive group would keep one of them checked.
    alignment->setExclusionPolicy(QActionGroup::ExclusionPolicy::ExclusiveOptional);
    for (int index : {kLeftButton, kCenterButton, kRightButton})
        alignment->addAction(button(index));
    // Undo and Redo start disabled. They are at 6 and 7 because the separator after Delete takes
    // position 5.
    button(6)->setEnabled(false);
    button(7)->setEnabled(false);

    fontMenu_ = new QMenu(this);
    const QList<QPair<QString, QString>> entries = {
        {tr("Red"), "Red"},         {tr("Blue"), "Blue"}, {tr("Green"), "Green"},
        {tr("Black"), "Black"},     {"-", "spac"},        {tr("Lower case"), "Lower"},
        {tr("Upper Case"), "Upper"}};
    for (const auto& [text, key] : entries) {
        // This key marks a separator, which has no command and is not connected.
        if (key == "spac") {
            fontMenu_->addSeparator();
            continue;
        }
        QAction* entry = fontMenu_->addAction(text);
        entry->setData(key);
        // The key is copied into the lambda because the loop variable is gone by the time the
        // entry is chosen.
        connect(entry, &QAction::triggered, this, [this, key = key] { runMenuCommand(key); });
    }
    QAction* font = button(17);
    font->setMenu(fontMenu_);
    // Splits the Font button: its main part still triggers the action and opens the font dialog,
    // while its arrow opens the menu.
    if (auto* fontButton = qobject_cast<QToolButton*>(widgetForAction(font)))
        fontButton->setPopupMode(QToolButton::MenuButtonPopup);
}

// The key serves as action text, icon name and command name, so it stays untranslated and must
// match the tables in buttonIcon and RichTextToolbarClick. The tooltip alone is translated.
void RichTextToolbar::addButton(const QString& key, const QString& tooltip, bool checkable) {
    QAction* action = addAction(buttonIcon(key), key);
    action->setData(key);
    action->setToolTip(tooltip);
    action->setCheckable(checkable);
    // window() is evaluated at each click rather than here, so the command gets the window the
    // toolbar sits in at that moment.
    connect(action, &QAction::triggered, this,
            [this, key] { RichTextToolbarClick(window(), key); });
}

void RichTextToolbar::runMenuCommand(const QString& key) {
    // The change comes first, so the snapshot records its result.
    FormatRichTextSelection(key);
    SaveUndoSnapshot(window(), nullptr);
}

QAction* RichTextToolbar::button(int index) const {
    return buttonAt(this, index);
}

// The search includes nested children, so the toolbar need not be a direct child of the window. A
// null window or one without the toolbar gives null.
QAction* toolbarButton(QWidget* window, int index) {
    return buttonAt(window ? window->findChild<QToolBar*>("TB") : nullptr, index);
}

QTextEdit* richTextBox(QWidget* widget) {
    if (!widget)
        return nullptr;
    if (auto* box = qobject_cast<QTextEdit*>(widget))
        return box;
    // A text edit's viewport is a child widget of its own, so a widget that is not a text edit is
    // also tried through its parent. Anything else gives null.
    return qobject_cast<QTextEdit*>(widget->parentWidget()); // its viewport
}

QTextEdit* activeRichTextBox() {
    return richTextBox(activeControl());
}

// --- the commands ------------------------------------------------------------

void RichTextToolbarClick(QWidget* window, const QString& key) {
    // The keys are those the constructor gives its buttons. Entries that ignore the window act on
    // the focused control alone; the style commands also need the window to update their button.
    static const std::map<QString, std::function<void(QWidget*)>> commands = {
        {"Cut", [](QWidget*) { CutRichText(); }},
        {"Copy", [](QWidget*) { CopyRichText(); }},
        {"Paste", [](QWidget*) { PasteRichText(); }},
        {"Delete", [](QWidget*) { DeleteRichTextSelection(); }},
        {"Undo", UndoRichText},
        {"Redo", RedoRichText},
        {"Bold",
         [](QWidget* w) {
             toggleStyle(w, kBoldButton, selBold, [](QTextCharFormat& f, bool on) {
                 f.setFontWeight(on ? QFont::Bold : QFont::Normal);
             });
         }},
        {"Italic",
         [](QWidget* w) {
             toggleStyle(w, kItalicButton, selItalic,
                         [](QTextCharFormat& f, bool on) { f.setFontItalic(on); });
         }},
        {"Underline",
         [](QWidget* w) {
             toggleStyle(w, kUnderlineButton, selUnderline,
                         [](QTextCharFormat& f, bool on) { f.setFontUnderline(on); });
         }},
        {"Right", [](QWidget*) { align(Qt::AlignRight); }},
        {"Center", [](QWidget*) { align(Qt::AlignHCenter); }},
        {"Left", [](QWidget*) { align(Qt::AlignLeft); }},
        {"Font", showFontDialog},
    };
    if (const auto it = commands.find(key); it != commands.end())
        it->second(window);
    // Undo and Redo move through the history, so recording their result as a new step would
    // disturb it. Other keys take a snapshot after the command has run, Copy included.
    if (key != "Undo" && key != "Redo")
        SaveUndoSnapshot(window, nullptr);
}

void CutRichText() {
    // Must come before the removal, since copying reads the selection that the next line deletes.
    CopyRichText();
    replaceSelection(activeControl(), QString());
}

// Puts plain text on the clipboard, so formatting and pictures in the selection are not carried
// along.
void CopyRichText() {
    QClipboard* clipboard = QGuiApplication::clipboard();
    clipboard->clear();
    clipboard->setText(selectedText(activeControl()));
}

void DeleteRichTextSelection() {
    replaceSelection(activeControl(), QString());
}

// Pasting always inserts plain text; rich text on the clipboard gives its text.
void PasteRichText() {
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    // Kept apart from an empty string: no value means nothing usable was found and leads to the
    // message, while an empty text is still pasted and removes the selection.
    std::optional<QString> text;
    if (data && data->hasText()) {
        text = data->text();
    } else if (data) {
        for (const QString& format : kRtfClipboardFormats) {
            if (data->hasFormat(format)) {
                // The RTF is read into a temporary document just to extract its text, so none of
                // its formatting reaches the target. This path is used when the clipboard offers
                // no plain text.
                QTextDocument document;
                rtf::read(data->data(format), document);
                text = document.toPlainText();
                break;
            }
        }
    }
    if (!text) {
        MsgBox("Clipboard contains unknown data type!", vbCritical, "Error");
        return;
    }
    replaceSelection(activeControl(), *text);
}

void FormatRichTextSelection(const QString& command) {
    // VB colours hold red in the lowest byte and blue in the third, so 0xFF is red and 0xFF0000 is
    // blue. A command outside this table does nothing.
    static const std::map<QString, std::function<void()>> commands = {
        {"Black", [] { setSelColor(0); }},       {"Red", [] { setSelColor(0xFF); }},
        {"Blue", [] { setSelColor(0xFF0000); }}, {"Green", [] { setSelColor(0xFF00); }},
        {"Upper", [] { changeCase(true); }},     {"Lower", [] { changeCase(false); }},
    };
    if (const auto it = commands.find(command); it != commands.end())
        it->second();
}

void SyncRichTextToolbar(QWidget* window) {
    const QTextEdit* box = activeRichTextBox();
    // Comparing with true turns a mixed selection into an unchecked button, the same as one that
    // is off. Without an active rich-text box all six buttons are cleared.
    setChecked(window, kBoldButton, box && selBold(*box) == true);
    setChecked(window, kItalicButton, box && selItalic(*box) == true);
    setChecked(window, kUnderlineButton, box && selUnderline(*box) == true);
    const std::optional<int> alignment = box ? selAlignment(*box) : std::nullopt;
    // An empty alignment equals none of the constants, so a mixed selection clears all three
    // buttons; justified text does the same because its value has no button.
    setChecked(window, kLeftButton, alignment == kAlignLeft);
    setChecked(window, kCenterButton, alignment == kAlignCenter);
    setChecked(window, kRightButton, alignment == kAlignRight);
}
