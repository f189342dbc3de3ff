#include "programs/vehicle/VehicleTree.h"

#include "shared/template/LetterTree.h"

namespace {

// The vehicles as both views list them: "make model" in the order of make,
// model and year.
TreeListing vehicleListing() {
    TreeListing listing{
        QStringLiteral("MOTORVEHICLE"),
        QStringLiteral("VEHICLEMAKE"),
        {QStringLiteral("VEHICLEMAKE"), QStringLiteral("VEHICLEMODEL"), QStringLiteral("YEAR")},
        {QStringLiteral("VEHICLEMAKE"), QStringLiteral("VEHICLEMODEL")}};
    listing.textSeparator = QStringLiteral(" ");
    return listing;
}

} // namespace

std::vector<TreeNode> VehicleTreeNodes(const dao::Database& db, int mode) {
    return mode == TreeByCategory ? CategoryTreeNodes(db, vehicleListing())
                                  : LetterTreeNodes(db, vehicleListing());
}
