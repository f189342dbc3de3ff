// The Dates page's lines and the suite's birthday and anniversary events.

#include "programs/contacts/frmContacts.h"

#include "platform/dao/DBEngine.h"
#include "platform/forms/BoundWidgets.h"
#include "platform/forms/DataControl.h"
#include "platform/forms/MessageBox.h"
#include "platform/services/Sounds.h"
#include "platform/vb/Format.h"
#include "platform/vb/Strings.h"
#include "platform/vb/VbDate.h"
#include "platform/vb/VbError.h"
#include "programs/contacts/ContactEvents.h"
#include "programs/contacts/ContactsState.h"
#include "shared/library/DatabaseMaintenance.h"
#include "shared/library/DateTexts.h"
#include "shared/library/HandOffRecord.h"
#include "shared/library/NameCase.h"
#include "shared/library/ProgramSettings.h"
#include "shared/library/Sounds.h"
#include "shared/template/FieldRules.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QEvent>
#include <QFocusEvent>
#include <QLineEdit>
#include <QTabWidget>

#include <algorithm>
#include <functional>
#include <optional>

namespace {

// Hands the events of the Dates page's boxes to the window.
class DatesLineWatch final : public QObject {
public:
    // The window is also the watch's QObject parent, so it owns the watch and deletes it with its
    // other children.
    explicit DatesLineWatch(frmContacts* window) : QObject(window), window_(window) {}

protected:
    // DatesLineEvent returns false on every path, so the watched box still handles each event
    // itself afterwards.
    bool eventFilter(QObject* watched, QEvent* event) override {
        return window_->DatesLineEvent(watched, event);
    }

private:
    frmContacts* window_;
};

// The date a line's date box holds; nothing when it is empty or no date.
std::optional<VbDate> eventLineDate(const QLineEdit* box) {
    // A box that is not a DateBox, an entry that is not valid and a box without a date all end as
    // nullopt, so callers need a single test.
    const auto* date = qobject_cast<const DateBox*>(box);
    return date && date->isValidEntry() ? date->date() : std::nullopt;
}

// What a line's box shows.
QString eventLineText(const QWidget* box) {
    // The reason is typed in a combo box and the other parts of a line in line edits. Another kind
    // of widget gives an empty text.
    if (auto* line = qobject_cast<const QLineEdit*>(box))
        return line->text();
    if (auto* combo = qobject_cast<const QComboBox*>(box))
        return combo->currentText();
    return {};
}

void eventsBeep() {
    SoundSeam::get().playFile(QString()); // the system's alert sound
}

// A line left incomplete: a beep and the focus in its first missing box.
void refuseEventLine(QWidget* missing) {
    // Only the focus moves here; the tick the user just set is taken back later, when the check
    // box handler calls RefreshEventChecks.
    eventsBeep();
    missing->setFocus();
}

// The program's connection to the main database: the reasons' data
// control holds it once the window has loaded.
dao::Database eventsDatabase(const DataControl* reasons) {
    // The held connection serves only while it is open and its name equals DataPath exactly;
    // otherwise a connection is opened for this one use. Callers keep the call inside their try
    // block, so a VbError from opening is reported like one from reading or writing.
    const dao::Database held = reasons->Database();
    if (held.isOpen() && held.Name() == DataPath)
        return held;
    return dao::DBEngine::OpenDatabase(DataPath);
}

// An add's write on the main database; the hand-off's sound and the
// refresh follow a write that succeeded.
void enterEventRow(frmContacts& window, const std::function<void(const dao::Database&)>& write) {
    // Opening, refreshing the cache and writing share one handler, and its early return keeps the
    // sound from playing after a failed write.
    try {
        const dao::Database main = eventsDatabase(window.dtaAnniversary);
        RefreshDbCache();
        write(main);
    } catch (const VbError& error) {
        window.reportEventsFailure(error.description());
        return;
    }
    if (HandOffRecord.PlaySound != 0)
        PlayAlertSound(6);
    window.RefreshEventChecks();
}

// Compares by pointer. The result -1 for a box of another array lets DatesLineEvent take the
// largest of several results as the line number.
template <class Index> int eventLineIndexOf(const Index& boxes, const QObject* box) {
    for (int i = 0; i < int(boxes.size()); ++i)
        if (boxes[std::size_t(i)] == box)
            return i;
    return -1;
}

// With the focus the tip is cut to the years: an age text starting with "34 " ends as " - Age 34".
// The trim comes first because a leading space would make the first section empty.
QString birthdayDateToolTip(VbDate date, bool onFocus) {
    const QString age = AgeText(date);
    if (!onFocus)
        return GetStarSign(date) + QStringLiteral(" - ") + age;
    // The completed years, the first number of the age text.
    return GetStarSign(date) + QStringLiteral(" - Age ") + age.trimmed().section(u' ', 0, 0);
}

} // namespace

// Meant to run once, after the boxes exist: a second run would add another watch and connect each
// check box again, so one click would be handled twice.
void frmContacts::wireEventLines() {
    auto* watch = new DatesLineWatch(this);
    eventLineWatch_ = watch;
    auto* rules = new FieldRules(this, DefaultColour, EditColour);
    for (int i = 0; i < 6; ++i) {
        QWidget* const boxes[] = {txtDOB[i],
                                  txtBirthdaySurName[i],
                                  txtBirthdayOtherName[i],
                                  txtAnniversaryDate[i],
                                  txtAnnivSurName[i],
                                  cboAnniversary[i]};
        for (QWidget* box : boxes) {
            rules->focusColours(box);
            box->installEventFilter(watch);
        }
        for (QLineEdit* name : {txtBirthdaySurName[i], txtBirthdayOtherName[i], txtAnnivSurName[i]})
            rules->backQuotes(name);
        // This limits typing only; AddAnniversaryEvent measures the reason again, against
        // SubjectLength, before it writes a row.
        rules->typingLimit(cboAnniversary[i], 50);
        chkEventsDOB[i]->setToolTip(QStringLiteral(" Add or Remove Birthday from Events "));
        chkEventsAnn[i]->setToolTip(QStringLiteral(" Add or Remove This Anniversary from Events "));
        chkAutoEmail[i]->setToolTip(
            QStringLiteral(" Ticking will auto generate an email for this occasion "));
        const bool first = i == 0;
        txtBirthdaySurName[i]->setToolTip(
            first ? QStringLiteral(" Lastname whose Birthday is Recorded  ")
                  : QStringLiteral(" Name whose Birthday is Recorded  "));
        txtAnnivSurName[i]->setToolTip(
            first ? QStringLiteral(" Lastname whom Anniversary applies to ")
                  : QStringLiteral(" Name whom Anniversary applies to "));
        // The clicked signal comes from the user's clicks and not from setChecked.
        // RefreshEventChecks can therefore set and clear ticks without adding or deleting rows.
        // When the handler runs, isChecked already gives the new state.
        connect(chkEventsDOB[i], &QCheckBox::clicked, this, [this, i] { chkEventsDOB_MouseUp(i); });
        connect(chkEventsAnn[i], &QCheckBox::clicked, this, [this, i] { chkEventsAnn_MouseUp(i); });
        connect(chkAutoEmail[i], &QCheckBox::clicked, this, [this, i] { chkAutoEmail_MouseUp(i); });
    }
}

// ---- The events boxes ----

void frmContacts::chkEventsDOB_MouseUp(int index) {
    // Clearing the flag lets this click show one failure message of its own, even if an earlier
    // action has already shown one.
    eventsFailureShown = false;
    // AddBirthdayEvent takes no argument and reads its line from here, so this must be set before
    // it is called.
    EventLineIndex = index;
    const QString surname = txtBirthdaySurName[index]->text();
    const QString others = txtBirthdayOtherName[index]->text();
    // Only a wholly empty line is dropped silently. If one part is filled, ticking goes on to
    // AddBirthdayEvent, which beeps and puts the focus in the first missing box.
    if (vb::Trim(surname).isEmpty() && vb::Trim(others).isEmpty() &&
        !eventLineDate(txtDOB[index])) {
        chkEventsDOB[index]->setChecked(false);
        return;
    }
    if (chkEventsDOB[index]->isChecked()) {
        AddBirthdayEvent();
    } else {
        // A row's text follows BirthdayFormat, which may have been different when the row was
        // written, so both orders are deleted. For surname "Smith" and other name "Ann" these are
        // "Smith, Ann" and "Ann Smith".
        QString surnameFirst = surname + QStringLiteral(", ") + others;
        QString othersFirst = others + QLatin1Char(' ') + surname;
        DeleteEventRows(ProperCaseName(surnameFirst), QStringLiteral("BIRTHDAY"), index);
        DeleteEventRows(ProperCaseName(othersFirst), QStringLiteral("BIRTHDAY"), index);
        chkAutoEmail[index]->setChecked(false); // saved with the contact
    }
    // The ticks are read back from the database, so an add that was refused or failed does not
    // leave its box ticked unless a matching row exists.
    RefreshEventChecks();
}

void frmContacts::chkEventsAnn_MouseUp(int index) {
    eventsFailureShown = false;
    EventLineIndex = index;
    // Names are required for both directions: DeleteEventRows removes no anniversary without them.
    // A missing date or reason is left to AddAnniversaryEvent, because it matters only when
    // adding.
    if (vb::Trim(txtAnnivSurName[index]->text()).isEmpty()) {
        chkEventsAnn[index]->setChecked(false);
        return;
    }
    if (chkEventsAnn[index]->isChecked())
        AddAnniversaryEvent();
    else
        DeleteEventRows(QString(), QStringLiteral("ANNIVERSARY"), index);
    RefreshEventChecks();
}

void frmContacts::chkAutoEmail_MouseUp(int index) {
    // The automatic email depends on the birthday's date, so the tick does not stay on a line
    // without a valid one. Unticking is always accepted.
    if (chkAutoEmail[index]->isChecked() && !eventLineDate(txtDOB[index]))
        chkAutoEmail[index]->setChecked(false);
}

// ---- The rows ----

void frmContacts::AddBirthdayEvent() {
    const int line = EventLineIndex;
    const std::optional<VbDate> date = eventLineDate(txtDOB[line]);
    const QString surname = txtBirthdaySurName[line]->text();
    const QString others = txtBirthdayOtherName[line]->text();
    // The checks follow the order date, surname, other names, and the first one that fails gets
    // the focus. Nothing has been written by then.
    if (!date)
        return refuseEventLine(txtDOB[line]);
    if (surname.isEmpty())
        return refuseEventLine(txtBirthdaySurName[line]);
    if (others.isEmpty())
        return refuseEventLine(txtBirthdayOtherName[line]);
    const std::int64_t id = currentId();
    const auto* email = qobject_cast<QLineEdit*>(fieldBox(QStringLiteral("Email1Address")));
    // The row is prepared in full but used only when no matching one exists. Any BirthdayFormat
    // other than the compared text gives the other name order, and an email field that is not a
    // line edit gives an empty address.
    const contactevents::BirthdayRow row{
        *date,
        contactevents::BirthdayEventText(surname, others,
                                         BirthdayFormat == QLatin1String("FIRSTNAME/S LASTNAME")),
        lblPictureFile->text(),
        chkAutoEmail[line]->isChecked(),
        email ? email->text() : QString(),
        id};
    // Capturing by reference is valid because enterEventRow calls the function before it returns,
    // while these locals still exist.
    enterEventRow(*this, [&](const dao::Database& main) {
        // An existing row only gets the new date, so adding the same person again does not make a
        // second row.
        if (contactevents::HasBirthday(main, id, surname, others))
            contactevents::SetBirthdayDate(main, id, surname, others, *date);
        else
            contactevents::AddBirthday(main, row);
    });
}

void frmContacts::AddAnniversaryEvent() {
    const int line = EventLineIndex;
    const std::optional<VbDate> date = eventLineDate(txtAnniversaryDate[line]);
    const QString reason = cboAnniversary[line]->currentText();
    QString names = txtAnnivSurName[line]->text();
    if (!date)
        return refuseEventLine(txtAnniversaryDate[line]);
    if (vb::Trim(reason).isEmpty())
        return refuseEventLine(cboAnniversary[line]);
    if (vb::Trim(names).isEmpty())
        return refuseEventLine(txtAnnivSurName[line]);
    // A reason that is too long is refused rather than cut, and the text stays in the box for the
    // user to shorten.
    if (reason.size() > contactevents::SubjectLength) {
        MsgBox(QStringLiteral("An anniversary's reason can hold at most %1 characters: "
                              "please shorten it.")
                   .arg(contactevents::SubjectLength),
               vbExclamation);
        cboAnniversary[line]->setFocus();
        return;
    }
    const QString properNames = ProperCaseName(names);
    const std::int64_t id = currentId();
    enterEventRow(*this, [&](const dao::Database& main) {
        // The reason is part of the look-up, so the same names can have one row for each reason,
        // and only the row with this reason gets the new date.
        if (contactevents::HasAnniversary(main, id, reason, properNames))
            contactevents::SetAnniversaryDate(main, id, reason, properNames, *date);
        else
            contactevents::AddAnniversary(main, {*date, reason, properNames, id});
    });
}

void frmContacts::DeleteEventRows(const QString& eventText, const QString& subject, int index) {
    const std::int64_t id = currentId();
    try {
        // Each branch uses its own arguments: birthdays are found by eventText and ignore index,
        // while any other subject is taken as an anniversary, found by the boxes of line index,
        // and ignores eventText.
        if (subject != QLatin1String("BIRTHDAY")) {
            const QString names = txtAnnivSurName[index]->text();
            if (!names.isEmpty())
                contactevents::DeleteAnniversaries(eventsDatabase(dtaAnniversary), id,
                                                   cboAnniversary[index]->currentText(), names);
        } else if (!eventText.isEmpty()) {
            contactevents::DeleteBirthdays(eventsDatabase(dtaAnniversary), id, eventText);
        }
    } catch (const VbError& error) {
        reportEventsFailure(error.description());
    }
}

void frmContacts::RefreshEventChecks() {
    // All ticks are cleared before the database is touched, so after a failure the lines not yet
    // looked up stay unticked instead of showing an old state.
    for (int i = 0; i < 6; ++i) {
        chkEventsDOB[i]->setChecked(false);
        chkEventsAnn[i]->setChecked(false);
    }
    const std::int64_t id = currentId();
    try {
        const dao::Database main = eventsDatabase(dtaAnniversary);
        for (int i = 0; i < 6; ++i) {
            // A line without a valid date stays unticked even if its names match a row.
            if (eventLineDate(txtDOB[i]))
                chkEventsDOB[i]->setChecked(contactevents::HasBirthday(
                    main, id, txtBirthdaySurName[i]->text(), txtBirthdayOtherName[i]->text()));
            const QString names = txtAnnivSurName[i]->text();
            if (!vb::Trim(names).isEmpty() && eventLineDate(txtAnniversaryDate[i]))
                chkEventsAnn[i]->setChecked(contactevents::HasAnniversary(
                    main, id, cboAnniversary[i]->currentText(), names));
        }
    } catch (const VbError& error) {
        reportEventsFailure(error.description());
    }
}

void frmContacts::FollowEventDate(int line, bool birthday) {
    const std::optional<VbDate> date =
        eventLineDate(birthday ? txtDOB[line] : txtAnniversaryDate[line]);
    // An emptied or invalid date box changes nothing here, so rows already written keep their
    // earlier date.
    if (!date)
        return;
    const std::int64_t id = currentId();
    try {
        const dao::Database main = eventsDatabase(dtaAnniversary);
        if (birthday)
            contactevents::SetBirthdayDate(main, id, txtBirthdaySurName[line]->text(),
                                           txtBirthdayOtherName[line]->text(), *date);
        else if (!vb::Trim(txtAnnivSurName[line]->text()).isEmpty())
            contactevents::SetAnniversaryDate(main, id, cboAnniversary[line]->currentText(),
                                              txtAnnivSurName[line]->text(), *date);
    } catch (const VbError& error) {
        reportEventsFailure(error.description());
    }
}

void frmContacts::reportEventsFailure(const QString& description) {
    // One action can fail several times: unticking a birthday while the database cannot be opened
    // fails in two deletions and in the refresh, yet shows one message. The flag stays set until a
    // later user action clears it.
    if (eventsFailureShown)
        return;
    eventsFailureShown = true;
    MsgBox(QStringLiteral("The birthdays and anniversaries of the main database \"%1\" could not "
                          "be read or written:\n%2")
               .arg(QDir::toNativeSeparators(DataPath), description),
           vbExclamation);
}

// ---- The lines' boxes ----

bool frmContacts::DatesLineEvent(QObject* watched, QEvent* event) {
    const int birthdayDate = eventLineIndexOf(txtDOB, watched);
    const int anniversaryDate = eventLineIndexOf(txtAnniversaryDate, watched);
    const int reason = eventLineIndexOf(cboAnniversary, watched);
    const int anniversaryNames = eventLineIndexOf(txtAnnivSurName, watched);
    const int surname = eventLineIndexOf(txtBirthdaySurName, watched);
    const int others = eventLineIndexOf(txtBirthdayOtherName, watched);
    const int line =
        std::max({birthdayDate, anniversaryDate, reason, anniversaryNames, surname, others});
    auto* box = qobject_cast<QWidget*>(watched);
    if (line < 0 || !box)
        return false;
    switch (event->type()) {
    case QEvent::FocusIn:
        // Without this test the text remembered on entry would be replaced by the date picked in
        // the calendar, and leaving the box would then find no change.
        if (static_cast<QFocusEvent*>(event)->reason() == Qt::PopupFocusReason)
            break; // back from the box's calendar
        EventLineIndex = line;
        // The text is kept as a property on the box itself, to be compared when the focus leaves
        // it.
        box->setProperty("entryText", eventLineText(box));
        if (birthdayDate >= 0)
            if (const std::optional<VbDate> date = eventLineDate(txtDOB[line]))
                box->setToolTip(birthdayDateToolTip(*date, true));
        if (anniversaryNames >= 0) {
            eventsFailureShown = false;
            RefreshEventChecks();
        }
        break;
    case QEvent::FocusOut: {
        if (static_cast<QFocusEvent*>(event)->reason() == Qt::PopupFocusReason)
            break; // to the box's calendar
        // A ticked line's rows, or a line whose date was changed here.
        const bool changed = box->property("entryText").toString() != eventLineText(box);
        const bool birthday = birthdayDate >= 0;
        // Leaving the date box of an unticked line without a change does not touch the database.
        // On a ticked line the date is written even if the text is the same.
        if ((birthday || anniversaryDate >= 0) &&
            (changed || (birthday ? chkEventsDOB : chkEventsAnn)[line]->isChecked())) {
            eventsFailureShown = false;
            FollowEventDate(line, birthday);
        }
        break;
    }
    // The filter runs before the box handles the event, so the tip set here is the one about to be
    // shown.
    case QEvent::ToolTip:
        if (birthdayDate >= 0)
            if (const std::optional<VbDate> date = eventLineDate(txtDOB[line]))
                box->setToolTip(birthdayDateToolTip(*date, false));
        break;
    case QEvent::MouseButtonDblClick:
        // Zero means the first line, not a missing match, which is -1. Only that line takes the
        // contact's own names; on other lines a double-click just refreshes the ticks.
        if (surname == 0)
            txtBirthdaySurName[0]->setText(txtSurname->text());
        if (others == 0)
            txtBirthdayOtherName[0]->setText(txtFirstName->text());
        // The refresh comes after the names are copied, because it looks the rows up by what the
        // boxes hold.
        if (surname >= 0 || others >= 0) {
            eventsFailureShown = false;
            RefreshEventChecks();
        }
        break;
    default:
        break;
    }
    return false;
}

// Birthday dates are checked before anniversary dates, and the first invalid entry ends the
// search, so the user gets one message at a time.
bool frmContacts::DatesAreDates() {
    for (const auto* boxes : {&txtDOB, &txtAnniversaryDate}) {
        for (QLineEdit* box : *boxes) {
            const auto* date = qobject_cast<const DateBox*>(box);
            if (!date || date->isValidEntry())
                continue;
            // The user is shown the box that holds the text, on its page.
            SSTab1->setCurrentIndex(4);
            // The page has to be current first, since Qt does not give the keyboard focus to a box
            // on a hidden page. Selecting the whole text lets the next typing replace it.
            box->setFocus();
            box->selectAll();
            MsgBox(u'"' + vb::Trim(box->text()) +
                       QStringLiteral("\" is not a date.\r\nType the date as ") +
                       vb::Format(vb::Date(), QStringLiteral("Short Date")) +
                       QStringLiteral(", or leave the box empty."),
                   vbExclamation, QLatin1String(ContactsTitle));
            return false;
        }
    }
    return true;
}
