/*
 * Builds the record windows' bottom buttons from a fixed table, along with single named buttons
 * and tab pages. The widgets belong to the parent passed in, so the returned pointers are valid
 * only as long as it lives. Nothing is positioned here.
 */
#include "shared/template/RecordButtonRow.h"

#include <QFrame>
#include <QPushButton>

#include <iterator>

namespace {

struct ButtonDesign {
    const char* name;
    const char* caption; // null: the program's own
    const char* tip;
};

// The order is a contract: RecordColumnControls::addButtonRow picks the buttons by index, and
// Print is disabled by index below.
constexpr ButtonDesign kButtons[] = {
    {"cmdNew", "New", " Creates a new blank record "},
    {"cmdDelete", "Delete", " Deletes this record "},
    {"cmdUpdate", nullptr, " Updates and Saves this Record "},
    {"cmdView", "View", " Views this record in your web browser "},
    {"cmdInfo", "Info", " Displays relevant information on this module "},
    {"cmdPrint", "Print", " Prints this Record "},
    {"cmdThumbnails", "Thumbs", " Displays thumbnail images of any pictures "},
    {"cmdCalendar", "Calendar", " Calendar with handy printout "},
    {"cmdCalculator", "Calculator", " Calculator including Metric Converter "},
    {"cmdImportAll", "Import", " Import all of the pictures from a selected folder "},
};

} // namespace

QPushButton* AddNamedButton(QWidget* parent, const char* name, const QString& caption,
                            const char* tip) {
    auto* made = new QPushButton(caption, parent);
    made->setObjectName(QLatin1String(name));
    made->setToolTip(QLatin1String(tip));
    return made;
}

QFrame* AddTabPage(QWidget* parent, const char* name) {
    auto* frame = new QFrame(parent);
    frame->setObjectName(QLatin1String(name));
    // A child widget otherwise lets its parent's background show through.
    frame->setAutoFillBackground(true);
    frame->hide();
    return frame;
}

std::array<QPushButton*, 10> AddRecordButtonRow(QWidget* inner, const char* updateCaption) {
    std::array<QPushButton*, 10> buttons{};
    // Adding or removing a table row stops the build here until the array size is changed too.
    static_assert(std::size(kButtons) == 10);
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        const ButtonDesign& design = kButtons[i];
        // Only cmdUpdate has a null caption, so updateCaption reaches that one button.
        buttons[i] =
            new QPushButton(QLatin1String(design.caption ? design.caption : updateCaption), inner);
        buttons[i]->setObjectName(QLatin1String(design.name));
        buttons[i]->setToolTip(QLatin1String(design.tip));
    }
    // Index 5 is cmdPrint.
    buttons[5]->setEnabled(false);
    return buttons;
}
