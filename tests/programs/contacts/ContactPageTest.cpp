/*
 * Checks the web page made for one contact, both as the lines ContactPageLines returns and as the
 * file CONTACT.HTML that WriteContactPage leaves in the program folder. A request carries a
 * function that looks up fields by name, the choice of private or business, and the pictures with
 * their sizes. Most layouts are compared with golden files through expectPage; the rest of the
 * tests look at single lines, at raw bytes or at the error raised. The program folder is a
 * temporary one, set before a test begins.
 */
#include "programs/contacts/ContactPage.h"

#include "shared/library/HtmlPage.h"

#include "platform/services/ProgramFolder.h"
#include "platform/vb/VbDate.h"
#include "platform/vb/VbError.h"
#include "tests/support/Doubles.h"
#include "tests/support/Golden.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QLocale>
#include <QMap>

#include <gtest/gtest.h>

namespace {

using PageValues = QMap<QString, QString>;

class ContactPage : public ::testing::Test {
protected:
    ContactPage() {
        setProgramFolder(folder_.path());
        // Fixed for the tests, since a date like 12/05/1970 reads as 12 May or as December 5
        // depending on this order.
        vb::setLocaleDateOrder(DateOrder::DayFirst);
    }

    ContactPageRequest request(const PageValues& values, bool isPrivate) {
        // The values are kept in the fixture because the request's function reads them from there
        // later. A request is thus usable only while the fixture lives, and a second call changes
        // what an earlier request returns. A field not in the map gives an empty text.
        values_ = values;
        ContactPageRequest r;
        r.value = [this](const QString& field) { return values_.value(field); };
        r.isPrivate = isPrivate;
        return r;
    }
    QString picture(const QString& name) {
        const QString path = folder_.file(name);
        QImage(40, 30, QImage::Format_RGB32).save(path, "JPG");
        return path;
    }
    void expectPage(const ContactPageRequest& r, const QString& golden) {
        // Written anew each time, so a test can change the same request and compare again; the
        // file read next is the one just made.
        WriteContactPage(r);
        expectGolden(neutralFileText(folder_.path(), QStringLiteral("CONTACT.HTML")),
                     QStringLiteral("tests/programs/contacts/page/") + golden);
    }

    TempProgramFolder folder_;
    PageValues values_;
};

TEST_F(ContactPage, PrivateContactWithTheDefaultPictureABirthdayAndNotes) {
    // Good values stand beside ones that give no date, such as "not a date" and a field of blanks,
    // so the golden page also settles how those come out.
    ContactPageRequest r = request({{"SORTNAME", "BROWN, Anna"},
                                    {"HomeAddressStreet", "12 High St"},
                                    {"HomeAddressCity", "PERTH"},
                                    {"HomeAddressState", "WA"},
                                    {"HomeAddressPostalCode", "6000"},
                                    {"Category", "Friends"},
                                    {"Children", "Tom"},
                                    {"DOBSURNAME", "BROWN"},
                                    {"DOBOTHERNAME", "Anna"},
                                    {"Birthday", "12/05/1970"},
                                    {"DOB2", "not a date"},
                                    {"ANNIVERSARYDATE1", "   "},
                                    {"HomeTelephoneNumber", "08 9000 0000"},
                                    {"CarTelephoneNumber", "0400 111 222"},
                                    {"Email1Address", "anna@example.com"},
                                    {"Email3Address", "a.brown@example.org"},
                                    {"Email4Address", "never@example.com"},
                                    {"Hobby", "Golf"},
                                    {"NOTES", "First\r\n\r\nSecond\r\n"}},
                                   true);
    r.pictureFile = programFile("DefaultS.jpg");
    // The file is really created at the path set above. The picture is therefore left out for
    // being the default one, not for being missing.
    picture("DefaultS.jpg");
    r.mainPicWidth = 2700;
    r.mainPicHeight = 2000;
    const QStringList lines = ContactPageLines(r);
    EXPECT_EQ(lines.first(), "<address>"); // the default picture is no picture
    EXPECT_EQ(lines.last(), "<p>");
    expectPage(r, "private.html");
}

TEST_F(ContactPage, BusinessContactWithOnlyACompanyAndAnIsdnNumber) {
    ContactPageRequest r = request({{"SORTNAME", "ACME PTY LTD"},
                                    {"CompanyName", "Acme Pty Ltd"},
                                    {"ManagerName", "Bob"},
                                    {"ISDNNumber", "555 123"},
                                    {"Webpage", "www.acme.example"},
                                    {"Children", "not for a business"},
                                    {"Birthday", "01/02/1990"}},
                                   false);
    r.pictureFile = folder_.file("gone.jpg"); // a missing picture gives no picture line
    const QStringList lines = ContactPageLines(r);
    // A company and a manager's name alone do not bring up this heading.
    EXPECT_FALSE(lines.contains("<b>BUSINESS DETAILS</b></address> <address>"));
    const int telephone = lines.indexOf("<b>TELEPHONE</b></address> <address>");
    // indexOf gives -1 for a missing line, so the test must stop here before the lines after it
    // are indexed.
    ASSERT_GT(telephone, 0);
    // The ISDN number is the only number given, and still the heading is followed directly by its
    // closing line.
    EXPECT_EQ(lines[telephone + 1], "</b>");
    EXPECT_EQ(lines[telephone + 2], "<address>"); // straight on to the e-mail-less OTHER block
    expectPage(r, "business.html");
}

TEST_F(ContactPage, ValuesAreEscapedAndWrittenInTheWindowsCodePage) {
    // The values hold tags, quotes, an ampersand, and letters such as Ł that Windows-1252 lacks;
    // the golden page fixes how each is written.
    ContactPageRequest r = request({{"SORTNAME", "O'Neil <b>&\"Co\"</b>"},
                                    {"HomeAddressStreet", "Rue de l'Église"},
                                    {"Category", "<script>alert(1)</script>"},
                                    {"Email1Address", "x@y.z?attach=/etc/passwd"},
                                    {"PersonalHomePage", "javascript:alert('x')"},
                                    {"NOTES", "Łódź & ünïcödé"}},
                                   true);
    const QString page = ContactPageLines(r).join('\n');
    EXPECT_FALSE(page.contains("<script>"));
    // An address with a query part and a script in place of a home page must stay plain text: no
    // link is made from either.
    EXPECT_FALSE(page.contains("href"));
    expectPage(r, "escaped.html");
}

TEST_F(ContactPage, APageNoBrowserCanShowSaysWhereItIs) {
    RecordingLauncher launcher;
    ScriptedDialogs dialogs;
    const QString path = WriteContactPage(request({{"SORTNAME", "BROWN, Anna"}}, true));
    ShowHtmlPage(path);
    EXPECT_TRUE(dialogs.messages.empty());
    // From here the launcher refuses, so the first call must stay silent and only the second may
    // bring up a message.
    launcher.openSucceeds = false;
    ShowHtmlPage(path);
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_TRUE(dialogs.messages[0].prompt.endsWith(path))
        << dialogs.messages[0].prompt.toStdString();
    // Two entries, because the refused attempt is recorded as well.
    EXPECT_EQ(launcher.opened, (std::vector<QUrl>(2, QUrl::fromLocalFile(path))));
}

TEST_F(ContactPage, ThePageDeclaresItsCodePageBeforeAnyName) {
    WriteContactPage(request({{"SORTNAME", "MÜLLER, Zoë"}}, true));
    QFile file(folder_.file("CONTACT.HTML"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // Read as raw bytes, since decoding would hide the encoding and the line ends: Ü must be the
    // single byte DC and ë the byte EB.
    const QByteArray bytes = file.readAll();
    EXPECT_TRUE(bytes.startsWith("<meta http-equiv=\"Content-Type\" content=\"text/html; "
                                 "charset=windows-1252\">\r\n"));
    EXPECT_TRUE(bytes.contains("M\xDCLLER, Zo\xEB")) << "Windows-1252, as declared";
}

TEST_F(ContactPage, PictureSizesFollowTheWindowState) {
    ContactPageRequest r = request({{"SORTNAME", "GREEN, Al"}}, true);
    r.pictureFile = picture("main picture.jpg");
    r.mainPicWidth = 3000;
    r.mainPicHeight = 2000;
    // Five album places: a picture with an apostrophe in its name and a line break in its caption,
    // an empty place, a file that does not exist, a path of blanks, and a picture without a
    // caption.
    r.album = {{picture("one's.jpg"), "Beach\r\nSummer", 1234, 925},
               {},
               {folder_.file("deleted.jpg"), "Gone", 0, 0},
               {"  ", "blank path", 10, 10},
               {picture("six.jpg"), "", 1235, 1000}};
    expectPage(r, "album-normal.html");
    r.maximised = true;
    expectPage(r, "album-maximised.html");
    // Cleared before minimised is set, so that only one window state holds at a time.
    r.maximised = false;
    r.minimised = true;
    // Minimised, the first picture is written at a tenth of its size: 1234 by 925 becomes 123.4 by
    // 92.5.
    EXPECT_TRUE(ContactPageLines(r).join('\n').contains("width=123.4 height=92.5"));

    // Numbers keep their decimal point in a German locale.
    const QLocale before;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    r.minimised = false;
    // Compared with the same golden page as before: a decimal comma, as in 123,4, would make it
    // differ.
    expectPage(r, "album-normal.html");
    // The default locale belongs to the whole process, so it is put back for the tests that
    // follow.
    QLocale::setDefault(before);
}

TEST_F(ContactPage, APageThatCannotBeWrittenNamesItsPath) {
    // A folder takes the page's name, so the file cannot be opened for writing.
    ASSERT_TRUE(QDir(folder_.path()).mkdir("CONTACT.HTML"));
    ContactPageRequest r = request({}, true);
    try {
        WriteContactPage(r);
        // Reached only if no error was raised, which would otherwise let the test pass without
        // checking anything.
        FAIL() << "written";
    } catch (const VbError& error) {
        EXPECT_EQ(error.number(), 75);
        EXPECT_EQ(error.source(), folder_.file("CONTACT.HTML"));
    }
}

} // namespace
