#include "programs/accounts/ContactsProgram.h"

#include "platform/forms/MessageBox.h"
#include "platform/forms/Twips.h"
#include "platform/services/Launcher.h"
#include "shared/library/HandOffRecord.h"
#include "shared/library/ProgramSettings.h"

#include <QCoreApplication>
#include <QWidget>

void OpenContactInContactsProgram(QWidget* window, double contactID) {
    if (contactID == 0)
        return;
    HandOff record = HandOffRecord;
    record.RecordID = contactID;
    record.ListSql.clear();
    const QRect frame = window->frameGeometry();
    record.Height = pixelsToTwips(frame.height());
    record.Left = pixelsToTwips(frame.left());
    record.Top = pixelsToTwips(frame.top());
    record.Width = pixelsToTwips(frame.width());
    record.PlaySound = SoundsEnabled ? -1 : 0;
    record.StartNew = 0;
    WriteHandOffRecord(record);
    const QString program = findProgram(QStringLiteral("VelmoContacts"));
    if (program.isEmpty() || !LauncherSeam::get().startProgram(program, {}))
        MsgBox(QStringLiteral("Velmo Contacts was not found in the program folder"), vbExclamation);
    QCoreApplication::processEvents();
}
