#pragma once

// A record program's picture-file dialog: the picture and sound file dialog
// with the record programs' captions, an Auto Search that goes straight over
// every local volume in order, an Info button showing the program's own
// information window, and an Apply that also writes the chosen path into the
// caller's labels for the modes the program's row names.
//
// The caller's side in file mode:
//     frmProgramDataPath dialog(program, file, this);
//     dialog.setAllotLabels(lblPictureFile, album labels);   // golf, assets ...
//     dialog.openFor(mode, file, make + " " + model);
//     dialog.exec();
//     file = dialog.chosenFile();
// The slide show: ShowSlideShow below.

#include "shared/pictures/frmDataPath.h"
#include "shared/template/RecordPrograms.h"

#include <QPointer>

#include <memory>
#include <optional>
#include <vector>

class QLabel;

class frmProgramDataPath final : public frmDataPath {
    Q_OBJECT
public:
    // Loads the dialog for the caller's file.
    frmProgramDataPath(const RecordProgram& program, const QString& callerFile,
                       QWidget* parent = nullptr);

    // The mode as the title, the file in both path labels, Auto Search only
    // for a file, the record's description shown beneath.
    void openFor(const QString& mode, const QString& file, const QString& description);

    // The caller's picture label and album labels (index = slot) that Apply
    // writes for the row's modes.
    void setAllotLabels(QLabel* picture, std::vector<QLabel*> album);

    // The selected file, the no-picture file when it is missing, nothing
    // when none is selected.
    void AllotPictures() override;

public Q_SLOTS:
    void cmdInfo_Click() override;
    void cmdAutoSearch_Click() override;

private:
    const RecordProgram& program_;
    QPointer<QLabel> pictureLabel_;
    std::vector<QPointer<QLabel>> albumLabels_;
};

// The label Apply writes for the mode: the picture label for the row's
// picture mode, album label n for its slot mode n; -1 for the picture
// label, the slot index, or nothing for a mode the row does not hand over.
std::optional<int> AllotTarget(const DataPathValues& values, const QString& mode);

// The running program's picture-file dialog (of CurrentCategory): its own
// build when its row names one, else the shared dialog; loaded for the
// caller's file.
std::unique_ptr<frmDataPath> MakePictureDialog(const QString& callerFile, QWidget* parent);

// The record's album as a slide show in the running program's dialog,
// captioned "Slide Show - " + the record's name, in the caller's colour, the
// record's picture small beside the slides; waits until it is closed.
void ShowSlideShow(QWidget& caller, int recordId, const QString& recordName,
                   const QString& recordPicture);
