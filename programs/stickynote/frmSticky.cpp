/*
 * Runs the note window from start to exit. The constructor builds the controls and connects the
 * signals; Form_Load then claims the single running copy, reads the settings and the note file,
 * and starts the timers. Typing restarts TypingPause, which writes the note file alone, while
 * minimising and closing go through SaveNote, which also writes the window's place. Moves, resizes
 * and Timer1 lead to KeepNoteOnScreen, which places the note together with the contact card when
 * that is visible. Lengths in the settings and in arrange are twips and are converted to pixels at
 * the widget calls.
 */
#include "programs/stickynote/frmSticky.h"

#include "platform/forms/CommonDialogs.h"
#include "platform/forms/MessageBox.h"
#include "platform/forms/Printer.h"
#include "platform/forms/Twips.h"
#include "platform/services/Launcher.h"
#include "platform/services/ProgramFolder.h"
#include "platform/services/SuiteInstance.h"
#include "platform/vb/Conversion.h"
#include "platform/vb/Format.h"
#include "platform/vb/Strings.h"
#include "programs/stickynote/basStickyNotes.h"
#include "programs/stickynote/frmDetails.h"
#include "programs/stickynote/frmStickyCal.h"
#include "programs/stickynote/frmStickyInfo.h"
#include "programs/stickynote/frmStickySetup.h"
#include "shared/library/DateTexts.h"
#include "shared/library/ProgramSettings.h"
#include "shared/library/RichTextBox.h"
#include "shared/library/RotateWallpaper.h"
#include "shared/library/Settings.h"
#include "shared/library/SettingsFailures.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFile>
#include <QFileInfo>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QSystemTrayIcon>
#include <QTextDocument>

namespace {

// In VB's colour order red is the low byte, so 65535, or 0x00FFFF, is full red and green without
// blue: yellow.
constexpr long kDefaultColour = 65535;
constexpr int kButtonWidth = 375;
constexpr int kButtonHeight = 345;

QString stickyFile() {
    return programFile(QStringLiteral("Sticky.txt"));
}

QString hubProgram() {
    return programFile(QStringLiteral("VelmoReminderPro"));
}

// A picture button's face: a letter on a coloured disc.
QIcon letterIcon(const QString& letters, const QColor& colour) {
    QPixmap face(20, 20);
    face.fill(Qt::transparent);
    QPainter painter(&face);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(colour);
    painter.setPen(colour.darker(150));
    painter.drawEllipse(1, 1, 18, 18);
    painter.setPen(Qt::white);
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(letters.size() > 1 ? 9 : 12);
    font.setBold(true);
    painter.setFont(font);
    painter.drawText(face.rect(), Qt::AlignCenter, letters);
    return QIcon(face);
}

constexpr double kDesignWidth = 4560;
constexpr double kDesignHeight = 2910;
// The width of a first start, and the narrowest a saved width may be.
constexpr double kNoteWidth = 3825;

void paintBackground(QWidget* widget, long colour) {
    // Labels paint their background from the Window role and text boxes from Base, so setting both
    // lets one function serve either kind.
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, colorFromVb(colour));
    palette.setColor(QPalette::Base, colorFromVb(colour));
    widget->setPalette(palette);
    // A child widget does not fill its own background by default; without this the Window colour
    // would not show on the labels.
    widget->setAutoFillBackground(true);
}

} // namespace

frmSticky::frmSticky()
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint),
      CommonDialog1(new CommonDialog(this)) {
    setObjectName(QStringLiteral("frmSticky"));
    resize(twipsToPixels(kDesignWidth), twipsToPixels(kDesignHeight));
    QFont arial(QStringLiteral("Arial"));
    arial.setPointSizeF(8.25);
    setFont(arial);
    setWindowIcon(QIcon(programFile(QStringLiteral("NOTE.BMP"))));
    const auto button = [this](const char* letters, const QColor& colour, const char* tip) {
        auto* b = new QPushButton(this);
        b->setIcon(letterIcon(QLatin1String(letters), colour));
        b->setToolTip(QLatin1String(tip));
        // A click on a button leaves the keyboard focus where it was, so typing in the note can go
        // on.
        b->setFocusPolicy(Qt::NoFocus);
        return b;
    };
    cmdColour = button("C", QColor(0xd0, 0x70, 0x20), " Change Velmo Sticky Note Colour ");
    cmdCal = button("31", QColor(0x30, 0x70, 0xc0), " Display Calendar ");
    cmdRR = button("R", QColor(0xb0, 0x30, 0x30), " Run Velmo Reminder ");
    cmdRR->hide();
    cmdPrint = button("P", QColor(0x40, 0x40, 0x40), " Print direct to Printer ");
    cmdSetup = button("S", QColor(0x30, 0x90, 0x40), " Setup ");
    txtSearch = new QLineEdit(this);
    txtSearch->setToolTip(QStringLiteral(" Enter Search Name and Press Enter "));
    QFont searchFont(QStringLiteral("Arial"));
    searchFont.setPointSizeF(8.25);
    searchFont.setBold(true);
    txtSearch->setFont(searchFont);
    paintBackground(txtSearch, 0xC0FFC0);
    txtSearch->installEventFilter(this);
    Line2 = new QFrame(this);
    Line2->setFrameShape(QFrame::HLine);
    Line2->setFrameShadow(QFrame::Plain);
    rtbSticky = new RichTextBox(this);
    rtbSticky->setFrameShape(QFrame::NoFrame);
    // Mouse events over the text reach the viewport and not the box itself, so the filter is
    // installed there.
    rtbSticky->viewport()->installEventFilter(this);
    // Qt's own context menu is turned off, or it would come up along with the format menu that
    // eventFilter opens on a right click.
    rtbSticky->setContextMenuPolicy(Qt::NoContextMenu);
    lblDate = new QLabel(this);
    lblTime = new QLabel(this);
    for (QLabel* label : {lblDate, lblTime}) {
        QPalette palette = label->palette();
        palette.setColor(QPalette::WindowText, colorFromVb(0x0000C0));
        label->setPalette(palette);
    }
    lblInfo = new QLabel(QStringLiteral("Right click to format"), this);
    lblInfo->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    picImage = new QLabel(this);
    picImage->hide();
    picHidden = new QLabel(this);
    picHidden->hide();
    buildMenu();

    connect(cmdColour, &QPushButton::clicked, this, &frmSticky::cmdColour_Click);
    connect(cmdCal, &QPushButton::clicked, this, &frmSticky::cmdCal_Click);
    connect(cmdRR, &QPushButton::clicked, this, &frmSticky::cmdRR_Click);
    connect(cmdPrint, &QPushButton::clicked, this, &frmSticky::cmdPrint_Click);
    connect(cmdSetup, &QPushButton::clicked, this, &frmSticky::cmdSetup_Click);
    connect(txtSearch, &QLineEdit::textChanged, this, &frmSticky::txtSearch_Change);
    // Keeping the note on the screen also follows every move and resize.
    Timer1.setInterval(250);
    // The clock shows whole minutes; a tick every 5.9 seconds keeps it less than about six seconds
    // behind.
    Timer2.setInterval(5900);
    Timer3.setInterval(3000);
    connect(&Timer1, &QTimer::timeout, this, &frmSticky::KeepNoteOnScreen);
    connect(&Timer2, &QTimer::timeout, this, &frmSticky::showClock);
    connect(&Timer3, &QTimer::timeout, this, &CheckOutlookMail);
    // Single shot and restarted at each change of the text: it fires once, two seconds after the
    // last change, and not during steady typing.
    TypingPause.setSingleShot(true);
    TypingPause.setInterval(2000);
    connect(&TypingPause, &QTimer::timeout, this, &frmSticky::KeepTypedNote);
}

// Defined here and not in the header because unique_ptr needs the full SuiteInstance type to
// delete it, and the header only declares that class.
frmSticky::~frmSticky() = default;

frmDetails* frmSticky::details() const {
    return details_;
}

frmStickyCal* frmSticky::calendar() const {
    return calendar_;
}

// The claim comes first, so a second copy leaves before it reads settings, touches the note file
// or adds a tray icon. The claim object is a member and so lives as long as the window. On false
// the timers have not been started.
bool frmSticky::Form_Load() {
    instance_ = std::make_unique<SuiteInstance>(QStringLiteral("VelmoStickyNote2006"));
    switch (instance_->claim()) {
    case SuiteInstance::Claim::Claimed:
        break;
    case SuiteInstance::Claim::AnotherCopyRuns:
        return false;
    case SuiteInstance::Claim::Refused:
        MsgBox(instance_->refusal(), vbCritical, QStringLiteral("Velmo Sticky Note"));
        return false;
    }
    cmdPrint->setEnabled(PrinterAvailable());
    // Set before ReadNoteSettings and the other readers of the note's settings further down.
    StickySettingsFile = programFile(QStringLiteral("velmostickynotes.ini"));
    RotateWallpaper(*picHidden);
    if (QSystemTrayIcon::isSystemTrayAvailable()) {
        tray = new QSystemTrayIcon(windowIcon(), this);
        tray->setToolTip(QStringLiteral(" Velmo Sticky Note 2006 "));
        connect(tray, &QSystemTrayIcon::activated, this,
                [this](QSystemTrayIcon::ActivationReason reason) {
                    // Trigger is the plain left click and Context the right click; other reasons,
                    // such as a double click, are ignored.
                    if (reason == QSystemTrayIcon::Trigger || reason == QSystemTrayIcon::Context)
                        trayClick(reason == QSystemTrayIcon::Trigger);
                });
        tray->show();
    }
    SetDateFormats();
    ContactsDBPath = ReadIniValue(programFile(QStringLiteral("ZQM.ini")),
                                  QStringLiteral("Settings"), QStringLiteral("ContactsDBPath"), {});
    // Contact search works only when the path is set and names an existing file; otherwise Enter
    // in the search box does nothing.
    ContactSearchOn = !vb::Trim(ContactsDBPath).isEmpty() && QFileInfo(ContactsDBPath).isFile();
    cmdRR->setVisible(QFileInfo(hubProgram()).isFile());
    setWindowTitle(QStringLiteral(" Velmo Sticky Note 2006"));
    lblDate->setText(vb::Format(vb::Date(), QStringLiteral("mmm dd yyyy")));
    showClock();
    ReadNoteSettings();
    GetColours();
    GetStickyFile();
    // Connected after GetStickyFile, so that loading the text does not count as typing and start a
    // needless save. The qOverload picks start() without an argument, which keeps the interval set
    // in the constructor.
    connect(rtbSticky->document(), &QTextDocument::contentsChanged, &TypingPause,
            qOverload<>(&QTimer::start));
    SmallPopup = ReadStickyFlag(QStringLiteral("EmailSmall"), false);
    ReadMailSetting();
    Timer1.start();
    Timer2.start();
    return true;
}

// The width of the time changes with its text, so the bottom row is laid out again at each tick.
void frmSticky::showClock() {
    lblTime->setText(vb::Format(vb::Now(), QStringLiteral("hh:mm am/pm")));
    lblDate->adjustSize();
    lblTime->adjustSize();
    arrange();
}

// Missing or too small sizes are replaced, not refused: a height of 600 becomes 3000 while 601 is
// kept, and a width of 3000 becomes 3825.
void frmSticky::ReadNoteSettings() {
    const double left = ReadStickyTwips(QStringLiteral("XLOCATION"), QStringLiteral("0"));
    const double top = ReadStickyTwips(QStringLiteral("YLOCATION"), QStringLiteral("0"));
    double height = ReadStickyTwips(QStringLiteral("HEIGHT"), QStringLiteral("3000"));
    if (height <= 600)
        height = 3000;
    double width = ReadStickyTwips(QStringLiteral("WIDTH"), QString::number(kNoteWidth));
    if (width < kNoteWidth)
        width = kNoteWidth;
    // The saved place may lie off the present screen. KeepNoteOnScreen does nothing while the
    // window is hidden, so it deals with this only once the note is shown.
    move(twipsToPixels(left), twipsToPixels(top));
    resize(twipsToPixels(width), twipsToPixels(height));
    const QString colour = ReadStickySetting(QStringLiteral("BackColour"), QStringLiteral("65535"));
    // An empty setting leaves colour_ as it was, while text that is no number falls back to the
    // default.
    if (!colour.isEmpty()) {
        try {
            colour_ = vb::CLng(colour);
        } catch (const std::exception&) {
            colour_ = kDefaultColour; // unreadable: the default
        }
    }
}

// Changes the colour on view only; cmdColour_Click writes it to the settings.
void frmSticky::setNoteColour(long colour) {
    colour_ = colour;
    GetColours();
}

// The text box, its viewport and the labels have palettes of their own, so painting the window
// alone would leave them in their old colours.
void frmSticky::GetColours() {
    for (QWidget* part :
         {static_cast<QWidget*>(this), static_cast<QWidget*>(rtbSticky),
          static_cast<QWidget*>(rtbSticky->viewport()), static_cast<QWidget*>(lblDate),
          static_cast<QWidget*>(lblTime), static_cast<QWidget*>(lblInfo)})
        paintBackground(part, colour_);
}

void frmSticky::GetStickyFile() {
    // A first start has no note file, so an empty one is made for LoadFile. The temporary QFile
    // closes it again at the end of the statement.
    if (!QFileInfo::exists(stickyFile()))
        QFile(stickyFile()).open(QIODevice::WriteOnly);
    rtbSticky->LoadFile(stickyFile());
}

// Runs at the start and again after the setup window, so a changed setting takes effect without a
// restart. When the check is on, the first one is made at once instead of three seconds later.
void frmSticky::ReadMailSetting() {
    if (ReadStickyFlag(QStringLiteral("EmailNotification"), false)) {
        Timer3.start();
        CheckOutlookMail();
    } else {
        Timer3.stop();
    }
}

void frmSticky::KeepTypedNote() {
    // Stops a pending pause as well, in case the call did not come from the timer.
    TypingPause.stop();
    rtbSticky->SaveFile(stickyFile());
}

// The result speaks of the note's text alone: a place that cannot be written is reported but still
// returns true, so it does not hold the window open.
bool frmSticky::SaveNote() {
    // This save covers the changes a pending pause was waiting to write.
    TypingPause.stop();
    const auto failure = rtbSticky->SaveFile(stickyFile());
    if (failure)
        MsgBox(failure->message(QStringLiteral("The note could not be saved to\r\n%1\r\n%2")),
               vbExclamation, windowTitle());
    // The place is kept only once another setting has made the file.
    if (!QFileInfo::exists(StickySettingsFile))
        return !failure;
    // pos() includes the window frame while width() and height() do not. That matches move() and
    // resize() in ReadNoteSettings, so the window does not creep or grow from one start to the
    // next.
    const auto number = [](int pixels) { return QString::number(pixelsToTwips(pixels)); };
    // The place is written at every minimise and close: a refusal is told once.
    TellSettingFailureOnce(WriteStickySettings({{QStringLiteral("XLOCATION"), number(pos().x())},
                                                {QStringLiteral("YLOCATION"), number(pos().y())},
                                                {QStringLiteral("HEIGHT"), number(height())},
                                                {QStringLiteral("WIDTH"), number(width())}}),
                           windowTitle());
    return !failure;
}

// Works in twips from the current size. At a height of 3000 the text box runs from 350 to 2700,
// which leaves 300 below it for the date, the time and the hint.
void frmSticky::arrange() {
    const double width = pixelsToTwips(this->width());
    const double height = pixelsToTwips(this->height());
    if (width <= 0 || height <= 0)
        return;
    placeInTwips(rtbSticky, 0, 350, width, height - 650);
    // The separator stands over the note's top edge, as drawn on the form.
    Line2->setGeometry(0, twipsToPixels(380), twipsToPixels(width), 1);
    // The text box starts at 350 and was created after the line, so it would cover the line at 380
    // if that were not raised.
    Line2->raise();
    double left = 0;
    // A hidden cmdRR keeps its slot. The five buttons take 5 x 375 = 1875 twips, so in a note 3825
    // wide the search box gets the remaining 1950.
    for (QPushButton* button : {cmdColour, cmdCal, cmdRR, cmdPrint, cmdSetup}) {
        placeInTwips(button, left, 0, kButtonWidth, kButtonHeight);
        left += kButtonWidth;
    }
    placeInTwips(txtSearch, left, 0, width - left, kButtonHeight);
    const double labelHeight = pixelsToTwips(lblDate->sizeHint().height());
    const double top = height - labelHeight;
    placeInTwips(lblDate, 50, top, pixelsToTwips(lblDate->sizeHint().width()), labelHeight);
    // Each label starts 50 twips after the one before, using the width just given to it, so the
    // order of these placements matters.
    const double timeLeft = 50 + pixelsToTwips(lblDate->width()) + 50;
    placeInTwips(lblTime, timeLeft, top, pixelsToTwips(lblTime->sizeHint().width()), labelHeight);
    const double infoLeft = timeLeft + pixelsToTwips(lblTime->width()) + 50;
    // In a narrow note the hint may have no room left; its width then stops at zero instead of
    // going negative.
    placeInTwips(lblInfo, infoLeft, top, std::max(0.0, width - 50 - infoLeft), labelHeight);
}

void frmSticky::resizeEvent(QResizeEvent*) {
    arrange();
    KeepNoteOnScreen();
}

void frmSticky::moveEvent(QMoveEvent*) {
    KeepNoteOnScreen();
}

// Acts only on the change into the minimised state. The result of SaveNote can be ignored here,
// because the window keeps its text and a later save tries again.
void frmSticky::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() != QEvent::WindowStateChange || !isMinimized())
        return;
    // With an icon in the tray the note lives there; without one it stays
    // minimised on the taskbar, where the user can find it again.
    if (tray)
        QTimer::singleShot(0, this, &QWidget::hide);
    SaveNote();
}

// A left click toggles the note: minimised or hidden it is restored, otherwise it is minimised,
// which passes through changeEvent and so saves and hides it. A right click leaves that state
// alone.
void frmSticky::trayClick(bool left) {
    if (!left) {
        raise();
        activateWindow();
        return;
    }
    if (isMinimized() || !isVisible()) {
        showNormal();
        activateWindow();
    } else {
        showMinimized();
    }
}

// move() brings a moveEvent and so calls this method again. Moving only when the place differs is
// what ends that circle.
void frmSticky::KeepNoteOnScreen() {
    if (isMinimized() || !isVisible())
        return;
    const QScreen* screen = this->screen();
    if (!screen)
        return;
    const bool docked = details_ && details_->isVisible();
    // The leading :: is needed, as the member of the same name would hide the free function. An
    // empty size stands for no docked card.
    const NotePlacement placed =
        ::KeepNoteOnScreen(frameGeometry(), docked ? details_->frameGeometry().size() : QSize(),
                           screen->availableGeometry());
    if (placed.note.topLeft() != frameGeometry().topLeft())
        move(placed.note.topLeft());
    if (docked && placed.card.topLeft() != details_->frameGeometry().topLeft())
        details_->move(placed.card.topLeft());
}

void frmSticky::cmdColour_Click() {
    CommonDialog1->Flags = 259; // the initial colour given, fully open, any colour
    CommonDialog1->Color = colour_;
    if (!CommonDialog1->ShowColor())
        return; // cancelled: nothing changes
    // The new colour is shown before it is written, so it holds for this session even if the
    // settings file refuses it.
    setNoteColour(CommonDialog1->Color);
    SettingsSaved(WriteStickySettings({{QStringLiteral("BackColour"), QString::number(colour_)}}),
                  windowTitle());
}

void frmSticky::closeInfoWindow() {
    CloseStickyInfo();
}

// The calendar is made once and reused. It is centred on the note: a note at x 100 and 300 wide
// with a calendar 230 wide gives 100 + 150 - 115 = 135.
void frmSticky::cmdCal_Click() {
    closeInfoWindow();
    if (!calendar_)
        calendar_ = new frmStickyCal(*this);
    calendar_->move(x() + width() / 2 - calendar_->width() / 2, y() + twipsToPixels(450));
    calendar_->show();
    calendar_->raise();
}

void frmSticky::cmdRR_Click() {
    // Form_Load looked for the program once to show the button; it may have gone since, so it is
    // looked for again.
    if (QFileInfo(hubProgram()).isFile())
        LauncherSeam::get().startProgram(hubProgram(), {});
}

void frmSticky::cmdPrint_Click() {
    closeInfoWindow();
    if (MsgBox(QStringLiteral("Do you wish to Print this Note direct to the Printer?"),
               vbQuestion | vbYesNo, windowTitle()) == vbYes)
        printNote();
}

void frmSticky::cmdSetup_Click() {
    frmStickySetup setup(this);
    // exec() returns only when the setup window closes, so the mail setting is read after the
    // user's changes, whatever way the window was left.
    setup.exec();
    ReadMailSetting();
}

// Called by eventFilter on Enter. The card window is created at the first search and reused
// afterwards.
void frmSticky::txtSearch_KeyPress() {
    if (!ContactSearchOn || vb::Trim(txtSearch->text()).isEmpty())
        return;
    closeInfoWindow();
    if (!details_)
        details_ = new frmDetails(*this);
    details_->openUnderNote(txtSearch->text());
    txtSearch->hide();
}

// A card on view belongs to the text that was searched, so changing that text closes it.
void frmSticky::txtSearch_Change() {
    if (details_ && details_->isVisible())
        details_->close();
}

bool frmSticky::eventFilter(QObject* watched, QEvent* event) {
    if (watched == txtSearch && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            txtSearch_KeyPress();
            // Returning true uses up the Enter key, so the line edit does not handle it a second
            // time.
            return true;
        }
    }
    // The event type is tested before the cast to QMouseEvent, and the event is still passed on
    // afterwards.
    if (watched == rtbSticky->viewport() && event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(event)->button() == Qt::RightButton)
        showFormatMenu(rtbSticky, static_cast<QMouseEvent*>(event)->globalPosition().toPoint());
    return QWidget::eventFilter(watched, event);
}

// Saving comes first because it alone can call off the closing; past that point the tray icon
// goes, the other windows close and the program ends.
void frmSticky::closeEvent(QCloseEvent* event) {
    // The note stays open with what was typed until it can be saved.
    if (!SaveNote()) {
        event->ignore();
        return;
    }
    if (tray)
        tray->hide();
    CloseStickyInfo();
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window != this && window->isVisible())
            window->close();
    event->accept();
    QCoreApplication::quit();
}
