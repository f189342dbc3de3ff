// The main window's tool buttons with their hover help, the detail card's
// idle face, and the menus File, Print, Setup, Tools, Administration, Quit.

#include "platform/forms/CommonDialogs.h"
#include "platform/forms/FlowLayout.h"
#include "platform/forms/MessageBox.h"
#include "platform/forms/PrintCanvas.h"
#include "platform/forms/Twips.h"
#include "platform/services/Launcher.h"
#include "platform/services/PictureFile.h"
#include "platform/services/ProgramFolder.h"
#include "platform/services/SuiteInstance.h"
#include "platform/vb/Format.h"
#include "programs/reminder/HubState.h"
#include "programs/reminder/MiniCalendar.h"
#include "programs/reminder/MonthPanel.h"
#include "programs/reminder/frmCalendarSmall.h"
#include "programs/reminder/frmDayView.h"
#include "programs/reminder/frmMain.h"
#include "programs/reminder/reports/HubReports.h"
#include "shared/library/DateTexts.h"
#include "shared/library/ProgramSettings.h"
#include "shared/library/Settings.h"
#include "shared/library/SettingsFailures.h"
#include "shared/library/SystemUtilities.h"
#include "shared/library/frmModuleInformation.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QTextEdit>
#include <QToolBar>
#include <QTreeWidget>
#include <QUrl>

#include <algorithm>
#include <functional>

namespace {

// The maker's one-line notice at the foot of the idle card.
const char* const kNotice = " Copyright (c) 2002-2006 The Velmo Software Developers";

// One row of the tool button table. The name is both the object name and the key into toolButtons;
// title and text go to ShowHoverHelp when the mouse is over the button.
struct ToolButton {
    const char* name;
    const char* caption;
    const char* tooltip;
    const char* title;
    const char* text; // lines joined by CR LF
};

// The row order is the order of the new buttons on the panel. The last row has no caption because
// buildToolButtons takes over the existing cmdFileBackup for it and leaves its caption as it is. A
// new row also needs a line in the list of click handlers, or its button does nothing when
// pressed.
const std::vector<ToolButton>& toolButtonTable() {
    static const std::vector<ToolButton> table = {
        {"cmdShowAll", "Month", " Show Current Month Reminders ", "CALENDAR MONTH VIEW",
         " Display all of your Appointments, Bills and Events by\r\n"
         " Calendar Month with applicable icons."},
        {"cmdClosePopUp", "PopUp", " Close Appointment Alert PopUps ", "VELMO APPOINTMENTS POPUP",
         " Click this button to disable the Velmo Appointments Pop Up. Go to\r\n"
         " the setup screen to activate/deactivate. Setting the before option\r\n"
         " to e.g. 4 it will remind you 4 minutes prior, and if you set the after\r\n"
         " to e.g. 1 it will remind you up to 1 minute after the appointment."},
        {"cmdColor", "Colour", " Change Page Colour ", "SCREEN COLOUR",
         " Click to select a screen background color. If you are using a picture background "
         "then this option is not usable."},
        {"cmdWallpaper", "Wallpaper", " Auto change the Wallpaper ", "VELMO WALLPAPER CHANGER",
         " Click to launch the Velmo Wallpaper Changer.\r\n"
         " This feature will allow to select the automatic changing of your\r\n"
         " desktops wallpaper using your selected pictures at an interval\r\n"
         " of your choice."},
        {"cmdEmail", "Email", " Email ", "EMAIL", " Click to launch your email client software."},
        {"cmdSticky", "Sticky", " Velmo Sticky Note ", "VELMO STICKY NOTE",
         " Click to Launch your personal desktop note software"},
        {"cmdDayView", "Day", " View Today's Appointments  ", "DAY VIEW",
         " Click to view your appointments on a day view basis."},
        {"cmdFridge", "Fridge", " Desk/Fridge Copy ", "FRIDGE/DESK COPY",
         " Click to printout a fridge or desk copy of your commitments."},
        {"cmdInfo", "Info", " Information ", "GENERAL",
         " Click to display general software information."},
        {"cmdBackground", "Back", " Background Picture ", "SCREEN BACKGROUND PICTURES",
         " Click this button to change the background of this screen\r\n"
         " There are 10 different default backgrounds, but you can use your\r\n"
         " own. Go to the Setup Page to Colours and Fonts and\r\n"
         " click on the picture box."},
        {"cmdListColour", "List", " List Background Picture ", "LIST BACKGROUND",
         " Click to change the background of the List."},
        {"cmdCalculator", "Calc", " Calculator ", "CALCULATOR", " Click to use the Calculator"},
        {"cmdCalendar", "Cal", " Display the Calendar ", "CALENDAR", " Click to view the Calendar"},
        {"cmdFileBackup", "", " File Backup Reminders ", "FILE BACKUP",
         " Click to display your allocated files for backup."},
    };
    return table;
}

// Runs an action on the given events of a widget.
class EventWatcher : public QObject {
public:
    // The watcher is a child of the widget it watches, so it is deleted with it and callers need
    // not keep the pointer. The action is stored by value; whatever it points to has to live as
    // long as the widget.
    EventWatcher(QWidget* widget, std::initializer_list<QEvent::Type> types,
                 std::function<void()> action)
        : QObject(widget), types_(types), action_(std::move(action)) {
        widget->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (std::find(types_.begin(), types_.end(), event->type()) != types_.end())
            action_();
        // False lets the event go on to the widget; true would swallow it, and a button would lose
        // its own hover handling.
        return false;
    }

private:
    std::vector<QEvent::Type> types_;
    std::function<void()> action_;
};

// Prints a line and moves to the start of the next. The step is the height of an "M" in the font
// set at the moment, so the font for the following line is set after this call. That line starts
// at 0, even when this one began at 50.
void printLine(PrintCanvas& canvas, const QString& text) {
    canvas.printText(text);
    canvas.setCurrentX(0);
    canvas.setCurrentY(canvas.currentY() + canvas.textHeight(QStringLiteral("M")));
}

} // namespace

// Creates the calendar panel, the read-only text view and the mini calendar, then the tool buttons
// and the menu entries. It relies on lv, picDetails, panTopPanel, cmdFileBackup and the basic
// menus existing already, as it hooks into them without creating them.
void frmMain::buildCalendarViews() {
    panCalendar = new QWidget(centralWidget());
    panCalendar->setObjectName(QStringLiteral("panCalendar"));
    panCalendar->setAutoFillBackground(true);
    panCalendar->hide();
    SSMonth1 = new MonthCalendar(panCalendar);
    SSMonth1->setObjectName(QStringLiteral("SSMonth1"));
    cmdCloseCal = new QPushButton(QStringLiteral("X"), panCalendar);
    cmdCloseCal->setObjectName(QStringLiteral("cmdCloseCal"));
    cmdCloseCal->setFixedSize(twipsToPixels(390), twipsToPixels(390));
    cmdCloseCal->hide();
    rtbCalendar = new QTextEdit(centralWidget());
    rtbCalendar->setObjectName(QStringLiteral("rtbCalendar"));
    rtbCalendar->setReadOnly(true);
    rtbCalendar->hide();
    connect(cmdCloseCal, &QPushButton::clicked, this, &frmMain::cmdCloseCal_Click);
    connect(SSMonth1, &QCalendarWidget::currentPageChanged, this, &frmMain::SSMonth1_MonthChange);
    connect(SSMonth1, &QCalendarWidget::clicked, this, [this](QDate date) {
        ShowDayReminders(vb::Format(VbDate::fromDate(date), ShortDateFormat));
    });

    // The calendar views follow the list and the card as the layout moves them.
    new EventWatcher(lv, {QEvent::Resize, QEvent::Move}, [this] { placeCalendarViews(); });
    // The card's watcher redraws the mini calendar as well, as its place is worked out again from
    // the screen each time. The box is created further down; ShowMiniCalendar returns at once
    // while there is none.
    new EventWatcher(picDetails, {QEvent::Resize, QEvent::Move}, [this] {
        placeCalendarViews();
        ShowMiniCalendar();
    });

    picCalendar = new MiniCalendarBox(centralWidget());
    connect(picCalendar, &MiniCalendarBox::mouseUp, this, &frmMain::picCalendar_MouseUp);
    connect(picCalendar, &MiniCalendarBox::doubleClicked, this, [this] { ShowCalendar(); });

    buildToolButtons();
    completeMenus();
}

void frmMain::buildToolButtons() {
    auto* row = static_cast<FlowLayout*>(panTopPanel->layout());
    // Counts the buttons inserted so far, so the thirteen new ones take places 0 to 12 and what
    // already stood in the row moves behind them.
    int position = 0;
    for (const ToolButton& entry : toolButtonTable()) {
        const QString name = QLatin1String(entry.name);
        QPushButton* button = name == QLatin1String("cmdFileBackup") ? cmdFileBackup : nullptr;
        if (!button) {
            button = new QPushButton(QLatin1String(entry.caption), panTopPanel);
            button->setFixedHeight(twipsToPixels(325) + 4);
            row->insertWidget(position++, button);
        }
        button->setObjectName(name);
        button->setToolTip(QLatin1String(entry.tooltip));
        toolButtons[name] = button;
        const QString title = QLatin1String(entry.title);
        const QString text = QLatin1String(entry.text);
        const bool isShowAll = name == QLatin1String("cmdShowAll");
        button->setMouseTracking(true);
        new EventWatcher(button, {QEvent::Enter, QEvent::MouseMove},
                         [this, title, text, isShowAll] {
                             if (!isShowAll || CurrentCategory != QLatin1String("R"))
                                 ShowHoverHelp(title, text);
                         });
    }
    toolButtons[QStringLiteral("cmdClosePopUp")]->setEnabled(false);

    auto clicked = [this](const char* name, auto handler) {
        connect(toolButtons.at(QLatin1String(name)), &QPushButton::clicked, this, handler);
    };
    clicked("cmdShowAll", [this] { ShowMonthPanel(); });
    clicked("cmdClosePopUp", [this] { ClosePopUp(); });
    clicked("cmdColor", [this] { cmdColor_Click(); });
    clicked("cmdWallpaper", [this] { StartWallpaperChanger(); });
    clicked("cmdEmail", [this] { cmdEmail_Click(); });
    clicked("cmdSticky", [this] { StartStickyNote(); });
    clicked("cmdDayView", [this] { ShowDayView(); });
    clicked("cmdFridge", [this] { PrintDeskCopy(); });
    clicked("cmdInfo", [this] { cmdInfo_Click(); });
    clicked("cmdBackground", [this] { cmdBackground_Click(); });
    clicked("cmdListColour", [this] { cmdListColour_Click(); });
    clicked("cmdCalculator", [this] { DisplayCategory(QStringLiteral("Calculator")); });
    clicked("cmdCalendar", [this] { DisplayCategory(QStringLiteral("Calendar")); });
}

void frmMain::completeMenus() {
    // Both menus are found by their exact caption, ampersand included. They have to be on the menu
    // bar before this runs, and a changed caption has to be changed here too.
    QMenu* file = nullptr;
    QMenu* tools = nullptr;
    for (QAction* action : menuBar()->actions()) {
        if (action->text() == QLatin1String("&File"))
            file = action->menu();
        else if (action->text() == QLatin1String("&Tools"))
            tools = action->menu();
    }
    // Makes an action, files it in menuItems under its name and connects it. The action is not in
    // a menu yet: the caller inserts it, which also puts its shortcut to work. With a null menu it
    // has no parent, so the caller then makes the menu bar its owner.
    auto item = [this](QMenu* menu, const char* name, const char* caption, QKeySequence key,
                       auto handler) {
        QAction* action = new QAction(QLatin1String(caption), menu);
        action->setObjectName(QLatin1String(name));
        action->setShortcut(key);
        menuItems[QLatin1String(name)] = action;
        connect(action, &QAction::triggered, this, handler);
        return action;
    };

    // File: About first, then Export/Import, Exit, Update.
    QAction* exit = file->actions().value(0);
    file->insertAction(exit, item(file, "mnuAbout", "&About", Qt::Key_F1, [this] { ShowAbout(); }));
    file->insertAction(
        exit, item(file, "mnuExportImport", "&Export/Import", {}, [this] { ShowExportImport(); }));
    file->addAction(
        item(file, "mnuUpdate", "Velmo Reminder Pro &Update", {}, [this] { mnuUpdate_Click(); }));

    // Print.
    const QList<QAction*> printActions = mnuPrint->actions();
    QAction* deskCopy = printActions.value(0);
    connect(deskCopy, &QAction::triggered, this, [this] { PrintDeskCopy(); });
    mnuPrint->insertSeparator(printActions.value(1));
    for (QAction* entry : printEntries)
        connect(entry, &QAction::triggered, this,
                [name = entry->objectName()] { PrintReport(name); });
    for (QAction* action : printActions)
        if (action->text() == QLatin1String("Contacts Addresses"))
            connect(action, &QAction::triggered, this, [this] { ShowPrintAddressBook(); });
    connect(menuItems.at(QStringLiteral("mnuPrintLabels")), &QAction::triggered, this,
            [this] { ShowLabels(); });
    mnuPrint->addSeparator();

    // Setup stands between Print and Tools.
    QAction* setup = item(nullptr, "mnuSetup", "&Setup", {}, [this] { ShowSetup(); });
    setup->setParent(menuBar());
    menuBar()->insertAction(tools->menuAction(), setup);

    // Tools.
    QAction* infoCard = menuItems.at(QStringLiteral("mnuInfoCard"));
    infoCard->setShortcut(Qt::CTRL | Qt::Key_A);
    connect(infoCard, &QAction::triggered, this, [this] { ShowInfoCard(); });
    // The entries go in one after the other before the same action, so they appear in the order of
    // these calls: Calculator, Calendar, Metric Converter, Sticky Note, Wordpad. Calculator and
    // Metric Converter both call ShowCalculator.
    QAction* outlook = mnuTasksToOutlook;
    tools->insertAction(outlook, item(tools, "mnuCalculator", "&Calculator", Qt::Key_F6,
                                      [this] { ShowCalculator(); }));
    tools->insertAction(
        outlook, item(tools, "mnuCalendar", "C&alendar", Qt::Key_F8, [this] { ShowCalendar(); }));
    tools->insertAction(outlook, item(tools, "mnuMetricConverter", "Metric Converter", {},
                                      [this] { ShowCalculator(); }));
    tools->insertAction(outlook, item(tools, "mnuSticky", "&Velmo Sticky Note",
                                      Qt::CTRL | Qt::Key_S, [this] { StartStickyNote(); }));
    // Kept without a word processor: choosing it then says that none was found.
    tools->insertAction(
        outlook, item(tools, "mnuWordPad", "&Wordpad", Qt::Key_F9, [this] { mnuWordPad_Click(); }));

    QAction* admin = item(nullptr, "mnuAdmin", "&Administration", {}, [this] { ShowAdmin(); });
    admin->setParent(menuBar());
    menuBar()->addAction(admin);
    // Quit goes through close(), so the window's close handling runs first; mnuUpdate_Click ends
    // the program without that.
    QAction* quit = item(nullptr, "mnuQuit", "&Quit", {}, [this] { close(); });
    quit->setParent(menuBar());
    menuBar()->addAction(quit);
}

// The card's drawing surface at the card's size, cleared.
ImageCanvas& frmMain::startCard() {
    // One canvas is made on first use and reused for each later card. The returned reference
    // belongs to card_, so callers must not keep it beyond the form.
    if (!card_)
        card_ = std::make_shared<ImageCanvas>();
    // A card not laid out yet can have no width or height; at least one pixel each way keeps the
    // image valid.
    card_->resize(picDetails->size().expandedTo(QSize(1, 1)));
    card_->clear();
    return *card_;
}

void frmMain::showCard() {
    // Cleared for whatever card is shown; ClearDetailCard sets it again after its call here. A set
    // flag lets eventFilter replace the card with the idle one on a resize, which must not happen
    // to a card with other content.
    idleCardShown_ = false;
    card_->finishPainting();
    picDetails->setScaledContents(false);
    picDetails->setPixmap(QPixmap::fromImage(card_->image()));
}

// The card cleared to its paper, which stays under what is printed.
ImageCanvas& frmMain::startPaperCard() {
    ImageCanvas& card = startCard();
    // Read once per program folder: the card is drawn at every hover.
    static QString paperPath;
    static QImage paper;
    const QString path = resolveFileIgnoringCase(programFile(QStringLiteral("paper.jpg")));
    // A failed read counts as read: the null image is kept and the file is not tried again until
    // the path changes. The card then stays blank under its text.
    if (path != paperPath) {
        paperPath = path;
        paper = ReadPicture(path);
    }
    if (!paper.isNull())
        card.paintPicture(paper, 0, 0, pixelsToTwips(picDetails->width()),
                          pixelsToTwips(picDetails->height()));
    return card;
}

// Draws the idle card: paper, program title and notice. In category "R", or with HoverDetails off,
// it returns before touching anything, so card_ can still be null afterwards and the old card
// stays on view.
void frmMain::ClearDetailCard() {
    if (CurrentCategory == QLatin1String("R") || !HoverDetails)
        return;
    if (picImage) {
        picImage->clear();
        picImage->hide();
    }
    ImageCanvas& card = startPaperCard();
    const double width = pixelsToTwips(picDetails->width());
    const double height = pixelsToTwips(picDetails->height());
    card.setFontName(QStringLiteral("Arial"));
    card.setFontBold(true);
    card.setCurrentX(50);
    // Places are in twips from the top. A card 6000 wide and 2000 high puts the title at 1300 in
    // size 16, one 6000 by 1600 at 1100, and one 4000 wide at 1200 in size 10.
    card.setCurrentY(width >= 5500 ? (height > 1700 ? 1300 : 1100) : 1200);
    card.setForeColor(0x808080);
    card.setFontSize(width >= 5500 ? 16 : 10);
    printLine(card, ProgramTitle);
    card.setFontSize(8);
    card.setFontBold(false);
    card.setForeColor(0);
    const QString notice = QLatin1String(kNotice);
    // No line break after the notice: the print position stays on its line,
    // and the cards that test the room left below it read that position.
    card.printText(width > 5500 ? notice : notice.left(30));
    showCard();
    // Has to follow showCard, which clears the flag.
    idleCardShown_ = true;
    picDetails->setToolTip(QString());
    CardPictureFile.clear();
}

// Redraws the idle card when its size no longer fits. The fresh picture has the card's size, so
// the size test stops a second Resize at that size from drawing again. The event is passed on in
// each case.
bool frmMain::eventFilter(QObject* watched, QEvent* event) {
    // A layout that resizes the card after clearing it would leave the idle
    // face at the old size, its paper covering only part of the card.
    if (watched == picDetails && event->type() == QEvent::Resize && idleCardShown_ &&
        picDetails->pixmap().size() != picDetails->size())
        ClearDetailCard();
    return QMainWindow::eventFilter(watched, event);
}

// Shows a button's help on top of a fresh idle card. On a card narrower than 3500 twips, and in
// category "R", the card is left as it is.
void frmMain::ShowHoverHelp(const QString& title, const QString& text) {
    if (pixelsToTwips(picDetails->width()) < 3500 || CurrentCategory == QLatin1String("R"))
        return;
    // Must come before ClearDetailCard, which would otherwise return early and leave the old text,
    // or no canvas at all, for the lines below. It stays on after the help.
    HoverDetails = true;
    ClearDetailCard();
    ImageCanvas& card = *card_;
    card.setCurrentX(50);
    card.setCurrentY(20);
    card.setForeColor(0xFF0000);
    card.setFontBold(true);
    printLine(card, title.toUpper());
    card.setFontBold(false);
    card.setForeColor(0);
    card.setCurrentY(card.currentY() - 50);
    for (const QString& line : text.split(QStringLiteral("\r\n")))
        printLine(card, line);
    card.setFontBold(true);
    printLine(card, QStringLiteral(" PLEASE INTRODUCE THIS SOFTWARE TO YOUR FRIENDS"));
    showCard();
}

// The card of a day without reminders in the month panel.
void frmMain::ShowMonthViewCard() {
    ClearDetailCard();
    // After an early return of ClearDetailCard there may be no canvas, so startCard makes one; an
    // existing canvas is printed on as it stands. The font is set in full here because the idle
    // card may not have done it.
    ImageCanvas& card = card_ ? *card_ : startCard();
    card.setCurrentX(50);
    card.setCurrentY(50);
    card.setFontName(QStringLiteral("Arial"));
    card.setFontSize(8);
    card.setFontBold(true);
    card.setForeColor(0xFF0000);
    printLine(card, QStringLiteral("CALENDAR MONTH VIEW"));
    card.setFontBold(false);
    card.setForeColor(0);
    printLine(card, QStringLiteral(" Click on a day with an icon to view the information."));
    card.setFontBold(true);
    printLine(card, QStringLiteral(" DONT FORGET TO TELL YOUR FRIENDS ABOUT THIS FREE SOFTWARE"));
    showCard();
}

void frmMain::ShowSmallCalendar() {
    // The window deletes itself when closed, and the QPointer then turns null, so the next call
    // builds a new one. While it is open, a further call just brings it to the front.
    static QPointer<frmCalendarSmall> window;
    if (!window) {
        window =
            new frmCalendarSmall([this] { listPeriod(); },
                                 [this](const QString& text) { lblSelDate->setText(text); }, this);
        window->setAttribute(Qt::WA_DeleteOnClose);
    }
    window->show();
    window->raise();
}

void frmMain::ShowDayView() {
    frmDayView view(this);
    view.setGeometry(x(), y() + twipsToPixels(400), twipsToPixels(11775), twipsToPixels(7800));
    view.exec();
    // The month the view showed is the period on view from now on, named so
    // in the period label and the status line.
    if (view.MonthShown)
        SelectViewPeriod(QStringLiteral("This Month"));
}

// A picture that cannot be read changes nothing, and its path is not stored.
void frmMain::cmdBackground_Click() {
    // Steps through 1 to 10 and round again: 0 gives 1, 9 gives 10, 10 gives 1. The number moves
    // on even if the picture fails, so the next click tries the next file.
    BackgroundPictureNumber = static_cast<short>(BackgroundPictureNumber % 10 + 1);
    const QString file =
        programFile(QStringLiteral("defaultscreen%1.jpg").arg(BackgroundPictureNumber));
    const QPixmap picture(resolveFileIgnoringCase(file));
    if (!picture.isNull()) {
        // Kept at its full size because ShowMiniCalendar paints it into the small box too; the
        // window gets a copy scaled to its present size.
        imgScreen = picture;
        QPalette palette = this->palette();
        palette.setBrush(QPalette::Window, QBrush(picture.scaled(size())));
        setPalette(palette);
        SettingsSaved(WriteSetting(QStringLiteral("SetupPicture"), file), windowTitle());
    }
    ShowMiniCalendar();
    TB2->update();
    TB->update();
}

void frmMain::cmdListColour_Click() {
    ListPictureNumber = static_cast<short>(ListPictureNumber % 10 + 1);
    const QString file = programFile(QStringLiteral("defaultscreen%1.jpg").arg(ListPictureNumber));
    const QPixmap picture(resolveFileIgnoringCase(file));
    if (picture.isNull())
        return;
    QPalette palette = lv->viewport()->palette();
    // Base is the role an item view fills its viewport with. The picture is not scaled, so the
    // brush repeats it when the list is larger.
    palette.setBrush(QPalette::Base, QBrush(picture));
    lv->viewport()->setPalette(palette);
    SettingsSaved(WriteSetting(QStringLiteral("ListPicture"), file), windowTitle());
}

void frmMain::cmdColor_Click() {
    CommonDialog dialog;
    dialog.Flags = 259;
    dialog.Color = vbFromColor(palette().color(QPalette::Window));
    if (!dialog.ShowColor())
        return;
    QPalette palette = this->palette();
    // Setting a colour replaces the whole brush of the role, so a background picture set there
    // disappears from the window. The colour is stored as decimal text with red in the low byte:
    // pure red is 255, pure blue 16711680.
    palette.setColor(QPalette::Window, colorFromVb(dialog.Color));
    setPalette(palette);
    SettingsSaved(WriteSetting(QStringLiteral("ScreenBackColour"), QString::number(dialog.Color)),
                  windowTitle());
}

// Both clients of the list stand for the desktop's own e-mail program.
void frmMain::cmdEmail_Click() {
    // The compare is exact, and a missing setting reads as empty text, so both an unset and an
    // unknown client lead to the message.
    const QString client = ReadSetting(QStringLiteral("EmailClient"), QString());
    if (client != QLatin1String("Outlook Express") && client != QLatin1String("Outlook")) {
        MsgBox(QStringLiteral("Go to Setup and Select your Email Client from the List"), vbOKOnly,
               ProgramTitle);
        return;
    }
    StartMailProgram();
}

void frmMain::cmdInfo_Click() {
    const QString file =
        resolveFileIgnoringCase(programFile(QStringLiteral("VelmoReminderPro.RTF")));
    if (QFileInfo(file).isFile())
        ShowInformationFile(file, QStringLiteral("GENERAL INFORMATION"));
    else
        MsgBox(QStringLiteral("The information file VelmoReminderPro.RTF is missing from the "
                              "program folder:\r\n") +
                   QDir::toNativeSeparators(programFolder()),
               vbExclamation, ProgramTitle);
}

void frmMain::mnuWordPad_Click() {
    const QString path = FindWordProcessor();
    if (!path.isEmpty())
        LauncherSeam::get().startProgram(path, {});
}

// Opens the update page when it is an https address, asks the suite's own
// programs to close and ends the hub.
void frmMain::mnuUpdate_Click() {
    // Drops the last word, the version: "Some Program 5" becomes "Some Program".
    const QString product = ProgramTitle.section(QLatin1Char(' '), 0, -2);
    const int answer = MsgBox(QStringLiteral("You MUST be online in order to get a ") + product +
                                  QStringLiteral(" Update!\r\n") + product +
                                  QStringLiteral(" and associated software will NOW CLOSE to "
                                                 "accept the update!\r\n\r\nContinue?"),
                              vbYesNo + vbQuestion, product + QStringLiteral(" Update"));
    if (answer != vbYes)
        return;
    const QUrl address(ReadSetting(QStringLiteral("UpdateAddress"), QString()));
    // An empty or other address opens no page, but the requests to close go out all the same. QUrl
    // holds the scheme in lower case, so "HTTPS" passes too.
    if (address.scheme() == QLatin1String("https"))
        OpenWebAddress(address);
    static const char* const kSuitePrograms[] = {"VelmoAssets",
                                                 "VelmoBooks",
                                                 "VelmoContacts",
                                                 "VelmoGarden",
                                                 "VelmoGolf",
                                                 "VelmoHealth",
                                                 "VelmoMovies",
                                                 "VelmoMusic",
                                                 "VelmoProfile",
                                                 "VelmoRecipes",
                                                 "VelmoVehicle",
                                                 "VelmoStickyNote2006",
                                                 "VelmoWallpaperChanger",
                                                 "VelmoAccounts",
                                                 "VelmoGifts",
                                                 "ClosePopUp",
                                                 "VelmoPopUp"};
    for (const char* program : kSuitePrograms)
        SuiteInstance::sendRequest(QLatin1String(program), QStringLiteral("close"));
    // exit() ends the event loop without closing the windows, so their close handling is not run.
    // It takes effect once this handler has returned.
    QCoreApplication::exit(0);
}
