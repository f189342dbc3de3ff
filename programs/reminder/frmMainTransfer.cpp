// The hub's export and import window: the categories whose module switch is
// on, and mail through the desktop's mail program and the Outlook
// categories when the user chose Outlook as the e-mail client.

#include "programs/reminder/Features.h"
#include "programs/reminder/HubState.h"
#include "programs/reminder/Startup.h"
#include "programs/reminder/frmMain.h"
#include "shared/transfer/frmImportEvents.h"

namespace {

TransferHost hubTransferHost() {
    TransferHost host{QString::fromLatin1(ProductName), {}, false};
    const std::pair<Feature, const char*> switches[] = {
        {Feature::Appointments, "Appointments"},
        {Feature::Books, "Books"},
        {Feature::Contacts, "Contacts"},
        {Feature::Events, "Events"},
        {Feature::Movies, "Movies"},
        {Feature::Music, "Music"},
        {Feature::Recipes, "Recipes"},
    };
    for (const auto& [feature, category] : switches) {
        if (IsFeatureOn(feature))
            host.switchedOn << QString::fromLatin1(category);
    }
    host.useOutlookMail =
        ReadSetting(QStringLiteral("EmailClient"), QString()) == QLatin1String("Outlook");
    // Outlook's contacts and calendar go with the contacts module, its tasks
    // with the to-do list as well.
    if (host.useOutlookMail && IsFeatureOn(Feature::Contacts)) {
        host.switchedOn << QStringLiteral("Outlook - Calendar/Events")
                        << QStringLiteral("Outlook - Contacts");
        if (IsFeatureOn(Feature::ToDo))
            host.switchedOn << QStringLiteral("Outlook - Tasks");
    }
    return host;
}

} // namespace

// The list on view is filled again after an import, so the imported
// records show at once.
void frmMain::ShowExportImport() {
    frmImportEvents* window = OpenExportImportWindow(this, hubTransferHost());
    connect(window, &frmImportEvents::recordsImported, this, &frmMain::FillList,
            Qt::UniqueConnection);
}

void frmMain::OpenOutlookContactsImport() {
    frmImportEvents window(hubTransferHost(), this);
    window.ChooseCategory(QStringLiteral("Outlook - Contacts"), true);
    window.exec();
}
