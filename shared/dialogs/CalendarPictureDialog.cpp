#include "shared/dialogs/CalendarPictureDialog.h"

#include "shared/pictures/frmDataPath.h"

namespace {

// The suite's picture and sound file dialog, in the mode the caller gives.
class DataPathPictureDialog final : public CalendarPictureDialog {
public:
    QString choosePicture(QWidget* parent, const QString& mode,
                          const QString& currentFile) override {
        frmDataPath dialog(currentFile, parent);
        dialog.setWindowTitle(mode);
        dialog.setCurrentFile(currentFile);
        dialog.exec();
        return dialog.chosenFile();
    }
};

} // namespace

template <> CalendarPictureDialog& Seam<CalendarPictureDialog>::defaultInstance() {
    static DataPathPictureDialog dialog;
    return dialog;
}
