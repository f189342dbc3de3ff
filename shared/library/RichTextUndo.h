#pragma once

// Multi-step undo and redo of whole rich-text documents. After each change
// the box's content is recorded with its caret; Undo and Redo load a
// neighbouring snapshot back. Each rich-text box has a history of its own,
// so a step never loads one box's text into another, and the snapshots stay
// in memory, so no note or journal text lands in a file. Buttons 6 (Undo) and
// 7 (Redo) of the window's toolbar TB show whether a step back or forward is
// possible.

#include <QByteArray>
#include <QObject>

#include <vector>

class QTextEdit;
class QWidget;

class RichTextUndoHistory : public QObject {
    Q_OBJECT
public:
    struct Snapshot {
        QByteArray rtf;
        int selStart = 0;
    };
    // The oldest snapshots give way beyond this many.
    static constexpr int kMaxSnapshots = 500;

    using QObject::QObject;

    // The history of a rich-text box, made on first use.
    static RichTextUndoHistory& of(QTextEdit& box);

    // Adds a snapshot as the newest, dropping those after the current one.
    void record(Snapshot snapshot);
    // The neighbouring snapshot, now current; nullptr when there is none.
    const Snapshot* stepBack();
    const Snapshot* stepForward();
    void clear();

    int count() const { return static_cast<int>(snapshots_.size()); }
    // 1-based index of the snapshot the box shows; 0 when the history is empty.
    int position() const { return position_; }
    bool canUndo() const { return position_ >= 2; }
    bool canRedo() const { return position_ < count(); }

private:
    std::vector<Snapshot> snapshots_;
    int position_ = 0;
};

// Records the control's content as the newest step of its history. A null
// control means the active control; a control that is no rich-text box is
// not recorded.
void SaveUndoSnapshot(QWidget* window, QWidget* control);
// Load the previous or next snapshot into the active control.
void UndoRichText(QWidget* window);
void RedoRichText(QWidget* window);
// Empties the histories of every rich-text box of the window.
void ClearUndoHistory(QWidget* window);
