#pragma once

// The stored names of a contact: the last name, company name, sort name,
// file-as name and full name that a save composes from what was typed. One
// routine for every window and import that stores a contact.

#include <QString>

struct ContactNameBoxes {
    QString lastName;
    QString firstName;
    QString middleName;
    QString companyName;
    QString fullName;
    QString sortName;
    QString fileAs;
};

struct ContactNameRules {
    bool isPrivate = true; // a person; false: a business
    bool keepCase = false; // the contact's "No Case change" box
    bool upperCase = true; // ContactsUpperCase: capitals, else proper case
};

// The boxes as a save leaves them:
// - a person sorts as "LAST, First" (the last name in capitals or proper
//   case), a business as its company name, which it also takes as its last
//   name; a business without any name sorts by its company;
// - the full name is the sort name followed by the middle name;
// - a contact without any name keeps one blank as last and full name and an
//   empty sort name;
// - the sort and file-as names carry back-quotes for apostrophes, so they
//   can stand in the suite's SQL texts; the other names keep what was typed.
ContactNameBoxes ComposeContactNames(ContactNameBoxes boxes, const ContactNameRules& rules);
