/*
 * Builds a record's picture overview from the program's overview values, and shows it modally for
 * programs that have one.
 */
#include "shared/template/ProgramPictureSort.h"

#include "shared/pictures/PictureAlbum.h"
#include "shared/template/frmProgramDataPath.h"

std::unique_ptr<frmPictureSort> ProgramPictureSort(const RecordProgram& program, int recordId,
                                                   const QString& recordName, QWidget* parent) {
    const OverviewValues& values = program.windows.overview;
    // This shared value is set before the window is built and stays set after it closes.
    CurrentRecordID = recordId;
    auto window = std::make_unique<frmPictureSort>(
        parent, PictureSortLayout{values.imageSize, values.frameSize, values.frameGap, values.note,
                                  values.notePanel});
    window->setObjectName(values.window);
    window->setWindowTitle(values.caption + recordName);
    if (!values.sharedViewer) {
        // The program is held by reference and must outlive the window. The window is held as a
        // plain pointer, since it owns this function itself.
        window->showViewer = [&program, parent = window.get()](const QString& path) {
            frmProgramDataPath viewer(program, path, parent);
            viewer.setViewerMode(path);
            viewer.exec();
        };
    }
    return window;
}

void ShowPictureOverview(const RecordProgram& program, int recordId, const QString& recordName,
                         QWidget* parent) {
    if (program.windows.overview.window.isEmpty())
        return;
    // The temporary owner lives until exec returns, then destroys the window.
    ProgramPictureSort(program, recordId, recordName, parent)->exec();
}
