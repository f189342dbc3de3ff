#pragma once

// What the parts of the export and import window share: the row of its
// category table, the guard of a listing or an action, and the texts and
// the progress bar that its previews, imports and exports use.

#include "shared/transfer/frmImportEvents.h"

#include "platform/forms/Twips.h"
#include "shared/library/ProgressWindow.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QEventLoop>
#include <QFrame>
#include <QString>
#include <QToolButton>
#include <QWidget>

#include <vector>

// One category of the window: what fills the list on either side, what the
// action runs, the files it moves, the information sentences ("%1" stands
// for the product name) and how the window shows it. A category whose
// routines are not built yet has no row, so it is never offered.
struct frmImportEvents::Category {
    QString name;
    // No export routines: the category is imported only.
    void (frmImportEvents::*exportPreview)() = nullptr;
    void (frmImportEvents::*importPreview)() = nullptr;
    void (frmImportEvents::*exportAction)() = nullptr;
    void (frmImportEvents::*importAction)() = nullptr;
    QString fileName = {}; // the transfer file in the program folder
    QString exportSentence;
    QString importSentence;
    bool bySubject = false;               // its file is the chosen event subject's
    bool outlook = false;                 // exchanged with Outlook, nothing to mail
    bool rowsShowOutlookContacts = false; // a row clicked shows its Outlook contact
    QString secondFileName = {};          // a file that travels with the first
    QString mailNote = {};                // what the mail link's subject says of the files
    // A catalogue's record layout and the setting that holds its database's path.
    const CatalogueTransferLayout* catalogue = nullptr;
    const QString* databasePath = nullptr;
};

// While a listing or an action lets the progress window repaint, the
// category, the direction, the buttons and closing wait for it to end.
class frmImportEvents::BusyGuard {
public:
    explicit BusyGuard(frmImportEvents& window) : window_(window) {
        window_.busy_ = true;
        for (QWidget* control : controls()) {
            wasEnabled_.push_back(control->isEnabled());
            control->setEnabled(false);
        }
    }
    ~BusyGuard() {
        const auto list = controls();
        for (std::size_t i = 0; i < list.size(); ++i)
            list[i]->setEnabled(wasEnabled_[i]);
        window_.busy_ = false;
    }
    BusyGuard(const BusyGuard&) = delete;
    BusyGuard& operator=(const BusyGuard&) = delete;

private:
    std::vector<QWidget*> controls() const {
        return {window_.cboCategory, window_.SSFrame1,   window_.cmdEmail,
                window_.cmdInfo,     window_.cmdOutlook, window_.chkRecords};
    }
    frmImportEvents& window_;
    std::vector<bool> wasEnabled_;
};

namespace importevents {

inline const QString corruptionText =
    QStringLiteral("YOUR IMPORT FILE IS CORRUPTED AND THEREFORE YOU CANNOT IMPORT IT. ENSURE THE "
                   "FILE WAS CREATED WITH THIS SOFTWARE VERSION");

inline const QString missingFileText = QStringLiteral("File Does not exist");

inline int pixelsInTwips(int pixels) {
    return static_cast<int>(pixelsToTwips(pixels));
}

// Sets the progress bar and lets the window repaint.
inline void setFloodPercent(int percent) {
    ProgressForm().panInfo->setFloodPercent(percent);
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

} // namespace importevents
