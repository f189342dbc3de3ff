// The information panel, the contact summary and the start timer's settings.

#include "programs/contacts/frmContacts.h"

#include "platform/forms/BoundWidgets.h"
#include "platform/forms/DataControl.h"
#include "platform/forms/FlatTreeView.h"
#include "platform/services/ProgramFolder.h"
#include "platform/vb/Conversion.h"
#include "programs/contacts/ContactDetailsText.h"
#include "programs/contacts/ContactsState.h"
#include "shared/library/RecordPicture.h"
#include "shared/library/RichTextBox.h"
#include "shared/library/Settings.h"
#include "shared/library/frmModuleInformation.h"
#include "shared/template/AlbumPage.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QTextEdit>

namespace {

// The text a box of the card shows.
QString shownText(const QWidget* box) {
    if (const auto* line = qobject_cast<const QLineEdit*>(box))
        return line->text();
    if (const auto* combo = qobject_cast<const QComboBox*>(box))
        return combo->currentText();
    return {};
}

bool readFlagSetting(const QString& key, const char* defaultValue) {
    return ReadBoolSetting(key, QLatin1String(defaultValue));
}

// The contact tree's font from the settings; a size that is no usable
// point size takes the default 9.
QFont contactListFont() {
    QFont font(ReadSetting(QStringLiteral("ContactsListFontName"), QStringLiteral("Arial")));
    const double size = vb::Val(ReadSetting(QStringLiteral("ContactsListFontSize"), "9"));
    constexpr double largestFontSize = 2160;
    font.setPointSizeF(size > 0 && size <= largestFontSize ? size : 9);
    font.setBold(readFlagSetting(QStringLiteral("ContactsListFontBold"), "False"));
    return font;
}

} // namespace

void frmContacts::wireInfoPanel() {
    connect(cmdInfo, &QPushButton::clicked, this, &frmContacts::DisplayInfo);
    cmdInfo->setToolTip(QStringLiteral(" Displays relevant information on this module "));
    picImage->setToolTip(QStringLiteral(" Click to Locate a Picture "));
    // The hover card follows the pointer over the tree's nodes.
    TreeView->viewport()->setMouseTracking(true);
    // The pointer leaving the tree for the card or the picture closes the
    // category list (see eventFilter).
    for (QWidget* area : categoryListClosers()) {
        area->setMouseTracking(true);
        area->installEventFilter(this);
    }
}

QList<QWidget*> frmContacts::categoryListClosers() const {
    return {picImage, panPrivate, panAddress, panEmail,   panPhone,
            panDates, panOther,   fraPrivate, fraBusiness};
}

void frmContacts::ShowContactSummary() {
    const ContactDetails contact =
        CollectContactDetails(chkPrivate->isChecked(),
                              [this](const QString& field) { return shownText(fieldBox(field)); });
    WriteTextRuns(rtbInfo, ContactSummaryRuns(contact));
    rtbInfo->moveCursor(QTextCursor::End);
}

void frmContacts::showOnCard(QWidget* part) {
    // A page of the card shows only under its own tab.
    if (SSTab1->indexOf(part) >= 0 && SSTab1->currentWidget() != part)
        return;
    part->setVisible(true);
}

void frmContacts::ShowInfo(int page) {
    lstCategories->setVisible(false);
    for (QWidget* panel :
         {panPhone, panPrivate, panAddress, panEmail, panDates, panOther,
          static_cast<QWidget*>(picPictures), static_cast<QWidget*>(dtaGeneralNavigator)})
        panel->setVisible(false);
    cmdNew->setText(QStringLiteral("New"));
    cmdNew->setToolTip(QStringLiteral(" New Record "));
    txtNotes->setVisible(false);
    lblSortName1->setVisible(false);
    lblSortname->setVisible(false);
    switch (page) {
    case 1:
        showOnCard(panPrivate);
        lblSortName1->setVisible(true);
        lblSortname->setVisible(true);
        break;
    case 2:
        showOnCard(panAddress);
        break;
    case 3:
        showOnCard(panEmail);
        break;
    case 4:
        showOnCard(panPhone);
        break;
    case 5:
        showOnCard(panDates);
        break;
    case 6:
        showOnCard(panOther);
        break;
    case 7:
        cmdNew->setText(QStringLiteral("Pics"));
        cmdNew->setToolTip(QStringLiteral(" Add more pictures "));
        cmdNew->setEnabled(true);
        showOnCard(picPictures);
        dtaGeneralNavigator->setVisible(true);
        break;
    case 8:
        txtNotes->setVisible(true);
        break;
    default:
        break;
    }
}

void frmContacts::DisplayInfo() {
    ShowInformationFile(resolveFileIgnoringCase(programFile(QStringLiteral("INFOCONTACTS.RTF"))));
}

void frmContacts::Timer2_Timer() {
    Timer2.stop();
    // Only Outlook itself, as the setup writes it, is driven from here.
    if (ReadSetting(QStringLiteral("EmailClient"), QString()) == QLatin1String("Outlook"))
        UsesOutlook = true;
    OutlookPromptOn = UsesOutlook && readFlagSetting(QStringLiteral("OutlookPrompt"), "True");
    cmdOutlook->setVisible(UsesOutlook);
    treeGraphics_ = readFlagSetting(QStringLiteral("ContactsListGraphics"), "False");
    TreeView->setFont(contactListFont());
    FillContactsTree(); // the tree keeps showing its selection without the focus
    FillCategories();
    AllowInput();
    for (QCheckBox* box : chkAutoEmail)
        box->setEnabled(AutoEmail);
}
