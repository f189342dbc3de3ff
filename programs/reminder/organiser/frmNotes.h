#pragma once

// One editor for two modules. Notes mode (RecordKind "N"): the notes every
// user shares, dated plain texts under a name, in the notes database.
// Journal mode (any other RecordKind): the logged-in user's journal in the
// protected journal file, dated rich-text entries, each kept also as plain
// text (NOTESDISPLAY) for the lists; entries of other users are neither
// shown nor found.

#include <QDialog>

#include <cstdint>
#include <optional>

class CommonDialog;
class DataControl;
class DataNavigator;
class DateBox;
class QComboBox;
class QLabel;
class QPlainTextEdit;
class QToolButton;
class RichTextBox;
class RichTextToolbar;
class TimeBox;

class frmNotes : public QDialog {
    Q_OBJECT
public:
    // The window's load, in the mode RecordKind names; placed over the
    // main window when it is the parent.
    explicit frmNotes(QWidget* parent = nullptr);

    // Adds an entry dated now for the current user, saved at once, and
    // shows it.
    void AddNewRecord();

    void cmdNew_Click();
    void cmdUpdate_Click();
    void cmdDelete_Click();
    void cmdColor_Click();
    void cmdView_Click();
    void cmdInfo_Click();

    bool isJournal() const { return journal_; }

    QLabel* lblName;
    DateBox* txtDate;
    TimeBox* txtTime;
    QComboBox* cboName;
    QPlainTextEdit* txtDisplayNotes;
    RichTextBox* txtNotes;
    RichTextToolbar* TB;
    QLabel* lblIDNum;
    QToolButton* cmdColor;
    QToolButton* cmdView;
    QToolButton* cmdInfo;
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
    void fillNameList();
    void setButtons();
    void copyPlainText();
    void dtaNotesData_Reposition();
    void defaultBoxColours();

    bool journal_ = false;
};

// The record toolbar's New (no id), the opening of the selected entry and
// the grid's row: the window in the mode RecordKind names, on a new entry or
// on the entry with that ID, shown modally; the caller refills its list.
void OpenNotesWindow(QWidget* parent, std::optional<std::int64_t> id);
