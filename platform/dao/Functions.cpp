// The engine's text comparison, LIKE and functions, registered on every
// connection so SQL written for the engine runs unchanged.

#include "platform/dao/Connection.h"
#include "platform/dao/TextOrder.h"

#include "platform/vb/Conversion.h"
#include "platform/vb/VbError.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

namespace dao {
namespace {

// ---- Dates stored as text ----

int digits(const QChar* p, int count) {
    // Returns -1 at the first character that is no digit. The caller must make sure that count
    // characters are there. Decimal digits of any script are accepted here, while the overload for
    // bytes takes ASCII only.
    int n = 0;
    for (int i = 0; i < count; ++i) {
        if (!p[i].isDigit())
            return -1;
        n = n * 10 + p[i].digitValue();
    }
    return n;
}

int digits(const char* p, int count) {
    int n = 0;
    for (int i = 0; i < count; ++i) {
        if (p[i] < '0' || p[i] > '9')
            return -1;
        n = n * 10 + (p[i] - '0');
    }
    return n;
}

// How much of a stored ISO date text JETDATE gives back as it is: 10 or 19
// characters (a midnight time dropped), or 0 when the text must be read.
int isoPrefixKept(sqlite3_value* value) {
    if (sqlite3_value_type(value) != SQLITE_TEXT)
        return 0;
    // The text is fetched before its size, because fetching it may convert the value and the size
    // must be that of the converted text.
    const auto* t = reinterpret_cast<const char*>(sqlite3_value_text(value));
    const int size = sqlite3_value_bytes(value);
    // The size is tested first, so the fixed positions read after it all lie within the text.
    if ((size != 10 && size != 19) || t[4] != '-' || t[7] != '-' ||
        !QDate::isValid(digits(t, 4), digits(t + 5, 2), digits(t + 8, 2)))
        return 0;
    if (size == 10)
        return 10;
    // Only a space is accepted between date and time. A text with "T" there returns 0 and is read
    // and written anew in the usual form.
    if (t[10] != ' ' || t[13] != ':' || t[16] != ':' ||
        !QTime::isValid(digits(t + 11, 2), digits(t + 14, 2), digits(t + 17, 2)))
        return 0;
    // "2024-03-05 00:00:00" keeps 10 characters and becomes "2024-03-05"; with 08:30:00 it keeps
    // all 19.
    return std::memcmp(t + 11, "00:00:00", 8) == 0 ? 10 : 19;
}

// ---- Text comparison ignoring case ----

// Beyond ASCII, letters compare in the engine's text order, accents beside
// their base letters. Out of line, so the ASCII comparisons need no stack
// frame.
[[gnu::noinline]] int compareAsTexts(const void* a, int n1, const void* b, int n2) {
    return CompareUtf8Texts({static_cast<const char*>(a), std::size_t(n1)},
                            {static_cast<const char*>(b), std::size_t(n2)});
}

// SQLite calls this to sort and search, and stores indexes in the order it gives. A change of
// order therefore makes existing indexes on such columns wrong until they are rebuilt. The texts
// carry their lengths and need not end in a zero byte.
int compareIgnoringCase(void*, int n1, const void* p1, int n2, const void* p2) {
    const auto* a = static_cast<const unsigned char*>(p1);
    const auto* b = static_cast<const unsigned char*>(p2);
    const int n = std::min(n1, n2);
    // The equal start is skipped at once. From there "Abc" and "aBd" agree, case aside, in their
    // first two letters, and c before d gives -1.
    for (int i = firstDifference(a, b, n); i < n; ++i) {
        unsigned char ca = a[i];
        unsigned char cb = b[i];
        if (ca == cb) // the same bytes are the same characters, whatever comes after
            continue;
        // From the first differing byte outside ASCII the whole texts are compared again from
        // their start, since this byte may lie in the middle of a character.
        if ((ca | cb) & 0x80)
            return compareAsTexts(p1, n1, p2, n2);
        if (ca >= 'A' && ca <= 'Z')
            ca += 32;
        if (cb >= 'A' && cb <= 'Z')
            cb += 32;
        if (ca != cb)
            return ca < cb ? -1 : 1;
    }
    // Equal as far as the shorter one goes, so the shorter sorts first: "ab" before "ABC".
    return n1 == n2 ? 0 : (n1 < n2 ? -1 : 1);
}

// ---- LIKE with the engine's wildcards ----

// "*" any run, "?" one character, "#" one digit, "[a-z]" and "[!0-9]" one
// character of (or not of) a set; letters match ignoring case.
class JetPattern {
public:
    // Translates the pattern once into a list of items, so that matching many rows need not read
    // its syntax again. A "[" without "]" raises error 93.
    explicit JetPattern(const QString& pattern) {
        for (qsizetype i = 0; i < pattern.size(); ++i) {
            const QChar c = pattern[i];
            if (c == u'*') {
                items_.push_back({Item::Star, false, {}, 0});
            } else if (c == u'?') {
                items_.push_back({Item::Any, false, {}, 0});
            } else if (c == u'#') {
                items_.push_back({Item::Digit, false, {}, 0});
            } else if (c == u'[') {
                const qsizetype close = pattern.indexOf(QLatin1Char(']'), i + 1);
                if (close < 0)
                    throw VbError(93, QStringLiteral("Invalid pattern string"));
                Item set{Item::Set, false, {}, 0};
                QString body = pattern.mid(i + 1, close - i - 1);
                // A lone "!" is an ordinary member, so "[!]" matches an exclamation mark.
                if (body.startsWith(QLatin1Char('!')) && body.size() > 1) {
                    set.negate = true;
                    body.remove(0, 1);
                }
                for (qsizetype k = 0; k < body.size(); ++k) {
                    // A hyphen makes a range only with a character on both sides; first or last in
                    // the set it stands for itself. In "a-cx", a to c is one range, k moves on to
                    // 3, and x becomes a range of its own.
                    if (k + 2 < body.size() && body[k + 1] == u'-') {
                        // Both ends are folded like the text, so "[A-C]" also takes "b".
                        set.ranges.push_back({fold(body[k]), fold(body[k + 2])});
                        k += 2;
                    } else {
                        set.ranges.push_back({fold(body[k]), fold(body[k])});
                    }
                }
                items_.push_back(set);
                // Continues after the bracket, so wildcards inside it were taken literally: "[*]"
                // matches an asterisk.
                i = close;
            } else {
                items_.push_back({Item::Char, false, {}, fold(c)});
            }
        }
    }

    bool matches(const QString& text) const {
        // Greedy walk with one point to come back to at the last "*".
        std::size_t p = 0, t = 0, starP = npos, starT = 0;
        while (t < std::size_t(text.size())) {
            // With "a*bc" and "abbc", the star first takes nothing and the b matches, but c meets
            // the second b. The walk goes back, lets the star take one b, and then bc matches to
            // the end.
            if (p < items_.size() && items_[p].kind != Item::Star &&
                items_[p].accepts(fold(text[t]))) {
                ++p;
                ++t;
            } else if (p < items_.size() && items_[p].kind == Item::Star) {
                starP = p++;
                starT = t;
            } else if (starP != npos) {
                // The star takes one character more and the items after it start over. Going back
                // to the last star is enough: an earlier one that took more would only leave less
                // text for the rest.
                p = starP + 1;
                t = ++starT;
            } else {
                return false;
            }
        }
        // Stars left over match nothing at all, so "a*" matches "a". Any other item left over
        // means the text was too short.
        while (p < items_.size() && items_[p].kind == Item::Star)
            ++p;
        return p == items_.size();
    }

private:
    static constexpr std::size_t npos = std::size_t(-1);
    // Folds one UTF-16 unit at a time. Pattern and text must both pass through here, or letters of
    // different case would not meet.
    static char32_t fold(QChar c) { return c.toCaseFolded().unicode(); }
    struct Item {
        enum Kind { Star, Any, Digit, Set, Char } kind;
        bool negate = false;
        std::vector<std::pair<char32_t, char32_t>> ranges;
        char32_t c = 0;
        // Expects a character already folded. A Star accepts none, since matches() deals with runs
        // itself.
        bool accepts(char32_t ch) const {
            switch (kind) {
            case Any:
                return true;
            case Digit:
                return ch >= '0' && ch <= '9';
            case Char:
                return ch == c;
            case Set: {
                bool in = false;
                for (const auto& [from, to] : ranges)
                    in = in || (ch >= from && ch <= to);
                // A character in the set passes when the set is plain, one outside it when the set
                // is negated.
                return in != negate;
            }
            case Star:
                break;
            }
            return false;
        }
    };
    std::vector<Item> items_;
};

QString textArg(sqlite3_value* v) {
    return textFromUtf8(reinterpret_cast<const char*>(sqlite3_value_text(v)),
                        sqlite3_value_bytes(v));
}

void resultText(sqlite3_context* ctx, const QString& text) {
    // The bytes live only until this function returns, so SQLITE_TRANSIENT has SQLite make its own
    // copy.
    const QByteArray utf8 = text.toUtf8();
    sqlite3_result_text(ctx, utf8.constData(), int(utf8.size()), SQLITE_TRANSIENT);
}

bool anyNull(int argc, sqlite3_value** argv) {
    for (int i = 0; i < argc; ++i)
        if (sqlite3_value_type(argv[i]) == SQLITE_NULL)
            return true;
    return false;
}

// Runs a function body, turning a VB error into an SQL error.
template <class Body> void guarded(sqlite3_context* ctx, Body body) {
    // SQLite is C code and calls these functions itself, so a VbError must not pass through it. It
    // is caught here and fails the statement with its description.
    try {
        body();
    } catch (const VbError& e) {
        sqlite3_result_error(ctx, e.description().toUtf8().constData(), -1);
    }
}

void jetLike(sqlite3_context* ctx, int argc, sqlite3_value** argv) {
    // like(pattern, value) for "value LIKE pattern".
    if (anyNull(argc, argv)) {
        sqlite3_result_null(ctx);
        return;
    }
    guarded(ctx, [&] {
        // SQLite keeps this data between rows while the pattern argument is a constant, so the
        // pattern is translated once per statement. For a pattern that changes from row to row it
        // is not kept.
        auto* pattern = static_cast<JetPattern*>(sqlite3_get_auxdata(ctx, 0));
        if (!pattern) {
            pattern = new JetPattern(textArg(argv[0]));
            // From here SQLite owns the object and deletes it through the callback, perhaps before
            // this call returns. That is why the pointer is asked for again below and not used as
            // it was.
            sqlite3_set_auxdata(ctx, 0, pattern,
                                [](void* p) { delete static_cast<JetPattern*>(p); });
            pattern = static_cast<JetPattern*>(sqlite3_get_auxdata(ctx, 0));
            if (!pattern) { // SQLite may drop auxiliary data at once
                sqlite3_result_int(ctx, JetPattern(textArg(argv[0])).matches(textArg(argv[1])));
                return;
            }
        }
        sqlite3_result_int(ctx, pattern->matches(textArg(argv[1])));
    });
}

void ucase(sqlite3_context* ctx, int argc, sqlite3_value** argv) {
    if (anyNull(argc, argv))
        return sqlite3_result_null(ctx);
    std::string upper;
    upperCaseUtf8(reinterpret_cast<const char*>(sqlite3_value_text(argv[0])),
                  std::size_t(sqlite3_value_bytes(argv[0])), upper);
    sqlite3_result_text(ctx, upper.data(), int(upper.size()), SQLITE_TRANSIENT);
}

void left(sqlite3_context* ctx, int argc, sqlite3_value** argv) {
    if (anyNull(argc, argv))
        return sqlite3_result_null(ctx);
    // Counts characters, not UTF-8 bytes, and a length beyond the end gives the whole text.
    const int length = sqlite3_value_int(argv[1]);
    if (length < 0)
        return sqlite3_result_error(ctx, "Invalid procedure call or argument", -1);
    resultText(ctx, textArg(argv[0]).left(length));
}

void val(sqlite3_context* ctx, int, sqlite3_value** argv) {
    // Null gives 0 here, where the text functions give Null.
    if (sqlite3_value_type(argv[0]) == SQLITE_NULL)
        return sqlite3_result_double(ctx, 0);
    sqlite3_result_double(ctx, vb::Val(textArg(argv[0])));
}

template <int Part> void datePart(sqlite3_context* ctx, int, sqlite3_value** argv) {
    // Text that cannot be read as a date gives Null, the same as a Null value, and does not stop
    // the query.
    const std::optional<VbDate> date = dateFromStored(argv[0]);
    if (!date)
        return sqlite3_result_null(ctx);
    const QDate d = date->date();
    sqlite3_result_int(ctx, Part == 0 ? d.day() : Part == 1 ? d.month() : d.year());
}

void dateSerial(sqlite3_context* ctx, int argc, sqlite3_value** argv) {
    if (anyNull(argc, argv))
        return sqlite3_result_null(ctx);
    guarded(ctx, [&] {
        resultText(ctx,
                   dateToIso(vb::DateSerial(sqlite3_value_int(argv[0]), sqlite3_value_int(argv[1]),
                                            sqlite3_value_int(argv[2]))));
    });
}

void jetDate(sqlite3_context* ctx, int, sqlite3_value** argv) {
    // Text already in the stored form goes back without being turned into a date, which spares
    // most of the work for each row.
    if (const int kept = isoPrefixKept(argv[0]))
        return sqlite3_result_text(ctx, reinterpret_cast<const char*>(sqlite3_value_text(argv[0])),
                                   kept, SQLITE_TRANSIENT);
    const std::optional<VbDate> date = dateFromStored(argv[0]);
    if (!date)
        return sqlite3_result_null(ctx);
    resultText(ctx, dateToIso(*date));
}

} // namespace

// A search upper-cases every row's text: most is ASCII, with no need of a
// Qt string and back.
void upperCaseUtf8(const char* utf8, std::size_t bytes, std::string& upper) {
    // The result starts at the input's length, which holds as long as every letter keeps its size.
    // The caller's string is overwritten, so one string can serve for many rows.
    upper.resize(bytes);
    for (std::size_t i = 0; i < bytes; ++i) {
        const auto c = static_cast<unsigned char>(utf8[i]);
        if (c < 0x80) {
            upper[i] = c >= 'a' && c <= 'z' ? char(c - ('a' - 'A')) : char(c);
            continue;
        }
        // The accented letters of Western languages (U+00C0 to U+00FE) keep
        // their length in upper case: "à" to "ÿ" less 0x20 in their second
        // byte, but for the division sign. Any other letter goes through Qt.
        const auto next = i + 1 < bytes ? static_cast<unsigned char>(utf8[i + 1]) : 0;
        // Sent to Qt are "ß" (second byte 0x9F), which becomes two letters, "ÿ" (0xBF), whose
        // capital lies outside this range, and a sequence cut off at the end, where next is 0.
        if (c != 0xC3 || next < 0x80 || next > 0xBE || next == 0x9F) {
            // Starts again from the whole text, dropping what was written so far, as the length
            // may now differ.
            const QByteArray changed = textFromUtf8(utf8, qsizetype(bytes)).toUpper().toUtf8();
            upper.assign(changed.constData(), std::size_t(changed.size()));
            return;
        }
        upper[i] = char(c);
        // "é" is C3 A9 and becomes C3 89. Second bytes below 0xA0 are capitals or the
        // multiplication sign and stay.
        upper[i + 1] = char(next >= 0xA0 && next != 0xB7 ? next - 0x20 : next);
        ++i;
    }
}

// Written digit by digit: date functions run once per row of a query.
QString dateToIso(VbDate date) {
    const QDate d = date.date();
    const QTime t = date.time();
    // The template has room for exactly four digits of the year. Years outside that are formatted
    // separately, as a date alone.
    if (d.year() < 0 || d.year() > 9999)
        return QString::asprintf("%04d-%02d-%02d", d.year(), d.month(), d.day());
    char text[] = "0000-00-00 00:00:00";
    // Fills from the right: month 3 at position 5 writes "3" at 6, then "0" at 5, giving "03".
    const auto put = [&](int at, int value, int width) {
        for (int i = at + width - 1; i >= at; --i, value /= 10)
            text[i] = char('0' + value % 10);
    };
    put(0, d.year(), 4);
    put(5, d.month(), 2);
    put(8, d.day(), 2);
    // A date at midnight is written without a time, so the same day has one form in storage and
    // compares equal as text.
    if (!t.isValid() || t == QTime(0, 0))
        return QString::fromLatin1(text, 10);
    put(11, t.hour(), 2);
    put(14, t.minute(), 2);
    put(17, t.second(), 2);
    return QString::fromLatin1(text, 19);
}

// Reads both forms dateToIso writes for four-digit years, and also "T" before the time. No value
// means only that the text is not in this form, and the caller may try another reading.
std::optional<VbDate> dateFromIso(const QString& text) {
    if (text.size() != 10 && text.size() != 19)
        return std::nullopt;
    const QChar* p = text.constData();
    if (p[4] != u'-' || p[7] != u'-')
        return std::nullopt;
    const QDate date(digits(p, 4), digits(p + 5, 2), digits(p + 8, 2));
    if (!date.isValid())
        return std::nullopt;
    if (text.size() == 10)
        return VbDate::fromDate(date);
    if ((p[10] != u' ' && p[10] != u'T') || p[13] != u':' || p[16] != u':')
        return std::nullopt;
    const QTime time(digits(p + 11, 2), digits(p + 14, 2), digits(p + 17, 2));
    if (!time.isValid())
        return std::nullopt;
    return VbDate::fromDateTime(QDateTime(date, time));
}

// A number is taken as the date value itself. For text the fixed form is tried first, and the
// general parser sees only what that refuses. Null and blobs give no value.
std::optional<VbDate> dateFromStored(sqlite3_value* value) {
    switch (sqlite3_value_type(value)) {
    case SQLITE_INTEGER:
    case SQLITE_FLOAT:
        return VbDate(sqlite3_value_double(value));
    case SQLITE_TEXT: {
        const QString text = textArg(value);
        if (auto iso = dateFromIso(text))
            return iso;
        return vb::ParseDate(text);
    }
    default:
        return std::nullopt;
    }
}

// Run this on a new connection before any SQL that sorts, compares or uses these functions,
// because SQLite keeps collations and functions per connection.
void registerJetFunctions(sqlite3* db) {
    // Text columns are declared with SQLite's NOCASE, which folds ASCII
    // letters only; ours is the engine's text order (TextOrder.h). JETTEXT
    // is the name files of an earlier version declared, read until rebuilt.
    for (const char* collation : {"NOCASE", "JETTEXT"})
        sqlite3_create_collation_v2(db, collation, SQLITE_UTF8, nullptr, compareIgnoringCase,
                                    nullptr);
    struct Function {
        const char* name;
        int args;
        void (*body)(sqlite3_context*, int, sqlite3_value**);
    };
    // Registering "like" with two arguments replaces the function behind SQLite's LIKE operator,
    // so plain SQL gets the engine's wildcards. The count of arguments must match what each body
    // reads from argv.
    static const Function functions[] = {
        {"like", 2, jetLike},     {"UCASE", 1, ucase},           {"JETLEFT", 2, left},
        {"VAL", 1, val},          {"DAY", 1, datePart<0>},       {"MONTH", 1, datePart<1>},
        {"YEAR", 1, datePart<2>}, {"DATESERIAL", 3, dateSerial}, {"JETDATE", 1, jetDate},
    };
    // The deterministic flag promises the same result for the same arguments, which lets SQLite
    // work out a call on constants once instead of for each row.
    for (const Function& f : functions)
        sqlite3_create_function_v2(db, f.name, f.args, SQLITE_UTF8 | SQLITE_DETERMINISTIC, nullptr,
                                   f.body, nullptr, nullptr, nullptr);
}

} // namespace dao
