#pragma once

// Preview paging and layout: RunScript opens a recorded report, counts its
// pages and replays it; ShowPage turns the pages of the preview window;
// CancelPreview ends the preview. The layout routines place the preview
// page, its frame and scroll bars, in twips, from the screen's size.

#include "platform/forms/PrintCanvas.h"
#include "shared/reports/PreviewWindow.h"

#include <QRectF>
#include <QStringList>

extern QStringList ReplayTexts;
extern short TotalPages;
extern bool LandscapeLayout;
extern bool VerticalBarShown;

struct ScrollBarGeometry {
    double left = 0;
    double top = 0;
    double length = 0;
    double thickness = 255;
    bool visible = false;
    int maximum = 0;
    int smallChange = 0;
    int largeChange = 0;
    int value = 0;
};

// The preview window's layout in twips: the button panel, the frame that
// clips the page, the page inside the frame, the two scroll bars.
struct PreviewLayout {
    double screenWidth = 0;
    double screenHeight = 0;
    double panelWidth = 0;
    double panelHeight = 435;
    QRectF frame;
    QRectF page; // within the frame
    bool pageVisible = false;
    ScrollBarGeometry horizontal;
    ScrollBarGeometry vertical;
};

extern PreviewLayout PreviewGeometry;

// The preview page that the "SCREEN" replay draws on.
ImageCanvas& Page();

// The preview window of the report in hand, loaded on first use.
PreviewWindow& PreviewForm();
bool PreviewFormLoaded();
// What the next preview offers and is titled, set while its report is
// recorded: the Book button (the address-book reports), E-Mail (hidden for a
// report that must not leave the machine) and the caption ("Print Preview"
// unless set).
void ShowBookButton();
void SetBookButtonVisible(bool visible);
void SetPreviewEmailVisible(bool visible);
void SetPreviewCaption(const QString& caption);
// Drops a preview window made for a report that ended before its preview.
void DiscardPreviewForm();

void RunScript(const QString& path, const QStringList& texts, const QString& target);
// 0 first page, 1 previous, 2 next, 3 last, 4 the page typed in the window.
void ShowPage(short code);
void CancelPreview();

void ReadScreenSize();
void SizePreviewPage();
void LayoutPreviewPage();
void ArrangeScrollBars();
// A scroll bar's change moves the page: its left or top is the negated value.
void SetScrollValue(ScrollBarGeometry& bar, int value);
// The window's resize handler: panel, frame and page placed from the screen.
void PlacePreviewControls();
