#pragma once

// The how-to entries every user of the hub shares: a category, what is to
// be done and a formatted solution, one entry at a time in category order,
// with a rich-text toolbar, a page colour and a printout.

#include <QDialog>

#include <cstdint>
#include <optional>

class CommonDialog;
class DataControl;
class DataNavigator;
class QComboBox;
class QLabel;
class QPlainTextEdit;
class QToolButton;
class RichTextBox;
class RichTextToolbar;

class frmHowTo : public QDialog {
    Q_OBJECT
public:
    // The window's load, placed over the main window when it is the parent.
    explicit frmHowTo(QWidget* parent = nullptr);

    // Adds a blank entry carrying the logged-in user's name, saved at once,
    // and shows it.
    void AddNewRecord();
    // Delete, Update and Print are enabled exactly while an entry exists.
    void AllowInput();
    // The solution and category boxes take the DefaultColour.
    void GetColours();

    void cmdNew_Click();
    void cmdUpdate_Click();
    void cmdDelete_Click();
    void cmdColor_Click();
    void cmdInfo_Click();
    void PrintHowToRecord();

    QToolButton* cmdColor;
    QPlainTextEdit* txtHowTo;
    QComboBox* cboSubject;
    RichTextToolbar* TB;
    RichTextBox* txtSolution;
    QLabel* lblID;
    QLabel* lblIDNum;
    QToolButton* cmdInfo;
    QToolButton* cmdPrint;
    QToolButton* cmdDelete;
    QToolButton* cmdUpdate;
    QToolButton* cmdNew;
    CommonDialog* CommonDialog1;
    DataControl* dtaNotesData;
    DataNavigator* dtaNotesDataNavigator;

    void done(int result) override;

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Form_Load();
    void fillSubjectList();

    QLabel* lblSubject_;
    QLabel* lblHowTo_;
    QLabel* lblSolution_;
};

// The record toolbar's New (no id) and the opening of the selected entry:
// the window on a new entry or on the entry with that ID, shown modally; the
// caller refills its list afterwards.
void OpenHowToWindow(QWidget* parent, std::optional<std::int64_t> id);
