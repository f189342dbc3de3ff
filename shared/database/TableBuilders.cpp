#include "shared/database/TableBuilders.h"

#include "shared/database/basDatabase.h"

#include "platform/vb/VbError.h"

namespace schema {
namespace {

void appendField(dao::TableDef& table, const FieldRow& row) {
    const QString name = QString::fromLatin1(row.name);
    switch (row.kind) {
    case FieldKind::Text:
        AddTextField(table, name, static_cast<short>(row.size));
        break;
    case FieldKind::Memo:
        AddMemoField(table, name);
        break;
    case FieldKind::Integer:
        AddIntegerField(table, name);
        break;
    case FieldKind::Long:
        AddLongField(table, name);
        break;
    case FieldKind::AutoNumber:
        AddAutoNumberField(table, name);
        break;
    case FieldKind::Double:
        AddDoubleField(table, name);
        break;
    case FieldKind::Currency:
        AddCurrencyField(table, name);
        break;
    case FieldKind::YesNo:
        AddBooleanField(table, name);
        break;
    case FieldKind::DateTime:
        AddDateField(table, name);
        break;
    }
}

void appendIndex(dao::TableDef& table, const IndexRow& row) {
    const QStringList columns = QString::fromLatin1(row.column).split(QLatin1Char(','));
    for (const QString& column : columns)
        table.Fields()[column]; // an index on a field the table lacks is refused (3265)
    dao::Index index = table.CreateIndex(QString::fromLatin1(row.name));
    if (row.primary) {
        index.setRequired(true);
        index.setPrimary(true);
    }
    index.setUnique(row.unique);
    for (const QString& column : columns)
        index.Fields().Append(index.CreateField(column));
    table.Indexes().Append(index);
}

} // namespace

dao::TableDef buildTableDef(const dao::Database& db, const TableRows& rows) {
    const bool skipFailingSteps = rows.skipsFailingStepsInTestMode && IsTestDatabaseMode();
    const auto step = [skipFailingSteps](auto&& action) {
        try {
            action();
        } catch (const VbError&) {
            if (!skipFailingSteps)
                throw;
        }
    };
    dao::TableDef table = db.CreateTableDef(QString::fromLatin1(rows.name));
    for (const FieldRow& field : rows.fields)
        step([&] { appendField(table, field); });
    for (const IndexRow& index : rows.indexes)
        step([&] { appendIndex(table, index); });
    return table;
}

} // namespace schema
