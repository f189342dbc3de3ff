/*
 * Edits the accounts setup row and the tax keys of the settings file in one dialog, and saves both
 * when it closes. Form_Load ties the pane to the row first and then lays the tax keys over it, so
 * that order decides which value is seen. Saving takes the row first and the file second, and a
 * failure in the row keeps the window open.
 */
#include "programs/accounts/frmVelmoAccountsSetup.h"

#include "platform/forms/DataControl.h"
#include "platform/forms/PictureButton.h"
#include "platform/forms/Twips.h"
#include "platform/vb/Conversion.h"
#include "shared/dialogs/BusinessDetailsPane.h"
#include "shared/library/HandOffRecord.h"
#include "shared/library/ModuleHelp.h"
#include "shared/library/ProgramSettings.h"
#include "shared/library/Settings.h"
#include "shared/library/SettingsFailures.h"
#include "shared/library/TaxKeys.h"
#include "shared/library/basVelmo.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

const QString DefaultStartPercent = QStringLiteral("60 (default)");

// Field names are compared without regard to letter case; -1 means the rows have no such column.
int columnOf(const dao::Recordset& rows, const char* name) {
    for (int i = 0; i < rows.FieldCount(); ++i)
        if (rows.Fields(i).Name().compare(QLatin1String(name), Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

} // namespace

frmVelmoAccountsSetup::frmVelmoAccountsSetup(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmVelmoAccountsSetup"));
    setWindowTitle(QStringLiteral("Setup"));
    dtaSetup = new DataControl(this);
    auto* layout = new QVBoxLayout(this);
    layout->setSizeConstraint(QLayout::SetFixedSize); // the border is fixed
    pane = new BusinessDetailsPane(BusinessDetailsPane::Lists::ChoiceOnly, this);
    pane->cboFiscalMonth->setObjectName(QStringLiteral("Combo1"));
    layout->addWidget(pane);

    cmdInfo =
        PictureButton(this, QStringLiteral("Info"), QStyle::SP_MessageBoxInformation, QString());
    cmdInfo->setObjectName(QStringLiteral("cmdInfo"));
    cmdInfo->setFixedSize(twipsToPixels(1100), twipsToPixels(800));
    connect(cmdInfo, &QToolButton::clicked, this, [] {
        RecordKind = QStringLiteral("X");
        ShowModuleHelp();
    });
    pane->addUnderInvoiceLayout(cmdInfo, Qt::AlignRight);
}

frmVelmoAccountsSetup::~frmVelmoAccountsSetup() = default;

void frmVelmoAccountsSetup::Form_Load() {
    RestoreFormPosition(this);
    pane->connectSetupRow(*dtaSetup);
    showStartPercent();
    LoadSetupInfo();
}

// The start percent is a number in the row; 0 (never set) and 60 show as the default.
void frmVelmoAccountsSetup::showStartPercent() {
    const long percent =
        dtaSetup->hasCurrentRow() ? dtaSetup->Recordset()["OtherStartPercent"].toLong() : 0;
    pane->cboStartPercent->setCurrentText(percent == 0 || percent == 60 ? DefaultStartPercent
                                                                        : QString::number(percent));
}

void frmVelmoAccountsSetup::LoadSetupInfo() {
    // A key the settings file holds decides over the row; a missing key
    // leaves the row's value on screen.
    LoadTaxKeys(pane->taxKeyBoxes());
    // Called by hand after the keys are loaded, because a tick set by code sends no clicked
    // signal.
    pane->chkGST_Click();
    pane->chkPST_Click();
}

bool frmVelmoAccountsSetup::SaveSetupInfo() {
    if (dtaSetup->hasCurrentRow()) {
        const QString percent = pane->cboStartPercent->currentText();
        // The default entry is stored as 60. Other text goes through Val, which reads the leading
        // number: "45" stores 45, and text without a number stores 0, which showStartPercent
        // displays as the default again.
        dtaSetup->setPendingValue(columnOf(dtaSetup->Recordset(), "OtherStartPercent"),
                                  dao::Value(static_cast<std::int64_t>(
                                      percent == DefaultStartPercent ? 60 : vb::Val(percent))));
        // Leaving here means the settings file is not touched when the row fails. Without a
        // current row, only the file is written.
        if (!dtaSetup->UpdateRecord())
            return false;
    }
    return MayCloseAfterSettingsWrite(
        WriteIniValues(SettingsFilePath, TaxKeyEntries(pane->taxKeyBoxes())), windowTitle());
}

void frmVelmoAccountsSetup::closeEvent(QCloseEvent* event) {
    if (SaveSetupInfo())
        event->accept();
    else
        event->ignore(); // the typing stays; the message said why
}
