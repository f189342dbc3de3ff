#pragma once

#include <QDialog>
#include <QImage>

#include <array>

class CommonDialog;
class PictureBox;
class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QScrollBar;
class QTextEdit;
class QToolButton;

// The year panel: twelve small months of one year, drawn over month frames.
// Pointing at a frame names its month.
class YearPanel final : public QWidget {
    Q_OBJECT
public:
    explicit YearPanel(QWidget* parent = nullptr);
    // Draws the titles and day numbers of the year.
    void drawYear(int year);
    const QImage& drawing() const { return drawing_; }
    // The month under a point of the panel, in twips; 0 outside the months.
    static int monthAt(double x, double y);

Q_SIGNALS:
    void clicked();
    void pointedAt(int month);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    QImage background() const;
    QImage drawing_;
};

// The month calendar window every program of the suite opens from its
// calendar menu: one month as a grid of day numbers, its picture and page
// colour, navigation by year, month, today and a typed date, a year panel
// with the month's reminders, the printed month calendar and two pages for
// the web browser.
class frmCalendar final : public QDialog {
    Q_OBJECT
public:
    explicit frmCalendar(QWidget* parent = nullptr);
    ~frmCalendar() override;

    // Shows the month of the date text; a text that is no date becomes today.
    void DefaultDate(QString& dateText);
    void DisplayPicture();
    void GetFilePath();
    void UpdateTitle();
    void GetEventCategories();
    void GetCalendarData();
    void ShowBlankCalendar();
    void PrintCalendarList();
    void DisplayYearCalendar();

    // The one record of the month on view: the grid, the title, the colour,
    // the picture and the pages all follow it.
    int ShownYear = 0;
    int ShownMonth = 1;
    int SelectedDay = 1;
    bool KeepSelectedDay = false;
    int YearCalendarMonth = 0;
    int LastPointedMonth = 0;
    QString MonthPictureFile;
    double CurrentDate() const;

    QLabel* lblInfo;
    std::array<QLabel*, 7> LBL_Day{};
    std::array<QLabel*, 42> LBL_Date{};
    QFrame* sBox;
    std::array<QFrame*, 6> Line1{};
    std::array<QFrame*, 6> Line2{};
    QScrollBar* scrollYear;
    QScrollBar* scrollMonth;
    QLabel* lblYear;
    QLabel* lblMonth;
    QComboBox* cboYear;
    QComboBox* cboMonth;
    QPushButton* Today;
    QLineEdit* txtDate;
    QLabel* lblSearch;
    QToolButton* cmdFind;
    QToolButton* cmdColor;
    CommonDialog* CommonDialog1;
    PictureBox* picImage;
    PictureBox* picHidden;
    QLabel* lblPictureFile;
    QCheckBox* chkEvents;
    QCheckBox* chkBills;
    QCheckBox* chkAppointments;
    QCheckBox* chkToDo;
    QLabel* lblCategories;
    QComboBox* cboCategory;
    QCheckBox* chkCalendar;
    QToolButton* cmdCalendar;
    QToolButton* cmdList;
    QToolButton* cmdView;
    QToolButton* cmdListPage;
    YearPanel* picCalendar;
    QToolButton* mnuClose;
    QPushButton* cmdLessYear;
    QPushButton* cmdAddYear;
    QLabel* lblCalYear;
    QCheckBox* chkInfo;
    std::array<QPushButton*, 12> cmdMonth{};
    QTextEdit* rtbInfo;

public Q_SLOTS:
    void scrollYear_Change();
    void scrollMonth_Change();
    void cboYear_Click();
    void cboMonth_Click();
    void Today_Click();
    void cmdFind_Click();
    void LBL_Date_Click(int index);
    void cmdColor_Click();
    void cmdCalendar_Click();
    void picCalendar_Click();
    void picCalendar_MouseMove(int month);
    void cmdMonth_MouseMove(int index);
    void cmdLessYear_Click();
    void cmdAddYear_Click();
    void chkInfo_Click();
    void cmdList_Click();
    void chkEvents_Click();

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildControls();
    void layoutGrid();
    void layoutForm();
    // Shows the month, the day kept within the month's length.
    void showMonth(int year, int month, int day);
    void DisplayMonth();
    void syncControls();
    void setBackColour(long colour);
    void pointAtMonth(int month);
    void stepYear(int step);
    void openPage(QString (*write)(const struct CalendarPageRequest&));
    double innerWidth() const;
    double innerHeight() const;
};
