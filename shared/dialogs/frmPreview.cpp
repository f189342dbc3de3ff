/*
 * Builds the preview window and turns its clicks, keys and scroll moves into calls on the report
 * engine. The page range, the layout and the page picture are shared globals, so the window itself
 * keeps little more than its widgets and a closing flag. Layout runs one way: a resize has the
 * engine place the controls in PreviewGeometry, then refresh() copies that onto the widgets.
 * Printing and e-mailing replay the report through PlayScript under a target name.
 */
#include "shared/dialogs/frmPreview.h"

#include "platform/forms/MessageBox.h"
#include "platform/forms/Twips.h"
#include "platform/vb/Strings.h"
#include "shared/dialogs/frmPreviewPages.h"
#include "shared/reports/BusyPointer.h"
#include "shared/reports/PlayScript.h"
#include "shared/reports/Preview.h"
#include "shared/reports/RunScript.h"
#include "shared/reports/basReports.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>

QString MailServerName;
std::function<void()> ShowEmailWindow;

namespace {

// The page box: shows the engine's preview page, which keeps its drawing.
class PageBox final : public QWidget {
public:
    using QWidget::QWidget;

protected:
    // Painted 1:1 from the top left corner, so the widget must have the image's size; refresh()
    // sees to that.
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.drawImage(0, 0, ::Page().image());
    }
};

QPushButton* button(QWidget* parent, const QString& caption, double left, double width) {
    auto* b = new QPushButton(caption, parent);
    b->setGeometry(twipsRect(left, 30, width, 345));
    b->setFocusPolicy(Qt::TabFocus);
    return b;
}

// g is part of the shared PreviewGeometry, and setRange or setValue would emit valueChanged and so
// reach scrolled(), which writes there. With the old value at 500 and a new maximum of 200,
// setRange alone would report 200 before g.value is applied. The blocker keeps such half-set
// positions out of the layout.
void placeScrollBar(QScrollBar* bar, const ScrollBarGeometry& g, bool horizontal) {
    const QSignalBlocker block(bar);
    bar->setGeometry(horizontal ? twipsRect(g.left, g.top, g.length, g.thickness)
                                : twipsRect(g.left, g.top, g.thickness, g.length));
    bar->setRange(0, std::max(g.maximum, 0));
    bar->setSingleStep(g.smallChange);
    bar->setPageStep(g.largeChange);
    bar->setValue(g.value);
    bar->setVisible(g.visible);
}

// Each window is handed over as a unique_ptr, so whoever asked for it owns it and ends its life.
class PreviewFactory final : public PreviewWindowFactory {
public:
    std::unique_ptr<PreviewWindow> create() override { return std::make_unique<frmPreview>(); }
};

} // namespace

frmPreview::frmPreview() {
    setWindowTitle(QStringLiteral("Print Preview"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    QFont bold = font();
    bold.setPointSizeF(8.25);
    bold.setBold(true);
    setFont(bold);

    PNL_Control = new QWidget(this);
    PNL_Control->setObjectName(QStringLiteral("PNL_Control"));
    cmdPrint = button(PNL_Control, QStringLiteral("&Print"), 30, 1125);
    cmdSetup = button(PNL_Control, QStringLiteral("&Pages"), 1200, 1065);
    cmdEmail = button(PNL_Control, QStringLiteral("E&Mail"), 2310, 945);
    cmdBook = button(PNL_Control, QStringLiteral("&Book"), 3300, 945);
    cmdExit = button(PNL_Control, QStringLiteral("&Exit"), 4290, 945);
    cmdBook->hide();
    const std::array<QString, 4> moves = {QStringLiteral("|<"), QStringLiteral("<"),
                                          QStringLiteral(">"), QStringLiteral(">|")};
    for (int i = 0; i < 4; ++i) {
        CMD_Move[i] = new QPushButton(moves[i], PNL_Control);
        CMD_Move[i]->setGeometry(twipsRect(5280 + 390 * i, 0, 375, 375));
        CMD_Move[i]->setFocusPolicy(Qt::TabFocus);
        // The buttons pass 0 to 3 in the order of their captions; 4 is kept for the typed page
        // number below.
        connect(CMD_Move[i], &QPushButton::clicked, this, [i] { ShowPage(static_cast<short>(i)); });
    }
    txtPage = new QLineEdit(PNL_Control);
    txtPage->setGeometry(twipsRect(6990, 30, 765, 315));
    LBL_Page = new QLabel(QStringLiteral("Page"), PNL_Control);
    LBL_Page->move(twipsToPixels(8040), twipsToPixels(75));
    LBL_Page->setStyleSheet(QStringLiteral("color: blue;"));
    LBL_Page->adjustSize();

    Frame = new QWidget(this);
    Page = new PageBox(Frame);
    Page->hide();
    HScroll1 = new QScrollBar(Qt::Horizontal, this);
    VScroll1 = new QScrollBar(Qt::Vertical, this);
    HScroll1->hide();
    VScroll1->hide();

    if (vb::Trim(MailServerName).isEmpty())
        cmdEmail->hide();

    connect(cmdPrint, &QPushButton::clicked, this, &frmPreview::cmdPrint_Click);
    connect(cmdSetup, &QPushButton::clicked, this, &frmPreview::cmdSetup_Click);
    connect(cmdBook, &QPushButton::clicked, this, &frmPreview::cmdBook_Click);
    connect(cmdEmail, &QPushButton::clicked, this, &frmPreview::cmdEmail_Click);
    connect(cmdExit, &QPushButton::clicked, this, &frmPreview::cmdExit_Click);
    // textChanged fires for text set by code as well as for each typed change, so code that fills
    // this box also calls ShowPage(4).
    connect(txtPage, &QLineEdit::textChanged, this, [] { ShowPage(4); });
    connect(HScroll1, &QScrollBar::valueChanged, this, [this](int v) { scrolled(true, v); });
    connect(VScroll1, &QScrollBar::valueChanged, this, [this](int v) { scrolled(false, v); });
    // A filter on the application sees the events of all its windows, which is why eventFilter
    // tests the window first. Qt drops the filter when this object is destroyed.
    qApp->installEventFilter(this);
}

frmPreview::~frmPreview() = default;

// No layout manages the label, so it must be resized by hand or a longer caption would be cut off.
void frmPreview::setPageCaption(const QString& caption) {
    LBL_Page->setText(caption);
    LBL_Page->adjustSize();
}

QString frmPreview::typedPage() const {
    return txtPage->text();
}

void frmPreview::setBookVisible(bool visible) {
    cmdBook->setVisible(visible);
}

// A caller can hide the button but cannot force it to show: with a blank mail server name it stays
// hidden.
void frmPreview::setEmailVisible(bool visible) {
    cmdEmail->setVisible(visible && !vb::Trim(MailServerName).isEmpty());
}

void frmPreview::setCaption(const QString& caption) {
    setWindowTitle(caption);
}

void frmPreview::refresh() {
    const PreviewLayout& g = PreviewGeometry;
    PNL_Control->setGeometry(twipsRect(0, 0, g.panelWidth, g.panelHeight));
    Frame->setGeometry(twipsRect(g.frame.left(), g.frame.top(), g.frame.width(), g.frame.height()));
    // The :: reaches the engine's page; plain Page is the widget member here. The widget is a
    // child of Frame, so its position counts from the frame's corner and the frame clips it.
    Page->setGeometry(QRect(QPoint(twipsToPixels(g.page.left()), twipsToPixels(g.page.top())),
                            ::Page().image().size()));
    Page->setVisible(g.pageVisible);
    // A new picture of the same size at the same place would not repaint by itself.
    Page->update();
    placeScrollBar(HScroll1, g.horizontal, true);
    placeScrollBar(VScroll1, g.vertical, false);
}

void frmPreview::showModal() {
    setWindowState(Qt::WindowMaximized);
    exec();
}

void frmPreview::unload() {
    // Set before done(), so that a close event arising from it does not cancel the preview.
    unloading_ = true;
    done(QDialog::Accepted);
}

// A page range cancelled in Set Pages (0 and 0) prints nothing there; Print
// then prints the whole report rather than nothing.
void frmPreview::cmdPrint_Click() {
    // Only the first page is set: the pair becomes 1 and 0, which the Set Pages window reads as a
    // last page below the first and turns into 1 to TotalPages.
    if (FirstPrintPage == 0 && LastPrintPage == 0)
        FirstPrintPage = 1;
    PlayScript(QStringLiteral("PRINTER"));
}

void frmPreview::cmdSetup_Click() {
    // Kept before the dialog is built, because its constructor may already correct LastPrintPage.
    // The dialog writes straight into the globals, so comparing them is how a new range is
    // noticed.
    const short first = FirstPrintPage;
    const short last = LastPrintPage;
    frmPreviewPages pages(this);
    pages.exec();
    if (FirstPrintPage != first || LastPrintPage != last)
        PlayScript(QStringLiteral("PRINTER"));
    RestoreNormalPointer();
}

// Narrows the shared range to one page per replay: with 5 pages, odd gives 1, 3, 5 and even gives
// 2, 4. The first failed replay ends the pass. The range is left on the last page tried, so the
// caller must save and restore it.
void frmPreview::printPagesWhere(bool odd) {
    for (short page = 1; page <= TotalPages; ++page) {
        if (IsOdd(page) != odd)
            continue;
        FirstPrintPage = page;
        LastPrintPage = page;
        if (!PlayScript(QStringLiteral("PRINTER")))
            return;
    }
}

// Odd pages first, then, once the sheets are back in the printer, the even
// pages; each page is a document of its own. The range is kept for Print.
void frmPreview::cmdBook_Click() {
    const short first = FirstPrintPage;
    const short last = LastPrintPage;
    printPagesWhere(true);
    if (MsgBox(QStringLiteral("Take out your Odd Printouts and re-align them in your Printer so "
                              "the Even pages can be printed!"),
               vbYesNo | vbCritical, QStringLiteral("Booklet Printing")) == vbYes)
        printPagesWhere(false);
    FirstPrintPage = first;
    LastPrintPage = last;
    RestoreNormalPointer();
}

void frmPreview::cmdEmail_Click() {
    PlayScript(QStringLiteral("EMAIL"));
    // Calling an empty std::function throws, hence the test.
    if (ShowEmailWindow)
        ShowEmailWindow();
}

void frmPreview::cmdExit_Click() {
    CancelPreview();
}

// QDialog turns Esc into reject(); the empty body leaves the window open. The close box still
// works, as closeEvent does not go through here.
void frmPreview::reject() {}

void frmPreview::closeEvent(QCloseEvent* event) {
    if (!unloading_)
        CancelPreview();
    event->accept();
}

// refresh() only copies PreviewGeometry, so it has to come after the engine has placed the
// controls for the new size.
void frmPreview::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    ReadScreenSize();
    PlacePreviewControls();
    refresh();
}

// SetScrollValue updates the shared layout first; then only the page widget moves, with no need to
// place the bars again.
void frmPreview::scrolled(bool horizontal, int value) {
    SetScrollValue(horizontal ? PreviewGeometry.horizontal : PreviewGeometry.vertical, value);
    Page->move(twipsToPixels(PreviewGeometry.page.left()),
               twipsToPixels(PreviewGeometry.page.top()));
}

// The window sees every key first: paging and arrow keys go to the scroll bars.
bool frmPreview::eventFilter(QObject* watched, QEvent* event) {
    auto* widget = qobject_cast<QWidget*>(watched);
    // Objects that are not widgets give a null cast, and a dialog opened from here, such as Set
    // Pages, is a window of its own; both keep their keys.
    if (event->type() != QEvent::KeyPress || !widget || widget->window() != this)
        return QDialog::eventFilter(watched, event);
    const auto* key = static_cast<QKeyEvent*>(event);
    QScrollBar* bar = nullptr;
    switch (key->key()) {
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
    case Qt::Key_Up:
    case Qt::Key_Down:
        bar = VScroll1;
        break;
    case Qt::Key_Left:
    case Qt::Key_Right:
        // With no horizontal bar on show, Left and Right stay with the focused control, for
        // instance to move the cursor in the page box.
        bar = HScroll1->isVisible() ? HScroll1 : nullptr;
        break;
    default:
        break;
    }
    // The key sent below passes through this filter again, now with the bar as its target. This
    // test lets it through; without it the filter would call itself endlessly.
    if (!bar || widget == bar)
        return QDialog::eventFilter(watched, event);
    bar->setFocus();
    QKeyEvent again(QEvent::KeyPress, key->key(), key->modifiers());
    QApplication::sendEvent(bar, &again);
    // The original key is swallowed, so the control that had the focus does not act on it too.
    return true;
}

void InstallPreviewWindow() {
    // Both objects last until the program ends, and a second call changes nothing. The factory
    // comes first so that it outlives the override that was given it.
    static PreviewFactory factory;
    static PreviewWindowSeam::Override installed(factory);
}
