#pragma once

// The editor of reminders: one row at a time of the appointments, bills or
// events of the main database, the kind fixed when the window is made. Its fields are bound to the
// data control; saving a repeating appointment or bill rebuilds its series in the same transaction
// as the row's own write.

#include "platform/dao/Database.h"
#include "programs/reminder/ReminderKind.h"

#include <QDialog>

#include <array>
#include <optional>
#include <utility>
#include <vector>

class DataControl;
class DataNavigator;
class DateBox;
class NumberBox;
class PictureBox;
class QCheckBox;
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QTextEdit;
class QToolButton;
struct SeriesSource;
struct ValidateEvent;
struct DataErrorEvent;

class frmRecord : public QDialog {
    Q_OBJECT
public:
    // The window's Load for the kind: lists, layout, bindings.
    // The caller then sets dtaData's record source, refreshes it and finds a
    // row or calls AddNewRecord before showing the window modally.
    explicit frmRecord(ReminderKind kind, QWidget* parent = nullptr);
    ~frmRecord() override;

    // Empty: a new reminder dated today (and timed now for an appointment),
    // stored at once. An ID: offers to duplicate that row, dated today.
    void AddNewRecord(const QString& sourceId);
    // Writes the row and rebuilds its series; false (the error shown, the
    // typed values kept) when anything failed.
    bool SaveRecord();
    void AllowInput();
    void ShowPic();
    // The repeat controls shown or hidden together.
    void SetScheduler(bool visible);
    // The event's picture through the picture-file dialog.
    void GetFilePath();
    void RefreshContactEmail();

    void cmdNew_Click();
    void cmdReplicate_Click();
    void cmdUpdate_Click();
    void cmdDelete_Click();
    void cmdSchedule_Click();
    void cmdApply_Click();
    void cmdCancel_Click();
    void optPeriod_Click(int index);
    void cboDays_Change();
    void txtDate_LostFocus();
    void cmdContact_Click();
    void cmdEmail_Click();
    void cmdWebsite_Click();
    void cmdFullDetails_Click();
    void cmdPrint_Click();
    // The right button: the format menu, the alarm paused while it is open.
    void rtbFullDetails_MouseUp(const QPoint& position);
    void cmdInfo_Click();
    void cmdRefresh_Click();
    void txtSearch_Change();
    void cboSubject_Click();
    void cboTime_DblClick();
    void chkDelete_MouseUp();
    void ShowCardBoxes();
    void ShowEmailBoxes();

    const ReminderKind Kind;
    const ReminderKindTraits& Traits;
    DataControl* dtaData;
    DataNavigator* dtaDataNavigator;

    QLabel* lblTitle;
    QLabel* lblText; // the text's label: "APPOINTMENT", "BILL" or "DETAILS"
    QLabel* lblAmount;
    DateBox* txtDate;
    QLineEdit* lblDay; // shows the weekday and writes DAY
    QComboBox* cboTime;
    QPlainTextEdit* txtAppointment;
    QCheckBox* chkMet;
    QPlainTextEdit* txtBill;
    QLineEdit* txtWebsite;
    QPushButton* cmdWebsite;
    NumberBox* txtAmount;
    QCheckBox* chkFixedAmount;
    QCheckBox* chkPaid;
    DateBox* txtPaymentDate;
    DateBox* txtBillingDate;
    QLineEdit* txtPeriodMonth;
    QLineEdit* txtPeriodDays;
    QLabel* lblPeriodMonth;
    QLabel* lblPeriodDays;
    DateBox* txtDateTo;
    QComboBox* cboSubject;
    QPlainTextEdit* txtEvent;
    QCheckBox* chkRecurring;
    QCheckBox* chkEmail;
    QLineEdit* txtEmail;
    QCheckBox* chkCard;
    QCheckBox* chkCardBuy;
    QCheckBox* chkCardSent;
    QLabel* lblEmail1;
    QLabel* lblEmail2;
    QLabel* lblCard;
    QLabel* lblCardBuy;
    QLabel* lblCardSent;
    QFrame* panFullDetails;
    QTextEdit* rtbFullDetails;
    QLabel* lblCategory;
    QToolButton* picExit;
    QLabel* lblEmailID;
    QLabel* lblContactID;
    QLabel* lblLastEmailDate;
    QLineEdit* lblFilename; // hidden; the picture choice writes FILENAME
    QCheckBox* chkDelete;
    QLabel* lblDays;
    QLabel* lblID2;
    PictureBox* picImage;
    QToolButton* cmdEmail;
    QToolButton* cmdContact;
    QToolButton* cmdFullDetails;
    QToolButton* cmdPrint;
    QToolButton* cmdNew;
    QToolButton* cmdDelete;
    QToolButton* cmdUpdate;
    QToolButton* cmdReplicate;
    QToolButton* cmdSchedule;
    QToolButton* cmdInfo;
    QToolButton* cmdRefresh;
    QLineEdit* txtSearch;
    QGroupBox* fraBill;
    std::array<QRadioButton*, 5> optPeriod{};
    QComboBox* cboDay;
    QComboBox* cboWeekDay;
    QComboBox* cboDays;
    QLabel* lblNextDate;
    QLabel* lblInitialDate; // hidden: the date the row had when shown
    QPushButton* cmdApply;
    QPushButton* cmdCancel;

    // The row's table: APPOINTMENTS, BILLS or EVENTS.
    QString TableName() const;

    void done(int result) override;

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildCommonControls();
    void buildScheduleFrame();
    void buildKindLayout();
    void buildButtons();
    void bindKind();
    void bindField(QWidget* widget, const char* field);
    void fillLists();
    void arrange();
    void dtaData_Reposition();
    void dtaData_Validate(ValidateEvent& event);
    void dtaData_Error(DataErrorEvent& event);
    void showNextDate(double days, double months);
    bool checkRepeatInput();
    // The row's derived values before a write; the reason when one cannot be stored.
    std::optional<QString> prepareRowForSave();
    void rebuildSeries(const SeriesSource& before);
    SeriesSource storedSeries() const;
    std::optional<QString> writeRowAndSeries();
    std::vector<dao::Value> idsAfterCurrent();
    // The delete's question, naming the later repeats that go with the row.
    QString deleteQuestion();
    bool deleteCurrentRow();
    void restoreTypedValues(const std::vector<std::pair<QWidget*, dao::Value>>& typed,
                            const dao::Value& id);
    void moveToId(const dao::Value& id);
    dao::Value addRow(const std::vector<std::pair<QString, dao::Value>>& values);
    void notifyMainWindow();
    // The current row is the one AddNewRecord stored, with nothing typed.
    bool isUntouchedNewRow();
    // Deletes the untouched new row the editor is on, as the window closes.
    void removeUntouchedNewRow();
    // Deletes the untouched new row a move has just left, and reads the rows
    // again on the row moved to.
    void removeLeftNewRow();

    dao::Database database_;
    dao::Value newRowId_;     // the row the last New stored, Null before one
    dao::Value leftNewRowId_; // that row, untouched, while a move leaves it
    std::vector<std::pair<QWidget*, QString>> bound_;
    bool capturingErrors_ = false;
    QString capturedError_;
    int pictureMaxWidth_ = 0;
    int pictureMaxHeight_ = 0;
};
