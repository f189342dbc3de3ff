#pragma once

#include <QWidget>

class QLabel;
class QMovie;

// What the two mail pop-ups share: a borderless window without a taskbar
// button, an animation, closing when the mouse moves over it, and staying
// on top of all windows.
class MailPopup : public QWidget {
    Q_OBJECT
public:
    MailPopup(const QString& name, int widthTwips, int heightTwips);

    // Plays the animation file; a missing file leaves the animation empty.
    void playAnimation(const QString& path);
    // On top of all windows, or back among them; place and size stay.
    void SetOnTop(bool on);
    // The file the animation plays, empty when none.
    QString animationFile() const;
    // False once closed, while the window waits to be deleted.
    bool isOpen() const { return open_; }

    QLabel* Gif89a1;

protected:
    void mouseMoveEvent(QMouseEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    QMovie* movie_ = nullptr;
    bool open_ = true;
};
