/*
 * Packs the contact's ID and the calling window's place into a hand-off record, then starts the
 * contacts program with it.
 */
#include "programs/accounts/ContactsProgram.h"

#include "programs/accounts/AccountsState.h"

#include "platform/forms/Twips.h"
#include "shared/library/HandOffRecord.h"
#include "shared/library/ProgramSettings.h"

#include <QWidget>

void OpenContactInContactsProgram(QWidget* window, double contactID) {
    if (contactID == 0)
        return;
    HandOff record;
    record.RecordID = contactID;
    // The frame geometry takes in the title bar and borders. Qt gives it in pixels, while the
    // record holds twips.
    const QRect frame = window->frameGeometry();
    record.Height = pixelsToTwips(frame.height());
    record.Left = pixelsToTwips(frame.left());
    record.Top = pixelsToTwips(frame.top());
    record.Width = pixelsToTwips(frame.width());
    // The flag is a number in the record: -1 for on, 0 for off.
    record.PlaySound = SoundsEnabled ? -1 : 0;
    record.StartNew = 0;
    const SuiteProgram contacts{QStringLiteral("Velmo Contacts"), QStringLiteral("VelmoContacts")};
    StartModuleProgram(contacts, record, QLatin1String(AccountsTitle));
}
