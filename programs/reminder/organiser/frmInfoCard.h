#pragma once

// The address and phone card: the user picks contacts of CONTACTS.MDB, ticks
// which of their details go on the card, and gathers up to 20 of them in a
// print list that prints as a narrow framed pocket card. The Contact button
// opens the contacts program on the selected contact.

#include <QDialog>

#include <array>

class CheckedListView;
class QLabel;
class QListWidget;
class QPlainTextEdit;
class QPushButton;

// The 14 texts of one entry of the print list, in their printing order.
enum CardField {
    cfName,
    cfStreet,
    cfCity,
    cfState,
    cfZipCode,
    cfCountry,
    cfBirthDate,
    cfHome,
    cfWork,
    cfFax,
    cfMobile,
    cfEmail1,
    cfEmail2,
    cfEmail3,
    CardFieldCount
};

// An empty name marks a free slot.
using CardEntry = std::array<QString, CardFieldCount>;

inline constexpr int MaxCardEntries = 20;

// The ID of the first contact with that sort name; 0 when none (or the
// contacts file cannot be read).
double GetContactIdNum(const QString& sortName);

// A birthday text worth showing: a date, and not one of the empty dates
// 01/01/1900 and 01/01/4501.
bool IsCardBirthday(const QString& text);

class frmInfoCard : public QDialog {
    Q_OBJECT
public:
    // The window's load: the contacts of ContactsDBPath fill the list.
    explicit frmInfoCard(QWidget* parent = nullptr);

    void FillContactNames();
    // The information rows of the contact selected in lstContacts, all ticked.
    void ShowContactInformation();
    void ClearCardEntry(int slot);
    void ShowCardEntry(int slot);
    // Double click on the print list: the selected entry leaves it.
    void RemoveCardEntry();
    // Selects the contact of the print list's selected entry and shows its rows.
    void SelectEntryContact();
    void lstList_MouseUp();

    void cmdAdd_Click();
    // The pocket card of the print list in the preview.
    void cmdPrint_Click();
    void cmdInfo_Click();
    void cmdContact_Click();

    const CardEntry& entry(int slot) const { return CardEntries[std::size_t(slot)]; }

    QLabel* lblContacts;
    QListWidget* lstContacts;
    QLabel* lblInfo;
    CheckedListView* lvInfo;
    QLabel* lblSelected;
    QLabel* lblNum;
    QListWidget* lstList;
    QLabel* lblTitleData;
    QPlainTextEdit* txtdata;
    QPushButton* cmdAdd;
    QPushButton* cmdPrint;
    QPushButton* cmdInfo;
    QPushButton* cmdContact;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void showEntryCount();
    void fitDataColumn();

    std::array<CardEntry, MaxCardEntries> CardEntries{};
};
