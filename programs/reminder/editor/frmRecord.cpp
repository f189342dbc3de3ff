// The record editor's window: its controls and bindings per kind, the lists,
// the layout, the derived display of each row and the field handlers.

#include "programs/reminder/editor/frmRecord.h"

#include "platform/dao/ErrorNumbers.h"
#include "platform/dao/Recordset.h"
#include "platform/forms/BoundWidgets.h"
#include "platform/forms/DataControl.h"
#include "platform/forms/MessageBox.h"
#include "platform/forms/Twips.h"
#include "platform/services/ProgramFolder.h"
#include "platform/vb/Conversion.h"
#include "platform/vb/Format.h"
#include "platform/vb/VbError.h"
#include "programs/reminder/HubState.h"
#include "programs/reminder/editor/RecordEditor.h"
#include "programs/reminder/editor/RepeatRules.h"
#include "programs/reminder/frmNewEntry.h"
#include "shared/library/NameCase.h"
#include "shared/library/ProgramSettings.h"
#include "shared/library/RecordPicture.h"
#include "shared/pictures/PictureAlbum.h"
#include "shared/pictures/frmDataPath.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGroupBox>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QTextEdit>
#include <QToolButton>

namespace {

QLabel* recordLabel(QWidget* parent, const QString& caption, const char* name = nullptr) {
    auto* label = new QLabel(caption, parent);
    if (name)
        label->setObjectName(QLatin1String(name));
    QFont font(QStringLiteral("MS Sans Serif"), 8);
    font.setBold(true);
    label->setFont(font);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    label->setAttribute(Qt::WA_TranslucentBackground);
    return label;
}

// Places a caption so that its right edge stands just left of `left`.
void placeCaption(QLabel* label, double right, double top) {
    label->adjustSize();
    label->move(twipsToPixels(right) - label->width() - 4, twipsToPixels(top));
}

template <class W> W* named(W* widget, const char* name) {
    widget->setObjectName(QLatin1String(name));
    return widget;
}

bool isBirthday(const QString& subject) {
    return subject.trimmed().compare(QStringLiteral("BIRTHDAY"), Qt::CaseInsensitive) == 0;
}

} // namespace

frmRecord::frmRecord(ReminderKind kind, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint),
      Kind(kind), Traits(traitsOf(kind)) {
    setObjectName(QStringLiteral("frmRecord"));
    setWindowTitle(QStringLiteral("Edit Record"));
    setFixedSize(twipsToPixels(11775), twipsToPixels(7800));
    setFont(QFont(QStringLiteral("MS Sans Serif"), 8));
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);

    dtaData = new DataControl(this);
    dtaData->setCaption(QStringLiteral(" <-- Previous   Next -->"));
    dtaDataNavigator = named(new DataNavigator(dtaData, this), "dtaData");
    // The caption's words name the arrows beside them, and act as they do.
    dtaDataNavigator->captionLabel()->setCursor(Qt::PointingHandCursor);
    dtaDataNavigator->captionLabel()->installEventFilter(this);
    connect(dtaData, &DataControl::Reposition, this, &frmRecord::dtaData_Reposition);
    connect(dtaData, &DataControl::Validate, this, &frmRecord::dtaData_Validate);
    connect(dtaData, &DataControl::Error, this, &frmRecord::dtaData_Error);

    buildCommonControls();
    buildScheduleFrame();
    buildButtons();
    buildKindLayout();
    fillLists();
    try {
        database_ = EditorDatabase();
        dtaData->setDatabase(database_);
    } catch (const VbError& e) {
        // The window still opens; its caption names what went wrong.
        dtaData->setCaption(e.description());
    }
    bindKind();
    arrange();
    QGuiApplication::restoreOverrideCursor();
}

frmRecord::~frmRecord() = default;

QString frmRecord::TableName() const {
    return QLatin1String(Traits.table);
}

void frmRecord::buildCommonControls() {
    lblTitle = named(new QLabel(this), "Label1_14");
    lblTitle->setFont(QFont(QStringLiteral("Arial"), 20, QFont::Bold));
    lblText = named(recordLabel(this, {}), "Label1_2");
    lblAmount = named(recordLabel(this, {}), "lblAmount");

    txtDate = named(new DateBox(this), "txtDate");
    txtDate->setDisplayFormat(DateDisplayFormat);
    txtDate->installEventFilter(this);
    lblDay = named(new QLineEdit(this), "lblDay");
    lblDay->setReadOnly(true);
    lblDay->setFocusPolicy(Qt::NoFocus);
    lblDay->setStyleSheet(
        QStringLiteral("QLineEdit { background: white; border: 1px solid black; }"));
    cboTime = named(new QComboBox(this), "cboTime");
    cboTime->setEditable(true);
    cboTime->installEventFilter(this);
    cboTime->lineEdit()->installEventFilter(this);

    const auto textBox = [this](const char* name, const QColor& back, const QFont& font) {
        auto* box = named(new QPlainTextEdit(this), name);
        box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        box->setStyleSheet(QStringLiteral("QPlainTextEdit { background: %1; }").arg(back.name()));
        box->setFont(font);
        box->installEventFilter(this);
        box->viewport()->installEventFilter(this);
        return box;
    };
    const QColor paleGreen = colorFromVb(0xC0FFC0);
    txtAppointment =
        textBox("txtAppointment", paleGreen, QFont(QStringLiteral("Arial"), 10, QFont::Bold));
    txtBill = textBox("txtBill", paleGreen, QFont(QStringLiteral("Arial"), 10, QFont::Bold));
    txtEvent = textBox("txtEvent", colorFromVb(0xC0FFFF),
                       QFont(QStringLiteral("Verdana"), 11, QFont::Bold));
    chkMet = named(new QCheckBox(this), "chkMet");
    txtWebsite = named(new QLineEdit(this), "txtWebsite");
    txtWebsite->setToolTip(QStringLiteral(" Website of Financial Institution for Payment "));
    cmdWebsite = named(new QPushButton(QStringLiteral("\u25B6"), this), "cmdWebsite");
    cmdWebsite->setToolTip(QStringLiteral(" Goto Website "));
    cmdWebsite->setCursor(Qt::PointingHandCursor);
    txtAmount = named(new NumberBox(this), "txtAmount");
    txtAmount->setMoneyFormat(NumberFormat.isEmpty() ? QStringLiteral("######0.00") : NumberFormat);
    chkFixedAmount = named(new QCheckBox(this), "chkFixedAmount");
    chkPaid = named(new QCheckBox(this), "chkPaid");
    txtPaymentDate = named(new DateBox(this), "txtPaymentDate");
    txtBillingDate = named(new DateBox(this), "txtBillingDate");
    for (DateBox* box : {txtPaymentDate, txtBillingDate})
        box->setDisplayFormat(DateDisplayFormat);
    txtPeriodMonth = named(new QLineEdit(this), "txtPeriodMonth");
    txtPeriodMonth->setMaxLength(3);
    txtPeriodMonth->setToolTip(
        QStringLiteral("This number represents the Reminder Frequency in Months"));
    txtPeriodDays = named(new QLineEdit(this), "txtPeriodDays");
    txtPeriodDays->setMaxLength(3);
    txtPeriodDays->setToolTip(
        QStringLiteral("This number represents the Reminder Frequency in Days"));
    // Typing in one period box zeroes the other, so at most one rule holds.
    connect(txtPeriodMonth, &QLineEdit::textEdited, this, [this] { txtPeriodDays->setText("0"); });
    connect(txtPeriodDays, &QLineEdit::textEdited, this, [this] { txtPeriodMonth->setText("0"); });
    lblPeriodMonth = named(recordLabel(this, QStringLiteral("Period Month")), "lblPeriodMonth");
    lblPeriodDays = named(recordLabel(this, QStringLiteral("Period Days")), "lblPeriodDays");

    txtDateTo = named(new DateBox(this), "txtDateTo");
    txtDateTo->setDisplayFormat(DateDisplayFormat);
    cboSubject = named(new QComboBox(this), "cboSubject");
    cboSubject->setEditable(true);
    connect(cboSubject, &QComboBox::activated, this, &frmRecord::cboSubject_Click);
    chkRecurring = named(new QCheckBox(this), "chkRecurring");
    chkRecurring->setToolTip(QStringLiteral("To be displayed each year"));
    chkEmail = named(new QCheckBox(this), "chkEmail");
    connect(chkEmail, &QCheckBox::clicked, this, &frmRecord::ShowEmailBoxes);
    txtEmail = named(new QLineEdit(this), "txtEmail");
    txtEmail->setToolTip(QStringLiteral(
        " This email is used for automatic email generation on the day of the event "));
    txtEmail->installEventFilter(this);
    chkCard = named(new QCheckBox(this), "chkCard");
    connect(chkCard, &QCheckBox::clicked, this, &frmRecord::ShowCardBoxes);
    chkCardBuy = named(new QCheckBox(this), "chkCardBuy");
    chkCardSent = named(new QCheckBox(this), "chkCardSent");
    lblEmail1 = recordLabel(this, QStringLiteral("Auto Email"), "lblEmail1");
    lblEmail2 = recordLabel(this, QStringLiteral("Email"), "lblEmail2");
    lblCard = recordLabel(this, QStringLiteral("Card"), "lblCard");
    lblCardBuy = recordLabel(this, QStringLiteral("Card Buy"), "lblCardBuy");
    lblCardSent = recordLabel(this, QStringLiteral("Card Sent"), "lblCardSent");

    panFullDetails = named(new QFrame(this), "panFullDetails");
    panFullDetails->setFrameStyle(QFrame::Panel | QFrame::Raised);
    panFullDetails->setAutoFillBackground(true);
    panFullDetails->hide();
    rtbFullDetails = named(new QTextEdit(panFullDetails), "rtbFullDetails");
    rtbFullDetails->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(rtbFullDetails, &QWidget::customContextMenuRequested, this,
            &frmRecord::rtbFullDetails_MouseUp);
    lblCategory = named(new QLabel(panFullDetails), "lblCategory");
    lblCategory->setStyleSheet(QStringLiteral("color: blue; font-weight: bold;"));
    named(new QLabel(QStringLiteral("Copy and Paste or type your full article in here "),
                     panFullDetails),
          "lblFullDetailsHint");
    picExit = named(new QToolButton(panFullDetails), "picExit");
    picExit->setIcon(style()->standardIcon(QStyle::SP_DialogCloseButton));
    picExit->setToolTip(QStringLiteral(" Close the FULL Event "));
    connect(picExit, &QToolButton::clicked, this, &frmRecord::cmdFullDetails_Click);

    lblEmailID = named(new QLabel(this), "lblEmailID");
    lblContactID = named(new QLabel(this), "lblContactID");
    lblLastEmailDate = named(new QLabel(this), "lblLastEmailDate");
    lblFilename = named(new QLineEdit(this), "lblFilename");
    for (QWidget* hidden :
         std::initializer_list<QWidget*>{lblEmailID, lblContactID, lblLastEmailDate, lblFilename})
        hidden->hide();

    chkDelete = named(new QCheckBox(this), "chkDelete");
    chkDelete->installEventFilter(this);
    lblDays = named(recordLabel(this, QString::number(DeleteAfterDays)), "lblDays");
    lblDays->setStyleSheet(QStringLiteral("color: blue;"));
    named(recordLabel(this, QStringLiteral("ID: ")), "lblID1");
    lblID2 = named(new QLabel(this), "lblID2");
    // picHidden takes each picture at its own size, so that it can be fitted.
    picImage = AddRecordPicture(this).picImage;
    picImage->setCursor(Qt::PointingHandCursor);
    picImage->setToolTip(QStringLiteral("Click to Locate a Picture "));
    picImage->installEventFilter(this);
    picImage->hide();

    txtSearch = named(new QLineEdit(this), "txtSearch");
    txtSearch->setToolTip(QStringLiteral(" Enter your Search Criteria "));
    txtSearch->installEventFilter(this);
    connect(txtSearch, &QLineEdit::textEdited, this, &frmRecord::txtSearch_Change);
    named(recordLabel(this, QStringLiteral("Search")), "lblSearch");
    lblInitialDate = named(new QLabel(this), "lblInitialDate");
    lblInitialDate->hide();
    auto* picEvent = named(new QLabel(this), "picEvent");
    picEvent->setPixmap(style()->standardIcon(QStyle::SP_FileDialogInfoView).pixmap(40, 40));
    picEvent->setAlignment(Qt::AlignCenter);
    picEvent->setGeometry(twipsRect(120, 120, 795, 735));
    picEvent->setToolTip(QStringLiteral("Size your Pictures to no more than 165 x 165"));
}

void frmRecord::buildScheduleFrame() {
    fraBill = named(new QGroupBox(QLatin1String(Traits.scheduleFrame), this), "fraBill");
    fraBill->setFixedSize(twipsToPixels(2805), twipsToPixels(2745));
    const char* captions[] = {"Each Calendar Month", "Every Quarter (3 months)",
                              "Annually (12 months)", "", "Every"};
    for (int i = 0; i < 5; ++i) {
        optPeriod[i] = new QRadioButton(QLatin1String(captions[i]), fraBill);
        optPeriod[i]->setObjectName(QStringLiteral("optPeriod%1").arg(i));
        optPeriod[i]->setGeometry(twipsRect(120, 280 + i * 330, 2600, 285));
        connect(optPeriod[i], &QRadioButton::clicked, this, [this, i] {
            // A click by the user starts the option's choices afresh.
            cboDay->setEditText({});
            cboWeekDay->setEditText({});
            cboDays->setEditText({});
            optPeriod_Click(i);
        });
    }
    cboDay = named(new QComboBox(fraBill), "cboDay");
    cboDay->setEditable(true);
    cboDay->addItems({"1st", "2nd", "3rd", "4th"});
    cboDay->setGeometry(twipsRect(380, 1250, 620, 300));
    cboWeekDay = named(new QComboBox(fraBill), "cboWeekDay");
    cboWeekDay->setEditable(true);
    cboWeekDay->addItems({"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"});
    cboWeekDay->setGeometry(twipsRect(1030, 1250, 650, 300));
    named(new QLabel(QStringLiteral("of each Month"), fraBill), "lblOfEachMonth")
        ->setGeometry(twipsRect(1700, 1250, 1100, 300));
    cboDays = named(new QComboBox(fraBill), "cboDays");
    cboDays->setEditable(true);
    cboDays->setGeometry(twipsRect(1000, 1580, 700, 300));
    connect(cboDays, &QComboBox::editTextChanged, this, &frmRecord::cboDays_Change);
    named(new QLabel(QStringLiteral("Days"), fraBill), "lblEveryDays")
        ->setGeometry(twipsRect(1750, 1580, 500, 300));
    named(new QLabel(QStringLiteral("Next Due Date"), fraBill), "lblNextDueCaption")
        ->setGeometry(twipsRect(120, 1950, 1200, 250));
    lblNextDate = named(new QLabel(fraBill), "lblNextDate");
    lblNextDate->setGeometry(twipsRect(1350, 1950, 1350, 250));
    cmdApply = named(new QPushButton(QStringLiteral("Apply"), fraBill), "cmdApply");
    cmdApply->setToolTip(QStringLiteral("Applies the new Due Date"));
    cmdApply->setGeometry(twipsRect(200, 2280, 1100, 350));
    cmdCancel = named(new QPushButton(QStringLiteral("Cancel"), fraBill), "cmdCancel");
    cmdCancel->setToolTip(QStringLiteral("Reverts back to initial Date"));
    cmdCancel->setGeometry(twipsRect(1450, 2280, 1100, 350));
    connect(cmdApply, &QPushButton::clicked, this, &frmRecord::cmdApply_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &frmRecord::cmdCancel_Click);
    fraBill->hide();
}

void frmRecord::buildButtons() {
    cmdNew = EditorCommandButton(this, "cmdNew", "New", " Creates a new blank record ",
                                 QStyle::SP_FileIcon);
    cmdDelete = EditorCommandButton(this, "cmdDelete", "Delete", " Deletes this record ",
                                    QStyle::SP_TrashIcon);
    cmdUpdate = EditorCommandButton(this, "cmdUpdate", "Save", " Updates and Saves this Record ",
                                    QStyle::SP_DialogSaveButton);
    cmdReplicate =
        EditorCommandButton(this, "cmdReplicate", "Duplicate", " Create a Duplicate Record ",
                            QStyle::SP_FileDialogNewFolder);
    cmdSchedule = EditorCommandButton(this, "cmdSchedule", "Schedule", " Schedule a Reminder ",
                                      QStyle::SP_BrowserReload);
    cmdInfo = EditorCommandButton(this, "cmdInfo", "Info",
                                  " Displays relevant information on this module ",
                                  QStyle::SP_MessageBoxInformation);
    cmdRefresh = EditorCommandButton(this, "cmdRefresh", "Refresh",
                                     " Refreshes the Database to include all records ",
                                     QStyle::SP_BrowserReload);
    cmdFullDetails =
        EditorCommandButton(this, "cmdFullDetails", "Details", " Display the Events FULL details ",
                            QStyle::SP_FileDialogContentsView);
    cmdPrint = EditorCommandButton(this, "cmdPrint", "Print", " Prints this Record ",
                                   QStyle::SP_DialogApplyButton);
    cmdPrint->setFixedWidth(twipsToPixels(675));
    cmdEmail = named(new QToolButton(this), "cmdEmail");
    cmdEmail->setIcon(style()->standardIcon(QStyle::SP_ArrowRight));
    cmdEmail->setToolTip(QStringLiteral(" Email "));
    cmdContact = named(new QToolButton(this), "cmdContact");
    cmdContact->setText(QStringLiteral("C"));
    cmdContact->setStyleSheet(QStringLiteral("font-weight: bold;"));
    cmdContact->setToolTip(QStringLiteral(" Go to Contact "));
    for (QToolButton* small : {cmdEmail, cmdContact})
        small->setFixedSize(twipsToPixels(375), twipsToPixels(325));

    connect(cmdNew, &QToolButton::clicked, this, &frmRecord::cmdNew_Click);
    connect(cmdDelete, &QToolButton::clicked, this, &frmRecord::cmdDelete_Click);
    connect(cmdUpdate, &QToolButton::clicked, this, &frmRecord::cmdUpdate_Click);
    connect(cmdReplicate, &QToolButton::clicked, this, &frmRecord::cmdReplicate_Click);
    connect(cmdSchedule, &QToolButton::clicked, this, &frmRecord::cmdSchedule_Click);
    connect(cmdInfo, &QToolButton::clicked, this, &frmRecord::cmdInfo_Click);
    connect(cmdRefresh, &QToolButton::clicked, this, &frmRecord::cmdRefresh_Click);
    connect(cmdFullDetails, &QToolButton::clicked, this, &frmRecord::cmdFullDetails_Click);
    connect(cmdPrint, &QToolButton::clicked, this, &frmRecord::cmdPrint_Click);
    connect(cmdEmail, &QToolButton::clicked, this, &frmRecord::cmdEmail_Click);
    connect(cmdContact, &QToolButton::clicked, this, &frmRecord::cmdContact_Click);
    connect(cmdWebsite, &QPushButton::clicked, this, &frmRecord::cmdWebsite_Click);
}

// Which controls each kind shows, where they stand, and their captions.
void frmRecord::buildKindLayout() {
    const bool appointment = Kind == ReminderKind::Appointments;
    const bool bill = Kind == ReminderKind::Bills;
    const bool event = Kind == ReminderKind::Events;
    lblTitle->setText(QLatin1String(Traits.title));
    lblTitle->adjustSize();
    lblTitle->move(twipsToPixels(3870), twipsToPixels(event ? 100 : 60));
    lblText->setText(QLatin1String(Traits.textCaption));
    lblAmount->setText(QLatin1String(Traits.amountCaption));

    const auto showFor = [](bool on, std::initializer_list<QWidget*> widgets) {
        for (QWidget* w : widgets)
            w->setVisible(on);
    };
    showFor(appointment, {cboTime, txtAppointment, chkMet});
    showFor(bill, {txtBill, txtWebsite, cmdWebsite, txtAmount, chkFixedAmount, chkPaid,
                   txtPaymentDate, txtBillingDate});
    showFor(event, {txtDateTo, cboSubject, txtEvent, chkRecurring, cmdEmail, cmdContact,
                    cmdFullDetails, chkEmail, txtEmail, chkCard, chkCardBuy, chkCardSent, lblEmail1,
                    lblEmail2, lblCard, lblCardBuy, lblCardSent});
    showFor(!event, {cmdSchedule});
    cmdPrint->setVisible(event && PrinterReady);
    SetScheduler(false);

    const double valueLeft = 2170;
    txtDate->setGeometry(twipsRect(valueLeft, 50, 1395, 285));
    placeCaption(recordLabel(this, QStringLiteral("Date")), valueLeft, 90);
    const auto below = [](QWidget* w, double gap) {
        return pixelsToTwips(w->geometry().bottom() + 1) + gap;
    };
    const auto caption = [this](const char* text, double right, double top) {
        placeCaption(recordLabel(this, QLatin1String(text)), right, top);
    };
    if (appointment) {
        lblDay->setGeometry(twipsRect(valueLeft, 355, 555, 285));
        caption("Day", valueLeft, 370);
        cboTime->setGeometry(twipsRect(valueLeft, 660, 1275, 315));
        caption("Time", valueLeft, 700);
        txtAppointment->setGeometry(twipsRect(valueLeft, 980, 4550, 800));
        placeCaption(lblText, valueLeft, 1020);
        txtPeriodMonth->setGeometry(twipsRect(valueLeft, 1820, 495, 285));
        placeCaption(lblPeriodMonth, valueLeft, 1870);
        txtPeriodDays->setGeometry(twipsRect(valueLeft, 2130, 495, 285));
        placeCaption(lblPeriodDays, valueLeft, 2190);
        chkMet->setGeometry(twipsRect(valueLeft, 2550, 300, 225));
        placeCaption(lblAmount, valueLeft, 2550);
        chkDelete->setGeometry(twipsRect(valueLeft, 2800, 300, 225));
    } else if (bill) {
        lblDay->setGeometry(twipsRect(valueLeft, 390, 555, 285));
        caption("Day", valueLeft, 420);
        txtBill->setGeometry(twipsRect(valueLeft, 670, 4550, 615));
        placeCaption(lblText, valueLeft, 770);
        txtWebsite->setGeometry(twipsRect(valueLeft, below(txtBill, 20), 4250, 285));
        caption("Website", valueLeft, below(txtBill, 60));
        cmdWebsite->setGeometry(twipsRect(valueLeft + 4260, below(txtBill, 20), 330, 270));
        txtAmount->setGeometry(twipsRect(valueLeft, below(txtWebsite, 20), 705, 285));
        placeCaption(lblAmount, valueLeft, below(txtWebsite, 60));
        chkFixedAmount->setGeometry(twipsRect(valueLeft + 755, below(txtWebsite, 20), 300, 225));
        recordLabel(this, QStringLiteral("Fixed Amount"), "lblFixedAmount")
            ->move(twipsToPixels(valueLeft + 1055), twipsToPixels(below(txtWebsite, 20)));
        chkPaid->setGeometry(twipsRect(valueLeft, below(txtAmount, 20), 300, 225));
        caption("Paid", valueLeft, below(txtAmount, 40));
        txtPeriodMonth->setGeometry(twipsRect(valueLeft, below(chkPaid, 20), 495, 285));
        placeCaption(lblPeriodMonth, valueLeft, below(chkPaid, 60));
        txtPeriodDays->setGeometry(twipsRect(valueLeft, below(txtPeriodMonth, 20), 495, 285));
        placeCaption(lblPeriodDays, valueLeft, below(txtPeriodMonth, 60));
        txtPaymentDate->setGeometry(twipsRect(valueLeft, below(txtPeriodDays, 20), 1335, 285));
        caption("Payment Date", valueLeft, below(txtPeriodDays, 60));
        txtBillingDate->setGeometry(twipsRect(valueLeft, below(txtPaymentDate, 20), 1335, 285));
        caption("Billing Date", valueLeft, below(txtPaymentDate, 60));
        chkDelete->setGeometry(twipsRect(valueLeft, below(txtBillingDate, 40), 300, 225));
    } else {
        lblDay->setGeometry(twipsRect(valueLeft, below(txtDate, 10), 555, 285));
        caption("Day", valueLeft, below(txtDate, 50));
        txtDateTo->setGeometry(twipsRect(valueLeft, below(lblDay, 20), 1395, 285));
        caption("Date To", valueLeft, below(lblDay, 60));
        cboSubject->setGeometry(twipsRect(valueLeft, below(txtDateTo, 20), 3000, 315));
        placeCaption(lblAmount, valueLeft, below(txtDateTo, 70));
        chkDelete->setGeometry(twipsRect(valueLeft, below(cboSubject, 20), 300, 225));
        chkRecurring->setGeometry(twipsRect(valueLeft, below(chkDelete, 20), 300, 225));
        caption("Recurring", valueLeft, below(chkDelete, 20));
        chkEmail->setGeometry(twipsRect(valueLeft, below(chkDelete, 270), 300, 225));
        placeCaption(lblEmail1, valueLeft, below(chkDelete, 270));
        lblEmail2->adjustSize();
        lblEmail2->move(twipsToPixels(valueLeft + 300), twipsToPixels(below(chkDelete, 270)));
        txtEmail->setGeometry(twipsRect(valueLeft + 850, below(chkDelete, 250), 2900, 285));
        chkCard->setGeometry(twipsRect(valueLeft, below(txtEmail, 20), 300, 225));
        placeCaption(lblCard, valueLeft, below(txtEmail, 20));
        lblCardBuy->adjustSize();
        lblCardBuy->move(chkCard->geometry().right() + twipsToPixels(50), chkCard->y());
        chkCardBuy->setGeometry(lblCardBuy->geometry().right() + twipsToPixels(60), chkCard->y(),
                                twipsToPixels(300), twipsToPixels(225));
        lblCardSent->adjustSize();
        lblCardSent->move(chkCardBuy->geometry().right() + twipsToPixels(50), chkCard->y());
        chkCardSent->setGeometry(lblCardSent->geometry().right() + twipsToPixels(60), chkCard->y(),
                                 twipsToPixels(300), twipsToPixels(225));
    }
    placeCaption(recordLabel(this, QStringLiteral("Delete after")), valueLeft,
                 pixelsToTwips(chkDelete->y()));
    lblDays->adjustSize();
    lblDays->move(chkDelete->geometry().right() + 4, chkDelete->y());
    recordLabel(this, QStringLiteral("days"))
        ->move(lblDays->geometry().right() + 4, chkDelete->y());
    fraBill->move(twipsToPixels(4500), 0);

    QPalette back = palette();
    const QString picture = appointment ? QStringLiteral("appoints.jpg")
                            : event     ? QStringLiteral("events.jpg")
                                        : QString();
    const QImage image(picture.isEmpty() ? QString() : programFile(picture));
    if (!image.isNull()) {
        back.setBrush(QPalette::Window, QBrush(image.scaled(size())));
        setPalette(back);
    }
}

void frmRecord::bindField(QWidget* widget, const char* field) {
    dtaData->bind(widget, QLatin1String(field));
    bound_.emplace_back(widget, QLatin1String(field));
}

void frmRecord::bindKind() {
    bindField(txtDate, "DATE");
    bindField(lblDay, "DAY");
    bindField(chkDelete, "Delete");
    bindField(lblID2, "ID");
    if (Kind == ReminderKind::Appointments) {
        bindField(cboTime, "APPTIME");
        bindField(txtAppointment, "APPOINTMENT");
        bindField(chkMet, "MET");
    } else if (Kind == ReminderKind::Bills) {
        bindField(txtBill, "BILL");
        bindField(txtWebsite, "Website");
        bindField(txtAmount, "AMOUNT");
        bindField(chkFixedAmount, "FixedAmount");
        bindField(chkPaid, "PAID");
        bindField(txtPaymentDate, "PaymentDate");
        bindField(txtBillingDate, "BillingDate");
    } else {
        bindField(txtDateTo, "DATETO");
        bindField(cboSubject, "SUBJECT");
        bindField(txtEvent, "EVENT");
        bindField(chkRecurring, "Recurring");
        bindField(chkEmail, "EMAIL");
        bindField(txtEmail, "EmailAddress");
        bindField(chkCard, "Card");
        bindField(chkCardBuy, "CardPurchased");
        bindField(chkCardSent, "CardSent");
        bindField(rtbFullDetails, "FULLEVENT");
        bindField(lblEmailID, "EMAILID");
        bindField(lblContactID, "ContactID");
        bindField(lblLastEmailDate, "LastEmailDate");
        bindField(lblFilename, "FILENAME");
    }
    if (Traits.repeats()) {
        bindField(txtPeriodMonth, "PeriodMonth");
        bindField(txtPeriodDays, "PeriodDays");
        bindField(cboDay, "WeekNum");
        bindField(cboWeekDay, "WeekDay");
    }
}

void frmRecord::fillLists() {
    if (Kind == ReminderKind::Appointments) {
        cboTime->addItem(QString());
        cboTime->addItem(QStringLiteral("All Day"));
        // Every five minutes of a day, from eight in the morning round to 07:55 AM.
        const VbDate eight = vb::TimeSerial(8, 0, 0);
        for (int step = 0; step < 288; ++step)
            cboTime->addItem(vb::Format(vb::DateAdd(QStringLiteral("n"), step * 5, eight),
                                        QStringLiteral("hh:mm AM/PM")));
    }
    if (Traits.repeats()) {
        for (int days = 1; days <= 365; ++days)
            cboDays->addItem(QString::number(days));
        cboDays->setCurrentIndex(0);
    }
    try {
        const dao::Database db = EditorDatabase();
        dao::Recordset subjects =
            db.OpenRecordset(QStringLiteral("select * from [Subjects];"), dao::dbOpenSnapshot);
        cboSubject->clear();
        for (; !subjects.isEOF(); subjects.MoveNext())
            cboSubject->addItem(subjects[QStringLiteral("SUBJECT")].toString());
    } catch (const VbError&) {
        // Without a subjects table the list stays empty.
    }
}

// ---- layout ----

void frmRecord::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    arrange();
}

void frmRecord::arrange() {
    const double w = pixelsToTwips(width());
    const double h = pixelsToTwips(height());
    const double buttonW = pixelsToTwips(cmdNew->width());
    const double buttonH = pixelsToTwips(cmdNew->height());
    if (Kind == ReminderKind::Events) {
        cmdFullDetails->move(twipsToPixels(2170),
                             chkCard->geometry().bottom() + twipsToPixels(500));
        cmdPrint->move(cmdFullDetails->geometry().right() + twipsToPixels(200),
                       cmdFullDetails->y());
        const double top = pixelsToTwips(cmdFullDetails->geometry().bottom() + 1);
        txtEvent->setGeometry(twipsRect(2170, top, w - 50 - buttonW - 2170 - 100, 1700));
        placeCaption(lblText, 2170, top + 40);
        panFullDetails->setGeometry(
            twipsRect(2170, top, w - 50 - buttonW - 2170 - 100, h - 300 - top));
        const int pw = panFullDetails->width();
        rtbFullDetails->setGeometry(0, twipsToPixels(300), pw - twipsToPixels(10),
                                    panFullDetails->height() - twipsToPixels(300));
        picExit->setGeometry(pw - twipsToPixels(10) - 20, twipsToPixels(10), 20, 18);
        if (auto* hint = panFullDetails->findChild<QLabel*>(QStringLiteral("lblFullDetailsHint"))) {
            hint->adjustSize();
            hint->move(picExit->x() - twipsToPixels(300) - hint->width(), twipsToPixels(10));
        }
        lblCategory->setGeometry(twipsToPixels(50), twipsToPixels(10), twipsToPixels(2000),
                                 twipsToPixels(250));
    } else if (Kind == ReminderKind::Appointments) {
        txtAppointment->resize(twipsToPixels(w - buttonW - 100 - 2170),
                               fraBill->isHidden() ? twipsToPixels(1500) : twipsToPixels(800));
    }
    pictureMaxWidth_ = static_cast<int>(0.43 * w + 0.5);
    pictureMaxHeight_ = static_cast<int>(0.3 * h + 0.5);

    const double right = w - 50 - buttonW;
    double top = h - 20 - buttonH;
    for (QToolButton* b : {cmdNew, cmdDelete, cmdUpdate, cmdInfo, cmdSchedule}) {
        if (b == cmdSchedule && Kind == ReminderKind::Events)
            break;
        b->move(twipsToPixels(right), twipsToPixels(top));
        top -= buttonH + 20;
    }
    const double replicateTop = Kind == ReminderKind::Events
                                    ? pixelsToTwips(cmdInfo->y()) - buttonH - 20
                                    : pixelsToTwips(cmdSchedule->y()) - buttonH - 20;
    cmdReplicate->move(twipsToPixels(right), twipsToPixels(replicateTop));
    cmdRefresh->move(twipsToPixels(right), twipsToPixels(replicateTop - buttonH - 20));
    if (Kind == ReminderKind::Events)
        ShowPic();

    dtaDataNavigator->setGeometry(twipsRect(1000, h - 20 - 270, 2805, 270));
    cmdEmail->move(dtaDataNavigator->geometry().right() + twipsToPixels(50),
                   dtaDataNavigator->y() - twipsToPixels(20));
    cmdContact->move(cmdEmail->geometry().right() + twipsToPixels(50), cmdEmail->y());
    txtSearch->setGeometry(
        twipsRect(right - 100 - 1245, pixelsToTwips(dtaDataNavigator->y()) - 285, 1245, 285));
    if (auto* label = findChild<QLabel*>(QStringLiteral("lblSearch"))) {
        label->adjustSize();
        label->move(txtSearch->x() - twipsToPixels(50) - label->width(), txtSearch->y() + 2);
    }
    if (auto* id = findChild<QLabel*>(QStringLiteral("lblID1"))) {
        id->adjustSize();
        id->move(txtSearch->x(), txtSearch->y() - twipsToPixels(800));
        lblID2->setGeometry(id->geometry().right() + 2, id->y(), twipsToPixels(1000), id->height());
    }
    fraBill->move(twipsToPixels(4500), twipsToPixels(h - 50) - fraBill->height());
}

// ---- the shown row ----

void frmRecord::dtaData_Reposition() {
    if (!leftNewRowId_.isNull())
        return removeLeftNewRow();
    const bool rows = dtaData->hasCurrentRow();
    if (!lblID2->text().isEmpty())
        CurrentRecordID = static_cast<int>(vb::Val(lblID2->text()));
    if (rows && lblDay->text().trimmed().isEmpty() && txtDate->isValidEntry() &&
        !txtDate->isEmpty())
        lblDay->setText(WeekDayAbbreviation(*txtDate->date()));
    if (Kind == ReminderKind::Events && rows) {
        const bool birthday = isBirthday(cboSubject->currentText());
        if (birthday)
            txtDateTo->setDate(std::nullopt);
        txtDateTo->setEnabled(!birthday);
    }
    lblInitialDate->setText(txtDate->text());
    lblNextDate->clear();

    if (Traits.repeats()) {
        for (QRadioButton* option : optPeriod) {
            option->setAutoExclusive(false);
            option->setChecked(false);
            option->setAutoExclusive(true);
        }
        if (!cboDay->currentText().trimmed().isEmpty())
            optPeriod[3]->setChecked(true);
        cboDays->setEditText({});
        const double months = vb::Val(txtPeriodMonth->text());
        const double days = vb::Val(txtPeriodDays->text());
        SetScheduler(months != 0 || vb::Val(cboDay->currentText()) != 0 ||
                     !cboWeekDay->currentText().trimmed().isEmpty() || days != 0);
        if (days != 0) {
            optPeriod[4]->setChecked(true);
            cboDays->setEditText(txtPeriodDays->text());
        }
        const int monthOption = months == 1                    ? 0
                                : (months == 2 || months == 3) ? 1
                                : months == 12                 ? 2
                                                               : -1;
        if (monthOption >= 0) {
            optPeriod[monthOption]->setChecked(true);
            optPeriod_Click(monthOption);
        }
    }
    if (Kind == ReminderKind::Events) {
        if (rows && rtbFullDetails->toPlainText().trimmed().isEmpty() &&
            !txtEvent->toPlainText().isEmpty()) {
            rtbFullDetails->setPlainText(txtEvent->toPlainText());
            rtbFullDetails->document()->setModified(true);
        }
        lblCategory->setText(cboSubject->currentText());
        cmdEmail->setEnabled(!txtEmail->text().isEmpty());
        SelectedFilePath = lblFilename->text();
        ShowPic();
        ShowEmailBoxes();
        ShowCardBoxes();
        const bool birthday = isBirthday(cboSubject->currentText());
        for (QWidget* w :
             std::initializer_list<QWidget*>{lblEmail1, lblEmail2, lblCard, lblCardBuy, lblCardSent,
                                             chkEmail, txtEmail, chkCard, chkCardBuy, chkCardSent})
            if (!birthday)
                w->hide();
        if (birthday)
            for (QWidget* w :
                 std::initializer_list<QWidget*>{lblEmail1, chkEmail, lblCard, chkCard})
                w->show();
    }
}

void frmRecord::dtaData_Validate(ValidateEvent& event) {
    // Moving off a new reminder nobody typed into (an arrow, a search, New
    // again) removes it once the move is done; saves, deletes and the
    // window's close see to it themselves.
    const bool leaving = event.action != DataAction::Update && event.action != DataAction::Delete &&
                         event.action != DataAction::Close;
    leftNewRowId_ = leaving && isUntouchedNewRow() ? newRowId_ : dao::Value();
    if (event.save)
        ListNeedsRefresh = true;
}

void frmRecord::dtaData_Error(DataErrorEvent& event) {
    if (Kind == ReminderKind::Bills && event.number == daoerr::DuplicateKey) {
        MsgBox(QStringLiteral("You already have a Bill by that Name\nPlease re-enter"));
        event.display = false;
    } else if (capturingErrors_) {
        capturedError_ = event.description;
        event.display = false;
    }
}

void frmRecord::AllowInput() {
    const bool rows = dtaData->isOpen() && dtaData->Recordset().RecordCount() > 0;
    for (QWidget* w : std::initializer_list<QWidget*>{
             txtDate, cboTime, txtAppointment, txtBill, txtEvent, txtPeriodMonth, txtPeriodDays,
             txtAmount, chkPaid, chkDelete, chkMet, cboSubject, dtaDataNavigator, cmdDelete,
             cmdUpdate, cmdReplicate, fraBill, chkRecurring, txtSearch})
        w->setEnabled(rows);
}

void frmRecord::ShowPic() {
    if (Traits.repeats())
        return;
    picImage->hide();
    QString file = lblFilename->text();
    ShowRecordPicture(this, file, static_cast<int>(picImage->Left()),
                      static_cast<int>(picImage->Top()), pictureMaxWidth_, pictureMaxHeight_ - 20);
    picImage->setLeft(pixelsToTwips(width()) - 50 - picImage->Width());
    picImage->setTop(50);
    picImage->show();
}

void frmRecord::SetScheduler(bool visible) {
    if (Kind == ReminderKind::Events)
        visible = false;
    for (QWidget* w : std::initializer_list<QWidget*>{fraBill, lblPeriodMonth, lblPeriodDays,
                                                      txtPeriodDays, txtPeriodMonth})
        w->setVisible(visible);
    if (visible && Kind == ReminderKind::Appointments)
        txtAppointment->resize(txtAppointment->width(), twipsToPixels(800));
    else if (Kind == ReminderKind::Appointments)
        txtAppointment->resize(txtAppointment->width(), twipsToPixels(1500));
}

// ---- field handlers ----

bool frmRecord::eventFilter(QObject* watched, QEvent* event) {
    const auto isText = [&](QObject* o) {
        return o == txtAppointment || o == txtBill || o == txtEvent;
    };
    if (event->type() == QEvent::KeyPress && isText(watched)) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->text() == u"'") {
            static_cast<QPlainTextEdit*>(watched)->insertPlainText(QStringLiteral("`"));
            return true;
        }
    }
    if (event->type() == QEvent::MouseButtonDblClick) {
        QObject* owner = watched->parent();
        if (owner == txtAppointment || owner == txtEvent) {
            auto* box = static_cast<QPlainTextEdit*>(owner);
            QString text = box->toPlainText();
            box->setPlainText(ProperCaseName(text));
            return true;
        }
        if (watched == cboTime || watched == cboTime->lineEdit()) {
            cboTime_DblClick();
            return true;
        }
        if (watched == txtEmail) {
            RefreshContactEmail();
            return true;
        }
    }
    if (event->type() == QEvent::MouseButtonRelease && watched == chkDelete) {
        // The box has toggled once the release has been handled.
        QMetaObject::invokeMethod(this, &frmRecord::chkDelete_MouseUp, Qt::QueuedConnection);
    }
    if (event->type() == QEvent::MouseButtonRelease && watched == picImage &&
        Kind == ReminderKind::Events) {
        GetFilePath();
        return true;
    }
    if (event->type() == QEvent::MouseButtonRelease &&
        watched == dtaDataNavigator->captionLabel()) {
        const QLabel* caption = dtaDataNavigator->captionLabel();
        const auto* click = static_cast<QMouseEvent*>(event);
        if (caption->rect().contains(click->position().toPoint()) && caption->isEnabled()) {
            if (click->position().x() < caption->width() / 2.0)
                dtaData->navigatePrevious();
            else
                dtaData->navigateNext();
        }
        return true;
    }
    if (event->type() == QEvent::FocusOut && watched == txtDate)
        txtDate_LostFocus();
    if (watched == txtSearch &&
        (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut))
        txtSearch->setStyleSheet(event->type() == QEvent::FocusIn
                                     ? QStringLiteral("QLineEdit { background: yellow; }")
                                     : QString());
    return QDialog::eventFilter(watched, event);
}

void frmRecord::cboTime_DblClick() {
    cboTime->setEditText(vb::Format(vb::Now(), QStringLiteral("hh:mm AM/PM")));
}

void frmRecord::cboSubject_Click() {
    const bool birthday = isBirthday(cboSubject->currentText());
    if (birthday)
        txtDateTo->setDate(std::nullopt);
    txtDateTo->setEnabled(!birthday);
}

void frmRecord::chkDelete_MouseUp() {
    if (!chkDelete->isChecked())
        return;
    if (MsgBox(QStringLiteral("This Record will be DELETED ") + QString::number(DeleteAfterDays) +
                   QStringLiteral(" days after the Display Date!\nAre you sure about this option?"),
               vbYesNo | vbQuestion) == vbNo)
        chkDelete->setChecked(false);
}

void frmRecord::ShowCardBoxes() {
    const bool on = chkCard->isChecked();
    for (QWidget* w :
         std::initializer_list<QWidget*>{lblCardBuy, lblCardSent, chkCardBuy, chkCardSent})
        w->setVisible(on);
}

void frmRecord::ShowEmailBoxes() {
    const bool on = chkEmail->isChecked();
    lblEmail2->setVisible(on);
    txtEmail->setVisible(on);
    if (!on)
        lblEmail1->show();
}
