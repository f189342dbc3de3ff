#pragma once

// A rich-text box as the record windows use it: RTF in and out (TextRTF,
// LoadFile, SaveFile), a snapshot for the undo history after every key
// release, the toolbar brought in step after every mouse click, and pasted
// pictures kept in the text.

#include "platform/vb/WholeFile.h"

#include <QTextEdit>

#include <optional>

class RichTextBox : public QTextEdit {
    Q_OBJECT
public:
    explicit RichTextBox(QWidget* parent = nullptr);

    QString TextRTF() const;
    void setTextRTF(const QString& text);
    // False when the file cannot be read.
    bool LoadFile(const QString& path);
    // Why the file could not be written (the old one then kept), or nothing.
    std::optional<FileWriteFailure> SaveFile(const QString& path) const;

    int SelStart() const;
    void setSelStart(int position);

protected:
    void keyReleaseEvent(QKeyEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    bool canInsertFromMimeData(const QMimeData* source) const override;
    void insertFromMimeData(const QMimeData* source) override;
};
