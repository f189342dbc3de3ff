// The main window's Setup menu, its start-up birthday greetings and its
// reminder to import the Outlook contacts again.

#include "platform/forms/Twips.h"
#include "programs/reminder/Features.h"
#include "programs/reminder/HubState.h"
#include "programs/reminder/LaunchProgram.h"
#include "programs/reminder/basQueries.h"
#include "programs/reminder/frmMain.h"
#include "programs/reminder/setup/BirthdayMail.h"
#include "programs/reminder/setup/frmSetup.h"

#include <QLabel>

void frmMain::ShowSetup() {
    frmSetup setup(settings_, picDetails->pixmap(), this);
    PlaceFormOnRoruz(setup, *this);
    setup.setFixedSize(twipsToPixels(11775), twipsToPixels(7800));
    // Keeps the horizontal place PlaceFormOnRoruz chose and puts the top 400 twips below the main
    // window's.
    setup.move(setup.x(), y() + twipsToPixels(400));
    setup.exec();
    // Changed database paths close the main window; the refreshes below are for a window that goes
    // on with the same databases.
    if (setup.DatabasePathsChanged()) {
        close();
        return;
    }
    ShowModuleButtons();
    DisplayDates();
    CheckAppointments();
    DisplayCaption();
    ScrollMessages();
    ArrangeMainScreen();
    ClearDetailCard();
}

// The leading :: on the call reaches the free function; without it the name would mean this
// member, which takes no arguments.
void frmMain::SendBirthdayEmails() {
    ::SendBirthdayEmails(EventsSQL, settings_.EmailName);
}

void frmMain::PromptOutlookImport() {
    ::PromptOutlookImport(IsFeatureOn(Feature::Contacts), UseOutlook,
                          [this] { OpenOutlookContactsImport(); });
}
