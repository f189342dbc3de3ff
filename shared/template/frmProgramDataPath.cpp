#include "shared/template/frmProgramDataPath.h"

#include "shared/library/FileSearch.h"
#include "shared/library/ProgramSettings.h"
#include "shared/library/RecordPicture.h"
#include "shared/template/frmProgramInfo.h"

#include <QLabel>
#include <QToolButton>

frmProgramDataPath::frmProgramDataPath(const RecordProgram& program, const QString& callerFile,
                                       QWidget* parent)
    : frmDataPath(callerFile, parent), program_(program) {
    setObjectName(program.windows.dataPath.window);
    const struct {
        QToolButton* button;
        const char* caption;
        const char* tip; // nullptr: the shared dialog's
    } buttons[] = {
        {cmdSearch, "Search", nullptr},
        {cmdAutoSearch, "Auto Search",
         " Provided you have not renamed the file this option will search for the file listed "
         "above "},
        {cmdTransfer, " Copy ",
         " Transfer the Selected Picture File to the Velmo Reminder Folder "},
        {cmdInfo, "Info", " Displays or Closes Information "},
        {cmdRemove, "Remove", nullptr},
        {cmdApply, "&Apply", nullptr},
    };
    for (const auto& b : buttons) {
        b.button->setText(QString::fromLatin1(b.caption));
        if (b.tip)
            b.button->setToolTip(QString::fromLatin1(b.tip));
    }
    cmdAutoSearch->setEnabled(false);
    // The record programs' dialog has no header strip.
    panInfo1->hide();
}

void frmProgramDataPath::openFor(const QString& mode, const QString& file,
                                 const QString& description) {
    setWindowTitle(mode);
    setCurrentFile(file);
    cmdAutoSearch->setEnabled(!file.trimmed().isEmpty());
    lblInfo->setText(description);
    lblInfo->show();
}

void frmProgramDataPath::setAllotLabels(QLabel* picture, std::vector<QLabel*> album) {
    pictureLabel_ = picture;
    albumLabels_.assign(album.begin(), album.end());
}

std::optional<int> AllotTarget(const DataPathValues& values, const QString& mode) {
    if (values.allotsPicture && mode == values.pictureMode)
        return -1;
    if (!values.allotsSlots || !mode.startsWith(values.slotMode))
        return std::nullopt;
    bool isNumber = false;
    const QString digits = mode.mid(values.slotMode.size());
    const int slot = digits.toInt(&isNumber);
    if (!isNumber || digits != QString::number(slot) || slot < 0 || slot >= values.slots)
        return std::nullopt;
    return slot;
}

void frmProgramDataPath::AllotPictures() {
    // An empty choice (a search that returned no name) hands over no picture.
    if (lblSelectedPath->text().isEmpty())
        chosenFile_.clear();
    else
        frmDataPath::AllotPictures();
    const std::optional<int> target = AllotTarget(program_.windows.dataPath, windowTitle());
    if (!target)
        return;
    QLabel* label = *target < 0                                  ? pictureLabel_.data()
                    : std::size_t(*target) < albumLabels_.size() ? albumLabels_[*target].data()
                                                                 : nullptr;
    if (label)
        label->setText(chosenFile_);
}

void frmProgramDataPath::cmdInfo_Click() {
    ShowProgramInformation(program_, QStringLiteral("INFOFILEPATH.RTF"));
}

void frmProgramDataPath::cmdAutoSearch_Click() {
    runDriveSearch(VolumeSeam::get().fixedVolumes());
}

std::unique_ptr<frmDataPath> MakePictureDialog(const QString& callerFile, QWidget* parent) {
    const RecordProgram* program = FindRecordProgram(CurrentCategory);
    if (program && !program->windows.dataPath.window.isEmpty())
        return std::make_unique<frmProgramDataPath>(*program, callerFile, parent);
    return std::make_unique<frmDataPath>(callerFile, parent);
}

void ShowSlideShow(QWidget& caller, int recordId, const QString& recordName,
                   const QString& recordPicture) {
    const std::unique_ptr<frmDataPath> dialog = MakePictureDialog(recordPicture, &caller);
    dialog->setWindowTitle(QStringLiteral("Slide Show - ") + recordName);
    dialog->Picture1->show();
    QPalette colours = dialog->palette();
    colours.setColor(QPalette::Window, caller.palette().color(QPalette::Window));
    dialog->setPalette(colours);
    dialog->GetSlideShowFiles(&caller, recordId);
    dialog->exec();
}
