#pragma once

// The hints window: the program's name and version over the numbered tips
// 1 to 28 of the tips file.

#include <QDialog>

class QPlainTextEdit;

class frmInfo : public QDialog {
    Q_OBJECT
public:
    // Placed over the main window when it is given.
    explicit frmInfo(QWidget* mainWindow = nullptr);

    QPlainTextEdit* txtInfo;

    // The line printed above the tips: product, major version, build number.
    static QString Heading();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void Form_Load(QWidget* mainWindow);
};
