#pragma once

// The rich-text toolbar TB that every window with a rich-text box carries,
// and the editing commands behind its buttons. The commands work on the
// active control (the focused control of the active window); the window
// passed in serves only to reach its TB and CommonDialog1.

#include <QToolBar>

class QAction;
class QMenu;
class QTextEdit;

// 17 buttons addressed by their 1-based index, separators counted:
// Cut Copy Paste Delete | Undo Redo | Bold Italic Underline | Left Center Right | Font.
// A click runs RichTextToolbarClick with the window and the button's key; the
// Font button's menu colours or changes the case of the selection.
class RichTextToolbar : public QToolBar {
    Q_OBJECT
public:
    explicit RichTextToolbar(QWidget* parent = nullptr);

    // Button `index` (1 to 17); nullptr outside that range.
    QAction* button(int index) const;
    QMenu* fontMenu() const { return fontMenu_; }

    // The back colour of a box being edited (VB colour value, the setting
    // EditColour); the font dialog gives it back to the box.
    long editColour() const { return editColour_; }
    void setEditColour(long vbColour) { editColour_ = vbColour; }

private:
    void addButton(const QString& key, const QString& tooltip, bool checkable);
    void runMenuCommand(const QString& key);

    QMenu* fontMenu_ = nullptr;
    long editColour_ = 65535;
};

// Button `index` of the window's toolbar TB; nullptr when there is none.
QAction* toolbarButton(QWidget* window, int index);

// The rich-text box a widget is or belongs to (its viewport); nullptr otherwise.
QTextEdit* richTextBox(QWidget* widget);
QTextEdit* activeRichTextBox();

void RichTextToolbarClick(QWidget* window, const QString& key);
void CutRichText();
void CopyRichText();
void PasteRichText();
void DeleteRichTextSelection();
void FormatRichTextSelection(const QString& command);
void SyncRichTextToolbar(QWidget* window);
