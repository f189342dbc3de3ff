#pragma once

#include <QDialog>
#include <QPointer>
#include <QStringList>
#include <QTextCharFormat>

#include <optional>

class CommonDialog;
class QAction;
class QMenu;
class RichTextBox;

// The lines of the last selection split by Recipe Ingredients, from 0: the
// amount, the measure and the name of each line.
extern QStringList IngredientAmounts;
extern QStringList IngredientMeasures;
extern QStringList IngredientNames;

// The information window: a modal viewer of a help text or file, and the
// owner of the "Format" pop-up menu that windows show over their rich-text
// boxes. The menu's commands act on the focused control of the active window.
class frmModuleInformation : public QDialog {
    Q_OBJECT
public:
    explicit frmModuleInformation(QWidget* parent = nullptr);

    // Width and height 0.9 and 0.5 times the active window's.
    void sizeToActiveWindow();
    // Loads the file, sizes the window to the active window and shows it
    // modally, the text read from the top.
    void showFile(const QString& path);

    RichTextBox* txtInfo;
    CommonDialog* CommonDialog1;
    QMenu* mnuFormat;
    QAction* mnuClear;
    QAction* mnuCopy;
    QAction* mnuCut;
    QAction* mnuPaste;
    QAction* mnuUndo;
    QAction* mnuFontGeneral;
    QAction* mnuFontColour;
    QAction* mnuFontBold;
    QAction* mnuFontNormal;
    QAction* mnuRecipeIngredient;

public Q_SLOTS:
    void mnuClear_Click();
    void mnuCopy_Click();
    void mnuCut_Click();
    void mnuPaste_Click();
    void mnuUndo_Click();
    void mnuFontGeneral_Click();
    void mnuFontColour_Click();
    void mnuFontBold_Click();
    void mnuFontNormal_Click();
    void mnuRecipeIngredient_Click();

    // The window whose box the next command acts on; see ShowFormatMenu.
    void setCommandWindow(QWidget* window) { commandWindow_ = window; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    // The right button released over txtInfo: the whole text, plain, on the
    // clipboard.
    virtual void txtInfo_RightRelease(const QPoint& globalPosition);

private:
    // After a command: the command window's undo snapshot and toolbar.
    void commandDone();

    QPointer<QWidget> commandWindow_;
};

// The program's hidden information window that owns the pop-up menu, made on
// first use; the recipe item follows CurrentCategory at that moment.
frmModuleInformation& FormatMenuOwner();

// The text format of the font the dialog holds after ShowFont: name, size,
// bold, italic, underline, strike-through and colour.
QTextCharFormat ChosenFontFormat(const CommonDialog& dialog);

// The text the clipboard holds, plain, when it holds plain or rich text;
// nothing otherwise, after telling the user "Clipboard contains unknown
// data type!".
std::optional<QString> ClipboardTextToPaste();

// The focused control's selection, paragraphs as CR LF; and text typed over
// it (at the caret when nothing is selected).
QString FocusedSelection();
void TypeIntoFocusedControl(const QString& text);

// Shows the "Format" menu at the global position. When a window is given, a
// command chosen is followed there by an undo snapshot of the box it acted on
// and the window's toolbar brought in line with the selection.
void ShowFormatMenu(const QPoint& globalPosition, QWidget* window = nullptr);

// Shows a rich-text (or plain) file of the program folder in the viewer,
// sized to the active window; nothing when the file is missing. The caption
// is kept unless one is given.
void ShowInformationFile(const QString& path, const QString& caption = {});
