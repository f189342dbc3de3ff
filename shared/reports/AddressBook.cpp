#include "shared/reports/AddressBook.h"

#include "platform/dao/DBEngine.h"
#include "platform/forms/MessageBox.h"
#include "platform/vb/Conversion.h"
#include "shared/library/DatabaseMaintenance.h"
#include "shared/library/NameCase.h"
#include "shared/library/ProgramSettings.h"
#include "shared/library/Settings.h"
#include "shared/library/SmallRoutines.h"
#include "shared/library/basVelmo.h"
#include "shared/reports/BusyPointer.h"
#include "shared/reports/ListReport.h"
#include "shared/reports/Preview.h"
#include "shared/reports/RunScript.h"
#include "shared/reports/basReports.h"

#include <QAnyStringView>
#include <QString>

#include <unordered_map>

namespace {

QString bookSetting(const QString& key, const QString& defaultValue) {
    return ReadIniValue(SettingsFilePath, QStringLiteral("Settings"), key, defaultValue);
}

short bookNumber(const QString& key, const QString& defaultValue) {
    return vb::CInt(vb::Val(bookSetting(key, defaultValue)));
}

// The book's page: capacity in estimated entry lines, margins in twips and
// the name bar's colours.
struct BookPage {
    int linesPerPage = 48;
    int topMargin = 800;
    int leftMargin = 1000;
    int barColour = 14; // palette index, light yellow
    long nameColour = 0;

    static BookPage fromSettings() {
        BookPage page;
        page.linesPerPage = bookNumber(QStringLiteral("AddressLinesPerPage"), QStringLiteral("48"));
        page.topMargin = vb::CInt(
            vb::Val(bookSetting(QStringLiteral("AddressTopMargin"), QStringLiteral("5"))) * 28);
        page.leftMargin = vb::CInt(
            vb::Val(bookSetting(QStringLiteral("AddressLeftMargin"), QStringLiteral("5"))) * 28);
        // A colour outside the palette would end the replay: light yellow.
        bool isNumber = false;
        const int colour = bookSetting(QStringLiteral("AddressHeadingColor"), QStringLiteral("14"))
                               .trimmed()
                               .toInt(&isNumber);
        page.barColour = isNumber && colour >= 0 && colour <= 15 ? colour : 14;
        page.nameColour = vb::Val(bookSetting(QStringLiteral("AddressHeadingFontColor"),
                                              QStringLiteral("0"))) == 0
                              ? 0
                              : 16777215;
        return page;
    }
};

struct Address {
    QString street;
    QString cityLine;
    QString country;

    // Blanks and commas aside, in any case.
    QString key() const {
        QString text = street + cityLine + country;
        return MakeSortKey(text);
    }
};

// One contact's entry: its texts trimmed, Null as empty.
struct Entry {
    explicit Entry(const dao::Recordset& row) {
        const auto text = [&row](QAnyStringView field) { return row[field].toString().trimmed(); };
        const auto address = [&text](const QString& kind) {
            const auto part = [&](const char* field) {
                return text(QString(kind + QLatin1String(field)));
            };
            return Address{
                part("AddressStreet"),
                QString(part("AddressCity") + QLatin1Char(' ') + part("AddressPostalCode"))
                    .trimmed(),
                part("AddressCountry")};
        };
        const dao::Value isPerson = row["Private"];
        person = !isPerson.isNull() && isPerson.toBool();
        name = person
                   ? QString(text("LastName") + QStringLiteral(", ") + text("FirstName")).trimmed()
                   : text("CompanyName");
        home = address(QStringLiteral("Home"));
        business = address(QStringLiteral("Business"));
        mailing = address(QStringLiteral("Mailing"));
        homePhone = text("HomeTelephoneNumber");
        homePhone2 = text("Home2TelephoneNumber");
        birthday = text("Birthday");
        children = BlankOutChars(text("Children"), QStringLiteral("\r\n"));
        personalPage = text("PersonalHomePage");
        contact = text("Contact");
        businessPhone = text("BusinessTelephoneNumber");
        businessPhone2 = text("Business2TelephoneNumber");
        businessPage = text("Webpage");
        email1 = text("Email1Address");
        email2 = text("Email2Address");
    }

    bool businessPagePrinted() const {
        return !businessPage.isEmpty() && businessPage.toUpper() != personalPage.toUpper();
    }
    bool businessBlockPrinted() const { return business.key() != home.key(); }
    bool mailingBlockPrinted() const {
        return mailing.key() != home.key() && mailing.key() != business.key();
    }

    // The lines the entry is taken to need: a wrapped text counts as one,
    // the blank line before the entry not at all.
    int estimatedLines() const {
        int lines = 1;
        for (const QString* value :
             {&home.street, &home.cityLine, &home.country, &homePhone, &homePhone2, &birthday,
              &children, &personalPage, &contact, &business.street, &business.cityLine,
              &business.country, &businessPhone, &businessPhone2})
            lines += value->isEmpty() ? 0 : 1;
        lines += businessPagePrinted() ? 1 : 0;
        int mailingLines = 0;
        for (const QString* value : {&mailing.street, &mailing.cityLine, &mailing.country})
            mailingLines += value->isEmpty() ? 0 : 1;
        lines += mailingLines;
        if (person) {
            if (home.key() == mailing.key())
                lines -= mailingLines;
        } else {
            if (home.key() == business.key())
                lines -= mailingLines;
            if (business.key() == mailing.key())
                lines -= mailingLines;
        }
        lines += (email1.isEmpty() ? 0 : 1) + (email2.isEmpty() ? 0 : 1);
        return lines;
    }

    void print(short x) const {
        const auto wrapped = [x](const QString& text) {
            PrintWrapped(QStringLiteral("L"), x, 85, text);
        };
        const auto line = [x](const QString& label, const QString& value) {
            if (!value.isEmpty())
                PrintAt(x, QStringLiteral("L"), label + value, 1);
        };
        wrapped(home.street);
        wrapped(home.cityLine);
        wrapped(home.country);
        line(QStringLiteral("Home: "), homePhone);
        line(QStringLiteral("Home: "), homePhone2);
        line(QStringLiteral("Birthday: "), birthday);
        line(QStringLiteral("Children: "), children);
        line(QStringLiteral("Web: "), personalPage);
        if (!person)
            line(QStringLiteral("Contact: "), contact);
        if (businessBlockPrinted()) {
            wrapped(business.street);
            wrapped(business.cityLine);
            wrapped(business.country);
        }
        line(QStringLiteral("Business: "), businessPhone);
        line(QStringLiteral("Business: "), businessPhone2);
        if (businessPagePrinted())
            line(QStringLiteral("Web: "), businessPage);
        if (mailingBlockPrinted()) {
            line(QStringLiteral("Mailing: "), mailing.street);
            line(QString(), mailing.cityLine);
            line(QString(), mailing.country);
        }
        line(QStringLiteral("Email: "), email1);
        line(QString(), email2);
    }

    bool person = false;
    QString name;
    Address home, business, mailing;
    QString homePhone, homePhone2, birthday, children, personalPage, contact;
    QString businessPhone, businessPhone2, businessPage, email1, email2;
};

void printBook(dao::Recordset& rows, bool bookletMode, bool useSettings) {
    const short fontSize = bookNumber(QStringLiteral("AddressBookSize"), QStringLiteral("10"));
    StartReport(bookSetting(QStringLiteral("AddressBookFont"), QStringLiteral("Arial")), fontSize,
                1, 1);
    SetBookButtonVisible(bookletMode);
    const int w = vb::CLng(GetScaleWidth());
    const BookPage page = useSettings ? BookPage::fromSettings() : BookPage{};
    SetFontSize(fontSize);
    // Counts estimated lines; 1 on a page without entries, which never
    // starts another page.
    int pageLines = 1;
    for (; !rows.isEOF(); rows.MoveNext()) {
        const Entry entry(rows);
        if (entry.name.isEmpty())
            continue;
        const int lines = entry.estimatedLines();
        if (pageLines > 1 && pageLines >= page.linesPerPage - lines) {
            StartNewPage();
            SetCurrentY(static_cast<float>(page.topMargin));
            pageLines = 1;
        }
        const bool rightHalf = useSettings && bookletMode && !IsOdd(GetPageCount());
        const auto x =
            static_cast<short>(rightHalf ? vb::CLng(w * 0.5 + page.leftMargin) : page.leftMargin);
        if (pageLines == 1)
            SetCurrentY(static_cast<float>(page.topMargin));
        else
            PrintAt(x, QStringLiteral("L"), QString(), 1);
        const int barTop = vb::CLng(GetCurrentY());
        DrawLine(x - 50, GetCurrentY(), QStringLiteral("STEP"), w * 0.4, GetTextHeight(QString()),
                 QString::number(page.barColour), QStringLiteral("BF"));
        SetCurrentY(static_cast<float>(barTop));
        SetForeColor(page.nameColour);
        PrintAt(x, QStringLiteral("L"), entry.name, 1);
        SetForeColor(0);
        entry.print(x);
        pageLines += lines;
    }
    EndReport();
}

} // namespace

void PrintAddressBook(bool bookletMode, bool useSettings) {
    if (!CheckPrinter())
        return;
    ShowBusyPointer();
    RunReportBuild([&] {
        const dao::Database db = dao::DBEngine::OpenDatabase(ContactsDBPath);
        dao::Recordset rows = db.OpenRecordset(
            QStringLiteral(
                "Select * from [Contacts] WHERE [PRINTADDRESSBOOK]=True order by [SORTNAME]"),
            dao::dbOpenSnapshot);
        RefreshDbCache();
        if (rows.isEOF()) {
            RestoreNormalPointer();
            MsgBox(QStringLiteral("No Records Applicable for this Report"), vbOKOnly);
            return;
        }
        printBook(rows, bookletMode, useSettings);
    });
}
