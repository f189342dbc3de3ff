#pragma once

// The sticky note: one rich-text note on the desktop with its place, size
// and colour, a clock, a format menu with six pictures, an icon in the
// notification area, and the buttons that open the calendar of the hub's
// reminders, the setup window and the hub. Its search box finds a contact
// and shows the card docked under the note.

#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <memory>

class CommonDialog;
class QAction;
class QFrame;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QSystemTrayIcon;
class QTextEdit;
class RichTextBox;
class SuiteInstance;
class frmDetails;
class frmStickyCal;

class frmSticky final : public QWidget {
    Q_OBJECT
public:
    frmSticky();
    ~frmSticky() override;

    // The start. False when another copy of the program runs: this one ends
    // without a word.
    bool Form_Load();

    void GetStickyFile();
    void GetColours();
    void ReadNoteSettings();
    void ReadMailSetting();
    // Saves the note and its place; false, after saying why, when the note
    // could not be saved (the window then stays, keeping what was typed).
    bool SaveNote();
    // Writes the note file alone, a moment after typing pauses, so that a
    // crash or a killed session loses at most that moment; a failure is
    // told by the next SaveNote (minimising, closing).
    void KeepTypedNote();
    void LoadThePic(const QString& path);
    void KeepNoteOnScreen();
    // The window's colour (VB value).
    long noteColour() const { return colour_; }
    void setNoteColour(long colour);

    void cmdColour_Click();
    void cmdCal_Click();
    void cmdRR_Click();
    void cmdPrint_Click();
    void cmdSetup_Click();
    // A left (true) or right click on the notification icon.
    void trayClick(bool left);

    // The format menu over a rich-text box: its entries act on that box.
    void showFormatMenu(QTextEdit* box, const QPoint& globalPosition);
    void mnuFontBold_Click();
    void mnuFontColour_Click();
    void mnuFontGeneral_Click();
    void mnuFontNormal_Click();
    void mnuStrikeout_Click();
    void mnuCopy_Click();
    void mnuCut_Click();
    void mnuPaste_Click();

    // The open card and calendar, if any.
    frmDetails* details() const;
    frmStickyCal* calendar() const;

    QPushButton* cmdColour;
    QPushButton* cmdCal;
    QPushButton* cmdRR;
    QPushButton* cmdPrint;
    QPushButton* cmdSetup;
    QLineEdit* txtSearch;
    QFrame* Line2;
    RichTextBox* rtbSticky;
    QLabel* lblDate;
    QLabel* lblTime;
    QLabel* lblInfo;
    QLabel* picImage;
    QLabel* picHidden;
    CommonDialog* CommonDialog1;
    QTimer Timer1;      // keeps the note on the screen
    QTimer Timer2;      // the clock
    QTimer Timer3;      // the mail check
    QTimer TypingPause; // KeepTypedNote once the note has been still for it
    QMenu* mnuFormat;
    QAction* mnuFontBold;
    QAction* mnuFontColour;
    QAction* mnuFontGeneral;
    QAction* mnuFontNormal;
    QAction* mnuStrikeout;
    QAction* mnuCopy;
    QAction* mnuCut;
    QAction* mnuPaste;
    QAction* mnuBalloon;
    QAction* mnuClock;
    QAction* mnuIdea;
    QAction* mnuMail;
    QAction* mnuNote;
    QAction* mnuPhone;
    QSystemTrayIcon* tray = nullptr; // none where the desktop has no tray

protected:
    void resizeEvent(QResizeEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildMenu();
    void arrange();
    void showClock();
    void txtSearch_KeyPress();
    void txtSearch_Change();
    void closeInfoWindow();
    void printNote();
    void replaceMenuSelection(const QString& text);

    std::unique_ptr<SuiteInstance> instance_;
    long colour_ = 0xC0FFFF;
    QPointer<QTextEdit> menuBox_;
    QPointer<frmDetails> details_;
    QPointer<frmStickyCal> calendar_;
};

// The picture files of the format menu, in its order.
inline constexpr const char* kNotePictures[] = {"BALLOONS.BMP", "CLOCK.BMP", "IDEA.BMP",
                                                "MAIL.BMP",     "NOTE.BMP",  "PHONE.BMP"};
