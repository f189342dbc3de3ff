// The boxes' focus colours, typing rules and double-clicks.

#include "programs/contacts/frmContacts.h"

#include "platform/forms/EditBoxes.h"
#include "platform/services/WebLink.h"
#include "platform/vb/Characters.h"
#include "platform/vb/Strings.h"
#include "programs/contacts/ContactsState.h"
#include "shared/library/NameCase.h"
#include "shared/library/RichTextBox.h"
#include "shared/library/SystemUtilities.h"
#include "shared/template/FieldRules.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>

namespace {

// The boxes a user types a contact into, on the given pages and frames:
// line edits, combo boxes and text boxes (not a combo box's own line edit).
QList<QWidget*> contactBoxesIn(std::initializer_list<QWidget*> containers) {
    QList<QWidget*> boxes;
    for (QWidget* container : containers) {
        const auto children = container->findChildren<QWidget*>();
        for (QWidget* child : children) {
            const bool box = qobject_cast<QLineEdit*>(child) || qobject_cast<QComboBox*>(child) ||
                             qobject_cast<QPlainTextEdit*>(child) ||
                             qobject_cast<QTextEdit*>(child);
            if (box && !qobject_cast<QComboBox*>(child->parent()))
                boxes << child;
        }
    }
    return boxes;
}

void properCaseUnlessKept(QLineEdit* box, const QCheckBox* keepCase) {
    if (keepCase->checkState() != Qt::Unchecked)
        return;
    QString text = box->text();
    box->setText(ProperCaseName(text));
}

void openWebPageOf(const QWidget* box) {
    if (const auto* line = qobject_cast<const QLineEdit*>(box))
        if (const QUrl page = WebPageUrl(line->text()); !page.isEmpty())
            OpenWebAddress(page);
}

} // namespace

void frmContacts::wireFieldRules() {
    auto* rules = new FieldRules(this, DefaultColour, EditColour);
    // The Dates page's lines and the directions have rules of their own.
    const QList<QWidget*> boxes =
        contactBoxesIn({panPrivate, panAddress, panEmail, panPhone, fraOtherBusiness}) +
        QList<QWidget*>{txtFullName, cboCategory, txtNotes};
    for (QWidget* box : boxes)
        rules->focusColours(box);
    // The list boxes' typing limits; the city boxes take their fields' size too.
    for (int kind = 0; kind < 4; ++kind)
        rules->typingLimit(addressCountry[kind], 50)
            .typingLimit(addressCity[kind], 50)
            .typingLimit(addressState[kind], 20);
    rules->typingLimit(cboCategory, 50).typingLimit(cboGender, 10).typingLimit(cboSalutation, 10);
    rules->backQuotes(txtCompanyName)
        .backQuotes(txtFullName)
        .backQuotes(txtSurname)
        .backQuotes(cboCategory);
    rules->onDoubleClick(txtSurname, [this] { txtSurname_DblClick(); })
        .onDoubleClick(txtCompanyName, [this] { txtCompanyName_DblClick(); })
        .onDoubleClick(txtFullName, [this] { txtFullName_DblClick(); })
        .onDoubleClick(fieldBox(QStringLiteral("Language")), [this] { txtLanguage_DblClick(); })
        .onDoubleClick(fieldBox(QStringLiteral("Webpage")), [this] { txtWebpage_DblClick(); })
        .onDoubleClick(fieldBox(QStringLiteral("PersonalHomePage")),
                       [this] { txtPersonalHomePage_DblClick(); });
}

void frmContacts::txtSurname_DblClick() {
    properCaseUnlessKept(txtSurname, chkCase);
}

void frmContacts::txtCompanyName_DblClick() {
    properCaseUnlessKept(txtCompanyName, chkCase);
}

void frmContacts::txtFullName_DblClick() {
    UpdateRecord();
}

void frmContacts::txtLanguage_DblClick() {
    auto* box = qobject_cast<QLineEdit*>(fieldBox(QStringLiteral("Language")));
    const QString english = QStringLiteral("English");
    if (!box || box->text().contains(english)) // the word as written, capital first
        return;
    const QString kept = vb::RTrim(box->text());
    const QString joined = kept.isEmpty() ? english : kept + QStringLiteral(", ") + english;
    // A text the box cannot take whole stays as it was rather than lose its end.
    const int limit = CharacterLimit(box);
    if (limit == 0 || vb::characterCount(joined) <= limit)
        box->setText(joined);
}

void frmContacts::txtWebpage_DblClick() {
    openWebPageOf(fieldBox(QStringLiteral("Webpage")));
}

void frmContacts::txtPersonalHomePage_DblClick() {
    openWebPageOf(fieldBox(QStringLiteral("PersonalHomePage")));
}
