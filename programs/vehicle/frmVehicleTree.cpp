// The vehicle tree in its two views, the view buttons and the node click.

#include "programs/vehicle/frmVehicle.h"

#include "platform/forms/BoundWidgets.h"
#include "platform/forms/DataControl.h"
#include "platform/forms/FlatTreeView.h"
#include "platform/forms/MessageBox.h"
#include "platform/services/PictureFile.h"
#include "platform/services/ProgramFolder.h"
#include "platform/vb/Conversion.h"
#include "platform/vb/VbError.h"
#include "programs/vehicle/VehicleState.h"
#include "programs/vehicle/VehicleTree.h"
#include "shared/library/SmallRoutines.h"

#include <QToolButton>

namespace {

QIcon viewPicture(const QString& fileName) {
    // The lookup ignores case, so the upper-case names also match on file systems that tell cases
    // apart.
    return QIcon(QPixmap::fromImage(ReadPicture(resolveFileIgnoringCase(programFile(fileName)))));
}

} // namespace

// Rebuilds the whole tree in the view asked for; a mode other than TreeByCategory gives the view
// by make. With a closed database or a failed query the node list stays empty, and so the tree is
// emptied.
void frmVehicle::FillVehicleTree(int mode) {
    TreeMode = mode == TreeByCategory ? TreeByCategory : TreeByMake;
    setViewPictures(TreeMode);
    std::vector<TreeNode> nodes;
    try {
        if (VehicleDb.isOpen())
            nodes = VehicleTreeNodes(VehicleDb, TreeMode);
    } catch (const VbError& error) {
        MsgBox(error.description(), vbExclamation, QLatin1String(VehicleTitle));
    }
    TreeView->fill(std::move(nodes));
    // New nodes carry no selection, so the vehicle on view is looked up again by its number; 0
    // means there is none.
    if (currentId() != 0)
        SelectTreeNodeByTag(this, lblIDNum->text());
}

void frmVehicle::setViewPictures(int mode) {
    // The orange picture marks the view the tree shows.
    if (orangePicture_.isNull()) {
        orangePicture_ = viewPicture(QStringLiteral("ORANGE.BMP"));
        greyPicture_ = viewPicture(QStringLiteral("GREY.BMP"));
    }
    cmdAll->setIcon(mode == TreeByMake ? orangePicture_ : greyPicture_);
    cmdCategory->setIcon(mode == TreeByCategory ? orangePicture_ : greyPicture_);
}

void frmVehicle::cmdAll_Click() {
    FillVehicleTree(TreeByMake);
    TreeView->setFocus();
}

void frmVehicle::cmdCategory_Click() {
    FillVehicleTree(TreeByCategory);
    TreeView->setFocus();
}

// Writes the current record before moving to another vehicle, since the move would replace what
// was typed.
void frmVehicle::TreeView_NodeClick(int node) {
    if (node < 0 || !dtaVehicleData->isOpen())
        return;
    if (dtaVehicleData->hasCurrentRow() && !dtaVehicleData->UpdateRecord())
        return; // the vehicle on view keeps what was typed
    // A node's tag holds the vehicle's number as text. A tag without a number reads as 0, and such
    // a node opens nothing.
    const double id = vb::Val(TreeView->nodeTag(node));
    if (id > 0)
        showVehicle(static_cast<int>(id));
}
