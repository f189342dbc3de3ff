// The contact's Outlook item: written after every save, shown on request.

#include "programs/contacts/frmContacts.h"

#include "platform/dao/Database.h"
#include "platform/forms/BoundWidgets.h"
#include "platform/forms/DataControl.h"
#include "platform/forms/MessageBox.h"
#include "platform/vb/VbError.h"
#include "shared/library/OutlookContact.h"
#include "shared/library/ProgramSettings.h"
#include "shared/library/Settings.h"
#include "shared/library/SystemUtilities.h"
#include "shared/library/basVelmo.h"
#include "shared/reports/BusyPointer.h"

#include <QLineEdit>

void frmContacts::UpdateOutlookContact() {
    if (txtFullName->text().trimmed().isEmpty())
        return;
    if (OutlookPromptOn && MsgBox(QStringLiteral("Do you wish to update this Outlook Contact?"),
                                  vbYesNo | vbQuestion) == vbNo)
        return;
    ShowBusyPointer();
    try {
        // The contact as just saved.
        const dao::Recordset saved =
            ContactsDb.OpenRecordset(QStringLiteral("SELECT * FROM [CONTACTS] WHERE [ID]=?;"),
                                     dao::dbOpenSnapshot, dao::Params{std::int64_t(currentId())});
        if (!saved.isEOF()) {
            const OutlookLinkText link =
                WriteOutlookContact(lblOutlookIDNum->text(), [&saved](const QString& column) {
                    return saved[column].toString();
                });
            lblOutlookIDNum->setText(link.entryId);
            lblModTime->setText(link.modificationTime);
            dtaContactsData->UpdateRecord();
        }
    } catch (const VbError& error) {
        // What failed follows, so a full disk is not taken for Outlook's fault.
        MsgBox(QStringLiteral("Outlook Update Error\n\n") + error.description());
    }
    RestoreNormalPointer();
}

// "Outlook Express", or no client chosen, stands for the desktop's mail
// program.
void frmContacts::cmdOutlook_Click() {
    QString client = ReadIniValue(SettingsFilePath, QStringLiteral("Settings"),
                                  QStringLiteral("EmailClient"), QString());
    if (client.isEmpty())
        client = QStringLiteral("Outlook Express");
    if (client != QLatin1String("Outlook Express"))
        ShowOutlookContact(lblOutlookIDNum->text(), true);
    else
        StartMailProgram();
}
