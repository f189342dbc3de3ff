// The title's tracks: the grid on the Tracks tab over the rows of Tracks
// that carry the title's ID, written with that ID, kept when another title
// shows, and removed together with their title.

#include "programs/catalogues/frmMusic.h"

#include "platform/dao/Database.h"
#include "platform/forms/DataControl.h"
#include "platform/forms/DataGrid.h"
#include "platform/forms/MessageBox.h"
#include "platform/forms/Twips.h"
#include "platform/vb/VbError.h"

namespace {

constexpr int kTrackIdColumn = 0;
constexpr int kTrackNameColumn = 1;
constexpr int kTrackLength = 100; // the characters TRACK holds

} // namespace

void frmMusic::buildTracks() {
    picTracks = TabPanel(centralWidget(), "picTracks");
    panels_.push_back(picTracks);
    dtaTracks = new DataControl(this);
    dtaTracks->setObjectName(QStringLiteral("dtaTracks"));
    grdTracks = new DataGrid(picTracks);
    grdTracks->setObjectName(QStringLiteral("grdTracks"));
    grdTracks->setCaption(QString());
    std::vector<DataGridColumn> columns(2);
    columns[kTrackIdColumn].field = QStringLiteral("ID");
    columns[kTrackIdColumn].caption = QStringLiteral("ID");
    columns[kTrackIdColumn].locked = true;
    columns[kTrackNameColumn].field = QStringLiteral("TRACK");
    columns[kTrackNameColumn].caption = QStringLiteral("TRACK");
    grdTracks->setColumns(std::move(columns));
    grdTracks->setAllowAddNew(true);
    grdTracks->setAllowDelete(true);
    grdTracks->setDataSource(dtaTracks);
    placeInTwips(grdTracks, 30, 30, 6000, 3000);
    grdTracks_InitColumnProps();
    connect(grdTracks, &DataGrid::BeforeUpdate, this, &frmMusic::grdTracks_BeforeUpdate);
    connect(grdTracks, &DataGrid::BeforeDelete, this, &frmMusic::grdTracks_BeforeDelete);
    // A half-typed track is written before another title shows, and before
    // the window closes.
    connect(data, &DataControl::Validate, this, [this](ValidateEvent& event) {
        if (!grdTracks->Update())
            event.cancel = true;
    });
}

void frmMusic::grdTracks_InitColumnProps() {
    std::vector<DataGridColumn>& columns = grdTracks->columns();
    const int width = static_cast<int>(pixelsToTwips(grdTracks->width()));
    columns[kTrackIdColumn].widthTwips = 300;
    columns[kTrackNameColumn].widthTwips = std::max(width - 700, 700);
    grdTracks->applyColumns();
    grdTracks->setRowHeightTwips(285);
}

void frmMusic::grdTracks_BeforeUpdate(bool&) {
    // A track belongs to the title on view; its name takes no more than the
    // field holds.
    grdTracks->setCellValue(kTrackIdColumn, static_cast<std::int64_t>(currentId()));
    const int track = dtaTracks->fieldIndex(QStringLiteral("TRACK"));
    const QString name = dtaTracks->rowValue(track).toString();
    if (name.size() > kTrackLength)
        grdTracks->setCellValue(kTrackNameColumn, name.left(kTrackLength));
}

void frmMusic::grdTracks_BeforeDelete(bool& cancel) {
    cancel = MsgBox(QStringLiteral("Do you want to Delete this Track ?"),
                    vbYesNo | vbQuestion | vbDefaultButton2, QStringLiteral("Question?")) != vbYes;
}

void frmMusic::recordShown() {
    dtaTracks->setDatabase(data->Database());
    dtaTracks->setRecordSource(QStringLiteral("Select * FROM [TRACKS] WHERE [ID]=?"),
                               {dao::Value(static_cast<std::int64_t>(currentId()))});
    dtaTracks->Refresh();
}

bool frmMusic::saveOwnRows() {
    return grdTracks->Update();
}

bool frmMusic::deleteRecord() {
    // The title and its tracks go together, or neither.
    if (!grdTracks->Update())
        return false; // a half-typed track that cannot be written keeps the title
    const dao::Database db = data->Database();
    const auto id = static_cast<std::int64_t>(currentId());
    try {
        db.BeginTrans();
    } catch (const VbError& error) {
        MsgBox(error.description(), vbExclamation, windowTitle());
        return false;
    }
    try {
        db.Execute(QStringLiteral("DELETE FROM [Tracks] WHERE [ID]=?"), {dao::Value(id)});
        if (data->Delete()) {
            db.CommitTrans();
            return true;
        }
    } catch (const VbError& error) {
        MsgBox(error.description(), vbExclamation, windowTitle());
    }
    db.Rollback();
    return false;
}
