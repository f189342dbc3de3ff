#include "shared/library/OutlookContact.h"

#include "platform/forms/MessageBox.h"
#include "platform/services/OutlookSession.h"
#include "platform/services/outlook/OutlookStore.h"
#include "platform/vb/VbDate.h"
#include "platform/vb/VbError.h"
#include "shared/library/Settings.h"

#include <QDateTime>

namespace {

const QString kContactFilter = QStringLiteral("[MessageClass] = 'IPM.Contact'");
const QString kOutlookTimeFormat = QStringLiteral("yyyy-MM-dd HH:mm:ss");

// Displays the folder's contact item with the identifier; false when it has none.
bool displayMatchingContact(OutlookFolder& folder, const QString& entryId) {
    for (const auto& item : folder.restrictItems(kContactFilter)) {
        if (!entryId.isEmpty() && item->entryId() == entryId) {
            item->display();
            return true;
        }
    }
    return false;
}

bool findAndDisplay(OutlookNamespace& mapi, const QString& entryId) {
    for (const auto& store : mapi.folders()) {
        for (const auto& folder : store->folders()) {
            if (folder->name().toUpper() == QLatin1String("DELETED ITEMS"))
                continue;
            if (displayMatchingContact(*folder, entryId))
                return true;
            for (const auto& inner : folder->folders()) {
                if (displayMatchingContact(*inner, entryId))
                    return true;
            }
        }
    }
    return false;
}

} // namespace

void ShowOutlookContact(const QString& entryId, bool showFolderWhenNotFound) {
    try {
        const auto mapi = OutlookSeam::get().getNamespace(QStringLiteral("MAPI"));
        const auto contacts = mapi->defaultFolder(olFolderContacts);
        if (!findAndDisplay(*mapi, entryId) && showFolderWhenNotFound)
            contacts->display();
    } catch (const VbError&) {
        MsgBox(QStringLiteral("You have encountered an Outlook Error"), vbOKOnly);
    }
}

namespace {

// The properties the update writes, in order, each from the contacts column
// of its name unless a rule of writeOutlookContactValues says otherwise.
const char* const kOutlookUpdatedProperties[] = {"FirstName",
                                                 "MiddleName",
                                                 "LastName",
                                                 "GovernmentIDNumber",
                                                 "Home2TelephoneNumber",
                                                 "HomeAddressCity",
                                                 "HomeAddressCountry",
                                                 "HomeAddressPostalCode",
                                                 "HomeAddressPostOfficeBox",
                                                 "HomeAddressState",
                                                 "HomeAddressStreet",
                                                 "HomeFaxNumber",
                                                 "HomeTelephoneNumber",
                                                 "CompanyName",
                                                 "BusinessAddress",
                                                 "Business2TelephoneNumber",
                                                 "BusinessHomePage",
                                                 "BusinessAddressCity",
                                                 "BusinessAddressCountry",
                                                 "BusinessAddressPostalCode",
                                                 "BusinessAddressPostOfficeBox",
                                                 "BusinessAddressState",
                                                 "BusinessAddressStreet",
                                                 "BusinessHomePage",
                                                 "BusinessTelephoneNumber",
                                                 "AssistantName",
                                                 "AssistantTelephoneNumber",
                                                 "Birthday",
                                                 "CallbackTelephoneNumber",
                                                 "CarTelephoneNumber",
                                                 "Children",
                                                 "Department",
                                                 "Email1Address",
                                                 "Email1DisplayName",
                                                 "Email2Address",
                                                 "Email2DisplayName",
                                                 "Email3Address",
                                                 "Email3DisplayName",
                                                 "FileAs",
                                                 "FormDescription",
                                                 "FTPSite",
                                                 "TITLE",
                                                 "Gender",
                                                 "Hobby",
                                                 "ISDNNumber",
                                                 "JobTitle",
                                                 "Language",
                                                 "MailingAddressCity",
                                                 "MailingAddressCountry",
                                                 "MailingAddressPostOfficeBox",
                                                 "MailingAddressState",
                                                 "MailingAddressStreet",
                                                 "MailingAddressPostalCode",
                                                 "ManagerName",
                                                 "MobileTelephoneNumber",
                                                 "NickName",
                                                 "OfficeLocation",
                                                 "OtherAddress",
                                                 "OtherAddressCity",
                                                 "OtherAddressCountry",
                                                 "OtherAddressPostalCode",
                                                 "OtherAddressPostOfficeBox",
                                                 "OtherAddressState",
                                                 "OtherAddressStreet",
                                                 "OtherFaxNumber",
                                                 "OtherTelephoneNumber",
                                                 "PagerNumber",
                                                 "PersonalHomePage",
                                                 "PrimaryTelephoneNumber",
                                                 "Profession",
                                                 "RadioTelephoneNumber",
                                                 "Spouse",
                                                 "TelexNumber",
                                                 "Webpage"};

bool outlookHasNoBirthday(const QString& text) {
    return text.isEmpty() || text == QLatin1String("01/01/1900") ||
           text == QLatin1String("01/01/4501") || !vb::IsDate(text);
}

void writeOutlookBirthday(OutlookItem& item, const QString& birthday) {
    if (item.value(QStringLiteral("Birthday")).toDateTime().date() == QDate(1900, 1, 1))
        item.setValue(QStringLiteral("Birthday"), QDateTime(outlookNoDate(), QTime()));
    if (!outlookHasNoBirthday(birthday))
        item.setValue(QStringLiteral("Birthday"), vb::CDate(birthday).toDateTime());
}

// The mailing postal code, or the home one and then the business one with
// the address it belongs to selected for mail.
void writeOutlookMailingPostalCode(OutlookItem& item,
                                   const std::function<QString(const QString&)>& value) {
    const QString mailing = value(QStringLiteral("MailingAddressPostalCode"));
    if (!mailing.isEmpty()) {
        item.setValue(QStringLiteral("MailingAddressPostalCode"), mailing);
        return;
    }
    const QString home = value(QStringLiteral("HomeAddressPostalCode"));
    const bool useHome = !home.isEmpty();
    item.setValue(QStringLiteral("MailingAddressPostalCode"),
                  useHome ? home : value(QStringLiteral("BusinessAddressPostalCode")));
    item.setValue(QStringLiteral("SelectedMailingAddress"), useHome ? 1 : 2);
}

void writeOutlookContactValues(OutlookItem& item,
                               const std::function<QString(const QString&)>& value) {
    bool businessHomePageCleared = false;
    for (const char* name : kOutlookUpdatedProperties) {
        const QString property = QString::fromLatin1(name);
        if (property == QLatin1String("BusinessHomePage") && !businessHomePageCleared) {
            item.setValue(property, QString());
            businessHomePageCleared = true;
        } else if (property == QLatin1String("BusinessHomePage")) {
            item.setValue(property, value(QStringLiteral("Webpage")));
        } else if (property == QLatin1String("BusinessAddress") ||
                   property == QLatin1String("OtherAddress") ||
                   property == QLatin1String("FormDescription")) {
            item.setValue(property, QString());
        } else if (property == QLatin1String("Birthday")) {
            writeOutlookBirthday(item, value(property));
        } else if (property == QLatin1String("FileAs")) {
            item.setValue(property, value(QStringLiteral("SORTNAME")));
        } else if (property == QLatin1String("Gender")) {
            // One gender table everywhere: 1 male, 2 female, 0 other.
            const QString gender = value(property).toUpper();
            item.setValue(property, gender == QLatin1String("MALE")     ? 1
                                    : gender == QLatin1String("FEMALE") ? 2
                                                                        : 0);
        } else if (property == QLatin1String("MailingAddressPostalCode")) {
            writeOutlookMailingPostalCode(item, value);
        } else {
            item.setValue(property, value(property));
        }
    }
}

std::shared_ptr<OutlookItem> linkedOutlookContactItem(OutlookNamespace& mapi,
                                                      const QString& entryId) {
    if (entryId.isEmpty())
        return nullptr;
    for (const auto& item : mapi.defaultFolder(olFolderContacts)->restrictItems(kContactFilter)) {
        if (item->entryId() == entryId)
            return item;
    }
    return nullptr;
}

} // namespace

OutlookLinkText
WriteOutlookContact(const QString& entryId,
                    const std::function<QString(const QString& column)>& contactValue) {
    OutlookSession& outlook = OutlookSeam::get();
    const auto mapi = outlook.getNamespace(QStringLiteral("MAPI"));
    std::shared_ptr<OutlookItem> item = linkedOutlookContactItem(*mapi, entryId);
    if (!item)
        item = outlook.createItem(olContactItem);
    writeOutlookContactValues(*item, contactValue);
    item->save();
    const QDateTime time = item->value(QStringLiteral("LastModificationTime")).toDateTime();
    return {item->entryId(), OutlookTimeText(time)};
}

QString OutlookTimeText(const QDateTime& time) {
    return time.isValid() ? time.toString(kOutlookTimeFormat) : QString();
}

std::optional<QDateTime> OutlookTimeFromText(const QString& text) {
    const QDateTime time = QDateTime::fromString(text.trimmed(), kOutlookTimeFormat);
    if (!time.isValid())
        return std::nullopt;
    return time;
}

void InstallOutlookStoreSetting() {
    SetOutlookStoreFolderSource([] {
        return ReadSetting(QStringLiteral("OutlookStoreFolder"), DefaultOutlookStoreFolder());
    });
}
