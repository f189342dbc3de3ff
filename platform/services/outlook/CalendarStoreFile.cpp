#include "platform/services/outlook/CalendarStoreFile.h"

#include "platform/services/Launcher.h"
#include "platform/services/outlook/StoreFile.h"
#include "platform/vb/VbError.h"

#include <QDateTime>
#include <QFile>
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

// One content line, its folded continuations joined.
struct CalendarLine {
    int number;     // of its first physical line, from 1
    qsizetype end;  // the offset just after its last line break
    QByteArray eol; // the line break it ends with
    QByteArray text;
};

// An item as the line walk finds it: where a UID line would go, and
// whether it needs one.
struct ScannedCalendarItem {
    qsizetype afterBegin;
    QByteArray eol;
    bool hasUid = false;
    bool isOccurrence = false; // a changed occurrence: its UID is its series'
};

class CalendarLineWalk {
public:
    CalendarLineWalk(const QByteArray& bytes, const QString& path, const char* itemTag)
        : bytes_(bytes), path_(path), itemTag_(itemTag) {}

    // False for a file of blank lines only.
    bool hadLines() const { return hadLines_; }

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
            QByteArray eol = bytes_.mid(lineEnd, next - lineEnd);
            if (physical.endsWith('\r')) {
                physical.chop(1);
                eol.prepend('\r');
            }
            checkPhysicalLine(physical, number);
            if (pending && (physical.startsWith(' ') || physical.startsWith('\t'))) {
                pending->text += physical.mid(1);
                pending->end = next;
                pending->eol = eol;
            } else {
                if (pending)
                    take(*pending);
                pending.reset();
                if (!physical.trimmed().isEmpty())
                    pending = CalendarLine{number, next, eol, physical};
            }
            position = next;
        }
        if (pending)
            take(*pending);
        if (!open_.empty())
            RaiseUnreadableStoreFile(path_, QStringLiteral("line %1").arg(number),
                                     QStringLiteral("the file ends before END:%1")
                                         .arg(QString::fromLatin1(open_.back())));
        return items_;
    }

private:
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
        if (!wellNamed || !line.text.contains(':'))
            refuse(line, QStringLiteral("the line is not an iCalendar property"));
        const QByteArray value = line.text.mid(line.text.indexOf(':') + 1).trimmed();
        if (name == "BEGIN") {
            begin(line, value.toUpper());
        } else if (name == "END") {
            if (open_.empty() || open_.back() != value.toUpper())
                refuse(line,
                       QStringLiteral("END:%1 closes no BEGIN:%1").arg(QString::fromUtf8(value)));
            open_.pop_back();
        } else if (open_.empty()) {
            refuse(line, QStringLiteral("the line stands outside BEGIN:VCALENDAR"));
        } else if (open_.size() == 2 && open_.back() == itemTag_) {
            if (name == "UID" && !value.isEmpty())
                items_.back().hasUid = true;
            if (name == "RECURRENCE-ID")
                items_.back().isOccurrence = true;
        }
    }

    void begin(const CalendarLine& line, const QByteArray& component) {
        if (open_.empty() && component != "VCALENDAR")
            refuse(line, QStringLiteral("the file does not begin with BEGIN:VCALENDAR"));
        if (open_.size() == maxCalendarNesting)
            refuse(line, QStringLiteral("components nest deeper than %1").arg(maxCalendarNesting));
        if (open_.size() == 1 && component == itemTag_)
            items_.push_back({line.end, line.eol});
        open_.push_back(component);
    }

    const QByteArray& bytes_;
    const QString& path_;
    const QByteArray itemTag_;
    std::vector<QByteArray> open_;
    std::vector<ScannedCalendarItem> items_;
    bool hadLines_ = false;
};

// The bytes with a UID line after the BEGIN line of every item lacking one.
QByteArray withInsertedUids(QByteArray bytes, const std::vector<ScannedCalendarItem>& items) {
    for (auto item = items.rbegin(); item != items.rend(); ++item) {
        if (!item->hasUid && !item->isOccurrence)
            bytes.insert(item->afterBegin, "UID:" + NewStoreUid().toUtf8() + item->eol);
    }
    return bytes;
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

// The first error libical noted in the component or inside it. Properties
// and parameters it does not know are left out, as every calendar program
// leaves them out; a value it cannot read is not.
std::optional<QString> icalReadError(icalcomponent* component, bool withChildren = true) {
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
    if (!withChildren)
        return std::nullopt;
    for (icalcomponent* child : icalChildren(component, ICAL_ANY_COMPONENT)) {
        if (auto error = icalReadError(child))
            return error;
    }
    return std::nullopt;
}

// The first error libical noted in the calendar's own lines or its time
// zones; its items are read one by one.
std::optional<QString> icalCalendarReadError(icalcomponent* calendar) {
    if (const auto error = icalReadError(calendar, false))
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

class CalendarItemReader {
public:
    CalendarItemReader(icalcomponent* item, CalendarItemKind kind, const QString& path, int number)
        : item_(item), calendar_(icalcomponent_get_parent(item)), kind_(kind), path_(path) {
        const QString summary = icalText(icalcomponent_get_summary(item));
        name_ = QStringLiteral("item %1").arg(number);
        if (!summary.isEmpty())
            name_ += QStringLiteral(" \"%1\"").arg(summary.left(80));
    }

    QVariantMap read() {
        if (const auto error = icalReadError(item_))
            RaiseUnreadableStoreFile(path_, name_, *error);
        QVariantMap values;
        values.insert(QStringLiteral("ENTRYID"), entryId());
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
        return values;
    }

private:
    using TimeGetter = icaltimetype (*)(const icalproperty*);

    static QDateTime orNoDate(const QDateTime& time) {
        return time.isValid() ? time : calendarNoDate();
    }

    // The first UID that holds more than blanks, as the line walk judges it.
    QString entryId() const {
        for (icalproperty* uid : icalProperties(item_, ICAL_UID_PROPERTY)) {
            if (!QByteArray(icalproperty_get_value_as_string(uid)).trimmed().isEmpty())
                return icalText(icalproperty_get_uid(uid));
        }
        return {};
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

// The items of the kind in every calendar of the parsed file, in order.
std::vector<icalcomponent*> parsedItems(icalcomponent* root, CalendarItemKind kind,
                                        const QString& path) {
    const icalcomponent_kind itemKind =
        kind == CalendarItemKind::Appointment ? ICAL_VEVENT_COMPONENT : ICAL_VTODO_COMPONENT;
    std::vector<icalcomponent*> calendars;
    if (icalcomponent_isa(root) == ICAL_VCALENDAR_COMPONENT)
        calendars.push_back(root);
    else
        calendars = icalChildren(root, ICAL_VCALENDAR_COMPONENT);
    std::vector<icalcomponent*> items;
    for (icalcomponent* calendar : calendars) {
        if (const auto error = icalCalendarReadError(calendar))
            RaiseUnreadableStoreFile(path, QStringLiteral("the calendar"), *error);
        for (icalcomponent* item : icalChildren(calendar, itemKind))
            items.push_back(item);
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
            return {};
        if (!file.open(QIODevice::ReadOnly))
            RaiseUnreadableStoreFile(filePath_, QStringLiteral("the file"), file.errorString());
        const CalendarFileContents contents =
            ReadCalendarStoreBytes(file.readAll(), filePath_, kind_);
        file.close();
        if (contents.gainedUids)
            keepGainedUids(contents.bytes);
        std::vector<std::shared_ptr<OutlookItem>> result;
        for (const QVariantMap& values : contents.items)
            result.push_back(std::make_shared<CalendarStoreItem>(values, filePath_));
        return result;
    }

    void display() override { LauncherSeam::get().openUrl(QUrl::fromLocalFile(filePath_)); }

private:
    // A file the user may read but not replace still lists its items; their
    // new ids then hold for this reading only.
    void keepGainedUids(const QByteArray& bytes) const {
        try {
            WriteStoreFile(filePath_, bytes);
        } catch (const VbError&) {
        }
    }

    QString filePath_;
    QString name_;
    CalendarItemKind kind_;
};

} // namespace

CalendarFileContents ReadCalendarStoreBytes(const QByteArray& bytes, const QString& path,
                                            CalendarItemKind kind) {
    static const bool errorsReported = (icalerror_set_errors_are_fatal(0), true);
    Q_UNUSED(errorsReported);
    CalendarLineWalk lines(bytes, path, calendarItemTag(kind));
    const std::vector<ScannedCalendarItem> scanned = lines.walk();
    CalendarFileContents contents;
    contents.bytes = withInsertedUids(bytes, scanned);
    contents.gainedUids = contents.bytes.size() != bytes.size();
    if (!lines.hadLines())
        return contents;
    const qsizetype bom = contents.bytes.startsWith("\xEF\xBB\xBF") ? 3 : 0;
    const IcalComponentPtr root(icalparser_parse_string(contents.bytes.constData() + bom));
    if (!root)
        RaiseUnreadableStoreFile(path, QStringLiteral("the calendar"),
                                 QStringLiteral("libical cannot read it"));
    const std::vector<icalcomponent*> items = parsedItems(root.get(), kind, path);
    if (items.size() != scanned.size())
        RaiseUnreadableStoreFile(path, QStringLiteral("the calendar"),
                                 QStringLiteral("libical finds %1 items where its lines hold %2")
                                     .arg(items.size())
                                     .arg(scanned.size()));
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (scanned[i].isOccurrence)
            continue;
        contents.items.push_back(
            CalendarItemReader(items[i], kind, path, static_cast<int>(i + 1)).read());
    }
    return contents;
}

std::shared_ptr<OutlookFolder>
OpenCalendarStoreFile(const QString& filePath, const QString& folderName, CalendarItemKind kind) {
    return std::make_shared<CalendarStoreFolder>(filePath, folderName, kind);
}
