#include "platform/services/outlook/CalendarStoreFile.h"

#include "platform/services/Launcher.h"
#include "platform/services/outlook/StoreFile.h"
#include "platform/vb/Cp1252.h"
#include "platform/vb/VbError.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <QTimeZone>
#include <QUrl>

#include <libical/ical.h>

#include <algorithm>
#include <optional>

namespace {

// No line of a calendar the desktop writes comes near this: lines are folded
// at 75 bytes, and even an unfolded attachment stays far below it.
constexpr qsizetype maxCalendarLineBytes = 1 << 20;
// Real calendars nest three deep (an alarm in an event in the calendar);
// libical frees its components by recursion, so depth must stay bounded.
constexpr std::size_t maxCalendarNesting = 32;

const char* calendarItemTag(CalendarItemKind kind) {
    return kind == CalendarItemKind::Appointment ? "VEVENT" : "VTODO";
}

QString calendarMessageClass(CalendarItemKind kind) {
    return kind == CalendarItemKind::Appointment ? QStringLiteral("IPM.Appointment")
                                                 : QStringLiteral("IPM.Task");
}

QDateTime calendarNoDate() {
    return {outlookNoDate(), QTime(0, 0)};
}

// ---- the lines of the file ----

// Where the value of a content line begins: after its first colon outside a
// quoted parameter value, else after its first colon; -1 when it has none.
qsizetype propertyValueStart(const QByteArray& line) {
    bool quoted = false;
    for (qsizetype i = 0; i < line.size(); ++i) {
        if (line[i] == '"')
            quoted = !quoted;
        else if (line[i] == ':' && !quoted)
            return i + 1;
    }
    const qsizetype colon = line.indexOf(':');
    return colon < 0 ? -1 : colon + 1;
}

// One content line, its folded continuations joined.
struct CalendarLine {
    int number;      // of its first physical line, from 1
    qsizetype start; // the offset of its first line
    qsizetype end;   // the offset just after its last line break
    QByteArray text;
};

// An item as the line walk finds it: its bytes in the file and what its
// own lines say of its id.
struct ScannedCalendarItem {
    qsizetype start;
    qsizetype end = 0;
    QString uid;
    bool isOccurrence = false; // a changed occurrence: its UID is its series'
};

// Walks the content lines of a calendar file: checks its shape, finds its
// items (at any depth inside a calendar, so that an item inside another is
// one of its own) and gives the text for libical as UTF-8, each line
// decoded by the one rule for text of unknown encoding.
class CalendarLineWalk {
public:
    CalendarLineWalk(const QByteArray& bytes, const QString& path, const char* itemTag)
        : bytes_(bytes), path_(path), itemTag_(itemTag) {}

    // False for a file of blank lines only.
    bool hadLines() const { return hadLines_; }
    // The file's content lines unfolded, as UTF-8.
    const QByteArray& utf8() const { return utf8_; }

    std::vector<ScannedCalendarItem> walk() {
        qsizetype position = bytes_.startsWith("\xEF\xBB\xBF") ? 3 : 0;
        int number = 0;
        std::optional<CalendarLine> pending;
        while (position < bytes_.size()) {
            qsizetype next = bytes_.indexOf('\n', position);
            const qsizetype lineEnd = next < 0 ? bytes_.size() : next;
            next = next < 0 ? bytes_.size() : next + 1;
            ++number;
            QByteArray physical = bytes_.mid(position, lineEnd - position);
            if (physical.endsWith('\r'))
                physical.chop(1);
            checkPhysicalLine(physical, number);
            if (pending && (physical.startsWith(' ') || physical.startsWith('\t'))) {
                pending->text += physical.mid(1);
                pending->end = next;
            } else {
                if (pending)
                    take(*pending);
                pending.reset();
                if (!physical.trimmed().isEmpty())
                    pending = CalendarLine{number, position, next, physical};
            }
            position = next;
        }
        if (pending)
            take(*pending);
        if (!open_.empty())
            RaiseUnreadableStoreFile(path_, QStringLiteral("line %1").arg(number),
                                     QStringLiteral("the file ends before END:%1")
                                         .arg(QString::fromLatin1(open_.back().name)));
        return items_;
    }

private:
    // A component left open, and the item it is, if it is one.
    struct OpenComponent {
        QByteArray name;
        std::optional<std::size_t> item;
    };

    void checkPhysicalLine(const QByteArray& line, int number) const {
        if (line.size() > maxCalendarLineBytes)
            RaiseUnreadableStoreFile(
                path_, QStringLiteral("line %1").arg(number),
                QStringLiteral("the line is longer than %1 bytes").arg(maxCalendarLineBytes));
        if (line.contains('\0'))
            RaiseUnreadableStoreFile(path_, QStringLiteral("line %1").arg(number),
                                     QStringLiteral("the line holds a NUL byte"));
    }

    [[noreturn]] void refuse(const CalendarLine& line, const QString& reason) const {
        RaiseUnreadableStoreFile(path_, QStringLiteral("line %1").arg(line.number), reason);
    }

    void take(const CalendarLine& line) {
        hadLines_ = true;
        qsizetype nameEnd = 0;
        while (nameEnd < line.text.size() && line.text[nameEnd] != ':' && line.text[nameEnd] != ';')
            ++nameEnd;
        const QByteArray name = line.text.left(nameEnd).toUpper();
        const bool wellNamed = !name.isEmpty() && std::all_of(name.begin(), name.end(), [](char c) {
            return (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-';
        });
        const qsizetype valueStart = propertyValueStart(line.text);
        if (!wellNamed || valueStart < 0)
            refuse(line, QStringLiteral("the line is not an iCalendar property"));
        // An empty value is an empty text, as desktop calendars mean it:
        // libical would refuse the whole item for it, and the property left
        // out reads as empty.
        const bool leftOut = valueStart == line.text.size() && name != "BEGIN" && name != "END";
        if (!leftOut)
            utf8_ += fromUtf8OrCp1252(line.text).toUtf8() + "\r\n";
        const QByteArray value = line.text.mid(valueStart).trimmed();
        if (name == "BEGIN") {
            begin(line, value.toUpper());
        } else if (name == "END") {
            if (open_.empty() || open_.back().name != value.toUpper())
                refuse(line,
                       QStringLiteral("END:%1 closes no BEGIN:%1").arg(QString::fromUtf8(value)));
            if (const auto item = open_.back().item)
                items_[*item].end = line.end;
            open_.pop_back();
        } else if (open_.empty()) {
            refuse(line, QStringLiteral("the line stands outside BEGIN:VCALENDAR"));
        } else if (const auto item = open_.back().item; item && !leftOut) {
            if (name == "UID" && items_[*item].uid.isEmpty())
                items_[*item].uid = fromUtf8OrCp1252(value);
            if (name == "RECURRENCE-ID")
                items_[*item].isOccurrence = true;
        }
    }

    void begin(const CalendarLine& line, const QByteArray& component) {
        if (open_.empty() && component != "VCALENDAR")
            refuse(line, QStringLiteral("the file does not begin with BEGIN:VCALENDAR"));
        if (open_.size() == maxCalendarNesting)
            refuse(line, QStringLiteral("components nest deeper than %1").arg(maxCalendarNesting));
        std::optional<std::size_t> item;
        if (!open_.empty() && component == itemTag_) {
            item = items_.size();
            items_.push_back({line.start, 0, {}, false});
        }
        open_.push_back({component, item});
    }

    const QByteArray& bytes_;
    const QString& path_;
    const QByteArray itemTag_;
    std::vector<OpenComponent> open_;
    std::vector<ScannedCalendarItem> items_;
    QByteArray utf8_;
    bool hadLines_ = false;
};

// The entry id of every item the walk found, in its order; a changed
// occurrence shares its series' UID and is given none.
std::vector<QString> calendarEntryIds(const QByteArray& bytes,
                                      const std::vector<ScannedCalendarItem>& items) {
    std::vector<StoreItemText> texts;
    for (const ScannedCalendarItem& item : items) {
        if (!item.isOccurrence)
            texts.push_back({item.uid, bytes.mid(item.start, item.end - item.start)});
    }
    const std::vector<QString> listed = StoreEntryIds(texts);
    std::vector<QString> ids;
    auto next = listed.begin();
    for (const ScannedCalendarItem& item : items)
        ids.push_back(item.isOccurrence ? QString() : *next++);
    return ids;
}

// ---- what libical reads ----

struct IcalComponentFree {
    void operator()(icalcomponent* component) const { icalcomponent_free(component); }
};
using IcalComponentPtr = std::unique_ptr<icalcomponent, IcalComponentFree>;

QString icalText(const char* text) {
    return text ? QString::fromUtf8(text) : QString();
}

std::vector<icalcomponent*> icalChildren(icalcomponent* parent, icalcomponent_kind kind) {
    std::vector<icalcomponent*> children;
    for (icalcomponent* child = icalcomponent_get_first_component(parent, kind); child;
         child = icalcomponent_get_next_component(parent, kind))
        children.push_back(child);
    return children;
}

std::vector<icalproperty*> icalProperties(icalcomponent* component, icalproperty_kind kind) {
    std::vector<icalproperty*> properties;
    for (icalproperty* property = icalcomponent_get_first_property(component, kind); property;
         property = icalcomponent_get_next_property(component, kind))
        properties.push_back(property);
    return properties;
}

// The first error libical noted in the component's own lines. Properties
// and parameters it does not know are left out, as every calendar program
// leaves them out; a value it cannot read is not.
std::optional<QString> icalOwnReadError(icalcomponent* component) {
    for (icalproperty* error : icalProperties(component, ICAL_XLICERROR_PROPERTY)) {
        const icalparameter* type =
            icalproperty_get_first_parameter(error, ICAL_XLICERRORTYPE_PARAMETER);
        const auto kind =
            type ? icalparameter_get_xlicerrortype(type) : ICAL_XLICERRORTYPE_COMPONENTPARSEERROR;
        if (kind != ICAL_XLICERRORTYPE_PROPERTYPARSEERROR &&
            kind != ICAL_XLICERRORTYPE_PARAMETERNAMEPARSEERROR &&
            kind != ICAL_XLICERRORTYPE_PARAMETERVALUEPARSEERROR)
            return icalText(icalproperty_get_xlicerror(error));
    }
    return std::nullopt;
}

// The first error libical noted in the component or inside it, leaving out
// the components of itemKind inside it: those are items read on their own.
std::optional<QString> icalReadError(icalcomponent* component,
                                     icalcomponent_kind itemKind = ICAL_NO_COMPONENT) {
    if (auto error = icalOwnReadError(component))
        return error;
    for (icalcomponent* child : icalChildren(component, ICAL_ANY_COMPONENT)) {
        if (icalcomponent_isa(child) == itemKind)
            continue;
        if (auto error = icalReadError(child, itemKind))
            return error;
    }
    return std::nullopt;
}

// The first error libical noted in the calendar's own lines or its time
// zones; its items are read one by one.
std::optional<QString> icalCalendarReadError(icalcomponent* calendar) {
    if (const auto error = icalOwnReadError(calendar))
        return error;
    for (icalcomponent* zone : icalChildren(calendar, ICAL_VTIMEZONE_COMPONENT)) {
        if (const auto error = icalReadError(zone))
            return error;
    }
    return std::nullopt;
}

// A time zone defined in the file, when its rules repeat yearly as every
// real zone's do (a faster rule would make libical expand it for ever).
icaltimezone* fileTimeZone(icalcomponent* calendar, const char* tzid) {
    icaltimezone* zone = icalcomponent_get_timezone(calendar, tzid);
    if (!zone)
        return nullptr;
    icalcomponent* definition = icaltimezone_get_component(zone);
    for (icalcomponent* rule : icalChildren(definition, ICAL_ANY_COMPONENT)) {
        for (icalproperty* rrule : icalProperties(rule, ICAL_RRULE_PROPERTY)) {
            if (icalproperty_get_rrule(rrule).freq != ICAL_YEARLY_RECURRENCE)
                return nullptr;
        }
    }
    return zone;
}

// A zone named by its IANA or Windows name, or by libical's prefixed form.
QTimeZone namedTimeZone(QByteArray tzid) {
    if (tzid.startsWith('/')) {
        tzid = tzid.mid(tzid.indexOf('/', 1) + 1);
        if (tzid.startsWith("Tzfile/"))
            tzid = tzid.mid(7);
    }
    QTimeZone zone(tzid);
    if (!zone.isValid())
        zone = QTimeZone(QTimeZone::windowsIdToDefaultIanaId(tzid));
    return zone;
}

// A time of another zone on the local clock. Through the system's zone
// rather than toLocalTime(), which asks the C library to read the zone file
// again for every time.
QDateTime toLocalClock(const QDateTime& time) {
    return time.toTimeZone(QTimeZone::systemTimeZone());
}

QDateTime utcToLocal(const icaltimetype& time) {
    return toLocalClock(QDateTime(QDate(time.year, time.month, time.day),
                                  QTime(time.hour, time.minute, std::min(time.second, 59)),
                                  QTimeZone::utc()));
}

icalcomponent_kind icalItemKind(CalendarItemKind kind) {
    return kind == CalendarItemKind::Appointment ? ICAL_VEVENT_COMPONENT : ICAL_VTODO_COMPONENT;
}

// The calendar an item stands in, also when it stands inside another item.
icalcomponent* owningCalendar(icalcomponent* item) {
    icalcomponent* parent = icalcomponent_get_parent(item);
    while (parent && icalcomponent_isa(parent) != ICAL_VCALENDAR_COMPONENT)
        parent = icalcomponent_get_parent(parent);
    return parent;
}

class CalendarItemReader {
public:
    CalendarItemReader(icalcomponent* item, CalendarItemKind kind, const QString& path, int number)
        : item_(item), calendar_(owningCalendar(item)), kind_(kind), path_(path) {
        const QString summary = icalText(icalcomponent_get_summary(item));
        name_ = QStringLiteral("item %1").arg(number);
        if (!summary.isEmpty())
            name_ += QStringLiteral(" \"%1\"").arg(summary.left(80));
    }

    // The item's properties; its entry id is the file's to give.
    QVariantMap read() {
        if (const auto error = icalReadError(item_, icalItemKind(kind_)))
            RaiseUnreadableStoreFile(path_, name_, *error);
        QVariantMap values;
        values.insert(QStringLiteral("MESSAGECLASS"), calendarMessageClass(kind_));
        values.insert(QStringLiteral("SUBJECT"), icalText(icalcomponent_get_summary(item_)));
        values.insert(QStringLiteral("BODY"), icalText(icalcomponent_get_description(item_)));
        values.insert(QStringLiteral("CATEGORIES"), categories());
        const QDateTime stamp = time(ICAL_DTSTAMP_PROPERTY, icalproperty_get_dtstamp);
        const QDateTime created = time(ICAL_CREATED_PROPERTY, icalproperty_get_created);
        const QDateTime modified = time(ICAL_LASTMODIFIED_PROPERTY, icalproperty_get_lastmodified);
        values.insert(QStringLiteral("CREATIONTIME"),
                      created.isValid() ? created : orNoDate(stamp));
        values.insert(QStringLiteral("LASTMODIFICATIONTIME"),
                      modified.isValid() ? modified : orNoDate(stamp));
        if (kind_ == CalendarItemKind::Appointment)
            readAppointment(values);
        else
            readTask(values);
        refuseUndefinedCharacters(values);
        return values;
    }

private:
    // As every reader of the suite's files refuses them: never kept as
    // invisible control characters.
    void refuseUndefinedCharacters(const QVariantMap& values) const {
        for (const QVariant& value : values) {
            if (value.typeId() != QMetaType::QString)
                continue;
            if (const QString undefined = firstUndefinedInCp1252(value.toString());
                !undefined.isEmpty())
                RaiseUnreadableStoreFile(path_, name_, undefined);
        }
    }

    using TimeGetter = icaltimetype (*)(const icalproperty*);

    static QDateTime orNoDate(const QDateTime& time) {
        return time.isValid() ? time : calendarNoDate();
    }

    QString categories() const {
        QStringList names;
        for (icalproperty* property : icalProperties(item_, ICAL_CATEGORIES_PROPERTY))
            names << icalText(icalproperty_get_categories(property));
        return names.join(QStringLiteral(", "));
    }

    icalproperty* first(icalproperty_kind kind) const {
        return icalcomponent_get_first_property(item_, kind);
    }

    // The property's time in local time: a date alone at midnight, a time in
    // UTC or in a named zone converted, a floating time taken as local. An
    // invalid QDateTime when the item lacks the property.
    QDateTime time(icalproperty_kind kind, TimeGetter get) const {
        icalproperty* property = first(kind);
        if (!property)
            return {};
        const icaltimetype value = get(property);
        const QDate date(value.year, value.month, value.day);
        const bool timeValid =
            value.is_date || (value.hour >= 0 && value.hour < 24 && value.minute >= 0 &&
                              value.minute < 60 && value.second >= 0 && value.second <= 60);
        if (!date.isValid() || value.year < 1 || value.year > 9999 || !timeValid)
            RaiseUnreadableStoreFile(
                path_, name_,
                QStringLiteral("%1 \"%2\" is not a date")
                    .arg(icalText(icalproperty_kind_to_string(kind)),
                         icalText(icalproperty_get_value_as_string(property))));
        if (value.is_date)
            return {date, QTime(0, 0)};
        const QTime clock(value.hour, value.minute, std::min(value.second, 59));
        if (icaltime_is_utc(value))
            return toLocalClock(QDateTime(date, clock, QTimeZone::utc()));
        const icalparameter* tzid = icalproperty_get_first_parameter(property, ICAL_TZID_PARAMETER);
        const char* zoneName = tzid ? icalparameter_get_tzid(tzid) : nullptr;
        if (!zoneName)
            return {date, clock};
        if (icaltimezone* zone = calendar_ ? fileTimeZone(calendar_, zoneName) : nullptr) {
            icaltimetype utc = value;
            icaltimezone_convert_time(&utc, zone, icaltimezone_get_utc_timezone());
            return utcToLocal(utc);
        }
        if (const QTimeZone zone = namedTimeZone(zoneName); zone.isValid())
            return toLocalClock(QDateTime(date, clock, zone));
        return {date, clock};
    }

    // The start moved on by the item's DURATION; invalid without one.
    QDateTime afterDuration(const QDateTime& start) const {
        icalproperty* property = first(ICAL_DURATION_PROPERTY);
        if (!property || !start.isValid())
            return {};
        const icaldurationtype duration = icalproperty_get_duration(property);
        const int sign = duration.is_neg ? -1 : 1;
        const QDateTime end =
            start.addDays(sign * (7 * qint64(duration.weeks) + duration.days))
                .addSecs(sign * (3600 * qint64(duration.hours) + 60 * qint64(duration.minutes) +
                                 duration.seconds));
        if (!end.isValid() || end.date().year() < 1 || end.date().year() > 9999)
            RaiseUnreadableStoreFile(
                path_, name_,
                QStringLiteral("DURATION \"%1\" ends beyond the calendar")
                    .arg(icalText(icalproperty_get_value_as_string(property))));
        return end;
    }

    void readAppointment(QVariantMap& values) const {
        const QDateTime start = time(ICAL_DTSTART_PROPERTY, icalproperty_get_dtstart);
        const bool allDay =
            start.isValid() && icalproperty_get_dtstart(first(ICAL_DTSTART_PROPERTY)).is_date;
        QDateTime end = time(ICAL_DTEND_PROPERTY, icalproperty_get_dtend);
        if (!end.isValid())
            end = afterDuration(start);
        if (!end.isValid())
            end = allDay ? start.addDays(1) : start;
        values.insert(QStringLiteral("START"), orNoDate(start));
        values.insert(QStringLiteral("END"), orNoDate(end));
        values.insert(QStringLiteral("ALLDAYEVENT"), allDay);
        values.insert(QStringLiteral("DURATION"), start.isValid() ? start.secsTo(end) / 60 : 0);
        values.insert(QStringLiteral("LOCATION"), icalText(icalcomponent_get_location(item_)));
        values.insert(QStringLiteral("ISRECURRING"), first(ICAL_RRULE_PROPERTY) != nullptr ||
                                                         first(ICAL_RDATE_PROPERTY) != nullptr);
    }

    void readTask(QVariantMap& values) const {
        const QDateTime start = time(ICAL_DTSTART_PROPERTY, icalproperty_get_dtstart);
        QDateTime due = time(ICAL_DUE_PROPERTY, icalproperty_get_due);
        if (!due.isValid())
            due = afterDuration(start);
        const QDateTime completed = time(ICAL_COMPLETED_PROPERTY, icalproperty_get_completed);
        const icalproperty* status = first(ICAL_STATUS_PROPERTY);
        values.insert(QStringLiteral("STARTDATE"), orNoDate(start));
        values.insert(QStringLiteral("DUEDATE"), orNoDate(due));
        values.insert(QStringLiteral("DATECOMPLETED"), orNoDate(completed));
        values.insert(QStringLiteral("COMPLETE"),
                      completed.isValid() ||
                          (status && icalproperty_get_status(status) == ICAL_STATUS_COMPLETED));
        values.insert(QStringLiteral("IMPORTANCE"), importance());
    }

    // PRIORITY 1 to 4 is high, 6 to 9 low, 5 and none normal.
    int importance() const {
        const icalproperty* property = first(ICAL_PRIORITY_PROPERTY);
        const int priority = property ? icalproperty_get_priority(property) : 0;
        if (priority >= 1 && priority <= 4)
            return 1;
        if (priority >= 6 && priority <= 9)
            return 3;
        return 2;
    }

    icalcomponent* item_;
    icalcomponent* calendar_;
    CalendarItemKind kind_;
    const QString& path_;
    QString name_;
};

// The components of the kind inside the component, at any depth, in the
// file's order.
void collectItems(icalcomponent* parent, icalcomponent_kind kind,
                  std::vector<icalcomponent*>& items) {
    for (icalcomponent* child : icalChildren(parent, ICAL_ANY_COMPONENT)) {
        if (icalcomponent_isa(child) == kind)
            items.push_back(child);
        collectItems(child, kind, items);
    }
}

// The items of the kind in every calendar of the parsed file, in order.
std::vector<icalcomponent*> parsedItems(icalcomponent* root, CalendarItemKind kind,
                                        const QString& path) {
    std::vector<icalcomponent*> calendars;
    if (icalcomponent_isa(root) == ICAL_VCALENDAR_COMPONENT)
        calendars.push_back(root);
    else
        calendars = icalChildren(root, ICAL_VCALENDAR_COMPONENT);
    std::vector<icalcomponent*> items;
    for (icalcomponent* calendar : calendars) {
        if (const auto error = icalCalendarReadError(calendar))
            RaiseUnreadableStoreFile(path, QStringLiteral("the calendar"), *error);
        collectItems(calendar, icalItemKind(kind), items);
    }
    return items;
}

// ---- the folder and its items ----

class CalendarStoreItem final : public OutlookItem {
public:
    CalendarStoreItem(QVariantMap values, QString filePath)
        : values_(std::move(values)), filePath_(std::move(filePath)) {}

    QString entryId() const override { return values_.value(QStringLiteral("ENTRYID")).toString(); }

    QVariant value(const QString& name) const override {
        const auto found = values_.constFind(name.toUpper());
        if (found == values_.constEnd())
            throw VbError(
                438, QStringLiteral("Object doesn't support this property or method: %1").arg(name),
                QStringLiteral("Outlook"));
        return *found;
    }

    void setValue(const QString&, const QVariant&) override { readOnly(); }
    void save() override { readOnly(); }

    // The item is shown in its calendar file.
    void display() override { LauncherSeam::get().openUrl(QUrl::fromLocalFile(filePath_)); }

private:
    [[noreturn]] static void readOnly() {
        throw VbError(vberr::PermissionDenied,
                      QStringLiteral("Calendar items and tasks are not changed from here"),
                      QStringLiteral("Outlook"));
    }

    QVariantMap values_;
    QString filePath_;
};

class CalendarStoreFolder final : public OutlookFolder {
public:
    CalendarStoreFolder(QString filePath, QString name, CalendarItemKind kind)
        : filePath_(std::move(filePath)), name_(std::move(name)), kind_(kind) {}

    QString name() const override { return name_; }
    std::vector<std::shared_ptr<OutlookFolder>> folders() override { return {}; }

    // The file is read only when the filter asks for its own class, so that
    // a damaged calendar never stands in the way of the contacts.
    std::vector<std::shared_ptr<OutlookItem>> restrictItems(const QString& filter) override {
        if (RestrictedMessageClass(filter).compare(calendarMessageClass(kind_),
                                                   Qt::CaseInsensitive) != 0)
            return {};
        return items();
    }

    std::vector<std::shared_ptr<OutlookItem>> items() override {
        QFile file(filePath_);
        if (!file.exists())
            RaiseUnreadableStoreFile(
                filePath_, QStringLiteral("the file"),
                QStringLiteral("there is no such file in %1")
                    .arg(QDir::toNativeSeparators(QFileInfo(filePath_).absolutePath())));
        if (!file.open(QIODevice::ReadOnly))
            RaiseUnreadableStoreFile(filePath_, QStringLiteral("the file"), file.errorString());
        std::vector<std::shared_ptr<OutlookItem>> result;
        for (const CalendarFileItem& item :
             ReadCalendarStoreBytes(file.readAll(), filePath_, kind_)) {
            if (item.damage)
                result.push_back(UnreadableStoreItem(
                    item.values.value(QStringLiteral("ENTRYID")).toString(), *item.damage));
            else
                result.push_back(std::make_shared<CalendarStoreItem>(item.values, filePath_));
        }
        return result;
    }

    void display() override { LauncherSeam::get().openUrl(QUrl::fromLocalFile(filePath_)); }

private:
    QString filePath_;
    QString name_;
    CalendarItemKind kind_;
};

} // namespace

std::vector<CalendarFileItem> ReadCalendarStoreBytes(const QByteArray& bytes, const QString& path,
                                                     CalendarItemKind kind) {
    static const bool errorsReported = (icalerror_set_errors_are_fatal(0), true);
    Q_UNUSED(errorsReported);
    CalendarLineWalk lines(bytes, path, calendarItemTag(kind));
    const std::vector<ScannedCalendarItem> scanned = lines.walk();
    if (!lines.hadLines())
        return {};
    const IcalComponentPtr root(icalparser_parse_string(lines.utf8().constData()));
    if (!root)
        RaiseUnreadableStoreFile(path, QStringLiteral("the calendar"),
                                 QStringLiteral("libical cannot read it"));
    const std::vector<icalcomponent*> parsed = parsedItems(root.get(), kind, path);
    if (parsed.size() != scanned.size())
        RaiseUnreadableStoreFile(path, QStringLiteral("the calendar"),
                                 QStringLiteral("libical finds %1 items where its lines hold %2")
                                     .arg(parsed.size())
                                     .arg(scanned.size()));
    const std::vector<QString> ids = calendarEntryIds(bytes, scanned);
    std::vector<CalendarFileItem> items;
    for (std::size_t i = 0; i < parsed.size(); ++i) {
        if (scanned[i].isOccurrence)
            continue;
        CalendarFileItem item;
        try {
            item.values = CalendarItemReader(parsed[i], kind, path, static_cast<int>(i + 1)).read();
        } catch (const VbError& error) {
            if (!IsUnreadableStoreFile(error))
                throw;
            item.damage = error;
        }
        item.values.insert(QStringLiteral("ENTRYID"), ids[i]);
        items.push_back(std::move(item));
    }
    return items;
}

std::shared_ptr<OutlookFolder>
OpenCalendarStoreFile(const QString& filePath, const QString& folderName, CalendarItemKind kind) {
    return std::make_shared<CalendarStoreFolder>(filePath, folderName, kind);
}
