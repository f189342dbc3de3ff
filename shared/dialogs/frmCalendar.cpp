/*
 * Runs a calendar window: a month grid with a picture and a page colour for each month, a year
 * panel that opens over it, and buttons that hand the month on to web pages or a printout. Moves
 * to another month pass through showMonth, which stores year, month and day and then redraws the
 * controls, grid and picture from those fields. YearPanel only paints and reports clicks and the
 * month under the pointer; the window decides what follows. Listing a month from the year panel
 * also changes the stored month, without redrawing the grid. All layout figures are twips.
 */
#include "shared/dialogs/frmCalendar.h"

#include "platform/forms/CommonDialogs.h"
#include "platform/forms/MessageBox.h"
#include "platform/forms/PrintCanvas.h"
#include "platform/forms/Twips.h"
#include "platform/vb/Conversion.h"
#include "platform/vb/Format.h"
#include "platform/vb/VbDate.h"
#include "platform/vb/VbError.h"
#include "shared/dialogs/CalendarListing.h"
#include "shared/dialogs/CalendarMonth.h"
#include "shared/dialogs/CalendarPages.h"
#include "shared/dialogs/CalendarPictureDialog.h"
#include "shared/dialogs/CalendarPrintout.h"
#include "shared/library/DateTexts.h"
#include "shared/library/HandOffRecord.h"
#include "shared/library/HtmlPage.h"
#include "shared/library/RecordPicture.h"
#include "shared/library/Settings.h"
#include "shared/library/SettingsFailures.h"
#include "shared/library/SmallRoutines.h"
#include "shared/library/basVelmo.h"
#include "shared/reports/BusyPointer.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>
#include <QTextEdit>
#include <QToolButton>

namespace {

// Limits of the year scroll bar only. The year box, the date search and the year arrows accept
// 1100 to 3000, so the bar can stand at its end while the window shows a year beyond it.
constexpr int minimumYear = 1753;
constexpr int maximumYear = 2077;
constexpr double cellWidth = 630;
constexpr double cellHeight = 495;
constexpr double gridLeft = 20;
constexpr double gridTop = 300;
constexpr double panelWidth = 7905;
constexpr double panelHeight = 4600;
const QColor panelColour(192, 255, 192);

// Reads a widget's place back from its pixels. Positions built on these helpers follow the rounded
// pixel where a control really stands, so a row of controls keeps its joins.
double leftOf(const QWidget* w) {
    return pixelsToTwips(w->x());
}
double topOf(const QWidget* w) {
    return pixelsToTwips(w->y());
}
double widthOf(const QWidget* w) {
    return pixelsToTwips(w->width());
}
double heightOf(const QWidget* w) {
    return pixelsToTwips(w->height());
}
double bottomOf(const QWidget* w) {
    return topOf(w) + heightOf(w);
}

// QLabel takes its text colour from the WindowText role, so changing that role on a copy of the
// widget's own palette leaves its other colours alone.
void setTextColour(QWidget* widget, const QColor& colour) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, colour);
    widget->setPalette(palette);
}

// A day cell's text colour; the picked day's light text stands on dark red,
// as the small calendars mark it, so it stays readable on any page colour.
void paintDayCell(QLabel* cell, bool picked) {
    // Only the picked cell paints a background of its own; the others stay transparent and let the
    // page colour through.
    cell->setAutoFillBackground(picked);
    QPalette palette = cell->palette();
    palette.setColor(QPalette::Window, colorFromVb(128));
    palette.setColor(QPalette::WindowText,
                     picked ? QApplication::palette().color(QPalette::Button) : Qt::black);
    cell->setPalette(palette);
}

// Takes 1 to 12 without checking. The names are part of the settings keys, such as
// "JanuaryBackColour", so they must not follow the system language, and renaming one would lose
// the colour saved under it.
QString englishMonthName(int month) {
    static const char* const names[] = {"January",   "February", "March",    "April",
                                        "May",       "June",     "July",     "August",
                                        "September", "October",  "November", "December"};
    return QLatin1String(names[month - 1]);
}

// Where the twelve months stand on the year panel, in twips: the title
// point and the first cell of the first week.
struct YearPanelMonth {
    // The title point is the top left of the text; gridX and gridY are the place of the number in
    // the first slot, from which the other 41 are stepped.
    double titleX, titleY, gridX, gridY;
};
// January to December, four to a row, read with month - 1. The limits in YearPanel::monthAt
// describe the same layout and have to be changed together with it.
constexpr YearPanelMonth panelMonths[] = {
    {300, 5, 45, 400},        {1900, 5, 1670, 400},     {3700, 5, 3315, 400},
    {5400, 5, 4960, 400},     {500, 1500, 45, 1900},    {2100, 1500, 1670, 1900},
    {3700, 1500, 3315, 1900}, {5200, 1500, 4960, 1900}, {150, 3000, 45, 3400},
    {1900, 3000, 1670, 3400}, {3500, 3000, 3315, 3400}, {5100, 3000, 4960, 3400},
};
// Distance of each week's row from the first. The steps are uneven, 190 and then 180, so a row
// can't be had by multiplying.
constexpr double weekOffsets[] = {0, 190, 380, 560, 740, 920};
constexpr double panelDayStep = 235;

// Takes the scale from a whole inch of 1440 twips and keeps fractions, so small steps don't each
// round to a pixel. If an inch is 96 pixels, 300 twips come to 20.
QPointF pixelPoint(double x, double y) {
    const double pixelsPerTwip = twipsToPixels(1440) / 1440.0;
    return {x * pixelsPerTwip, y * pixelsPerTwip};
}

} // namespace

YearPanel::YearPanel(QWidget* parent) : QWidget(parent) {
    // Without tracking, Qt sends move events only while a button is held, and pointing at a month
    // would go unnoticed.
    setMouseTracking(true);
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, panelColour);
    setPalette(p);
    setToolTip(QStringLiteral(" Click to Hide Calendar "));
}

// Four columns and three rows of month frames, each with a title band, the
// weekday letters and six weeks of cells under the printed numbers.
QImage YearPanel::background() const {
    // A panel without size still gets an image of one pixel, since a painter can't work on an
    // empty image.
    QImage image(size().expandedTo(QSize(1, 1)), QImage::Format_ARGB32_Premultiplied);
    image.fill(panelColour);
    QPainter painter(&image);
    painter.setPen(QColor(96, 128, 96));
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(6);
    painter.setFont(font);
    for (const YearPanelMonth& m : panelMonths) {
        // January has gridX 45, so its band runs from 25 to 45 + 7 * 235 - 20 = 1670, the same
        // edges as the lines below it.
        const QRectF band(pixelPoint(m.gridX - 20, m.titleY),
                          pixelPoint(m.gridX + 7 * panelDayStep - 20, m.titleY + 200));
        painter.fillRect(band, QColor(200, 255, 255));
        for (int d = 0; d < 7; ++d)
            painter.drawText(pixelPoint(m.gridX + d * panelDayStep, m.gridY - 40),
                             CalendarWeekdayName(d, true));
        // Seven lines enclose six weeks: the first six stand at the week offsets, the last at
        // 1100. For January, with gridY 400, they run from 385 to 1485.
        for (int w = 0; w <= 6; ++w) {
            const double y = m.gridY - 15 + (w < 6 ? weekOffsets[w] : 1100);
            painter.drawLine(pixelPoint(m.gridX - 20, y),
                             pixelPoint(m.gridX + 7 * panelDayStep - 20, y));
        }
        // Eight lines enclose seven days. They end at gridY + 1085, which is where the last
        // horizontal line lies.
        for (int d = 0; d <= 7; ++d) {
            const double x = m.gridX - 20 + d * panelDayStep;
            painter.drawLine(pixelPoint(x, m.gridY - 15), pixelPoint(x, m.gridY + 1085));
        }
    }
    return image;
}

// Paints titles and day numbers into a stored image, so that repainting the panel costs one image
// copy. It has to be called again whenever the year changes.
void YearPanel::drawYear(int year) {
    // Starts from a fresh background, because the numbers are painted into the image itself and
    // those of the previous year would otherwise show through.
    drawing_ = background();
    QPainter painter(&drawing_);
    painter.setPen(palette().color(QPalette::WindowText));
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(8);
    painter.setFont(font);
    // drawText places text by its baseline while the table gives the top left corner, so the
    // font's ascent is added. It is asked from the painter at each call and so follows the change
    // of font size below.
    const auto printAt = [&](double x, double y, const QString& text) {
        const QPointF topLeft = pixelPoint(x, y);
        painter.drawText(QPointF(topLeft.x(), topLeft.y() + painter.fontMetrics().ascent()), text);
    };
    for (int month = 1; month <= 12; ++month)
        printAt(panelMonths[month - 1].titleX, panelMonths[month - 1].titleY,
                CalendarMonthTitle(year, month));
    font.setPointSizeF(7);
    // The painter holds its own copy of the font; the smaller size counts only once it is set
    // again.
    painter.setFont(font);
    for (int month = 1; month <= 12; ++month) {
        const CalendarMonthDays days = CalendarDays(year, month);
        SetCalendarPeriod(year, month);
        const YearPanelMonth& m = panelMonths[month - 1];
        // The slots run week by week, blank ones included. Slot 16 is column 2 of week 2, so it
        // lands 470 twips right of and 380 below the first.
        for (int slot = 0; slot < 42; ++slot)
            printAt(m.gridX + panelDayStep * (slot % 7), m.gridY + weekOffsets[slot / 7],
                    days.slots[static_cast<size_t>(slot)]);
    }
    update();
}

// Gives the month from 1 to 12 at a point in twips, or 0 outside the months, which includes the
// strip with the arrows and month buttons right of 6570.
int YearPanel::monthAt(double x, double y) {
    static const double columnEnds[] = {1635, 3255, 4905, 6570};
    static const double rowEnds[] = {1485, 2985, 4500};
    if (x < 0 || y < 0)
        return 0;
    // The first row and column whose far edge isn't passed wins, so only the ends are needed. At
    // (2000, 1600) the first row is passed, the second fits, and so does the second column: 1 * 4
    // + 1 + 1 = 6, June.
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 4; ++column)
            if (y <= rowEnds[row] && x <= columnEnds[column])
                return row * 4 + column + 1;
    return 0;
}

void YearPanel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // Before the first drawYear there is no stored image, and the bare frames are painted instead.
    painter.drawImage(0, 0, drawing_.isNull() ? background() : drawing_);
}

void YearPanel::mousePressEvent(QMouseEvent*) {
    Q_EMIT clicked();
}

// Reports on each move, even within one month; the window compares with LastPointedMonth to avoid
// needless work. Coordinates are turned to twips first, as monthAt expects.
void YearPanel::mouseMoveEvent(QMouseEvent* event) {
    const int month = monthAt(pixelsToTwips(qRound(event->position().x())),
                              pixelsToTwips(qRound(event->position().y())));
    if (month != 0)
        Q_EMIT pointedAt(month);
}

frmCalendar::frmCalendar(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmCalendar"));
    setWindowTitle(QStringLiteral("Calendar"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowCloseButtonHint |
                   Qt::WindowTitleHint);
    setAutoFillBackground(true);
    // Colours are packed with red in the lowest byte, green times 256 and blue times 65536; this
    // is a light grey. It remains until a month with a colour setting is shown.
    setBackColour(224 + 224 * 256 + 224 * 65536);
    QFont font(resolveFontFamily(QStringLiteral("Arial")));
    font.setPointSizeF(8);
    font.setBold(true);
    setFont(font);
    // Comes before any sizing or filling, because layoutForm and the calls below use the controls
    // through their pointers.
    buildControls();
    resize(twipsToPixels(8520), twipsToPixels(5085));
    RestoreFormPosition(this);

    GetEventCategories();
    for (int year = 1100; year <= 3000; ++year)
        cboYear->addItem(QString::number(year));
    cboYear->setCurrentText(QString::number(vb::Year(vb::Date())));
    // The grid has to be placed before DefaultDate, which ends in DisplayPicture, and that takes
    // the picture's left edge from sBox.
    layoutGrid();
    KeepSelectedDay = true;
    // DefaultDate may rewrite the text it is given, so it needs a variable and not a temporary.
    QString today = vb::Format(vb::Date(), ShortDateFormat);
    DefaultDate(today);
}

// QDialog's destructor still hides the window, which takes the focus from the
// year box; the box's edit then ends and would pick a year in this part of
// the window, already gone by then.
frmCalendar::~frmCalendar() {
    disconnect(cboYear, nullptr, this, nullptr);
    disconnect(cboMonth, nullptr, this, nullptr);
}

void frmCalendar::buildControls() {
    lblInfo = new QLabel(this);
    QFont title(QStringLiteral("Arial"));
    title.setPointSizeF(14.25);
    title.setBold(true);
    lblInfo->setFont(title);
    lblInfo->setAlignment(Qt::AlignCenter);

    sBox = new QFrame(this);
    sBox->setFrameShape(QFrame::Box);
    for (int d = 0; d < 7; ++d) {
        LBL_Day[static_cast<size_t>(d)] = new QLabel(CalendarWeekdayName(d), this);
        LBL_Day[static_cast<size_t>(d)]->setAlignment(Qt::AlignCenter);
    }
    QFont cellFont(QStringLiteral("Arial"));
    cellFont.setPointSizeF(20.25);
    cellFont.setBold(true);
    for (int k = 0; k < 42; ++k) {
        QLabel* cell = new QLabel(this);
        cell->setFont(cellFont);
        cell->setAlignment(Qt::AlignCenter);
        // Labels have no click signal; eventFilter sees the mouse release and turns the cell into
        // its index.
        cell->installEventFilter(this);
        LBL_Date[static_cast<size_t>(k)] = cell;
    }
    for (int r = 0; r < 6; ++r) {
        Line1[static_cast<size_t>(r)] = new QFrame(this);
        Line1[static_cast<size_t>(r)]->setFrameShape(QFrame::HLine);
        Line2[static_cast<size_t>(r)] = new QFrame(this);
        Line2[static_cast<size_t>(r)]->setFrameShape(QFrame::VLine);
    }

    scrollYear = new QScrollBar(Qt::Horizontal, this);
    scrollYear->setRange(minimumYear, maximumYear);
    scrollYear->setSingleStep(1);
    scrollYear->setPageStep(10);
    lblYear = new QLabel(QStringLiteral("Year"), this);
    scrollMonth = new QScrollBar(Qt::Horizontal, this);
    scrollMonth->setRange(1, 12);
    scrollMonth->setSingleStep(1);
    scrollMonth->setPageStep(3);
    lblMonth = new QLabel(QStringLiteral("Month"), this);
    cboYear = new QComboBox(this);
    cboYear->setEditable(true);
    cboMonth = new QComboBox(this);
    // The list holds the months in order, so its index is the month less one; syncControls and
    // cboMonth_Click both count on that.
    for (int m = 1; m <= 12; ++m)
        cboMonth->addItem(englishMonthName(m).left(3));
    Today = new QPushButton(QStringLiteral("Today"), this);
    Today->setToolTip(QStringLiteral(" Go to Todays Date "));
    txtDate = new QLineEdit(this);
    // Ten characters are just enough for a date such as 01/01/2002.
    txtDate->setMaxLength(10);
    lblSearch = new QLabel(QStringLiteral("Enter Date eg 01/01/2002"), this);
    cmdFind = new QToolButton(this);
    cmdFind->setText(QStringLiteral("?"));
    cmdFind->setToolTip(QStringLiteral(" Find Date "));
    cmdColor = new QToolButton(this);
    cmdColor->setText(QStringLiteral("Colour"));
    cmdColor->setToolTip(QStringLiteral(" Change Page Colour "));
    CommonDialog1 = new CommonDialog(this);

    const RecordPicture pair = AddRecordPicture(this);
    picImage = pair.picImage;
    picHidden = pair.picHidden;
    picHidden->setAutoSize(true);
    picHidden->hide();
    picImage->setCursor(Qt::PointingHandCursor);
    picImage->setToolTip(QStringLiteral(" Click to choose this month's picture "));
    picImage->installEventFilter(this);
    lblPictureFile = new QLabel(this);
    lblPictureFile->hide();

    // The boxes made here begin ticked, so everything is included until the user takes something
    // out.
    const auto check = [this](const char* text, const char* tip) {
        QCheckBox* box = new QCheckBox(QLatin1String(text), this);
        box->setChecked(true);
        box->setToolTip(QLatin1String(tip));
        return box;
    };
    chkEvents = check("Events", " Display Events in List ");
    chkBills = check("Bills", " Display Bills in List ");
    chkAppointments = check("Appointments", " Display Appointments in List ");
    chkToDo = check("To Do", " Display To Do in List ");
    chkCalendar = check("Include Entire Calendar",
                        " Whether or not the entire calendar appears in the printout ");
    lblCategories = new QLabel(QStringLiteral("Categories"), this);
    cboCategory = new QComboBox(this);
    cboCategory->setEditable(true);

    const auto button = [this](const char* text, const char* tip) {
        QToolButton* b = new QToolButton(this);
        b->setText(QLatin1String(text));
        b->setToolTip(QLatin1String(tip));
        return b;
    };
    cmdCalendar = button("Calendar", " Calendar with handy printout ");
    cmdList = button("Fridge Copy", " Fridge copy");
    cmdView = button("View", " Dispays this Months calendar on your web browser ");
    cmdListPage = button("List Page", " Lists this Months reminders on your web browser ");

    // Parent of the arrows, month buttons and list created below, so hiding the panel hides them
    // with it and their positions count from its corner.
    picCalendar = new YearPanel(this);
    picCalendar->hide();
    mnuClose = new QToolButton(picCalendar);
    mnuClose->setText(QStringLiteral("X"));
    mnuClose->setToolTip(QStringLiteral("Close Calendar"));
    cmdLessYear = new QPushButton(QStringLiteral("\u25C0"), picCalendar);
    cmdAddYear = new QPushButton(QStringLiteral("\u25B6"), picCalendar);
    lblCalYear = new QLabel(picCalendar);
    lblCalYear->setAlignment(Qt::AlignCenter);
    lblCalYear->setFrameShape(QFrame::Box);
    setTextColour(lblCalYear, Qt::blue);
    chkInfo = new QCheckBox(QStringLiteral("View Data"), picCalendar);
    static const char* const monthCaptions[] = {" January ",   "February", "March",    "April",
                                                "May",         "June",     "July",     "August",
                                                " September ", "October",  "November", "December"};
    // One button a month, hidden until "View Data" is ticked. They work by pointing, through the
    // event filter. Their tops run from 720 to 720 + 11 * 270 = 3690, which leaves room for the
    // tick box at 4150.
    for (int i = 0; i < 12; ++i) {
        QPushButton* b = new QPushButton(QLatin1String(monthCaptions[i]), picCalendar);
        b->hide();
        b->installEventFilter(this);
        placeInTwips(b, 6600, 720 + 270 * i, 1065, 285);
        cmdMonth[static_cast<size_t>(i)] = b;
    }
    placeInTwips(picCalendar, 0, 0, panelWidth, panelHeight);
    placeInTwips(cmdLessYear, 6560, 60, 250, 285);
    placeInTwips(lblCalYear, 6820, 60, 520, 285);
    placeInTwips(cmdAddYear, 7350, 60, 240, 285);
    placeInTwips(chkInfo, 6600, 4150, 1200, 285);
    rtbInfo = new QTextEdit(picCalendar);
    rtbInfo->setReadOnly(true);
    rtbInfo->hide();
    // Covers the twelve months but stops short of the strip at 6600, so the arrows, month buttons
    // and tick box stay within reach while the list is open.
    placeInTwips(rtbInfo, 0, 0, 6600 - 10, panelHeight);

    // Connected after the ranges are set: setRange moves the year bar from 0 to 1753, and with the
    // slot attached that would already call showMonth in a half-built window.
    connect(scrollYear, &QScrollBar::valueChanged, this, &frmCalendar::scrollYear_Change);
    connect(scrollMonth, &QScrollBar::valueChanged, this, &frmCalendar::scrollMonth_Change);
    // The activated signal comes from the user's choice and not from setCurrentText or
    // setCurrentIndex, so syncControls can set both boxes without starting another change of
    // month.
    connect(cboYear, &QComboBox::activated, this, &frmCalendar::cboYear_Click);
    connect(cboMonth, &QComboBox::activated, this, &frmCalendar::cboMonth_Click);
    connect(Today, &QPushButton::clicked, this, &frmCalendar::Today_Click);
    connect(cmdFind, &QToolButton::clicked, this, &frmCalendar::cmdFind_Click);
    connect(txtDate, &QLineEdit::returnPressed, this, &frmCalendar::cmdFind_Click);
    // The window has no default button: Enter in the date box finds the
    // typed date and presses nothing else (Today would undo it).
    for (QPushButton* button : findChildren<QPushButton*>())
        button->setAutoDefault(false);
    connect(cmdColor, &QToolButton::clicked, this, &frmCalendar::cmdColor_Click);
    connect(cmdCalendar, &QToolButton::clicked, this, &frmCalendar::cmdCalendar_Click);
    connect(picCalendar, &YearPanel::clicked, this, &frmCalendar::picCalendar_Click);
    connect(picCalendar, &YearPanel::pointedAt, this, &frmCalendar::picCalendar_MouseMove);
    connect(mnuClose, &QToolButton::clicked, this, &frmCalendar::picCalendar_Click);
    connect(cmdLessYear, &QPushButton::clicked, this, &frmCalendar::cmdLessYear_Click);
    connect(cmdAddYear, &QPushButton::clicked, this, &frmCalendar::cmdAddYear_Click);
    connect(chkInfo, &QCheckBox::clicked, this, &frmCalendar::chkInfo_Click);
    connect(cmdList, &QToolButton::clicked, this, &frmCalendar::cmdList_Click);
    connect(chkEvents, &QCheckBox::clicked, this, &frmCalendar::chkEvents_Click);
    connect(cmdView, &QToolButton::clicked, this, &frmCalendar::ShowBlankCalendar);
    connect(cmdListPage, &QToolButton::clicked, this, &frmCalendar::PrintCalendarList);
}

// Places the fixed part of the window, which doesn't depend on its size, so one call is enough.
// Cell 16 stands in column 2 of week 2: left 20 + 2 * 630 = 1280, top 540 + 2 * 495 = 1530.
void frmCalendar::layoutGrid() {
    placeInTwips(lblInfo, 0, 0, 4500, 300);
    placeInTwips(sBox, gridLeft, gridTop, 4500, 3255);
    for (int d = 0; d < 7; ++d)
        placeInTwips(LBL_Day[static_cast<size_t>(d)], gridLeft + d * cellWidth, gridTop + 20,
                     cellWidth, 220);
    for (int k = 0; k < 42; ++k)
        placeInTwips(LBL_Date[static_cast<size_t>(k)], gridLeft + (k % 7) * cellWidth,
                     540 + (k / 7) * cellHeight, cellWidth, cellHeight);
    for (int r = 0; r < 6; ++r) {
        placeInTwips(Line1[static_cast<size_t>(r)], gridLeft, 540 + r * cellHeight, 4500, 15);
        placeInTwips(Line2[static_cast<size_t>(r)], cellWidth + 50 + r * (cellWidth - 5), gridTop,
                     15, 3255);
    }
}

double frmCalendar::innerWidth() const {
    return pixelsToTwips(width());
}

double frmCalendar::innerHeight() const {
    return pixelsToTwips(height());
}

double frmCalendar::CurrentDate() const {
    return vb::DateSerial(ShownYear, ShownMonth, SelectedDay).serial();
}

// Changes only the dialog's own Window colour; cmdColor_Click reads it back from the palette as
// the starting colour of its dialog.
void frmCalendar::setBackColour(long colour) {
    QPalette p = palette();
    p.setColor(QPalette::Window, colorFromVb(colour));
    setPalette(p);
}

// Shows the date in the text. Text that can't be read as a date becomes today's, and the caller's
// string is rewritten to match.
void frmCalendar::DefaultDate(QString& dateText) {
    std::optional<VbDate> date = vb::ParseDate(dateText);
    if (!date) {
        date = vb::Date();
        dateText = vb::Format(*date, ShortDateFormat);
    }
    showMonth(vb::Year(*date), vb::Month(*date), vb::Day(*date));
    // From here on, changing month or year selects day 1. Only a date search sets the flag and
    // leaves it set.
    KeepSelectedDay = false;
}

// Every change of month goes through here, so the scroll bars, the lists,
// the grid, the title and the picture always show the same month.
void frmCalendar::showMonth(int year, int month, int day) {
    // The three fields are stored first, because the calls below take no arguments and read the
    // month from them.
    ShownYear = year;
    ShownMonth = month;
    // Keeps a carried day within the new month: after a search for 31/01/2002, a step to February
    // 2002 clamps 31 to 28. The 31 is not remembered, so March then selects 28.
    SelectedDay = std::clamp(day, 1, CalendarDays(year, month).days);
    syncControls();
    DisplayMonth();
    DisplayPicture();
}

void frmCalendar::syncControls() {
    // Scroll bars signal changes made by code too. Unblocked, showing the year 1500 would clamp
    // the bar to 1753, and its signal would pull the window to that year. The blocks end with the
    // method.
    const QSignalBlocker year(scrollYear);
    const QSignalBlocker month(scrollMonth);
    scrollYear->setValue(ShownYear);
    scrollMonth->setValue(ShownMonth);
    cboMonth->setCurrentIndex(ShownMonth - 1);
    cboYear->setCurrentText(QString::number(ShownYear));
}

// Writes the month's 42 slots into the cells and marks the selected day in red text. Slots outside
// the month are empty, and LBL_Date_Click relies on that.
void frmCalendar::DisplayMonth() {
    const CalendarMonthDays days = CalendarDays(ShownYear, ShownMonth);
    for (int k = 0; k < 42; ++k) {
        QLabel* cell = LBL_Date[static_cast<size_t>(k)];
        const QString& text = days.slots[static_cast<size_t>(k)];
        cell->setText(text);
        cell->setFrameShape(QFrame::NoFrame);
        // Clears the dark background that paintDayCell may have left on a cell picked by click;
        // the same cell usually holds another day now.
        cell->setAutoFillBackground(false);
        setTextColour(cell, !text.isEmpty() && text.toInt() == SelectedDay ? QColor(255, 0, 0)
                                                                           : Qt::black);
    }
    UpdateTitle();
}

// Applies the month's saved colour and writes the title. A month without a saved colour has an
// empty setting, which is no number, so the page keeps the colour of the month shown before.
void frmCalendar::UpdateTitle() {
    const QString colour =
        ReadIniValue(SettingsFilePath, QStringLiteral("Settings"),
                     englishMonthName(ShownMonth) + QStringLiteral("BackColour"), QString());
    // A colour setting that is no number keeps the page's colour.
    bool isNumber = false;
    const long value = colour.trimmed().toLong(&isNumber);
    if (isNumber)
        setBackColour(value);
    lblInfo->setText(CalendarMonthTitle(ShownYear, ShownMonth));
    // Also replaces a year that was typed in the box but not taken over, for instance when the
    // user then clicks a day.
    cboYear->setCurrentText(QString::number(ShownYear));
}

// Runs for the user's own moves of the bar, since syncControls silences the bar while it sets it.
void frmCalendar::scrollYear_Change() {
    showMonth(scrollYear->value(), ShownMonth, KeepSelectedDay ? SelectedDay : 1);
}

void frmCalendar::scrollMonth_Change() {
    showMonth(ShownYear, scrollMonth->value(), KeepSelectedDay ? SelectedDay : 1);
}

void frmCalendar::cboYear_Click() {
    const double year = vb::Val(cboYear->currentText());
    // Refuses a year outside the list or with a fraction, such as 2002.5, and puts the shown year
    // back in the box. After this test the conversion to int loses nothing.
    if (year < 1100 || year > 3000 || year != std::floor(year)) {
        cboYear->setCurrentText(QString::number(ShownYear));
        return;
    }
    showMonth(static_cast<int>(year), ShownMonth, KeepSelectedDay ? SelectedDay : 1);
}

void frmCalendar::cboMonth_Click() {
    showMonth(ShownYear, cboMonth->currentIndex() + 1, KeepSelectedDay ? SelectedDay : 1);
}

void frmCalendar::Today_Click() {
    KeepSelectedDay = true;
    QString today = vb::Format(vb::Date(), ShortDateFormat);
    DefaultDate(today);
}

void frmCalendar::cmdFind_Click() {
    const std::optional<VbDate> date = vb::ParseDate(txtDate->text());
    // Uses the limits of the year list, since a readable date can still lie outside it. The window
    // stays on its month after the message.
    if (!date || vb::Year(*date) < 1100 || vb::Year(*date) > 3000) {
        MsgBox(QStringLiteral("Invalid Date"), vbOKOnly);
        return;
    }
    // Stays set after the search, so stepping through months or years carries the found day along
    // until Today is pressed.
    KeepSelectedDay = true;
    showMonth(vb::Year(*date), vb::Month(*date), vb::Day(*date));
}

// Takes the day from the cell's own text, so it needs no knowledge of the weekday the month starts
// on. Cells outside the month are empty and do nothing.
void frmCalendar::LBL_Date_Click(int index) {
    const QString text = LBL_Date[static_cast<size_t>(index)]->text();
    if (text.isEmpty())
        return;
    SelectedDay = text.toInt();
    // Every cell is repainted, which removes the previous mark without having to remember where it
    // was.
    for (QLabel* cell : LBL_Date) {
        cell->setFrameShape(QFrame::NoFrame);
        paintDayCell(cell, cell == LBL_Date[static_cast<size_t>(index)]);
    }
    UpdateTitle();
}

void frmCalendar::cmdColor_Click() {
    CommonDialog1->Color = vbFromColor(palette().color(QPalette::Window));
    if (!CommonDialog1->ShowColor())
        return;
    setBackColour(CommonDialog1->Color);
    QString value = QString::number(CommonDialog1->Color);
    // The key holds the month but not the year, so a colour chosen in one January applies to every
    // January. It is saved as a plain decimal number, the form UpdateTitle reads.
    SettingsSaved(WriteIniValue(SettingsFilePath, QStringLiteral("Settings"),
                                englishMonthName(ShownMonth) + QStringLiteral("BackColour"), value),
                  windowTitle());
    DisplayPicture();
}

// Looks up the month's picture, fits it into the space right of the grid and centres it there. The
// steps depend on their order: the file name, then the size, then the label and the showing.
void frmCalendar::DisplayPicture() {
    runSteps({
        [&] { MonthPictureFile = GetCalendarPictureFile(static_cast<short>(ShownMonth)); },
        [&] {
            // Right edge of the grid plus a gap, about 20 + 4500 + 20 = 4540. With a window width
            // of 8520 the picture then gets some 3830.
            const double left = leftOf(sBox) + widthOf(sBox) + 20;
            picImage->setTop(400);
            picImage->setHeight(0.66 * innerHeight());
            picImage->setWidth(innerWidth() - left - 150);
            // Hidden while it is sized and moved, and shown again by the last step.
            picImage->hide();
            ShowRecordPicture(this, MonthPictureFile, static_cast<int>(picImage->Left()), 400,
                              static_cast<int>(picImage->Width()),
                              static_cast<int>(picImage->Height()));
            // Centres with the width as it stands after ShowRecordPicture. A width of 3830 in the
            // 3980 free gives a left edge of 4540 + 1990 - 1915 = 4615.
            picImage->setLeft(left + (innerWidth() - left) / 2 - picImage->Width() / 2);
        },
        [&] {
            // The label is never shown; it holds the path for the picture dialog and for the page
            // requests.
            lblPictureFile->setText(MonthPictureFile);
            picImage->show();
        },
    });
}

// Lets the user pick a picture and stores it for the shown month. The setting is written before
// DisplayPicture, which looks the month's file up again instead of taking it from the label.
void frmCalendar::GetFilePath() {
    runSteps({
        [&] {
            QString chosen = CalendarPictureDialogSeam::get().choosePicture(
                this, QStringLiteral("Cal Pic"), lblPictureFile->text());
            lblPictureFile->setText(chosen);
            SettingsSaved(WriteIniValue(SettingsFilePath, QStringLiteral("Settings"),
                                        CalendarPictureKey(ShownMonth), chosen),
                          windowTitle());
        },
        [&] { DisplayPicture(); },
    });
}

void frmCalendar::GetEventCategories() {
    // Emptied first, because ticking "Events" fills the list again and the names would pile up.
    // The choice goes back to the first category each time.
    cboCategory->clear();
    cboCategory->addItems(EventCategories());
    cboCategory->setCurrentIndex(0);
}

// Fills the list for the month last pointed at on the year panel. A month outside 1 to 12 leaves
// both the window and the list as they were.
void frmCalendar::GetCalendarData() {
    if (YearCalendarMonth < 1 || YearCalendarMonth > 12)
        return;
    // The listed month becomes the window's month, so its colour, picture and
    // pages follow it; the grid keeps what it shows until its next redraw.
    ShownMonth = YearCalendarMonth;
    ShownYear = scrollYear->value();
    SelectedDay = 1;
    ListCalendarMonth(rtbInfo, ShownYear, ShownMonth);
}

// Shared path of both web pages: collects the choices into one request, lets the given function
// write the page and opens the file it names.
void frmCalendar::openPage(QString (*write)(const CalendarPageRequest&)) {
    ShowBusyPointer();
    CalendarPageRequest request;
    request.year = ShownYear;
    request.month = ShownMonth;
    request.pictureFile = lblPictureFile->text();
    request.fittedWidth = FittedPictureWidth;
    request.fittedHeight = FittedPictureHeight;
    request.appointments = chkAppointments->isChecked();
    request.events = chkEvents->isChecked();
    request.bills = chkBills->isChecked();
    request.toDo = chkToDo->isChecked();
    request.wholeYear = chkCalendar->isChecked();
    request.category = cboCategory->currentText();
    try {
        const QString path = write(request);
        ShowHtmlPage(path);
    } catch (const VbError& error) {
        // The pointer is restored before the message, which would otherwise wait for an answer
        // under a busy pointer.
        RestoreNormalPointer();
        MsgBox(error.description(), vbExclamation);
        return;
    }
    // Lets waiting events run while the busy pointer is still up; only then does it go back to
    // normal.
    QCoreApplication::processEvents();
    RestoreNormalPointer();
}

void frmCalendar::ShowBlankCalendar() {
    openPage(&WriteBlankCalendarPage);
}

void frmCalendar::PrintCalendarList() {
    openPage(&WriteCalendarListPage);
    // A listing of the whole year leaves the month at December, as DisplayYearCalendar does.
    if (chkCalendar->isChecked())
        YearCalendarMonth = 12;
}

void frmCalendar::DisplayYearCalendar() {
    const int year = ShownYear;
    lblCalYear->setText(QString::number(year));
    picCalendar->drawYear(year);
    // December is also where the drawing loop ends. Until a month is pointed at, GetCalendarData
    // therefore lists December.
    YearCalendarMonth = 12;
}

void frmCalendar::cmdCalendar_Click() {
    // Centres the panel at each click from the window's present size: with a width of 8520 its
    // left edge is 4260 - 3952.5, about 307.
    placeInTwips(picCalendar, innerWidth() / 2 - panelWidth / 2,
                 innerHeight() / 2 - panelHeight / 2, panelWidth, panelHeight);
    if (picCalendar->isVisible()) {
        picCalendar->hide();
        return;
    }
    DisplayYearCalendar();
    picCalendar->show();
    // The panel shares the window with the grid and the other controls and has to be lifted above
    // them.
    picCalendar->raise();
}

// Serves both a click on the panel and its close button. The list is hidden as well, so it doesn't
// lie over the months when the panel opens next.
void frmCalendar::picCalendar_Click() {
    rtbInfo->hide();
    picCalendar->hide();
}

// Records the month and renews the tooltip only when the month differs from the last one. Callers
// must set LastPointedMonth afterwards; set before, it would always match and the tip would never
// change.
void frmCalendar::pointAtMonth(int month) {
    YearCalendarMonth = month;
    if (YearCalendarMonth == LastPointedMonth)
        return;
    picCalendar->setToolTip(vb::MonthName(YearCalendarMonth) + QLatin1Char(' ') +
                            QString::number(ShownYear) +
                            QStringLiteral(" - Click to Hide Year Calendar "));
}

void frmCalendar::picCalendar_MouseMove(int month) {
    pointAtMonth(month);
    LastPointedMonth = YearCalendarMonth;
}

void frmCalendar::cmdMonth_MouseMove(int index) {
    // All marks are cleared first, so only the button under the pointer ends up green.
    for (QPushButton* b : cmdMonth)
        b->setStyleSheet(QString());
    // Worked out before LastPointedMonth is updated below. Entering the same button again then
    // doesn't build the list a second time.
    const bool changed = index + 1 != LastPointedMonth;
    pointAtMonth(index + 1);
    if (changed && chkInfo->isChecked())
        GetCalendarData();
    LastPointedMonth = YearCalendarMonth;
    cmdMonth[static_cast<size_t>(index)]->setStyleSheet(
        QStringLiteral("background-color: rgb(0,255,0)"));
}

// The year arrows move the month on view by a year, within the year list's range.
void frmCalendar::stepYear(int step) {
    // At the ends the year simply stays: 3000 plus 1 gives 3000 again.
    const int year = std::clamp(ShownYear + step, 1100, 3000);
    showMonth(year, ShownMonth, KeepSelectedDay ? SelectedDay : 1);
}

void frmCalendar::cmdLessYear_Click() {
    // The step comes first, because DisplayYearCalendar draws whatever ShownYear holds.
    stepYear(-1);
    DisplayYearCalendar();
    if (chkInfo->isChecked())
        GetCalendarData();
}

void frmCalendar::cmdAddYear_Click() {
    stepYear(1);
    DisplayYearCalendar();
    if (chkInfo->isChecked())
        GetCalendarData();
}

// Shows or hides the month buttons together with the list, since the list covers the drawn months
// and leaves the buttons as the way to choose one.
void frmCalendar::chkInfo_Click() {
    rtbInfo->move(0, 0);
    const bool on = chkInfo->isChecked();
    for (QPushButton* b : cmdMonth)
        b->setVisible(on);
    rtbInfo->setVisible(on);
    if (on)
        GetCalendarData();
}

void frmCalendar::cmdList_Click() {
    // Six values in a row, the last five of them bools: a swapped pair would compile and print the
    // wrong kind of entry. Bills come before events here, unlike the order of the boxes.
    PrintMonthCalendar(ShownMonth, ShownYear, chkCalendar->isChecked(),
                       chkAppointments->isChecked(), chkBills->isChecked(), chkEvents->isChecked(),
                       chkToDo->isChecked());
}

void frmCalendar::chkEvents_Click() {
    const bool on = chkEvents->isChecked();
    lblCategories->setVisible(on);
    cboCategory->setVisible(on);
    if (on)
        GetEventCategories();
}

// Gives clicks to the day cells and the picture, and pointing to the month buttons. Releases it
// handles stop here; enter and focus events go on to the button, which needs them for its own
// drawing.
bool frmCalendar::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonRelease) {
        for (int k = 0; k < 42; ++k)
            if (watched == LBL_Date[static_cast<size_t>(k)]) {
                LBL_Date_Click(k);
                return true;
            }
        if (watched == picImage) {
            GetFilePath();
            return true;
        }
    }
    if (event->type() == QEvent::Enter || event->type() == QEvent::FocusOut)
        for (int i = 0; i < 12; ++i)
            if (watched == cmdMonth[static_cast<size_t>(i)]) {
                if (event->type() == QEvent::Enter)
                    cmdMonth_MouseMove(i);
                else
                    cmdMonth[static_cast<size_t>(i)]->setStyleSheet(QString());
            }
    return QDialog::eventFilter(watched, event);
}

void frmCalendar::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    layoutForm();
}

// Places everything that hangs on the window's size, working from the bottom right corner.
// Controls placed from another's edge come after it, as its real position is read back.
void frmCalendar::layoutForm() {
    const double w = innerWidth();
    const double h = innerHeight();
    placeInTwips(cmdColor, w - 700, 0, 700, 300);
    picImage->hide();
    const double buttonWidth = 1035; // room for "Fridge Copy" in the window's font
    const double buttonHeight = 400;
    // Anchor of the button row. In a window of 8520 by 5085 it stands at 7465, 4665, and the
    // others follow to its left at about 6410, 5355 and 4300.
    placeInTwips(cmdView, w - 20 - buttonWidth, h - 20 - buttonHeight, buttonWidth, buttonHeight);
    placeInTwips(cmdList, leftOf(cmdView) - 20 - buttonWidth, topOf(cmdView), buttonWidth,
                 buttonHeight);
    placeInTwips(cmdCalendar, leftOf(cmdList) - 20 - buttonWidth, topOf(cmdView), buttonWidth,
                 buttonHeight);
    placeInTwips(cmdListPage, leftOf(cmdCalendar) - 20 - buttonWidth, topOf(cmdView), buttonWidth,
                 buttonHeight);

    // Year, month and search rows under the grid.
    const double rowHeight = 330;
    const double firstRow = 3600;
    placeInTwips(scrollYear, 20, firstRow, 1800, rowHeight - 60);
    placeInTwips(lblYear, 1860, firstRow + 40, 500, rowHeight - 60);
    placeInTwips(cboYear, 2400, firstRow, 1000, rowHeight - 30);
    placeInTwips(Today, 3460, firstRow, 1000, rowHeight - 30);
    placeInTwips(scrollMonth, 20, bottomOf(scrollYear) + 60, 1800, rowHeight - 60);
    placeInTwips(lblMonth, 1860, topOf(scrollMonth) + 40, 600, rowHeight - 60);
    placeInTwips(cboMonth, 2400, topOf(scrollMonth), 1000, rowHeight - 30);
    placeInTwips(txtDate, 20, bottomOf(cboMonth) + 20, 1100, rowHeight - 30);
    placeInTwips(lblSearch, 1180, topOf(txtDate) + 40, 2250, rowHeight - 60);
    placeInTwips(cmdFind, 3460, topOf(txtDate), 400, rowHeight - 30);

    // The choices under the picture, above the buttons.
    const double choices = topOf(cmdView) - 3 * (rowHeight - 30);
    placeInTwips(lblCategories, 4620, choices + 40, 1000, rowHeight - 60);
    placeInTwips(cboCategory, 5620, choices, 2400, rowHeight - 30);
    const double checks = choices + rowHeight - 30;
    placeInTwips(chkEvents, 4620, checks, 900, rowHeight - 60);
    placeInTwips(chkBills, 5520, checks, 750, rowHeight - 60);
    placeInTwips(chkAppointments, 6270, checks, 1410, rowHeight - 60);
    placeInTwips(chkToDo, 7680, checks, 850, rowHeight - 60);
    placeInTwips(chkCalendar, 4620, checks + rowHeight - 30, 2800, rowHeight - 60);

    rtbInfo->move(0, 0);
    placeInTwips(mnuClose, panelWidth - 300, 0, 300, 300);
    // Brings back the picture hidden above, fitted to the new size.
    DisplayPicture();
}
