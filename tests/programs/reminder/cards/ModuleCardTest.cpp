#include "CardsFixture.h"
#include "programs/reminder/OpenProtectedFile.h"
#include "shared/library/DateTexts.h"
#include "shared/pictures/frmDataPath.h"
#include "shared/transfer/frmImportEvents.h"
#include "tests/support/TreeNodes.h"

#include <QCoreApplication>
#include <QImage>
#include <QLabel>
#include <QTextBlock>
#include <QTextEdit>

namespace {

// The texts of the red runs of the card's detail box, in order.
QStringList redRuns(const QTextEdit& box) {
    QStringList runs;
    for (QTextBlock block = box.document()->begin(); block.isValid(); block = block.next()) {
        QString run;
        for (auto fragment = block.begin(); !fragment.atEnd(); ++fragment) {
            if (fragment.fragment().charFormat().foreground().color() == QColor(255, 0, 0)) {
                run += fragment.fragment().text();
            } else if (!run.isEmpty()) {
                runs << run;
                run.clear();
            }
        }
        if (!run.isEmpty())
            runs << run;
    }
    return runs;
}

// The catalogue and inventory cards' tail clears the drawn card, and with
// it CardPictureFile; their pictures go by SelectedFilePath.
struct CardCase {
    const char* what;
    const char* code;
    SuiteFile file;
    const char* insert; // the record with ID 7, or nothing for a vanished key
    dao::Params values;
    QString name;
    const char* text;
    QStringList red;
    QString picture = QString(); // what the card leaves in CardPictureFile
    bool noRoom = false;
    const char* dateFormat = "dd/mm/yyyy";
};

const char* const kContact =
    "INSERT INTO Contacts ([ID],[FirstName],[LastName],[Fullname],[Private],[FILENAME]) "
    "VALUES (7,?,?,?,?,?)";
QString contactWith(const char* columns) {
    return QStringLiteral("INSERT INTO Contacts ([ID],[FirstName],[Private],%1) VALUES (7,'Ann',?,")
               .arg(QLatin1String(columns)) +
           QString(QStringLiteral("?,")).repeated(QString(columns).count(',')) +
           QStringLiteral("?)");
}

std::vector<CardCase> cardCases() {
    static const std::string addressAndNumbers =
        contactWith("[HomeAddressStreet],[HomeAddressPostalCode],[BusinessAddressStreet],"
                    "[HomeTelephoneNumber],[Home2TelephoneNumber],[BusinessTelephoneNumber],"
                    "[Business2TelephoneNumber],[HomeFaxNumber],[BusinessFaxNumber]")
            .toStdString();
    static const std::string numbersOnly =
        contactWith("[Home2TelephoneNumber],[Business2TelephoneNumber],[BusinessAddressCity]")
            .toStdString();
    static const std::string birthday = contactWith("[Birthday]").toStdString();
    static const std::string personal =
        contactWith("[Email1Address],[Email2Address],[Email3Address],[Webpage],[Contact],"
                    "[Children],[Hobby]")
            .toStdString();
    const char* book = "INSERT INTO BOOKS ([ID],[TITLE],[AUTHOR],[READ],[DATEREAD],[HAVECOPY],"
                       "[ONLOAN],[COMMENTS],[FILENAME]) VALUES (7,?,?,?,?,?,?,?,?)";
    const char* movie = "INSERT INTO MOVIES ([ID],[TITLE],[STARS],[DIRECTOR],[CATEGORY],"
                        "[COMMENTS]) VALUES (7,?,?,?,?,?)";
    const char* vehicle =
        "INSERT INTO MotorVehicle ([ID],[VEHICLEMAKE],[VEHICLEMODEL],[YEAR],[COLOUR],"
        "[SERIALNUMBER],[DATEDISPOSED],[INSURANCECOMPANY],[LEASEEXPIRYDATE],[FILENAME]) "
        "VALUES (7,?,?,?,?,?,?,?,?,?)";
    const char* password =
        "INSERT INTO PASSWORDS ([ID],[ORGANISATION],[WEBSITE],[OTHER],"
        "[USERNAME],[PASSWORD],[USERSNAME]) VALUES (7,?,?,?,'ann1','secret','ANN')";
    const char* inventory = "INSERT INTO INVENTORY ([ID],[ITEM],[MAKE],[SERIALNUM],[LOCATION],"
                            "[FILENAME]) VALUES (7,?,?,?,?,?)";
    const dao::Value null;
    return {
        // Contacts: the same card under every contact code.
        {"full name when first and last are blank",
         "P",
         SuiteFile::Contacts,
         kContact,
         {"", " ", "Acme Pty", false, "c:/pics/acme.jpg"},
         "Acme Pty",
         "",
         {},
         "c:/pics/acme.jpg"},
        {"first name only",
         "T",
         SuiteFile::Contacts,
         kContact,
         {"Ann", "", "x", true, ""},
         "Ann ",
         "",
         {},
         ""},
        {"private: home address and numbers, home fax",
         "C",
         SuiteFile::Contacts,
         addressAndNumbers.c_str(),
         {true, "1 Main St", "2000", "9 Work Rd", "111", "222", "333", "444", "555", "666"},
         "Ann ",
         "1 Main St\r\n"
         " 2000\r\n"
         "Home: 111\r\n"
         "or 222\r\n"
         "Business: 333 or 444\r\n"
         "Home Fax: 555\r\n",
         {"Home:", "Business:", " or "}},
        {"business: business address and fax",
         "D",
         SuiteFile::Contacts,
         addressAndNumbers.c_str(),
         {false, "1 Main St", "2000", "9 Work Rd", "111", "", "333", "", "555", "666"},
         "Ann ",
         "9 Work Rd\r\n"
         "Home: 111\r\n"
         "Business: 333\r\n"
         "Business Fax: 666\r\n",
         {"Home:", "Business:", "Business Fax:"}},
        {"second numbers alone, a city alone",
         "X",
         SuiteFile::Contacts,
         numbersOnly.c_str(),
         {false, "222", "444", "Perth"},
         "Ann ",
         " Perth\r\n",
         {}},
        {"empty date 01/01/1900",
         "P",
         SuiteFile::Contacts,
         birthday.c_str(),
         {true, "01/01/1900"},
         "Ann ",
         "",
         {}},
        {"empty date 1/1/1900",
         "P",
         SuiteFile::Contacts,
         birthday.c_str(),
         {true, "1/1/1900"},
         "Ann ",
         "",
         {}},
        {"empty date 01/01/4501",
         "P",
         SuiteFile::Contacts,
         birthday.c_str(),
         {true, "01/01/4501"},
         "Ann ",
         "",
         {}},
        {"a birthday as stored",
         "P",
         SuiteFile::Contacts,
         birthday.c_str(),
         {true, "5/3/1970"},
         "Ann ",
         "Birthday: 5/3/1970\r\n",
         {"Birthday:"}},
        {"a birthday that is a word",
         "P",
         SuiteFile::Contacts,
         birthday.c_str(),
         {true, "spring"},
         "Ann ",
         "Birthday: spring\r\n",
         {"Birthday:"}},
        {"personal lines with room; children joined; or in a hobby",
         "P",
         SuiteFile::Contacts,
         personal.c_str(),
         {false, "a@x", "b@x", "c@x", "www.x", "Bob",
          "Tom\r\n"
          "Jane",
          "golf Or chess"},
         "Ann ",
         "Email: a@x\r\n"
         "Email: b@x\r\n"
         "Email: c@x\r\n"
         "Web: www.x\r\n"
         "Contact: Bob\r\n"
         "Children: Tom, Jane\r\n"
         "Hobby: golf Or chess\r\n",
         {"Email:", "Email:", "Email:", "Web:", "Children:", "Hobby:", " Or "}},
        {"no room: the second e-mail, web and contact left out",
         "P",
         SuiteFile::Contacts,
         personal.c_str(),
         {false, "a@x", "b@x", "c@x", "www.x", "Bob", "", ""},
         "Ann ",
         "Email: a@x\r\n"
         "Email: c@x\r\n",
         {"Email:", "Email:"},
         "",
         true},
        {"every field empty",
         "P",
         SuiteFile::Contacts,
         kContact,
         {null, null, null, null, null},
         "",
         "",
         {},
         ""},
        {"a vanished key", "P", SuiteFile::Contacts, nullptr, {}, "", "", {}, "<kept>"},
        // How-to and passwords.
        {"how-to with an empty solution",
         "Y",
         SuiteFile::HowTo,
         "INSERT INTO HowTo ([ID],[HOWTO],[SOLUTION]) VALUES (7,'Bleed brakes?','')",
         {},
         "Bleed brakes?",
         "",
         {},
         "<kept>"},
        {"password with an empty note",
         "W",
         SuiteFile::Passwords,
         password,
         {"Bank", "www.bank.example", "  "},
         "www.bank.example",
         "ORGANIZATION: \r\n"
         "Bank\r\n",
         {"ORGANIZATION:"},
         "<kept>"},
        {"password with a note of two lines",
         "W",
         SuiteFile::Passwords,
         password,
         {"Other: Club", "",
          "PIN card\r\n"
          "other: key"},
         "",
         "ORGANIZATION: \r\n"
         "Other: Club\r\n"
         "OTHER: \r\n"
         "PIN card\r\n"
         "other: key",
         {"ORGANIZATION:", "Other:", "OTHER:", "other:"},
         "<kept>"},
        {"password without organisation or web site",
         "W",
         SuiteFile::Passwords,
         password,
         {"", "", ""},
         "",
         "ORGANIZATION: \r\n\r\n",
         {"ORGANIZATION:"},
         "<kept>"},
        // Vehicle.
        {"vehicle: make and model only",
         "MV",
         SuiteFile::HowTo,
         vehicle,
         {"Ford", "Falcon", "", "", "", "", "", "", "c:/car.jpg"},
         "Ford Falcon",
         "MAKE: Ford\r\n"
         "MODEL: Falcon\r\n",
         {"MAKE:", "MODEL:"},
         "c:/car.jpg"},
        {"vehicle: empty make, blank year and serial, colour in day-first",
         "MV",
         SuiteFile::HowTo,
         vehicle,
         {"", "Golf", "  ", "Red", "  ", "", " NRMA ", "1/2/2010", ""},
         " Golf",
         "MAKE: \r\n"
         "MODEL: Golf\r\n"
         "YEAR:   \r\n"
         "COLOUR: Red\r\n"
         "INSURANCE COMPANY: NRMA\r\n"
         "LEASE EXPIRY DATE: 1/2/2010\r\n",
         {"MAKE:", "MODEL:", "YEAR:", "COLOUR:", "INSURANCE COMPANY:", "LEASE EXPIRY DATE:"},
         ""},
        {"vehicle: colour in month-first, lines after an empty colour",
         "MV",
         SuiteFile::HowTo,
         vehicle,
         {"VW", "Golf", "", "Blue colour: sky", "S1", "sold?", "NRMA", "", ""},
         "VW Golf",
         "MAKE: VW\r\n"
         "MODEL: Golf\r\n"
         "COLOR: Blue colour: sky\r\n"
         "SERIAL #: S1"
         "\r\nINSURANCE COMPANY: NRMA\r\n",
         {"MAKE:", "MODEL:", "COLOR:", "colour:", "SERIAL #:", "INSURANCE COMPANY:"},
         "",
         false,
         "mm/dd/yyyy"},
        {"vehicle: disposed of",
         "MV",
         SuiteFile::HowTo,
         vehicle,
         {"VW", "Golf", "", "", "S1", "3/4/2011", "NRMA", "1/2/2010", ""},
         "VW Golf",
         "MAKE: VW\r\n"
         "MODEL: Golf\r\n"
         "SERIAL #: S1\r\n",
         {"MAKE:", "MODEL:", "SERIAL #:"},
         ""},
        // Golf, health, garden.
        {"golfer with empty notes",
         "Q",
         SuiteFile::Sports,
         "INSERT INTO GENERAL ([ID],[USERNAME],[FILENAME]) VALUES (7,'Tom','c:/g.jpg')",
         {},
         "Tom",
         "",
         {},
         "c:/g.jpg"},
        {"health record",
         "O",
         SuiteFile::HowTo,
         "INSERT INTO HEALTH ([ID],[USERNAME],[NOTES]) VALUES (7,'Ann','Flu jab')",
         {},
         "Ann",
         "Flu jab",
         {},
         ""},
        {"plant with an empty category and & in its name",
         "Z",
         SuiteFile::Garden,
         "INSERT INTO GARDEN ([ID],[PlantName],[Category]) VALUES (7,'Salt & Pepper','')",
         {},
         "Salt & Pepper\r\n",
         "CATEGORY: \r\n",
         {"CATEGORY:"},
         ""},
        // Books, music, movies.
        {"book unread with empty fields",
         "K",
         SuiteFile::Books,
         book,
         {"Jaws", "", false, "", false, "", "", ""},
         "Jaws",
         "TITLE: Jaws\r\n"
         "AUTHOR: \r\n"
         "CATEGORY: \r\n"
         "HAVE COPY: False\r\n"
         "PREVIEW: \r\n\r\n",
         {"TITLE:", "AUTHOR:", "CATEGORY:", "HAVE COPY:", "PREVIEW:"},
         ""},
        {"book read with an empty date, loan of blanks",
         "K",
         SuiteFile::Books,
         book,
         {"Emma", "Austen", true, "", true, "   ", "Fine", "c:/b.jpg"},
         "Emma",
         "TITLE: Emma\r\n"
         "AUTHOR: Austen\r\n"
         "CATEGORY: \r\n"
         "READ: True\r\n"
         "DATE READ: \r\n"
         "HAVE COPY: True\r\n"
         "PREVIEW: \r\n"
         "Fine\r\n",
         {"TITLE:", "AUTHOR:", "CATEGORY:", "READ:", "DATE READ:", "HAVE COPY:", "PREVIEW:"}},
        {"book on loan",
         "K",
         SuiteFile::Books,
         book,
         {"Emma", "", false, "", false, "Sue", "", ""},
         "Emma",
         "TITLE: Emma\r\n"
         "AUTHOR: \r\n"
         "CATEGORY: \r\n"
         "HAVE COPY: False\r\n"
         "LOANED TO: Sue\r\n"
         "PREVIEW: \r\n\r\n",
         {"TITLE:", "AUTHOR:", "CATEGORY:", "HAVE COPY:", "LOANED TO:", "PREVIEW:"},
         ""},
        {"music with an empty title",
         "U",
         SuiteFile::Music,
         "INSERT INTO MUSIC ([ID],[ARTIST]) VALUES (7,'Abba')",
         {},
         "",
         "TITLE: \r\n"
         "ARTIST: Abba\r\n",
         {"TITLE:", "ARTIST:"},
         ""},
        {"movie with a title only",
         "V",
         SuiteFile::Movies,
         movie,
         {"Up", " ", "", "", ""},
         "Up",
         "TITLE: Up\r\n",
         {"TITLE"},
         ""},
        {"movie with stars on three lines",
         "V",
         SuiteFile::Movies,
         movie,
         {"Heat",
          "Al\r\n"
          "Bob\r\n"
          "Val\r\n",
          "Mann", "Crime", "a category film"},
         "Heat",
         "TITLE: Heat\r\n"
         "STARS\r\n"
         "Al  Bob  Val\r\n"
         "DIRECTOR/S\r\n"
         "Mann"
         "\r\nCATEGORY: Crime\r\n"
         "COMMENTS: a category film\r\n",
         {"TITLE", "STARS", "DIRECTOR/S", "CATEGORY", "COMMENTS", "category"},
         ""},
        // Profile and inventory.
        {"profile with empty names",
         "L",
         SuiteFile::Profile,
         "INSERT INTO PROFILE ([ID],[NOTES]) VALUES (7,'Tall')",
         {},
         "  ",
         "Tall",
         {},
         ""},
        {"inventory: serial of blanks, location of blanks",
         "I",
         SuiteFile::Assets,
         inventory,
         {"TV & stand", "Sony", "  ", "  ", "c:/tv.jpg"},
         " TV & stand",
         "ITEM: TV & stand\r\n"
         "MAKE: Sony\r\n"
         "MODEL: \r\n"
         "SERIAL #:   \r\n",
         {"ITEM:", "MAKE:", "MODEL:", "SERIAL #:"}},
        {"inventory with a location",
         "I",
         SuiteFile::Assets,
         inventory,
         {"Saw", "", "", " Shed ", ""},
         " Saw",
         "ITEM: Saw\r\n"
         "MAKE: \r\n"
         "MODEL: \r\n"
         "LOCATION:  Shed \r\n",
         {"ITEM:", "MAKE:", "MODEL:", "LOCATION:"},
         ""},
    };
}

class ModuleCardText : public CardsFixture, public ::testing::WithParamInterface<CardCase> {};

TEST_P(ModuleCardText, GivesTheNameTheLinesThePictureAndTheRedLabels) {
    const CardCase& c = GetParam();
    create(c.file);
    if (c.insert)
        add(c.file, c.insert, c.values);
    ShortDateFormat = c.dateFormat;
    CurrentUserName = "ann";
    auto w = openMainWindow();
    w->HoverDetails = true;
    CurrentCategory = c.code;
    w->CardPictureFile = SelectedFilePath = "<kept>";
    if (c.noRoom) {
        w->ClearDetailCard(); // the print position below the card's top
        w->picDetails->resize(w->picDetails->width(), 60);
    }
    w->lblVBM->setText("7");
    w->SetToolTip();
    EXPECT_EQ(w->CardName, c.name);
    EXPECT_EQ(w->CardText.toStdString(), std::string(c.text));
    EXPECT_EQ(w->lblName->text(), QString(c.name).replace('&', "and"));
    EXPECT_EQ(redRuns(*w->rtbInfo), c.red);
    EXPECT_EQ(w->CardPictureFile, c.picture);
}

INSTANTIATE_TEST_SUITE_P(Cards, ModuleCardText, ::testing::ValuesIn(cardCases()),
                         [](const auto& info) { return "Case" + std::to_string(info.index); });

} // namespace

namespace {

class ModuleCardWindow : public CardsFixture {
protected:
    std::unique_ptr<frmMain> openWindow(const char* code) {
        auto w = openMainWindow();
        w->HoverDetails = true;
        CurrentCategory = code;
        return w;
    }
    static void hover(frmMain& w, const QString& key) {
        w.lblVBM->setText(key);
        w.SetToolTip();
    }
    void password(int id, const char* website, const char* user) {
        add(SuiteFile::Passwords,
            "INSERT INTO PASSWORDS ([ID],[ORGANISATION],[WEBSITE],[USERNAME],[PASSWORD],"
            "[USERSNAME]) VALUES (?,'Org',?,'login','secret',?)",
            {id, website, user});
    }
};

// An import leaves a movie without a category; once the transfer window
// says so, the tree on view holds it under its own heading.
TEST_F(ModuleCardWindow, AnImportedMovieShowsInTheTreeAtOnce) {
    create(SuiteFile::Movies);
    add(SuiteFile::Movies,
        "INSERT INTO MOVIES ([ID],[TITLE],[CATEGORY]) VALUES (1,'Heat','Crime')");
    auto w = openWindow("V");
    w->FillList();
    // Titles show in the name case or in capitals as the user's setting says.
    const auto shown = [&w] { return TopLevelTexts(*w->TreeView).join('|').toUpper(); };
    EXPECT_EQ(shown(), "CRIME|HEAT");
    w->menuItems.at("mnuExportImport")->trigger();
    auto* transfer = w->findChild<frmImportEvents*>();
    ASSERT_NE(transfer, nullptr);
    add(SuiteFile::Movies, "INSERT INTO MOVIES ([ID],[TITLE]) VALUES (2,'Up')");
    Q_EMIT transfer->recordsImported("Movies");
    EXPECT_EQ(shown(), "CRIME|HEAT|NO CATEGORY|UP");
    transfer->close();
}

// Laid out as the contacts category at a 1366 x 768 window, the card beside
// the calendar still has room below the cleared card's print position.
TEST_F(ModuleCardWindow, AContactCardLaidOutOnScreenHasRoomForEveryLine) {
    create(SuiteFile::Contacts);
    add(SuiteFile::Contacts,
        "INSERT INTO Contacts ([ID],[FirstName],[Private],[Email1Address],[Email2Address],"
        "[Webpage],[Contact]) VALUES (7,'Ann',False,'a@x','b@x','www.x','Bob')");
    auto w = openWindow("P");
    w->resize(1366, 740);
    QCoreApplication::processEvents();
    w->FillList(); // lays the screen out and clears the card
    hover(*w, "7");
    EXPECT_EQ(w->CardText.toStdString(), "Email: a@x\r\n"
                                         "Email: b@x\r\n"
                                         "Web: www.x\r\n"
                                         "Contact: Bob\r\n");
}

TEST_F(ModuleCardWindow, AProfileLeavesItsSoundEvenEmptyAndAVanishedOneKeepsIt) {
    create(SuiteFile::Profile);
    add(SuiteFile::Profile, "INSERT INTO PROFILE ([ID],[Surname],[OtherNames],[SOUNDFILE]) "
                            "VALUES (1,'Brown','Ann','c:/none/ann.wav'),(2,'Grey','Bo',NULL)");
    auto w = openWindow("L");
    hover(*w, "1");
    EXPECT_EQ(w->CardName, " Ann Brown");
    EXPECT_EQ(w->CurrentSoundFile, "c:/none/ann.wav"); // never tested for existence
    hover(*w, "2");
    EXPECT_EQ(w->CurrentSoundFile, "");
    hover(*w, "1");
    hover(*w, "9");
    EXPECT_EQ(w->CardName, "");
    EXPECT_EQ(w->CurrentSoundFile, "c:/none/ann.wav");
}

TEST_F(ModuleCardWindow, TheRecipeCardPrintsSixLinesAndTheWholeRecipe) {
    create(SuiteFile::Recipe);
    add(SuiteFile::Recipe, "INSERT INTO RECIPE ([ID],[TITLE],[FULLRECIPE_NOFORMAT],[FILENAME]) "
                           "VALUES (3,'Pie','Pie\r\nBake it.','c:/none/pie.jpg')");
    auto w = openWindow("R");
    w->lblName->setText("before");
    hover(*w, "3");
    QStringList lines;
    for (const frmMain::CardLine& line : w->cardLines)
        lines << QStringLiteral("%1|%2|%3").arg(line.text).arg(line.colour).arg(line.size);
    EXPECT_EQ(lines, QStringList({"RECIPE|255|8", " Pie|0|8", " CATEGORY|255|8", " |0|8",
                                  " SOURCE|255|8", " |0|8"}));
    EXPECT_EQ(w->rtbInfo->toPlainText(), "Pie\nBake it.");
    EXPECT_EQ(SelectedFilePath, "c:/none/pie.jpg");
    EXPECT_EQ(w->lblName->text(), "before");
    // A recipe that has gone leaves the card and the text.
    hover(*w, "4");
    EXPECT_EQ(w->cardLines.size(), 6u);
    EXPECT_EQ(w->rtbInfo->toPlainText(), "Pie\nBake it.");
}

TEST_F(ModuleCardWindow, AHowToSolutionInRichTextShowsFormatted) {
    create(SuiteFile::HowTo);
    add(SuiteFile::HowTo, "INSERT INTO HowTo ([ID],[HOWTO],[SOLUTION]) VALUES (1,'Tyres?',?)",
        {"{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\f0 Pump to {\\b 32} psi\\par}"});
    auto w = openWindow("Y");
    hover(*w, "1");
    EXPECT_EQ(w->lblName->text(), "Tyres?");
    EXPECT_EQ(w->rtbInfo->toPlainText().trimmed(), "Pump to 32 psi");
}

TEST_F(ModuleCardWindow, APasswordCardShowsOnlyTheUsersOwnEntryAlsoWhileTheStoreHoldsIt) {
    create(SuiteFile::Passwords);
    password(1, "www.ann.example", "ANN");
    password(2, "www.bob.example", "BOB");
    CurrentUserName = "ANN";
    auto w = openWindow("W");
    hover(*w, "1");
    EXPECT_EQ(w->lblName->text(), "www.ann.example");
    EXPECT_FALSE(w->CardText.contains("secret"));
    EXPECT_FALSE(w->CardText.contains("login"));
    hover(*w, "2"); // another user's key
    EXPECT_EQ(w->lblName->text(), "");
    EXPECT_EQ(w->rtbInfo->toPlainText(), "");
    // The password store has the file open: the card reads through its handle.
    const dao::Database store = OpenProtectedFile(SuitePaths[SuiteFile::Passwords]);
    hover(*w, "1");
    EXPECT_EQ(w->lblName->text(), "www.ann.example");
    EXPECT_TRUE(store.isOpen());
}

TEST_F(ModuleCardWindow, AMissingOrLockedFileLeavesThePreviousCard) {
    create(SuiteFile::Books);
    add(SuiteFile::Books, "INSERT INTO BOOKS ([ID],[TITLE]) VALUES (1,'Jaws'),(2,'Emma')");
    auto w = openWindow("K");
    hover(*w, "1");
    ASSERT_EQ(w->lblName->text(), "Jaws");
    {
        const dao::Database other = dao::DBEngine::OpenDatabase(BooksDBPath, true);
        EXPECT_ANY_THROW(hover(*w, "2"));
    }
    EXPECT_EQ(w->lblName->text(), "Jaws");
    BooksDBPath = folder_.file("GONE.MDB");
    EXPECT_ANY_THROW(hover(*w, "1"));
    EXPECT_EQ(w->lblName->text(), "Jaws");
    EXPECT_TRUE(w->rtbInfo->toPlainText().startsWith("TITLE: Jaws"));
}

} // namespace

namespace {

class GolfViewPicture : public ModuleCardWindow, public ::testing::WithParamInterface<bool> {};

TEST_P(GolfViewPicture, ShowsOnlyWhileThePictureBackgroundIsOn) {
    const bool on = GetParam();
    setting("ShowPicBackground", on ? "TRUE" : "FALSE");
    for (int i = 1; i <= 4; ++i) {
        QImage view(40, 30, QImage::Format_RGB32);
        view.fill(Qt::darkGreen);
        view.save(folder_.file(QStringLiteral("golfview%1.jpg").arg(i)), "JPG");
    }
    create(SuiteFile::Sports);
    add(SuiteFile::Sports, "INSERT INTO GENERAL ([ID],[USERNAME]) VALUES (1,'Tom')");
    auto w = openWindow("Q");
    hover(*w, "1");
    EXPECT_EQ(w->lblName->text(), "Tom");
    const QBrush background = w->picPictures->palette().brush(QPalette::Window);
    EXPECT_EQ(!background.textureImage().isNull(), on);
}

INSTANTIATE_TEST_SUITE_P(Cards, GolfViewPicture, ::testing::Bool());

} // namespace
