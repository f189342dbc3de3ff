#pragma once

// The edit box: a large multi-line text box filling a sizable window, for
// reading or editing a long text. A caller puts the text into txtEdit and
// shows the window modally; ExitEdit runs however the window is closed.

#include <QDialog>

class QPlainTextEdit;

class frmEdit : public QDialog {
    Q_OBJECT
public:
    explicit frmEdit(QWidget* parent = nullptr);

    // Runs as the window unloads. The hub takes nothing back, so it does
    // nothing; a caller that wants the text reads txtEdit before this.
    virtual void ExitEdit() {}

    QPlainTextEdit* txtEdit;

    void done(int result) override;

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
};
