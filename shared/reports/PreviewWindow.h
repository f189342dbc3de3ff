#pragma once

// What the engine asks of the print-preview window. The window shows the
// engine's preview page and lays out its controls from PreviewGeometry.

#include "platform/vb/Seam.h"

#include <QString>

#include <memory>

class PreviewWindow {
public:
    virtual ~PreviewWindow() = default;
    virtual void setPageCaption(const QString& caption) = 0; // "Page 2 of 3"
    virtual QString typedPage() const = 0;                   // the page number box
    virtual void setBookVisible(bool visible) = 0;           // booklet printing offered
    virtual void setEmailVisible(bool visible) = 0;          // e-mail of the page offered
    virtual void setCaption(const QString& caption) = 0;     // the window's title
    // Takes the geometry and the drawing of the preview page.
    virtual void refresh() = 0;
    // Shows the window modally; returns when it has unloaded.
    virtual void showModal() = 0;
    virtual void unload() = 0;
};

// Makes the window of one preview: the real window in the programs, a
// scripted double in tests.
class PreviewWindowFactory {
public:
    virtual ~PreviewWindowFactory() = default;
    virtual std::unique_ptr<PreviewWindow> create() = 0;
};

using PreviewWindowSeam = Seam<PreviewWindowFactory>;
