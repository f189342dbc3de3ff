/*
 * Drives the contacts window through its menu bar, its tool buttons and its colour and background
 * settings, and checks what opens, what is saved and what is started. Contacts and settings go in
 * before open() builds the window; the tests then trigger actions by object name or click buttons.
 * Report previews, program starts and dialogs end in recording doubles, so the checks read those
 * records, the stored contact and the settings file. The background tests build on the same
 * fixture and sample pixels of the rendered panels.
 */
#include "tests/programs/contacts/ContactsFixture.h"
#include "tests/shared/reports/ReportDoubles.h"
#include "tests/support/ModalWindow.h"

#include "platform/forms/BoundWidgets.h"
#include "platform/forms/DataControl.h"
#include "platform/forms/FlatTreeView.h"
#include "platform/forms/Twips.h"
#include "programs/contacts/frmContacts.h"
#include "programs/contacts/frmPictureBack.h"
#include "shared/admin/frmAdmin.h"
#include "shared/library/RecordPicture.h"
#include "shared/template/AlbumPage.h"
#include "shared/transfer/frmImportEvents.h"

#include <QAction>
#include <QFile>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QTest>

namespace {

// Adds report and launcher doubles to the window fixture. They are members, so they exist before
// the constructor body runs and outlive the destructor body, in which windows may still close.
class Menus : public ContactsWindowFixture {
protected:
    Menus() {
        ResetReportEngine();
        setting(QStringLiteral("ContactsDBPath"), ContactsDBPath);
        setting(QStringLiteral("DataPath"), DataPath);
    }
    // Modeless windows are not closed by RunClosingModal. One left open here would still be a
    // visible top-level window in the next test and would satisfy modelessShown there.
    ~Menus() override {
        ScriptFile.reset();
        for (QWidget* top : QApplication::topLevelWidgets())
            if (qobject_cast<frmAdmin*>(top) || qobject_cast<frmImportEvents*>(top))
                top->close();
    }

    // Looks the action up by object name among the window's children, so open() must have run.
    // EXPECT_NE reports an unknown name but does not stop the test, and the null pointer still
    // goes back to the caller.
    QAction* item(const char* name) {
        auto* found = window_->findChild<QAction*>(QLatin1String(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }

    // Searches the application's top-level windows, because the card is a window of its own. A
    // card that exists but is hidden does not count.
    static bool cardShown() {
        for (QWidget* top : QApplication::topLevelWidgets())
            if (qobject_cast<frmPictureBack*>(top) && top->isVisible())
                return true;
        return false;
    }

    // The class of the first visible top-level window of that kind.
    template <class Kind> static bool modelessShown() {
        for (QWidget* top : QApplication::topLevelWidgets())
            if (qobject_cast<Kind*>(top) && top->isVisible())
                return true;
        return false;
    }

    TestPrinters printers_;
    ScriptedPreviewWindows previews_;
    RecordingLauncher launcher_;
};

// Flattens each top-level entry into one string, text first, then "|text=objectName" for each
// sub-item. Comparing whole lists checks order, captions and object names together, and an extra
// or lost item fails too.
TEST_F(Menus, TheMenuBarHoldsItsItemsInOrder) {
    addContact({{"SORTNAME", "BROWN, Anna"}, {"LastName", "BROWN"}});
    frmContacts& w = open();
    QStringList bar;
    for (QAction* top : w.menuBar()->actions()) {
        QString line = top->text();
        // An entry without a drop-down menu keeps its bare text, which is why Setup is expected as
        // "Setup" alone.
        if (QMenu* menu = top->menu())
            for (QAction* sub : menu->actions())
                line += u'|' + sub->text() + u'=' + sub->objectName();
        bar << line;
    }
    EXPECT_EQ(bar,
              QStringList({
                  "File|About=mnuAbout|Administration=mnuAdmin|Import/Export=mnuImportExport",
                  "Modules|Accounts=mnuAccounts|Books=mnuBooks|Gardening=mnuGarden|Golf=mnuGolf|"
                  "Health=mnuHealth|Inventory=mnuInventory|Movies=mnuMovies|Music=mnuMusic|"
                  "Profile=mnuProfile|Recipes=mnuRecipes|Vehicle=mnuVehicle",
                  "Print|Address Book=mnuPrintAddressBook|Business Card=mnuBusinessCard|"
                  "Labels=mnuPrintLabels|Telephone Numbers=mnuPrintNumbers",
                  "Setup",
                  "Tools|Calculator=mnuCalculator|Calendar=mnuCalendar",
              }));
}

// Each item with the hover card on view and an unsaved edit: the window it
// opens (modal ones are closed again), whether the card is closed, and
// whether the edit was saved first.
TEST_F(Menus, EachItemOpensItsWindowClosingTheCardAndSavingWhenItPrints) {
    const auto id = addContact({{"SORTNAME", "BROWN, Anna"},
                                {"Fullname", "BROWN, Anna"},
                                {"LastName", "BROWN"},
                                {"PRINT", true}});
    // Creates an empty executable file under the name mnuGolf starts. Its content does not matter,
    // since the launcher only records the start.
    const char* mailProgram = "VelmoGolf";
    QFile program(folder_.file(QLatin1String(mailProgram)));
    ASSERT_TRUE(program.open(QIODevice::WriteOnly));
    program.close();
    program.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    frmContacts& w = open();
    // The order of the rows is free, because each pass shows the card again and types a new edit.
    // The totals after the loop do depend on the rows: one telephone list and one started program.
    const struct {
        const char* item;
        QPushButton* frmContacts::*button; // the window's button for the same item, if any
        const char* modal;                 // the modal window's class; "" none
        const char* title;                 // its caption where it tells modes apart
        int saves; // 1 saved first, 0 not saved, -1 not asked (Setup reads the list again)
        bool closesCard;
    } cases[] = {
        {"mnuAbout", nullptr, "frmAbout", nullptr, 0, true},
        {"mnuAdmin", nullptr, "", nullptr, 0, true},
        {"mnuImportExport", nullptr, "", nullptr, 0, true},
        {"mnuPrintAddressBook", nullptr, "frmPrintAddressBook", nullptr, 1, true},
        {"mnuBusinessCard", &frmContacts::cmdBusinessCard, "frmBusinessCard", nullptr, 0, true},
        {"mnuPrintLabels", nullptr, "frmLabels", "Label Printing", 1, true},
        {"mnuPrintNumbers", nullptr, "", nullptr, 1, true},
        {"mnuSetup", nullptr, "frmContactsSetup", nullptr, -1, true},
        {"mnuCalculator", &frmContacts::cmdCalculator, "frmCalculator", nullptr, 0, true},
        {"mnuCalendar", &frmContacts::cmdCalendar, "frmCalendar", nullptr, 0, true},
        {"mnuGolf", nullptr, "", nullptr, 0, false},
    };
    int edit = 0;
    for (const auto& c : cases) {
        // A null entry stands for triggering the menu action. Rows with a button run twice, so the
        // eleven rows make fourteen passes.
        std::vector<QPushButton*> ways{nullptr}; // the menu item itself
        if (c.button)
            ways.push_back(w.*c.button);
        for (QPushButton* button : ways) {
            SCOPED_TRACE(button ? button->text().toStdString() : std::string(c.item));
            // Brings the card back for this pass, since nearly every earlier pass has closed it.
            // Without the assertion, a card that never appeared would pass as one that was closed.
            w.cmdTree_Click();
            ASSERT_TRUE(cardShown());
            // The number makes the text unique to the pass: "Kim 1", "Kim 2" and so on. A stored
            // value equal to it can therefore only come from a save in this pass, not from an
            // earlier one.
            const QString spouse = QStringLiteral("Kim %1").arg(++edit);
            w.txtSpouse->setText(spouse);
            QString title;
            QPoint place, centred;
            // The first callback opens the window, the second looks at it while it is still up.
            // Title and position are copied out there because the window is closed by the time the
            // call returns. With no modal window the result is empty, matching "" in the table.
            const QString shown = RunClosingModal(
                [&] {
                    if (button)
                        QTest::mouseClick(button, Qt::LeftButton);
                    else
                        item(c.item)->trigger();
                },
                [&](QWidget& window) {
                    title = window.windowTitle();
                    const QRect frame = window.frameGeometry();
                    const QRect screen = w.screen()->geometry();
                    place = frame.topLeft();
                    // Placed before it shows, by its size without the frame.
                    centred = QPoint(screen.left() + (screen.width() - window.width()) / 2,
                                     screen.top() + (screen.height() - window.height()) / 2);
                });
            EXPECT_EQ(shown, QLatin1String(c.modal));
            if (c.title) {
                EXPECT_EQ(title, QLatin1String(c.title));
            }
            // Only these two windows are required to be centred. On a screen 1000 pixels wide
            // starting at 0, a window 300 wide must have its left edge at (1000 - 300) / 2 = 350.
            if (QByteArray(c.item) == "mnuCalculator" || QByteArray(c.item) == "mnuCalendar") {
                EXPECT_EQ(place, centred);
            }
            EXPECT_EQ(cardShown(), !c.closesCard);
            // Both sides are truth values, so one line covers both cases: with 1 the stored spouse
            // must equal the new text, with 0 it must differ. A row with -1 skips the check.
            if (c.saves >= 0) {
                EXPECT_EQ(stored(id, "Spouse").toString() == spouse, c.saves == 1);
            }
        }
    }
    // These two open without blocking, so their rows expect no modal class. They stay open through
    // the later passes and can be looked for once at the end.
    EXPECT_TRUE(modelessShown<frmAdmin>());
    EXPECT_TRUE(modelessShown<frmImportEvents>());
    EXPECT_EQ(previews_.record.modalShows, 1); // the telephone list
    // One start for the whole loop, the Golf row's. The calculator and the calendar are windows of
    // this program and start nothing.
    ASSERT_EQ(launcher_.started.size(), 1u);
    EXPECT_EQ(launcher_.started[0].program, folder_.file(QLatin1String(mailProgram)));
    EXPECT_TRUE(launcher_.started[0].arguments.isEmpty());
    EXPECT_TRUE(w.isVisible());
}

// The table pairs action names with file names because one does not follow from the other:
// mnuInventory starts VelmoAssets.
TEST_F(Menus, ModulesStartTheirProgramsFromTheProgramFolderAndNameAMissingOne) {
    const std::pair<const char*, const char*> modules[] = {
        {"mnuAccounts", "VelmoAccounts"}, {"mnuBooks", "VelmoBooks"},
        {"mnuGarden", "VelmoGarden"},     {"mnuGolf", "VelmoGolf"},
        {"mnuHealth", "VelmoHealth"},     {"mnuInventory", "VelmoAssets"},
        {"mnuMovies", "VelmoMovies"},     {"mnuMusic", "VelmoMusic"},
        {"mnuProfile", "VelmoProfile"},   {"mnuRecipes", "VelmoRecipes"},
        {"mnuVehicle", "VelmoVehicle"}};
    // All programs must exist as executable files before the first item is triggered, since a
    // missing one leads to a message and no start.
    for (const auto& [name, program] : modules) {
        QFile file(folder_.file(QLatin1String(program)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.close();
        file.setPermissions(QFile::ReadOwner | QFile::ExeOwner);
    }
    addContact({{"SORTNAME", "BROWN, Anna"}, {"LastName", "BROWN"}});
    frmContacts& w = open();
    for (const auto& [name, program] : modules) {
        // Emptied on each round, so that the count of one and index 0 belong to this item alone.
        launcher_.started.clear();
        item(name)->trigger();
        ASSERT_EQ(launcher_.started.size(), 1u) << name;
        EXPECT_EQ(launcher_.started[0].program, folder_.file(QLatin1String(program))) << name;
        EXPECT_TRUE(launcher_.started[0].arguments.isEmpty()) << name;
    }
    EXPECT_TRUE(dialogs_.messages.empty());

    // With the file gone the launcher must not even be asked, hence the empty list next to the
    // message.
    QFile::remove(folder_.file("VelmoVehicle"));
    launcher_.started.clear();
    item("mnuVehicle")->trigger();
    EXPECT_TRUE(launcher_.started.empty());
    ASSERT_EQ(dialogs_.messages.size(), 1u);
    EXPECT_EQ(dialogs_.messages[0].prompt, "Velmo Vehicle was not found in the program folder");
    // A program that cannot be started is named the same way.
    launcher_.startSucceeds = false;
    // Here the file exists and the start itself fails. The message count goes from one to two, and
    // the assertion on it guards the index that follows.
    item("mnuBooks")->trigger();
    ASSERT_EQ(dialogs_.messages.size(), 2u);
    EXPECT_EQ(dialogs_.messages[1].prompt, "Velmo Books was not found in the program folder");
    EXPECT_TRUE(w.isVisible());
}

TEST_F(Menus, TheColourButtonStoresTheColourAndRecoloursTheCard) {
    addContact({{"SORTNAME", "ADAMS, Al"}, {"LastName", "ADAMS"}});
    const auto bo = addContact({{"SORTNAME", "BAKER, Bo"}, {"LastName", "BAKER"}});
    frmContacts& w = open();
    // Moves off the first contact on purpose. If recolouring reloaded the list and fell back to
    // ADAMS, the check of the ID label below would show it.
    w.dtaContactsData->FindFirst("ID=?", {dao::Value(bo)});
    ScriptedCommonDialogs colours;
    const QColor before = w.panOther->palette().color(QPalette::Window);
    // No colour has been scripted yet, so the dialog counts as cancelled. The "-" default, which
    // comes back when the key is absent, proves that nothing was written.
    QTest::mouseClick(w.cmdColor, Qt::LeftButton); // cancelled
    EXPECT_EQ(ReadIniValue(SettingsFilePath, "Settings", "ContactsBackColour", "-"), "-");
    EXPECT_EQ(w.panOther->palette().color(QPalette::Window), before);

    // The colour is a number with red in its lowest byte, so 255 means red 255, green 0, blue 0.
    // The setting stores that number in decimal.
    colours.colour = 255;
    QTest::mouseClick(w.cmdColor, Qt::LeftButton);
    EXPECT_EQ(ReadIniValue(SettingsFilePath, "Settings", "ContactsBackColour", "-"), "255");
    const QColor red(255, 0, 0);
    for (QWidget* area : {w.panPrivate, w.panAddress, w.panDates, w.panOther, w.panPhone,
                          w.panEmail, w.panCheckBoxes, static_cast<QWidget*>(w.picImage),
                          static_cast<QWidget*>(w.picPictures)}) {
        EXPECT_EQ(area->palette().color(QPalette::Window), red) << area->objectName().toStdString();
        // The palette alone does not make a plain child widget paint its background; this flag
        // does.
        EXPECT_TRUE(area->autoFillBackground());
    }
    for (int slot = 0; slot < 6; ++slot) {
        EXPECT_EQ(w.imgOther[slot]->palette().color(QPalette::Window), red) << slot;
        // Captions are checked by their Base colour, the role a text box fills its text area with,
        // while the pictures use Window.
        EXPECT_EQ(w.txtCaption[slot]->palette().color(QPalette::Base), red) << slot;
    }
    EXPECT_EQ(w.lblIDNum->text(), QString::number(bo)); // still the contact on view
    // A widget has focus only while its window is active, which a test run cannot count on, so an
    // inactive window is accepted.
    EXPECT_TRUE(w.TreeView->hasFocus() || !w.isActiveWindow());
}

// The six panels' backgrounds as they paint themselves, children left out.
class BackgroundPicture : public Menus {
protected:
    // A picture whose left half is red and right half blue, 40 pixels wide.
    void writePicture(const char* name) {
        QImage picture(40, 40, QImage::Format_RGB32);
        picture.fill(Qt::blue);
        // The temporary painter is destroyed at the end of this statement, so painting has
        // finished before the picture is saved.
        QPainter(&picture).fillRect(0, 0, 20, 40, Qt::red);
        ASSERT_TRUE(picture.save(folder_.file(QLatin1String(name)), "JPG", 100));
    }
    // "red", "blue" or "plain" at x = 30 on each panel that carries a
    // picture: a tiled picture shows its blue half there, a stretched one
    // its red half.
    QStringList backgrounds() {
        QStringList seen;
        for (QWidget* panel :
             {window_->panPrivate, window_->panEmail, window_->panOther, window_->panPhone,
              window_->panAddress, window_->panDates, window_->panCheckBoxes}) {
            QImage image(panel->size(), QImage::Format_RGB32);
            // Only the window background flag is passed, so child controls are not drawn over the
            // sampled pixel.
            panel->render(&image, QPoint(), QRegion(), QWidget::DrawWindowBackground);
            const QColor pixel = image.pixelColor(30, 5);
            // The limits leave room for the small colour shifts of JPEG. Tiles repeat every 40
            // pixels, so x = 30 falls in the blue half, 20 to 39; stretched over a panel 400 wide,
            // red reaches to 200 and covers x = 30.
            seen << (pixel.red() > 200 && pixel.blue() < 60   ? "red"
                     : pixel.blue() > 200 && pixel.red() < 60 ? "blue"
                                                              : "plain");
        }
        return seen;
    }
};

// Only the last digit counts: 3 tiles, 5 stretches, and 10 ends in 0 and stretches too. The rows
// are order-dependent, as the absent defaultscreen9.jpg must leave the picture of the row before
// it. The seventh panel, panCheckBoxes, stays plain throughout.
TEST_F(BackgroundPicture, TheDigitBeforeTheExtensionChoosesTilesOrStretching) {
    addContact({{"SORTNAME", "BROWN, Anna"}, {"LastName", "BROWN"}});
    for (const char* name : {"defaultscreen3.jpg", "defaultscreen5.jpg", "defaultscreen10.jpg"})
        writePicture(name);
    frmContacts& w = open();
    const QStringList none(7, "plain");
    EXPECT_EQ(backgrounds(), none);
    const QStringList tiled = {"blue", "blue", "blue", "blue", "blue", "blue", "plain"};
    const QStringList stretched = {"red", "red", "red", "red", "red", "red", "plain"};
    const struct {
        const char* picture;
        QStringList seen;
    } cases[] = {
        {"defaultscreen3.jpg", tiled},
        {"defaultscreen5.jpg", stretched},
        {"defaultscreen10.jpg", stretched},
        {"defaultscreen9.jpg", stretched}, // gone: the panels keep the last picture
        {"", none},
    };
    for (const auto& c : cases) {
        const QString path = *c.picture ? folder_.file(QLatin1String(c.picture)) : QString();
        setting(QStringLiteral("ContactsBackPicture"), path);
        // Reads the setting again and repaints the open window, so one window serves all rows.
        w.GetColours();
        EXPECT_EQ(backgrounds(), c.seen) << c.picture;
    }
}

TEST_F(BackgroundPicture, ClosingTheSetupWindowTakesAnEmptiedPictureAwayAtOnce) {
    addContact({{"SORTNAME", "BROWN, Anna"}, {"LastName", "BROWN"}});
    writePicture("defaultscreen3.jpg");
    setting(QStringLiteral("ContactsBackPicture"), folder_.file("defaultscreen3.jpg"));
    frmContacts& w = open();
    EXPECT_EQ(backgrounds().first(), "blue"); // the window's load shows it
    setting(QStringLiteral("ContactsBackPicture"), QString());
    // GetColours is not called here; closing the setup window alone has to bring the emptied
    // setting into effect.
    EXPECT_EQ(RunClosingModal([&] { w.mnuSetup->trigger(); }), "frmContactsSetup");
    EXPECT_EQ(backgrounds(), QStringList(7, "plain"));
}

} // namespace
