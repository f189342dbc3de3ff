// "View": the item on screen as a web page; "Print": the list of all items.

#include "programs/assets/frmInventory.h"

#include "platform/forms/MessageBox.h"
#include "platform/vb/VbError.h"
#include "programs/assets/InventoryRules.h"
#include "shared/library/HtmlPage.h"
#include "shared/library/RecordPicture.h"
#include "shared/pictures/frmDataPath.h"
#include "shared/reports/SharedLists.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QPlainTextEdit>

void frmInventory::cmdView_Click() {
    InventoryPage page;
    page.item = cboItem->currentText();
    page.category = cboCategory->currentText();
    page.make = txtMake->text();
    page.model = txtModel->text();
    page.serialNumber = txtSerialNum->text();
    page.notes = txtNotes->toPlainText().replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    page.pictureFile = SelectedFilePath;
    page.fittedWidth = FittedPictureWidth;
    page.fittedHeight = FittedPictureHeight;
    QString path;
    try {
        path = writeHtmlPage(QStringLiteral("PROFILE.HTML"), InventoryPageLines(page));
    } catch (const VbError& error) {
        MsgBox(error.description(), vbExclamation, QStringLiteral("Velmo Assets"));
        return;
    }
    ShowHtmlPage(path);
}

void frmInventory::PrintInventory() {
    PrintInventoryList();
}
