#include "programs/vehicle/VehicleTree.h"

#include "platform/dao/Database.h"

namespace {

void addHeading(std::vector<RecordTreeNode>& nodes, const QString& text) {
    nodes.push_back({text, {}, TreeHeadingColour, true});
}

void addVehicles(std::vector<RecordTreeNode>& nodes, dao::Recordset rows) {
    for (; !rows.isEOF(); rows.MoveNext())
        nodes.push_back({rows["VEHICLEMAKE"].toString() + u' ' + rows["VEHICLEMODEL"].toString(),
                         QString::number(rows["ID"].toLong()), TreeRecordColour, false});
    rows.Close();
}

std::vector<RecordTreeNode> byMake(const dao::Database& db) {
    std::vector<RecordTreeNode> nodes;
    for (char letter = 'A'; letter <= 'Z'; ++letter) {
        // The database compares text without regard to case: "audi" is an A.
        dao::Recordset rows = db.OpenRecordset(
            QStringLiteral("SELECT * FROM [MOTORVEHICLE] WHERE LEFT$([VEHICLEMAKE],1)=? "
                           "ORDER BY [VEHICLEMAKE],[VEHICLEMODEL],[YEAR];"),
            dao::dbOpenSnapshot, {dao::Value(QString(QLatin1Char(letter)))});
        if (rows.isEOF())
            continue;
        addHeading(nodes, QString(QLatin1Char(letter)));
        addVehicles(nodes, std::move(rows));
    }
    return nodes;
}

std::vector<RecordTreeNode> byCategory(const dao::Database& db) {
    std::vector<RecordTreeNode> nodes;
    dao::Recordset categories = db.OpenRecordset(
        QStringLiteral("SELECT DISTINCT [CATEGORY] FROM [MOTORVEHICLE] WHERE [CATEGORY]<>'' "
                       "ORDER BY [CATEGORY];"),
        dao::dbOpenSnapshot);
    for (; !categories.isEOF(); categories.MoveNext()) {
        const QString category = categories[0].toString();
        addHeading(nodes, category);
        addVehicles(nodes, db.OpenRecordset(
                               QStringLiteral("SELECT * FROM [MOTORVEHICLE] WHERE [CATEGORY]=? "
                                              "ORDER BY [VEHICLEMAKE],[VEHICLEMODEL];"),
                               dao::dbOpenSnapshot, {dao::Value(category)}));
    }
    categories.Close();
    return nodes;
}

} // namespace

std::vector<RecordTreeNode> VehicleTreeNodes(const dao::Database& db, int mode) {
    return mode == TreeByCategory ? byCategory(db) : byMake(db);
}
