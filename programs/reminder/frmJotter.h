#pragma once

// The jotter: a quick rich-text note in a small tool window beside the main
// window. The note lives in "Jotter.txt" (rich text despite its name), the
// window's place and size in four settings; both are saved when it closes.

#include <QWidget>

class RichTextBox;

class frmJotter : public QWidget {
    Q_OBJECT
public:
    explicit frmJotter(QWidget* parent = nullptr);

    // Places and sizes the window from the settings and loads the note.
    void GetJotterFile();
    // Saves the note and, when the settings file exists, the window's place;
    // false, after saying why, when the note cannot be written.
    bool SaveJotterFile();

    static QString JotterFilePath();

    RichTextBox* RichTextBox1;

protected:
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The place and size as last read or written, in twips, so a window that
    // kept its size writes back the same figures, not a pixel rounding.
    double left_ = 0, top_ = 0, height_ = 0, width_ = 0;
};
