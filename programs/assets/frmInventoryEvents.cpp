// "> Events": the end of the item's warranty as an event of the main
// database, where the hub and the calendars list it; one per item.

#include "programs/assets/frmInventory.h"

#include "platform/dao/DBEngine.h"
#include "platform/dao/Transaction.h"
#include "platform/forms/BoundWidgets.h"
#include "platform/forms/MessageBox.h"
#include "platform/services/Sounds.h"
#include "platform/vb/VbError.h"
#include "programs/assets/InventoryRules.h"
#include "shared/library/DatabaseMaintenance.h"
#include "shared/library/ProgramSettings.h"

#include <QComboBox>
#include <QDir>
#include <QLineEdit>

void frmInventory::cmdTransfer_Click() {
    const std::optional<VbDate> end = vb::ParseDate(txtWarrantyExpiryDate->text().trimmed());
    if (!end) {
        SoundSeam::get().playFile(QString()); // the beep
        txtWarrantyExpiryDate->setFocus();
        return;
    }
    // Cut before the look-up, so the text looked for is the text stored.
    const QString text =
        WarrantyEventText(cboItem->currentText(), txtMake->text(), txtModel->text());
    try {
        dao::Database db = dao::DBEngine::OpenDatabase(DataPath);
        dao::InOneTransaction([&] {
            dao::Recordset rs = db.OpenRecordset(
                QStringLiteral("select * from [Events] WHERE UCASE([Subject])='WARRANTY EXPIRED' "
                               "AND [EVENT]=?;"),
                dao::dbOpenDynaset, {dao::Value(text)});
            RefreshDbCache();
            if (!rs.isEOF())
                return;
            rs.AddNew();
            rs.setValue("Date", end->datePart());
            rs.setValue("Subject", QStringLiteral("Warranty Expired"));
            rs.setValue("EVENT", text);
            rs.Update();
        });
        db.Close();
    } catch (const VbError& error) {
        MsgBox(QStringLiteral("The warranty's end could not be entered in the events of ") +
                   QDir::toNativeSeparators(DataPath) + QStringLiteral(":\r\n") +
                   error.description(),
               vbExclamation, QStringLiteral("Velmo Assets"));
    }
}
