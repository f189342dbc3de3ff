/*
 * Replays a recorded report script, straight to a target or page by page in a modal preview
 * window. RunScript checks the script and keeps it open in ScriptFile; ShowPage changes ShownPage
 * and replays again, so paging depends on ScriptFile, TotalPages and ShownPage staying set between
 * calls. The window itself sits in LoadedPreview and is dropped when RunScript ends. The layout
 * routines work on PreviewGeometry: the screen size has to be read first, then page and frame are
 * sized, and the scroll ranges come last because they are the difference of the two.
 */
#include "shared/reports/RunScript.h"

#include "platform/forms/MessageBox.h"
#include "platform/forms/Printer.h"
#include "platform/forms/Twips.h"
#include "platform/vb/Conversion.h"
#include "platform/vb/InputLimits.h"
#include "platform/vb/VbError.h"
#include "shared/reports/BusyPointer.h"
#include "shared/reports/PlayScript.h"
#include "shared/reports/Preview.h"

#include <QGuiApplication>
#include <QPalette>
#include <QScreen>

#include <algorithm>
#include <cmath>
#include <optional>

QStringList ReplayTexts;
short TotalPages = 0;
bool LandscapeLayout = false;
bool VerticalBarShown = false;
PreviewLayout PreviewGeometry;

namespace {

// Null until PreviewForm() is first called. The caption and button setters go through
// PreviewForm() too, so they load the window before the report is replayed.
std::unique_ptr<PreviewWindow> LoadedPreview;

// Without a window the preview draws its pages and shows nothing.
class WindowlessPreview final : public PreviewWindow {
public:
    void setPageCaption(const QString&) override {}
    QString typedPage() const override { return {}; }
    void setBookVisible(bool) override {}
    void setEmailVisible(bool) override {}
    void setCaption(const QString&) override {}
    void refresh() override {}
    void showModal() override {}
    void unload() override {}
};

class WindowlessPreviewFactory final : public PreviewWindowFactory {
public:
    std::unique_ptr<PreviewWindow> create() override {
        return std::make_unique<WindowlessPreview>();
    }
};

double screenDotsPerInch() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->logicalDotsPerInch() : 96.0;
}

// The script's pages; nothing for a file longer, with a longer line or with
// more pages than any report of the suite records (damaged or planted).
std::optional<short> countPages(QFile& file) {
    // The size is tested before MeasureScript so that an oversized file is not read through. The
    // cast below needs ReportScriptPages to stay within a short, at most 32767.
    if (file.size() > InputLimits::ReportScriptBytes)
        return std::nullopt;
    const ScriptExtent extent = MeasureScript(file);
    if (extent.longestLine > InputLimits::ReportScriptLineLength ||
        extent.pages > InputLimits::ReportScriptPages)
        return std::nullopt;
    return static_cast<short>(extent.pages);
}

// Keeps the layout rectangle, in twips, and the canvas, in pixels, at the same size; changing one
// alone would make the scroll ranges disagree with the drawn page.
void setPageSize(double widthTwips, double heightTwips) {
    PreviewGeometry.page.setSize({widthTwips, heightTwips});
    Page().resize(QSize(twipsToPixels(widthTwips), twipsToPixels(heightTwips)));
}

// The bar runs over the part of the page that the frame cannot show: a page of 20000 in a frame of
// 10000 gives a maximum of 10000. If the value is already 0, SetScrollValue returns early, so a
// page that SizePreviewPage centred keeps its left edge.
void rangeScrollBar(ScrollBarGeometry& bar, double pageLength, double frameLength) {
    bar.maximum = roundToTwip(pageLength - frameLength);
    bar.smallChange = roundToTwip(pageLength / 60);
    bar.largeChange = roundToTwip(frameLength);
    SetScrollValue(bar, 0);
}

// The page's edge goes back to the frame's edge, and its scroll bar to its
// start with it, so the bar always tells which part of the page is shown.
void pageLeftToFrame() {
    PreviewGeometry.page.moveLeft(0);
    PreviewGeometry.horizontal.value = 0;
}

void pageTopToFrame() {
    PreviewGeometry.page.moveTop(0);
    PreviewGeometry.vertical.value = 0;
}

} // namespace

template <> PreviewWindowFactory& Seam<PreviewWindowFactory>::defaultInstance() {
    static WindowlessPreviewFactory factory;
    return factory;
}

ImageCanvas& Page() {
    // The page box of the window: the screen's resolution and the system's
    // window colours.
    struct PreviewPage {
        ImageCanvas canvas{screenDotsPerInch()};
        PreviewPage() {
            const QPalette palette = QGuiApplication::palette();
            canvas.setBackground(palette.color(QPalette::Base));
            canvas.setForeColor(vbFromColor(palette.color(QPalette::Text)));
            canvas.clear();
        }
    };
    // Built on the first call and kept, so resolution and colours are read once; later changes to
    // the system palette do not reach the canvas.
    static PreviewPage page;
    return page.canvas;
}

// The reference is good only until LoadedPreview is reset, by DiscardPreviewForm or at the end of
// RunScript, so fetch it anew instead of keeping it.
PreviewWindow& PreviewForm() {
    if (!LoadedPreview)
        LoadedPreview = PreviewWindowSeam::get().create();
    return *LoadedPreview;
}

bool PreviewFormLoaded() {
    return LoadedPreview != nullptr;
}

void ShowBookButton() {
    SetBookButtonVisible(true);
}

void SetBookButtonVisible(bool visible) {
    PreviewForm().setBookVisible(visible);
}

void SetPreviewEmailVisible(bool visible) {
    PreviewForm().setEmailVisible(visible);
}

void SetPreviewCaption(const QString& caption) {
    PreviewForm().setCaption(caption);
}

void DiscardPreviewForm() {
    LoadedPreview.reset();
}

void RunScript(const QString& path, const QStringList& texts, const QString& target) {
    ReplayTexts = texts;
    try {
        ResetPrinter();
    } catch (const std::exception&) {
        // A printer that cannot be reset ends the run without a message; the window goes too, so
        // its caption and buttons do not carry over to the next report.
        LoadedPreview.reset();
        return;
    }
    bool readable = true;
    const int failed = runSteps({[&] {
        // An empty path opens nothing and counts as success: the ScriptFile and TotalPages already
        // in place are replayed.
        if (path.isEmpty())
            return;
        auto file = std::make_unique<QFile>(path);
        if (!file->open(QIODevice::ReadOnly))
            throw VbError(vberr::FileNotFound, QStringLiteral("File not found"));
        const std::optional<short> pages = countPages(*file);
        readable = pages.has_value();
        // Both are replaced only once the count is accepted. A refused file is closed when its
        // pointer goes out of scope, and the earlier script stays as it was.
        if (readable) {
            TotalPages = *pages;
            ScriptFile = std::move(file);
        }
    }});
    if (!readable)
        MsgBox(QStringLiteral("cannot show this report"), vbExclamation);
    if (failed == 0 && readable) {
        ShownPage = 0;
        if (target == QLatin1String("SCREEN")) {
            PreviewForm(); // the window exists before the replay writes its caption
            if (PlayScript(target))
                PreviewForm().showModal();
        } else {
            PlayScript(target);
        }
    }
    LoadedPreview.reset();
}

void ShowPage(short code) {
    ShowBusyPointer();
    // ShownPage counts from 0, so ten pages end at 9. With no pages the last index is held at 0
    // instead of -1.
    const int last = std::max(TotalPages - 1, 0);
    switch (code) {
    case 0:
        ShownPage = 0;
        break;
    case 1:
        ShownPage = static_cast<short>(std::max(ShownPage - 1, 0));
        break;
    case 2:
        ShownPage = static_cast<short>(std::min(ShownPage + 1, last));
        break;
    case 3:
        ShownPage = static_cast<short>(last);
        break;
    case 4: {
        // The typed number counts from 1: "3" gives index 2. Clamping happens on the double,
        // before the cast, so 99999 in a ten-page report becomes 9 and cannot overflow the short.
        const double typed = std::nearbyint(ReadScriptNumber(PreviewForm().typedPage()) - 1);
        ShownPage = static_cast<short>(std::clamp(typed, 0.0, static_cast<double>(last)));
        break;
    }
    // Any other code keeps the page and simply replays it.
    default:
        break;
    }
    // A wide page scrolled to the right shows its next page from the left.
    if (PlayScript(QStringLiteral("SCREEN")) && StopReplayAtFailure) {
        pageLeftToFrame();
        if (PreviewFormLoaded())
            PreviewForm().refresh();
    }
    RestoreNormalPointer();
}

void CancelPreview() {
    runSteps({[] { SetCurrentX(0); }, [] { SetCurrentY(0); }});
    // The file is closed before it is removed, since Windows does not delete a file that is still
    // held open. The suffix test is case-sensitive, so only a path ending in capital .TMP is
    // deleted.
    ScriptFile.reset();
    if (ScriptPath.endsWith(QLatin1String(".TMP")))
        QFile::remove(ScriptPath);
    // The window is unloaded but not freed here; RunScript frees it after showModal has returned.
    if (LoadedPreview)
        LoadedPreview->unload();
}

void ReadScreenSize() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    const QSize pixels = screen ? screen->size() : QSize(1024, 768);
    PreviewGeometry.screenWidth = pixelsToTwips(pixels.width());
    PreviewGeometry.screenHeight = pixelsToTwips(pixels.height());
}

void SizePreviewPage() {
    PreviewLayout& g = PreviewGeometry;
    Printer& printer = ThePrinter();
    const QSizeF paper = printer.pageSizeTwips();
    // Stays 1, upright, if the printer cannot tell its orientation.
    int orientation = 1;
    runSteps({[&] { orientation = printer.orientation(); }});
    if (orientation == 1) {
        // The upright page fills the screen's width and takes its height from the paper's
        // proportions: a screen of 15350 and paper of 12000 by 16000 give a page of 15000 by
        // 20000.
        const double width = g.screenWidth - 350;
        setPageSize(width, width * paper.height() / paper.width());
        return;
    }
    const double height = (g.screenHeight - g.panelHeight - 400) * 1.8;
    const double width = height * paper.width() / paper.height();
    setPageSize(width, height);
    if (LandscapeLayout)
        pageLeftToFrame();
    else
        g.page.moveLeft(g.screenWidth / 2 - width / 2);
}

void LayoutPreviewPage() {
    PreviewLayout& g = PreviewGeometry;
    ShowBusyPointer();
    g.pageVisible = true;
    VerticalBarShown = true;
    // Both flags must be set before ArrangeScrollBars, which sizes the frame by them, and the
    // ranges must follow it because they use the frame's new size.
    LandscapeLayout = GetOrientation() == 2;
    ArrangeScrollBars();
    rangeScrollBar(g.horizontal, g.page.width(), g.frame.width());
    rangeScrollBar(g.vertical, g.page.height(), g.frame.height());
    RestoreNormalPointer();
}

void ArrangeScrollBars() {
    PreviewLayout& g = PreviewGeometry;
    g.vertical.top = g.frame.top();
    g.vertical.left = g.screenWidth - g.vertical.thickness - 100;
    g.horizontal.top = g.screenHeight - g.horizontal.thickness - 370;
    // A hidden bar gives its thickness to the frame. On a screen 15360 wide the vertical bar
    // starts at 15360 - 255 - 100 = 15005, so the frame is 15005 wide with the bar and 15260
    // without it.
    g.frame.setWidth(g.vertical.left + (VerticalBarShown ? 0 : g.vertical.thickness));
    g.frame.setHeight(g.horizontal.top - 500 + (LandscapeLayout ? 0 : g.horizontal.thickness));
    g.vertical.length = g.frame.height();
    g.horizontal.length = g.vertical.left;
    g.vertical.visible = VerticalBarShown;
    g.horizontal.visible = LandscapeLayout;
}

void SetScrollValue(ScrollBarGeometry& bar, int value) {
    if (bar.value == value)
        return;
    bar.value = value;
    // The bar is recognised by its address, so pass the member of PreviewGeometry itself; a copy
    // of the horizontal bar would move the page vertically.
    if (&bar == &PreviewGeometry.horizontal)
        PreviewGeometry.page.moveLeft(-value);
    else
        PreviewGeometry.page.moveTop(-value);
}

void PlacePreviewControls() {
    PreviewLayout& g = PreviewGeometry;
    g.panelWidth = g.screenWidth - 100;
    // Placed before ArrangeScrollBars, which takes the vertical bar's top from the frame.
    g.frame.moveTopLeft({75, g.panelHeight + 60});
    pageLeftToFrame();
    pageTopToFrame();
    ArrangeScrollBars();
}
