// The window's load, New, Save, Delete, the find buttons, the move to
// another item, the amounts, the warranty's end and the boxes' rules.

#include "programs/assets/frmInventory.h"

#include "platform/forms/BoundWidgets.h"
#include "platform/forms/DataControl.h"
#include "platform/forms/MessageBox.h"
#include "platform/forms/Twips.h"
#include "platform/services/ProgramFolder.h"
#include "platform/vb/Conversion.h"
#include "platform/vb/Format.h"
#include "programs/assets/InventoryRules.h"
#include "shared/library/ProgramSettings.h"
#include "shared/library/RecordDetails.h"
#include "shared/library/RecordPicture.h"
#include "shared/library/Settings.h"
#include "shared/library/SmallRoutines.h"
#include "shared/pictures/PictureAlbum.h"
#include "shared/pictures/frmDataPath.h"
#include "shared/template/FieldRules.h"
#include "shared/template/RecordSettings.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolButton>

namespace {

// The page colour of the design, light cyan.
constexpr long kDesignBackColour = 0xFFFF80;

} // namespace

bool frmInventory::hasItems() const {
    return HasRecords(*dtaInventoryData);
}

int frmInventory::currentId() const {
    // Val reads the number at the start of the label's text and gives 0 for a text without one.
    return static_cast<int>(vb::Val(lblIDNum->text()));
}

bool frmInventory::FindItem(int id) {
    return FindRecordById(*dtaInventoryData, id);
}

// Prepares the window before any record is shown: colours first, then the date and amount formats,
// then the records. With the formats set later, the first item would appear unformatted.
void frmInventory::Form_Load() {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    lblPicInfo1->setText(QStringLiteral("VELMO ASSETS 2005"));
    ApplyWindowColour(*this, QStringLiteral("AssetBackColour"), kDesignBackColour);
    // The picture is on unless the setting turns it off. A path whose file does not exist is
    // cleared below, so detailsPicture_ is either an existing file or empty.
    if (ReadBoolSetting(QStringLiteral("ShowAssetPic"), QStringLiteral("1")))
        detailsPicture_ = resolveFileIgnoringCase(programFile(QStringLiteral("inventory.jpg")));
    if (!QFileInfo::exists(detailsPicture_))
        detailsPicture_.clear();
    GetColours();
    // Measured on the central widget, so the menu bar is not counted.
    DesignHeight = pixelsToTwips(centralWidget()->height());
    for (DateBox* date : {txtDatePurchased, txtDateDisposed, txtWarrantyExpiryDate})
        date->setDisplayFormat(DateDisplay);
    // Shown in the amount format as read, so an amount on view is no edit.
    for (NumberBox* amount : {txtCost, txtGST, txtOtherTax, txtDisposalCost})
        amount->setMoneyFormat(NumberFormat);
    OpenCatalogueRecords(*dtaInventoryData, AssetsDBPath,
                         QStringLiteral("SELECT * FROM [Inventory] ORDER BY [Item]"),
                         [this] { AddNewRecord(); });
    ShowInfo(1);
    AllowInput();
    QApplication::restoreOverrideCursor();
}

void frmInventory::AllowInput() {
    allowInput(*dtaInventoryData);
}

void frmInventory::cmdNew_Click() {
    AddNewRecord();
}

void frmInventory::AddNewRecord() {
    // The starting values of a new row: empty texts and a cost of zero. Fields not named here are
    // left to the database.
    const auto blank = [](dao::Recordset& items) {
        for (const char* field : {"Item", "Make", "Model", "SerialNum", "Location", "DatePurchased",
                                  "PurchasedFrom", "OnLoan", "FILENAME", "UsersName"})
            items.setValue(QLatin1String(field), QString());
        items.setValue("Cost", Currency());
    };
    if (!AddBlankRecord(*dtaInventoryData, blank,
                        QStringLiteral("A new item could not be added:\r\n"),
                        QStringLiteral("Velmo Assets")))
        return;
    // Set only once the row was added. cmdUpdate_Click reads it to learn that the tree does not
    // list the item yet, and clears it after the refill.
    NewRecordAdded = true;
    cboItem->setFocus();
    AllowInput();
}

// Saves the item, then brings the tree, the warranty's end and the category list up to date. The
// ID is taken before the save, because the later steps need it to find the item again.
void frmInventory::cmdUpdate_Click() {
    if (!dtaInventoryData->hasCurrentRow())
        return;
    const int id = currentId();
    FormatAmounts();
    if (!dtaInventoryData->UpdateRecord())
        return; // refused: the item and the typing stay, with the database's message
    if (NewRecordAdded) {
        // Refilled by category, and only for a new item; the node is then picked by the ID the
        // tree stores as its tag.
        tree->fill(2);
        SelectTreeNodeByTag(this, QString::number(id));
        NewRecordAdded = false;
    }
    // Worked out again here because a changed purchase date does not trigger it; only the period
    // box does.
    txtWarrantyPeriod_Change();
    GetCategories();
    FindItem(id); // writes the warranty's end of the rule above
}

void frmInventory::cmdDelete_Click() {
    const int answer = MsgBox(QStringLiteral("Do you want to Delete this Record ?"),
                              vbYesNo | vbCritical, QStringLiteral("Question?"));
    // Tested from left to right: without a Yes nothing else is asked, and without an item no
    // delete is tried. AllowInput runs in every case.
    if (answer == vbYes && hasItems() && DeleteRecordWithDetails(*dtaInventoryData, currentId())) {
        ShowRecordAfterDelete(*dtaInventoryData);
    }
    AllowInput();
}

void frmInventory::cmdNext_Click() {
    tree->findNext();
}

void frmInventory::cmdPrevious_Click() {
    tree->findPrevious();
}

// Runs when the data control has moved to another row. The shared record ID and picture path are
// set first, then the window is brought in line with the new item, ending with its node in the
// tree.
void frmInventory::dtaInventoryData_Reposition() {
    CurrentRecordID = currentId();
    SelectedFilePath = lblPictureFile->text();
    ShowPic();
    FormatAmounts();
    fraInsurance->setVisible(chkInsured->isChecked());
    SelectTreeNodeByTag(this, lblIDNum->text());
}

void frmInventory::FormatAmounts() {
    for (NumberBox* amount : {txtCost, txtGST, txtOtherTax, txtDisposalCost}) {
        const QString shown = FormatAmount(amount->text(), NumberFormat);
        // Writes only a text that differs, so an amount already in the format sends no change
        // signal. In a format with two decimals, 1234.5 becomes 1,234.50, and a second call leaves
        // it alone.
        if (amount->text() != shown)
            amount->setText(shown);
    }
}

// Without a valid purchase date or a period above 0, the expiry date already in the box stays. A
// purchase on 31 March with a period of 3 gives 30 June.
void frmInventory::txtWarrantyPeriod_Change() {
    if (const std::optional<VbDate> end =
            WarrantyExpiry(txtDatePurchased->text(), txtWarrantyPeriod->text()))
        txtWarrantyExpiryDate->setDate(*end);
}

void frmInventory::chkInsured_Click() {
    fraInsurance->setVisible(chkInsured->isChecked());
}

void frmInventory::wireFieldRules() {
    rules_ = new FieldRules(this, DefaultColour, EditColour);
    for (QWidget* box : inputBoxes())
        rules_->focusColours(box);
    for (NumberBox* amount : {txtCost, txtGST, txtOtherTax, txtDisposalCost})
        rules_->typingLimit(amount, 10);
    rules_->typingLimit(txtWarrantyPeriod, 3);
    // The tree gets the address and not a copy, so it sees later changes to the colour.
    tree->editColour = &EditColour;
    // The first argument is the widget that lost the focus. Leaving one amount box formats all
    // four, so the loop can stop at the first match.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget* old, QWidget*) {
        for (NumberBox* amount : {txtCost, txtGST, txtOtherTax, txtDisposalCost})
            if (old == amount) {
                FormatAmounts();
                return;
            }
    });
}

void frmInventory::closeEvent(QCloseEvent* event) {
    // A refused request keeps the window open, along with the item and what was typed.
    if (!dtaInventoryData->closeRequest()) {
        event->ignore();
        return;
    }
    QMainWindow::closeEvent(event);
    // Needed because VelmoAssetsMain turned off quitting with the last window; without this call
    // the program would run on with no window.
    QApplication::quit();
}
