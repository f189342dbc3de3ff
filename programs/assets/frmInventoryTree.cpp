// The item tree's mode buttons and refresh, and the category list.

#include "programs/assets/frmInventory.h"

#include "platform/dao/DBEngine.h"
#include "platform/vb/VbError.h"
#include "shared/library/ProgramSettings.h"
#include "shared/template/CatalogueTree.h"

#include <QComboBox>

void frmInventory::GetCategories() {
    QStringList categories;
    try {
        dao::Database db = dao::DBEngine::OpenDatabase(AssetsDBPath);
        ForEachTreeRow(
            db, QStringLiteral("select Distinct(CATEGORY) from [INVENTORY] ORDER BY [CATEGORY]  ;"),
            {},
            [&categories](dao::Recordset& rs) {
                // A Null and an empty category are one empty entry.
                const QString category = TreeFieldText(rs, "CATEGORY");
                if (categories.isEmpty() || categories.last() != category)
                    categories << category;
            },
            false);
        db.Close();
    } catch (const VbError&) {
        // a file that cannot be opened offers no categories
    }
    // The text on view is the item's own, not an edit.
    const QString shown = cboCategory->currentText();
    cboCategory->clear();
    cboCategory->addItems(categories);
    cboCategory->setEditText(shown);
}

void frmInventory::cmdAll_Click() {
    tree->chooseMode(0);
}

void frmInventory::cmdCategory_Click() {
    tree->chooseMode(1);
}

void frmInventory::cmdRefresh_Click() {
    tree->fill(1);
}
