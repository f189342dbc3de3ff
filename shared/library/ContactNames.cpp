/*
 * Builds a contact's names in steps that feed one another: company and last name are put into
 * their case first, the sort name comes from the last name, the full name from the sort name, and
 * the file-as name is copied last. Changing the order changes what later names contain. The boxes
 * arrive by value, so the caller's own stay as typed until it stores the result.
 */
#include "shared/library/ContactNames.h"

#include "platform/vb/Strings.h"
#include "shared/library/NameCase.h"
#include "shared/library/SmallRoutines.h"

namespace {

QString properCaseOf(QString text) {
    return ProperCaseName(text);
}

} // namespace

ContactNameBoxes ComposeContactNames(ContactNameBoxes b, const ContactNameRules& rules) {
    const bool keep = rules.keepCase;
    const bool upper = rules.upperCase;
    const auto norm = [upper](const QString& text) {
        return vb::Trim(upper ? vb::UCase(text) : properCaseOf(text));
    };
    const auto tail = [&b] {
        return vb::Trim(b.firstName).isEmpty() ? QString() : QStringLiteral(", ") + b.firstName;
    };

    if (!keep)
        b.companyName = norm(b.companyName);
    // Has to follow the company's case change, because a business copies that result over whatever
    // last name was typed.
    if (!rules.isPrivate)
        b.lastName = b.companyName;
    else if (!keep)
        b.lastName = norm(b.lastName);

    const QString last = vb::Trim(b.lastName);
    if (upper) {
        if (rules.isPrivate && !keep) {
            // The first name keeps its typed case here: "smith" and "John" give "SMITH, John".
            b.sortName = vb::UCase(last) + tail();
            b.lastName = vb::UCase(last);
        } else if (rules.isPrivate) {
            b.sortName = b.lastName + tail();
            b.lastName = last;
        } else if (!last.isEmpty()) {
            b.sortName = vb::UCase(last) + tail();
        } else {
            b.sortName = vb::UCase(vb::Trim(b.companyName));
            b.lastName = norm(b.companyName);
            b.firstName.clear();
            b.middleName.clear();
        }
        b.fullName = vb::Trim(b.sortName);
    } else if (rules.isPrivate) {
        if (!keep) {
            b.sortName = properCaseOf(last + tail());
            b.lastName = properCaseOf(last);
            b.fullName = properCaseOf(b.sortName);
        } else {
            b.sortName = last + tail();
            b.fullName = b.sortName;
        }
    } else {
        b.firstName.clear();
        b.middleName.clear();
        const QString name = last.isEmpty() ? vb::Trim(b.companyName) : last;
        b.sortName = keep ? name : properCaseOf(name);
        b.fullName = keep ? b.sortName : properCaseOf(b.sortName);
        if (last.isEmpty())
            b.lastName = vb::Trim(b.companyName);
    }

    if (!vb::Trim(b.middleName).isEmpty())
        b.fullName = vb::Trim(b.fullName) + u' ' + vb::Trim(b.middleName);
    if (vb::Trim(b.sortName).isEmpty()) {
        b.sortName = QStringLiteral(" ");
        // A middle name alone, such as "Lee", has already made the full name " Lee", which is
        // kept.
        if (b.fullName.isEmpty())
            b.fullName = QStringLiteral(" ");
        b.lastName = QStringLiteral(" ");
    }
    // Done after the full name is composed, so "O'NEIL" keeps its apostrophe there while the sort
    // and file-as names get "O`NEIL".
    b.sortName = ReplaceChars(b.sortName, QStringLiteral("'"), QStringLiteral("`"));
    b.fileAs = b.sortName;
    return b;
}
