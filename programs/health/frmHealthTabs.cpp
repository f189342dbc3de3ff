// The five tabs and the page colour.

#include "programs/health/frmHealth.h"

#include "platform/forms/DataControl.h"
#include "platform/forms/Twips.h"
#include "shared/library/RecordPicture.h"
#include "shared/library/RichTextBox.h"
#include "shared/library/RichTextToolbar.h"
#include "shared/library/Settings.h"
#include "shared/template/AlbumPage.h"
#include "shared/template/FieldRules.h"
#include "shared/template/RecordSettings.h"

#include <QLabel>
#include <QPushButton>
#include <QTabBar>

// The parts of the window that depend on the tab are reset first, then the chosen tab turns its
// own back on; tabs count from 1. picNotes is left out of the reset, so each case has to show or
// hide it itself. A number outside 1 to 5 leaves picNotes as it was, with the other pages hidden.
void frmHealth::ShowInfo(int tab) {
    cmdShow->setEnabled(false);
    cmdView->setEnabled(false);
    cmdPrint->hide();
    for (QWidget* page : {picWeight, static_cast<QWidget*>(picPictures), picVisits, picInjections})
        page->hide();
    dtaGeneralBar->hide();
    cmdNew->setText(QStringLiteral("New"));
    cmdNew->setToolTip(QStringLiteral(" New Record "));
    lblInfo->hide();
    TB->hide();
    switch (tab) {
    case 1:
        picNotes->show();
        picNotes->update();
        TB->show();
        cmdView->setEnabled(true);
        break;
    case 2:
        picNotes->hide();
        cmdShow->setText(QStringLiteral("Weight"));
        cmdShow->setEnabled(true);
        // The query and its parameters must be set before Refresh, so that the refresh works with
        // them; this happens on each visit to the tab.
        dtaHealthInfoData->setRecordSource(WeightQuery, WeightParams);
        dtaHealthInfoData->Refresh();
        picWeight->show();
        break;
    case 3:
        cmdPrint->show();
        picVisits->show();
        lblInfo->show();
        picNotes->hide();
        break;
    case 4:
        picInjections->show();
        picNotes->hide();
        break;
    case 5:
        cmdNew->setText(QStringLiteral("Pics"));
        cmdNew->setToolTip(QStringLiteral(" Add more pictures "));
        dtaGeneralBar->show();
        picPictures->show();
        picNotes->hide();
        LoadOtherPics();
        break;
    default:
        break;
    }
}

// When no colour is chosen nothing changes. Otherwise the areas are recoloured first, and the last
// step finds the same person again by ID.
void frmHealth::cmdColor_Click() {
    if (!ChooseWindowColour(*this, QStringLiteral("HEALTHBACKCOLOUR")))
        return;
    GetColours();
    cmdColor->setFocus();
    findPerson(currentId());
}

// The colour comes from the window's own palette, so this has to run after the window has been
// given its new colour. The notes text follows a separate colour setting through its Base role.
void frmHealth::GetColours() {
    const QColor colour = palette().color(QPalette::Window);
    for (QWidget* area : {static_cast<QWidget*>(picImage), picNotes,
                          static_cast<QWidget*>(picPictures), picWeight, picVisits, picInjections})
        SetAreaBackColour(area, QPalette::Window, colour);
    picPictures->setSlotColour(colour);
    SetAreaBackColour(txtNotes, QPalette::Base,
                      colorFromVb(ColourSettingValue(DefaultColour, DefaultBackColour)));
}
