/*
 * Two roles share one dialog class: a modal text viewer, built anew by each ShowInformationFile
 * call, and one long-lived instance from FormatMenuOwner whose menu pops up over other windows. A
 * menu command finds its target through FocusedText at the moment it runs, so one set of commands
 * serves rich, plain and single-line text controls, while the font commands change rich text only.
 * ShowFormatMenu leaves the window to be brought up to date in commandWindow_, and commandDone
 * picks it up once the command has run. Recipe Ingredients instead splits the selection into three
 * global lists.
 */
#include "shared/library/frmModuleInformation.h"

#include "platform/forms/CommonDialogs.h"
#include "platform/forms/DialogOwner.h"
#include "platform/forms/MessageBox.h"
#include "platform/forms/Twips.h"
#include "shared/library/ProgramSettings.h"
#include "shared/library/RichTextBox.h"
#include "shared/library/RichTextToolbar.h"
#include "shared/library/RichTextUndo.h"
#include "shared/library/SmallRoutines.h"

#include <QApplication>
#include <QClipboard>
#include <QFileInfo>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QVBoxLayout>

// mnuRecipeIngredient_Click replaces the three lists together and gives them equal length, so one
// index names the same line in each.
QStringList IngredientAmounts;
QStringList IngredientMeasures;
QStringList IngredientNames;

namespace {

// The focused control of the active window, as a text control.
struct FocusedText {
    // At most one of the three pointers is set, because none of these classes derives from
    // another. All are null when the focus is on some other control or nowhere, and the methods
    // below then do nothing or return an empty result.
    QTextEdit* rich = nullptr;
    QPlainTextEdit* plain = nullptr;
    QLineEdit* line = nullptr;

    static FocusedText get() {
        QWidget* w = QApplication::focusWidget();
        // qobject_cast passes null through, so a missing focus widget needs no test of its own.
        return {qobject_cast<QTextEdit*>(w), qobject_cast<QPlainTextEdit*>(w),
                qobject_cast<QLineEdit*>(w)};
    }
    QWidget* widget() const {
        // The casts give the branches one common type. With no text control focused the last
        // branch returns the null line pointer, which callers take as "nothing to act on".
        return rich    ? static_cast<QWidget*>(rich)
               : plain ? static_cast<QWidget*>(plain)
                       : static_cast<QWidget*>(line);
    }
    QString selectedText() const {
        // Qt parts the paragraphs of a selection with U+2029 rather than a newline. Recipe
        // Ingredients splits on the CR LF put in here, so the two must stay the same.
        if (rich)
            return rich->textCursor().selectedText().replace(QChar::ParagraphSeparator, "\r\n");
        if (plain)
            return plain->textCursor().selectedText().replace(QChar::ParagraphSeparator, "\r\n");
        return line ? line->selectedText() : QString();
    }
    void replaceSelection(const QString& text) const {
        // textCursor() returns a copy, but inserting through it edits the control's own document.
        // Empty text just deletes the selection.
        if (rich)
            rich->textCursor().insertText(text);
        else if (plain)
            plain->textCursor().insertText(text);
        else if (line)
            line->insert(text);
    }
    void mergeFormat(const QTextCharFormat& format) const {
        // Merging changes only the properties set in the format: one that holds a weight alone
        // leaves font, size and colour as they are. With nothing selected it applies to what is
        // typed next.
        if (rich)
            rich->mergeCurrentCharFormat(format);
    }
};

void putOnClipboard(const QString& text) {
    QApplication::clipboard()->clear();
    QApplication::clipboard()->setText(text);
}

// Takes the first two words as amount and measure and leaves the rest as the name: "2 cups plain
// flour" gives "2", "cups" and "plain flour". The lists must already be long enough for index i.
void splitIngredientLine(const QString& line, int i) {
    QString s = line;
    auto takeWord = [&s](QStringList& into, int index) {
        const int blank = s.indexOf(' ');
        // Without a blank the word stays in s and ends up as the name: "salt" fills the name only,
        // and "2 eggs" gives amount "2", no measure and name "eggs".
        if (blank < 0)
            return;
        into[index] = s.left(blank + 1).trimmed();
        // Trimming removes the whole run of blanks after the word, so the next search finds the
        // end of a word and not a leading blank.
        s = s.mid(blank).trimmed();
    };
    takeWord(IngredientAmounts, i);
    takeWord(IngredientMeasures, i);
    IngredientNames[i] = s;
}

} // namespace

frmModuleInformation::frmModuleInformation(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmModuleInformation"));
    setWindowTitle(QStringLiteral("CONTACTS INFORMATION"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    resize(twipsToPixels(6030), twipsToPixels(3225));
    txtInfo = new RichTextBox(this);
    txtInfo->setObjectName(QStringLiteral("txtInfo"));
    // The mouse events of a scrolling text box arrive at its viewport, so a filter on txtInfo
    // itself would not see them.
    txtInfo->viewport()->installEventFilter(this);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(txtInfo);
    CommonDialog1 = new CommonDialog(this);

    mnuFormat = new QMenu(QStringLiteral("Format"), this);
    // Wraps each slot so that commandDone follows every menu command, including one that returned
    // early. A slot called directly skips that step.
    auto add = [this](const char* text, void (frmModuleInformation::*slot)()) {
        QAction* action = mnuFormat->addAction(QString::fromLatin1(text));
        connect(action, &QAction::triggered, this, [this, slot] {
            (this->*slot)();
            commandDone();
        });
        return action;
    };
    mnuClear = add("C&lear", &frmModuleInformation::mnuClear_Click);
    mnuCopy = add("Copy", &frmModuleInformation::mnuCopy_Click);
    mnuCut = add("Cut", &frmModuleInformation::mnuCut_Click);
    mnuPaste = add("Paste", &frmModuleInformation::mnuPaste_Click);
    mnuUndo = add("&Undo", &frmModuleInformation::mnuUndo_Click);
    mnuFormat->addSeparator();
    mnuFontGeneral = add("Font General", &frmModuleInformation::mnuFontGeneral_Click);
    mnuFontColour = add("Font Colour", &frmModuleInformation::mnuFontColour_Click);
    mnuFontBold = add("Font Bold", &frmModuleInformation::mnuFontBold_Click);
    mnuFontNormal = add("Font Normal", &frmModuleInformation::mnuFontNormal_Click);
    mnuFormat->addSeparator();
    mnuFormat->addSeparator();
    mnuRecipeIngredient =
        add("Recipe Ingredients", &frmModuleInformation::mnuRecipeIngredient_Click);
    mnuRecipeIngredient->setVisible(CurrentCategory == QLatin1String("R"));
}

void frmModuleInformation::commandDone() {
    // The menu does not wait for its command, so the window's steps after
    // it run here.
    QWidget* window = commandWindow_;
    commandWindow_ = nullptr;
    if (!window)
        return;
    SaveUndoSnapshot(window, nullptr);
    SyncRichTextToolbar(window);
}

void frmModuleInformation::sizeToActiveWindow() {
    // Without a parent the size comes from DialogOwner(), and without either the constructor's
    // size stays. An owner of 1000 by 800 pixels gives 900 by 400.
    const QWidget* owner = parentWidget() ? parentWidget()->window() : DialogOwner();
    if (owner)
        resize(int(owner->width() * 0.9), int(owner->height() * 0.5));
}

void frmModuleInformation::showFile(const QString& path) {
    txtInfo->LoadFile(path);
    txtInfo->moveCursor(QTextCursor::Start);
    // Sizing has to come before exec(), which returns only when the window is closed.
    sizeToActiveWindow();
    exec();
}

// Both the right-button release and the context-menu event are consumed, so the text box's
// built-in menu does not open over the viewer. Everything else goes on to QDialog.
bool frmModuleInformation::eventFilter(QObject* watched, QEvent* event) {
    if (watched == txtInfo->viewport() && event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(event)->button() == Qt::RightButton) {
        txtInfo_RightRelease(static_cast<QMouseEvent*>(event)->globalPosition().toPoint());
        return true;
    }
    if (watched == txtInfo->viewport() && event->type() == QEvent::ContextMenu)
        return true;
    return QDialog::eventFilter(watched, event);
}

void frmModuleInformation::txtInfo_RightRelease(const QPoint&) {
    putOnClipboard(txtInfo->toPlainText());
}

void frmModuleInformation::mnuClear_Click() {
    // Removed as an edit, so a box bound to a field writes the emptied text.
    const FocusedText focused = FocusedText::get();
    if (focused.rich)
        focused.rich->selectAll();
    else if (focused.plain)
        focused.plain->selectAll();
    else if (focused.line)
        focused.line->selectAll();
    focused.replaceSelection(QString());
}

void frmModuleInformation::mnuCopy_Click() {
    const FocusedText focused = FocusedText::get();
    if (focused.widget())
        putOnClipboard(focused.selectedText());
}

void frmModuleInformation::mnuCut_Click() {
    const FocusedText focused = FocusedText::get();
    if (!focused.widget())
        return;
    // The selection must be copied before it is replaced; afterwards there is nothing left to
    // read.
    putOnClipboard(focused.selectedText());
    focused.replaceSelection(QString());
}

void frmModuleInformation::mnuPaste_Click() {
    const FocusedText focused = FocusedText::get();
    if (!focused.widget())
        return;
    // No value means the user has already been told why, and the selection stays. The focus test
    // above comes first, so that message appears only when there is a control to paste into.
    if (const std::optional<QString> text = ClipboardTextToPaste())
        focused.replaceSelection(*text);
}

void frmModuleInformation::mnuUndo_Click() {
    if (QWidget* focused = FocusedText::get().widget())
        UndoEdit(focused);
}

void frmModuleInformation::mnuFontGeneral_Click() {
    const FocusedText focused = FocusedText::get();
    if (!focused.rich)
        return;
    // A selection without a font family of its own yields an empty list, and value(0) then gives
    // an empty string. The dialog starts with the control's font in that case.
    const QString selectionFont =
        focused.rich->currentCharFormat().fontFamilies().toStringList().value(0);
    CommonDialog1->Flags = cdlCFScreenFonts | cdlCFPrinterFonts | cdlCFEffects;
    CommonDialog1->DialogTitle = QStringLiteral("Choose a font");
    CommonDialog1->FontName =
        selectionFont.isEmpty() ? focused.rich->font().family() : selectionFont;
    if (!CommonDialog1->ShowFont())
        return; // cancelled: nothing changes
    focused.mergeFormat(ChosenFontFormat(*CommonDialog1));
}

void frmModuleInformation::mnuFontColour_Click() {
    const FocusedText focused = FocusedText::get();
    if (!focused.rich)
        return;
    if (!CommonDialog1->ShowColor())
        return; // cancelled: nothing changes
    QTextCharFormat format;
    format.setForeground(colorFromVb(CommonDialog1->Color));
    focused.mergeFormat(format);
}

// Needs no test for a rich control, since mergeFormat ignores the others.
void frmModuleInformation::mnuFontBold_Click() {
    QTextCharFormat format;
    format.setFontWeight(QFont::Bold);
    FocusedText::get().mergeFormat(format);
}

// Resets the weight alone; italic, underline and colour stay.
void frmModuleInformation::mnuFontNormal_Click() {
    QTextCharFormat format;
    format.setFontWeight(QFont::Normal);
    FocusedText::get().mergeFormat(format);
}

void frmModuleInformation::mnuRecipeIngredient_Click() {
    const QString selected = FocusedText::get().selectedText();
    // A blank selection leaves the lists of the previous split untouched.
    if (selected.trimmed().isEmpty())
        return;
    const QStringList lines = selected.split(QStringLiteral("\r\n"));
    // The lists are sized first because splitIngredientLine assigns by index. Blank lines keep
    // empty entries, so "2 cups flour", an empty line and "salt" give three entries with "salt" as
    // the name at index 2.
    IngredientAmounts = QStringList(lines.size(), QString());
    IngredientMeasures = QStringList(lines.size(), QString());
    IngredientNames = QStringList(lines.size(), QString());
    for (int i = 0; i < lines.size(); ++i) {
        if (!lines[i].trimmed().isEmpty())
            splitIngredientLine(lines[i], i);
    }
}

QTextCharFormat ChosenFontFormat(const CommonDialog& dialog) {
    QTextCharFormat format;
    format.setFontFamilies({dialog.FontName});
    // A size that is not positive is left out of the format, so merging keeps the size the text
    // already has. The style properties below are set either way, which is how an unticked style
    // gets switched off.
    if (dialog.FontSize > 0)
        format.setFontPointSize(dialog.FontSize);
    format.setFontWeight(dialog.FontBold ? QFont::Bold : QFont::Normal);
    format.setFontItalic(dialog.FontItalic);
    format.setFontUnderline(dialog.FontUnderLine);
    format.setFontStrikeOut(dialog.FontStrikethru);
    format.setForeground(colorFromVb(dialog.Color));
    return format;
}

std::optional<QString> ClipboardTextToPaste() {
    const QMimeData* data = QApplication::clipboard()->mimeData();
    // HTML or RTF counts as text even when the source offers no plain form; a bare image does not.
    const bool holdsText =
        data && (data->hasText() || data->hasHtml() || data->hasFormat(QStringLiteral("text/rtf")));
    if (!holdsText) {
        MsgBox(QStringLiteral("Clipboard contains unknown data type!"), vbCritical,
               QStringLiteral("Error"));
        return std::nullopt;
    }
    return QApplication::clipboard()->text();
}

QString FocusedSelection() {
    return FocusedText::get().selectedText();
}

void TypeIntoFocusedControl(const QString& text) {
    FocusedText::get().replaceSelection(text);
}

frmModuleInformation& FormatMenuOwner() {
    // Held by pointer and never deleted, so no widget is destroyed during static destruction,
    // after QApplication has gone. It has no parent that could take it down either.
    static frmModuleInformation* owner = new frmModuleInformation;
    return *owner;
}

void ShowFormatMenu(const QPoint& globalPosition, QWidget* window) {
    frmModuleInformation& owner = FormatMenuOwner();
    // Set before the menu opens, because popup() returns at once and the command arrives later. A
    // null window also overwrites one left by a menu that was closed without a choice.
    owner.setCommandWindow(window);
    owner.mnuFormat->popup(globalPosition);
}

void ShowInformationFile(const QString& path, const QString& caption) {
    if (!QFileInfo::exists(path))
        return;
    // The viewer can live on the stack because showFile blocks until it is closed.
    frmModuleInformation viewer(DialogOwner());
    if (!caption.isEmpty())
        viewer.setWindowTitle(caption);
    viewer.showFile(path);
}
