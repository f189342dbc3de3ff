/*
 * Turns a category code and the search box's text into the parts of a parameterised LIKE query.
 * FindSearchCategory supplies the fields, SearchCriteria writes one "?" term per field, and
 * SearchParams supplies one pattern per field, so both must be given the same category.
 */
#include "programs/reminder/list/RecordSearch.h"

#include <vector>

// The pointer leads into a static table, so it stays valid and the caller must not delete it.
const SearchCategory* FindSearchCategory(const QString& code) {
    static const std::vector<SearchCategory> table = {
        {"G", "TODO", {"TODO"}, ""},
        {"I", "INVENTORY", {"ITEM"}, "I"},
        {"J", "JOURNAL", {"NOTESDISPLAY"}, "J"},
        {"K", "BOOKS", {"TITLE"}, "K"},
        {"L", "PROFILE", {"SURNAME", "OTHERNAMES"}, "L"},
        {"MV", "MOTORVEHICLE", {"VEHICLEMAKE", "VEHICLEMODEL"}, "O"},
        {"N", "NOTES", {"NOTES"}, "N"},
        {"O", "HEALTH", {"USERNAME"}, "O"},
        {"P", "CONTACTS", {"SORTNAME"}, "P"},
        {"Q", "GENERAL", {"USERNAME"}, "Q"},
        {"R", "RECIPE", {"TITLE"}, "R"},
        {"U", "MUSIC", {"TITLE"}, "U"},
        {"V", "MOVIES", {"TITLE"}, "V"},
        {"W", "PASSWORDS", {"USERNAME", "PASSWORD", "ORGANISATION"}, "W"},
        {"Y", "HOWTO", {"HOWTO"}, "Y"},
        {"Z", "GARDEN", {"PLANTNAME"}, "Z"},
    };
    for (const SearchCategory& category : table)
        if (category.code == code)
            return &category;
    return nullptr;
}

bool IsReminderListView(const QString& code) {
    static const QStringList views = {"All", "A", "B", "E", "AB", "AE", "BE"};
    return views.contains(code);
}

// For example, "o'neil" becomes "*O`NEIL*"; the upper case matches the UCASE in SearchCriteria.
QString SearchPattern(const QString& boxText) {
    QString text = boxText.toUpper();
    text.replace(u'\'', u'`');
    return QLatin1Char('*') + text + QLatin1Char('*');
}

QString SearchCriteria(const SearchCategory& category) {
    QStringList terms;
    for (const QString& field : category.fields)
        terms << QStringLiteral("UCASE([%1]) LIKE ?").arg(field);
    return terms.join(QStringLiteral(" OR "));
}

// One copy of the pattern per field: "W" has three fields, so three values for its three "?".
dao::Params SearchParams(const SearchCategory& category, const QString& boxText) {
    return dao::Params(category.fields.size(), dao::Value(SearchPattern(boxText)));
}
