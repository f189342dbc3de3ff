#pragma once

#include "platform/forms/Printer.h"

#include <QPainter>

#include <utility>
#include <vector>

// The paging of a printer double: a page starts with the first drawing
// after newPage, and endDoc keeps the document's pages.
template <class Page> class PagedPrinter : public Printer {
public:
    ~PagedPrinter() override {
        if (painter_.isActive())
            painter_.end();
    }

    void newPage() override {
        if (!painter_.isActive())
            startPage();
        newPagePending_ = true;
    }
    void endDoc() override {
        newPagePending_ = false;
        if (!painter_.isActive())
            return;
        painter_.end();
        documents.push_back(std::move(pages_));
        pages_.clear();
    }
    void finishPainting() override {}

    // Each document is its pages, in order.
    std::vector<std::vector<Page>> documents;

protected:
    QPainter& drawingPainter() override {
        if (!painter_.isActive() || newPagePending_) {
            newPagePending_ = false;
            startPage();
        }
        return painter_;
    }
    // Adds a blank page to the pages and begins the painter on it.
    virtual void beginPage(std::vector<Page>& pages, QPainter& painter) = 0;

private:
    void startPage() {
        if (painter_.isActive())
            painter_.end();
        beginPage(pages_, painter_);
    }

    std::vector<Page> pages_;
    QPainter painter_;
    bool newPagePending_ = false;
};
