#include "platform/forms/BoundWidgets.h"
#include "platform/forms/DataControl.h"
#include "platform/forms/DataGrid.h"
#include "platform/vb/Conversion.h"
#include "shared/library/RichTextBox.h"
#include "shared/library/RichTextToolbar.h"
#include "shared/library/frmModuleInformation.h"
#include "shared/pictures/PictureAlbum.h"
#include "shared/template/AlbumPage.h"
#include "tests/programs/vehicle/VehicleFixture.h"
#include "tests/support/TreeNodes.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QTabBar>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

class VehicleWindow : public VehicleFixture {
protected:
    QStringList treeTexts() const { return TopLevelTexts(*window_->TreeView); }
    QString shown() const { return window_->txtMake->text() + ' ' + window_->txtModel->text(); }
    bool showVehicle(int id) {
        return window_->dtaVehicleData->FindFirst("ID=?", {dao::Value(id)});
    }
    // Types at the end of what the box holds.
    void type(QWidget* box, const QString& text) {
        box->setFocus();
        QTest::keyClick(box, Qt::Key_End);
        QTest::keyClicks(box, text);
    }
};

TEST_F(VehicleWindow, OpensOnTheFirstVehicleAndEachMoveRunsTheChain) {
    const int golf = add("Volkswagen", "Golf", "", "2001");
    const int corolla = add("Toyota", "Corolla");
    const int early = add("Toyota", "Corolla", "", "1990");
    addVehicle({{"VEHICLEMAKE", "Audi"}, {"VEHICLEMODEL", "A4"}, {"COST", 12.5}});
    addDetail("VehicleLogData", corolla);
    frmVehicle& w = open();
    EXPECT_EQ(shown(), "Audi A4");
    EXPECT_EQ(w.txtCost->text(), "12.50");
    EXPECT_EQ(w.txtSaleAmount->text(), "0.00");
    EXPECT_EQ(w.TreeView->nodeText(w.TreeView->currentNode()), "Audi A4");

    // The order of the record source: make, model, then the year's text.
    const int order[] = {corolla, early, golf};
    for (int id : order) {
        ASSERT_TRUE(w.dtaVehicleData->MoveNext());
        EXPECT_EQ(CurrentRecordID, id);
        EXPECT_EQ(w.TreeView->nodeTag(w.TreeView->currentNode()), QString::number(id));
    }
    // The log page shows the log of the vehicle on view, also of one chosen
    // while another page was on show (and the line for a new row).
    ASSERT_TRUE(showVehicle(corolla));
    w.TabStrip1->setCurrentIndex(4);
    EXPECT_EQ(w.grdLog->rowCount(), 2);
    ASSERT_TRUE(showVehicle(golf));
    EXPECT_EQ(w.grdLog->rowCount(), 1);
    w.TabStrip1->setCurrentIndex(0);
    ASSERT_TRUE(showVehicle(corolla));
    w.TabStrip1->setCurrentIndex(4);
    EXPECT_EQ(w.grdLog->rowCount(), 2);
}

// The Year box takes four characters, though its field would hold more,
// on the first vehicle and on the next.
TEST_F(VehicleWindow, TheYearBoxTakesFourCharacters) {
    const int golf = add("Volkswagen", "Golf", "", "2001");
    const int corolla = add("Toyota", "Corolla");
    frmVehicle& w = open();
    for (const int id : {corolla, golf}) {
        ASSERT_EQ(CurrentRecordID, id);
        w.txtYear->selectAll();
        QTest::keyClicks(w.txtYear, "198765ABCD");
        EXPECT_EQ(w.txtYear->text(), "1987");
        QTest::mouseClick(w.cmdUpdate, Qt::LeftButton);
        EXPECT_EQ(stored(id, "YEAR").toString(), "1987");
        w.dtaVehicleData->MoveNext();
    }
}

TEST_F(VehicleWindow, AHandOffOpensOnANewVehicleOrOnItsVehicle) {
    add("Audi", "A4");
    const int ford = add("Ford", "Falcon");
    const struct {
        double recordId;
        short startNew;
        QString expected;
        int vehicles;
    } cases[] = {
        {double(ford), 0, "Ford Falcon", 2},
        {9999, 0, "Audi A4", 2}, // an unknown ID: the first vehicle
        {0, -1, " ", 3},         // a new, empty vehicle
    };
    for (const auto& c : cases) {
        HandOffRecord = {};
        HandOffRecord.RecordID = c.recordId;
        HandOffRecord.StartNew = c.startNew;
        open();
        EXPECT_EQ(shown(), c.expected);
        EXPECT_EQ(vehicleCount(), c.vehicles);
        window_->close();
    }
}

// Blank vehicles file under "#", so that each can still be reached.
TEST_F(VehicleWindow, NewTwiceLeavesTwoEmptyVehiclesUnderTheOtherHeading) {
    add("Audi", "A4");
    frmVehicle& w = open();
    QTest::mouseClick(w.cmdNew, Qt::LeftButton);
    QTest::mouseClick(w.cmdNew, Qt::LeftButton);
    EXPECT_EQ(count("SELECT COUNT(*) FROM [MotorVehicle] WHERE [VEHICLEMAKE]=''"), 2);
    EXPECT_EQ(shown(), " ");
    EXPECT_EQ(w.focusWidget(), w.txtMake);
    QTest::mouseClick(w.cmdUpdate, Qt::LeftButton);
    EXPECT_EQ(treeTexts(), QStringList({"A", "Audi A4", "#", "", ""}));
}

TEST_F(VehicleWindow, AnEmptyTableDisablesInputUntilAVehicleIsAdded) {
    frmVehicle& w = open();
    for (QWidget* input : std::initializer_list<QWidget*>{w.txtMake, w.txtModel, w.txtNotes,
                                                          w.cmdDelete, w.cmdUpdate, w.cmdView})
        EXPECT_FALSE(input->isEnabled()) << input->objectName().toStdString();
    QTest::mouseClick(w.cmdNew, Qt::LeftButton);
    EXPECT_TRUE(w.txtMake->isEnabled());
    EXPECT_TRUE(w.cmdDelete->isEnabled());
}

TEST_F(VehicleWindow, APictureSetIsOfferedOnlyForANamedVehicle) {
    const int unnamed = add("", "");
    const int named = add("Audi", "");
    frmVehicle& w = open();
    w.TabStrip1->setCurrentIndex(5);
    EXPECT_EQ(w.cmdNew->text(), "Pics");
    const struct {
        int id;
        int answer;
        int rows;
        int questions;
    } cases[] = {{unnamed, vbYes, 0, 0}, {named, vbNo, 0, 1}, {named, vbYes, 1, 1}};
    for (const auto& c : cases) {
        dialogs_.messages.clear();
        if (c.questions)
            dialogs_.answer(c.answer);
        ASSERT_TRUE(showVehicle(c.id));
        QTest::mouseClick(w.cmdNew, Qt::LeftButton);
        EXPECT_EQ(dialogs_.messages.size(), std::size_t(c.questions));
        if (c.questions) {
            EXPECT_EQ(dialogs_.messages[0].prompt, "Add Picture Set?");
        }
        EXPECT_EQ(count("SELECT COUNT(*) FROM [VehiclePictures] WHERE [ID]=?", {dao::Value(c.id)}),
                  c.rows);
    }
    EXPECT_EQ(vehicleCount(), 2); // no vehicle was added
    EXPECT_TRUE(w.picPictures->txtCaption[0]->isEnabled());
}

TEST_F(VehicleWindow, SaveOnThePicturesPageRepacksTheAlbumAndLeavesTheTree) {
    const int audi = add("Audi", "A4");
    run("INSERT INTO [VehiclePictures] ([ID],[PICFILE1],[PIC1SORTNUM],[PICFILE2],[PIC2SORTNUM]) "
        "VALUES (?,'a.jpg',1,'b.jpg',2)",
        {dao::Value(audi)});
    frmVehicle& w = open();
    add("Bmw", "X5"); // behind the window's back: a tree fill would show it
    w.TabStrip1->setCurrentIndex(5);
    QLineEdit* first = w.picPictures->txtPicNum[0];
    first->setFocus();
    first->selectAll();
    QTest::keyClicks(first, "3");
    EXPECT_TRUE(w.PictureOrderChanged);
    QTest::mouseClick(w.cmdUpdate, Qt::LeftButton);
    EXPECT_FALSE(w.PictureOrderChanged);
    dao::Database db = dao::DBEngine::OpenDatabase(HowToDBPath);
    dao::Recordset album = db.OpenRecordset("SELECT [PICFILE1],[PICFILE2] FROM [VehiclePictures]");
    EXPECT_EQ(album[0].toString(), "b.jpg");
    EXPECT_EQ(album[1].toString(), "a.jpg");
    db.Close();
    EXPECT_EQ(treeTexts(), QStringList({"A", "Audi A4"}));

    w.TabStrip1->setCurrentIndex(0);
    QTest::mouseClick(w.cmdUpdate, Qt::LeftButton);
    EXPECT_EQ(treeTexts(), QStringList({"A", "Audi A4", "B", "Bmw X5"}));
}

TEST_F(VehicleWindow, SaveWritesTheVehicleAndKeepsTheCategoryView) {
    const int audi = add("Audi", "A4", "Family");
    add("Ford", "Falcon", "Work");
    frmVehicle& w = open();
    QTest::mouseClick(w.cmdCategory, Qt::LeftButton);
    EXPECT_EQ(w.TreeMode, 4);
    w.txtMake->clear();
    type(w.txtMake, "Alfa");
    w.cboCategory->setEditText("Work");
    QTest::mouseClick(w.cmdUpdate, Qt::LeftButton);
    EXPECT_EQ(stored(audi, "VEHICLEMAKE").toString(), "Alfa");
    EXPECT_EQ(w.TreeMode, 4);
    EXPECT_EQ(treeTexts(), QStringList({"Work", "Alfa A4", "Ford Falcon"}));
    EXPECT_EQ(w.TreeView->nodeText(w.TreeView->currentNode()), "Alfa A4");
    EXPECT_EQ(w.cboCategory->count(), 1); // the list follows the save
}

TEST_F(VehicleWindow, ARefusedSaveKeepsTheVehicleAndWhatWasTypedWithTheMessage) {
    const int audi = add("Audi", "A4", "Family");
    frmVehicle& w = open();
    // Typing stops at 51 characters; a pasted text goes in whole.
    type(w.cboCategory, QString(60, 'x'));
    EXPECT_EQ(w.cboCategory->currentText().size(), 51);
    const QString pasted(120, 'y');
    w.cboCategory->setEditText(pasted);
    type(w.txtModel, "Q");
    QTest::mouseClick(w.cmdUpdate, Qt::LeftButton);
    ASSERT_EQ(dialogs_.messages.size(), 1u);
    EXPECT_FALSE(dialogs_.messages[0].prompt.isEmpty());
    EXPECT_EQ(stored(audi, "CATEGORY").toString(), "Family");
    EXPECT_EQ(w.cboCategory->currentText(), pasted);
    EXPECT_EQ(w.txtModel->text(), "A4Q");
    EXPECT_EQ(w.currentId(), audi);
}

TEST_F(VehicleWindow, DeleteRemovesTheVehicleWithItsDetailsOnlyWhenAnsweredYes) {
    const int audi = add("Audi", "A4", "Family");
    const int bmw = add("Bmw", "X5", "Family");
    const int ford = add("Ford", "Falcon", "Work");
    for (int id : {audi, bmw})
        for (const char* table : {"VehicleLogData", "VehiclePictures", "VehicleServiceData"})
            addDetail(table, id);
    frmVehicle& w = open();
    ASSERT_TRUE(showVehicle(bmw));
    QTest::mouseClick(w.cmdCategory, Qt::LeftButton);

    dialogs_.answer(vbNo);
    QTest::mouseClick(w.cmdDelete, Qt::LeftButton);
    EXPECT_EQ(dialogs_.messages[0].prompt, "Do you want to Delete this Record ?");
    EXPECT_EQ(dialogs_.messages[0].title, "Question?");
    EXPECT_EQ(vehicleCount(), 3);

    dialogs_.answer(vbYes);
    QTest::mouseClick(w.cmdDelete, Qt::LeftButton);
    EXPECT_EQ(vehicleCount(), 2);
    EXPECT_EQ(count("SELECT COUNT(*) FROM [VehicleLogData] WHERE [ID]=?", {dao::Value(bmw)}), 0);
    for (const char* table : {"VehicleLogData", "VehiclePictures", "VehicleServiceData"})
        EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM [%1] WHERE [ID]=?").arg(table),
                        {dao::Value(audi)}),
                  1);
    EXPECT_EQ(w.currentId(), ford); // the next one
    EXPECT_EQ(w.TreeMode, 1);       // alphabetical again
    EXPECT_EQ(treeTexts(), QStringList({"A", "Audi A4", "F", "Ford Falcon"}));

    dialogs_.answer(vbYes);
    QTest::mouseClick(w.cmdDelete, Qt::LeftButton);
    EXPECT_EQ(w.currentId(), audi); // past the end: the last one
}

TEST_F(VehicleWindow, DeletingTheOnlyVehicleEmptiesTheWindow) {
    add("Audi", "A4");
    frmVehicle& w = open();
    dialogs_.answer(vbYes);
    QTest::mouseClick(w.cmdDelete, Qt::LeftButton);
    EXPECT_EQ(vehicleCount(), 0);
    EXPECT_EQ(w.TreeView->nodeCount(), 0);
    for (QWidget* input : std::initializer_list<QWidget*>{w.txtMake, w.txtModel, w.txtNotes,
                                                          w.cmdDelete, w.cmdUpdate, w.cmdView})
        EXPECT_FALSE(input->isEnabled()) << input->objectName().toStdString();
}

TEST_F(VehicleWindow, AFailedDeleteKeepsTheVehicleAndItsDetails) {
    const int audi = add("Audi", "A4");
    addDetail("VehicleLogData", audi);
    run("CREATE TRIGGER keep BEFORE DELETE ON [MotorVehicle] BEGIN "
        "SELECT RAISE(ABORT, 'kept'); END");
    frmVehicle& w = open();
    dialogs_.answer(vbYes);
    QTest::mouseClick(w.cmdDelete, Qt::LeftButton);
    EXPECT_EQ(vehicleCount(), 1);
    EXPECT_EQ(count("SELECT COUNT(*) FROM [VehicleLogData]"), 1);
    EXPECT_EQ(dialogs_.messages.size(), 2u); // the question and the failure
    EXPECT_EQ(shown(), "Audi A4");
}

TEST_F(VehicleWindow, LeasedSwitchesCaptionsAndTheLeaseFields) {
    add("Audi", "A4");
    frmVehicle& w = open();
    w.TabStrip1->setCurrentIndex(1);
    const struct {
        bool leased;
        const char* purchased;
        const char* amount;
        const char* from;
    } cases[] = {{true, "Date Leased", "Leased Amount", "Leased From"},
                 {false, "Date Purchased", "Purchase Amt ($)", "Purchased From"}};
    for (const auto& c : cases) {
        w.chkLeased->setChecked(c.leased);
        EXPECT_EQ(w.lblDatePurchased->text(), c.purchased);
        EXPECT_EQ(w.lblPurchaseAmt->text(), c.amount);
        EXPECT_EQ(w.lblPurchasedFrom->text(), c.from);
        EXPECT_EQ(w.txtLeaseExpiryDate->isVisibleTo(w.picOther), c.leased);
        EXPECT_EQ(w.chkLeaseExpiryDate->isVisibleTo(w.picOther), c.leased);
    }
    EXPECT_EQ(w.lblDisposedTo->text(), "Disposed/Sold To");
}

TEST_F(VehicleWindow, TheLicenceCaptionFollowsTheDateOrder) {
    for (const auto& [order, caption] : {std::pair{DateOrder::DayFirst, "Licence #"},
                                         std::pair{DateOrder::MonthFirst, "License #"}}) {
        vb::setLocaleDateOrder(order);
        SetDateFormats();
        frmVehicle& w = open();
        EXPECT_EQ(w.lblLicenceNum->text(), caption);
    }
}

TEST_F(VehicleWindow, EachTabShowsItsPageAndSetsTheButtons) {
    add("Audi", "A4");
    frmVehicle& w = open();
    const struct {
        int tab;
        QWidget* page;
        const char* newCaption;
        bool print;
        const char* tag;
        bool blankLog;
        bool slideShow;
    } cases[] = {
        {4, w.picLog, "New", true, "Log", true, false},
        {1, w.picPurchase, "New", false, "Log", false, false},
        {3, w.picExpenses, "New", true, "Expenses", false, false},
        {5, w.picPictures, "Pics", false, "Expenses", false, true},
        {2, w.picNotes, "New", false, "Expenses", false, false},
        {0, w.picOther, "New", false, "Expenses", false, false},
    };
    const std::vector<QWidget*> pages = {w.picOther,    w.picPurchase, w.picNotes,
                                         w.picExpenses, w.picLog,      w.picPictures};
    for (const auto& c : cases) {
        w.TabStrip1->setCurrentIndex(c.tab);
        for (QWidget* page : pages)
            EXPECT_EQ(page->isVisible(), page == c.page) << c.tab;
        EXPECT_EQ(w.cmdNew->text(), c.newCaption);
        EXPECT_EQ(w.cmdPrint->isEnabled(), c.print);
        EXPECT_EQ(w.cmdPrint->property("Tag").toString(), c.tag);
        EXPECT_EQ(w.cmdPrintBlank->isVisible(), c.blankLog);
        EXPECT_EQ(w.cmdSlideShow->isVisible(), c.slideShow);
        EXPECT_EQ(w.dtaPicturesNavigator->isVisible(), c.slideShow);
    }
    EXPECT_FALSE(w.panPrint->isVisible());
}

TEST_F(VehicleWindow, SearchFindsTextLiterallyInMakeOrModel) {
    const int apos = add("Land", "O'Rover"); // as the window stores it
    const int corolla = add("Toyota", "Corolla");
    const int star = add("Star*", "[Old]");
    const int blanks = add("Two Words", "X");
    const int quoted = add("D`Arcy", "Y"); // as older versions stored it
    frmVehicle& w = open();
    const struct {
        const char* typed;
        int expected; // 0: the vehicle shown stays
        bool findButtons;
    } cases[] = {
        {"corol", corolla, true}, {"'r", apos, true}, {"*", star, true},     {"[", star, true},
        {" ", blanks, false},     {"zzz", 0, true},   {"d'a", quoted, true}, {"`r", apos, true},
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(showVehicle(corolla == c.expected ? apos : corolla));
        const int before = w.currentId();
        w.TreeView->setFocus(); // the box empties as it takes the focus
        type(w.txtSearch, c.typed);
        EXPECT_EQ(w.currentId(), c.expected ? c.expected : before) << c.typed;
        EXPECT_EQ(w.cmdNext->isEnabled(), c.findButtons) << c.typed;
    }
    // Backspace to an empty box searches nothing.
    ASSERT_TRUE(showVehicle(apos));
    w.TreeView->setFocus();
    type(w.txtSearch, "o");
    const int found = w.currentId();
    QTest::keyClick(w.txtSearch, Qt::Key_Backspace);
    EXPECT_EQ(w.currentId(), found);
    // The arrows find the next and the previous match.
    w.TreeView->setFocus();
    type(w.txtSearch, "o");
    EXPECT_EQ(w.currentId(), apos);
    QTest::keyClick(w.txtSearch, Qt::Key_Right);
    EXPECT_EQ(w.currentId(), star); // "[Old]"
    QTest::keyClick(w.txtSearch, Qt::Key_Right);
    EXPECT_EQ(w.currentId(), corolla);
    QTest::keyClick(w.txtSearch, Qt::Key_Left);
    EXPECT_EQ(w.currentId(), star);
}

TEST_F(VehicleWindow, LeavingAMoneyBoxFormatsAllSix) {
    add("Audi", "A4");
    frmVehicle& w = open();
    w.TabStrip1->setCurrentIndex(1);
    const struct {
        const char* typed;
        const char* shown;
    } cases[] = {{"12.5", "12.50"}, {"abc", "0.00"}, {"1,234.50", "1234.50"}};
    for (const auto& c : cases) {
        w.txtSaleAmount->setFocus();
        w.txtSaleAmount->selectAll();
        QTest::keyClicks(w.txtSaleAmount, c.typed);
        w.txtCost->setText("7");
        w.txtSearch->setFocus();
        EXPECT_EQ(w.txtSaleAmount->text(), c.shown) << c.typed;
        EXPECT_EQ(w.txtCost->text(), "7.00");
    }
}

TEST_F(VehicleWindow, TheCategoryListHoldsEachCategoryOnceTheEmptyOneFirst) {
    add("Audi", "A4", "Work");
    add("Bmw", "X5", "Work");
    add("Ford", "Falcon", "");
    addVehicle({{"VEHICLEMAKE", "Null"}});
    frmVehicle& w = open();
    QStringList items;
    for (int i = 0; i < w.cboCategory->count(); ++i)
        items << w.cboCategory->itemText(i);
    EXPECT_EQ(items, QStringList({"", "Work"}));
    EXPECT_EQ(w.cboCategory->currentText(), "Work"); // the vehicle shown keeps its own
}

TEST_F(VehicleWindow, TheColourSettingAndTheFocusColoursApply) {
    add("Audi", "A4");
    setting("VehicleBackColour", "255"); // red
    EditColour = "65280";                // green
    frmVehicle& w = open();
    EXPECT_EQ(w.palette().color(QPalette::Window), QColor(255, 0, 0));
    EXPECT_EQ(w.picOther->palette().color(QPalette::Window), QColor(255, 0, 0));
    w.txtYear->setFocus();
    EXPECT_EQ(w.txtYear->palette().color(QPalette::Base), QColor(0, 255, 0));
    w.txtMake->setFocus();
    EXPECT_EQ(w.txtYear->palette().color(QPalette::Base), QColor(255, 255, 255));
}

TEST_F(VehicleWindow, EnterTypesNothingInMakeOrModel) {
    const int audi = add("Audi", "A4");
    frmVehicle& w = open();
    w.txtMake->setFocus();
    QTest::keyClick(w.txtMake, Qt::Key_Return);
    QTest::keyClick(w.txtModel, Qt::Key_Enter);
    EXPECT_EQ(w.currentId(), audi);
    EXPECT_EQ(shown(), "Audi A4");
    EXPECT_TRUE(dialogs_.messages.empty());
}

TEST_F(VehicleWindow, ALockedDatabaseIsNamedByTheEngineAndTheWindowStaysUsable) {
    add("Audi", "A4");
    dao::Database holder = dao::DBEngine::OpenDatabase(HowToDBPath, true);
    frmVehicle& w = open();
    ASSERT_EQ(dialogs_.messages.size(), 1u);
    EXPECT_FALSE(dialogs_.messages[0].prompt.isEmpty());
    EXPECT_FALSE(w.txtMake->isEnabled());
    QTest::mouseClick(w.cmdNew, Qt::LeftButton);
    ASSERT_EQ(dialogs_.messages.size(), 2u); // New says why it cannot add
    EXPECT_EQ(dialogs_.messages[1].prompt, dialogs_.messages[0].prompt);
    QTest::mouseClick(w.cmdAll, Qt::LeftButton);
    w.TabStrip1->setCurrentIndex(2);
    EXPECT_TRUE(w.picNotes->isVisible());
    holder.Close();
}

TEST_F(VehicleWindow, ANodeClickShowsItsVehicleAndAHeadingKeepsTheOneShown) {
    add("Audi", "A4");
    const int ford = add("Ford", "Falcon");
    frmVehicle& w = open();
    type(w.txtModel, "X");
    w.TreeView_NodeClick(0); // the heading
    EXPECT_EQ(shown(), "Audi A4X");
    w.TreeView_NodeClick(3);
    EXPECT_EQ(w.currentId(), ford);
    EXPECT_EQ(treeTexts().at(1), "Audi A4"); // the tree shows the last fill
}

TEST_F(VehicleWindow, TheViewButtonsPicturesFollowTheViewShown) {
    add("Audi", "A4", "Work");
    for (const auto& [file, colour] :
         {std::pair{"ORANGE.BMP", Qt::darkYellow}, {"GREY.BMP", Qt::gray}}) {
        QImage picture(16, 16, QImage::Format_RGB32);
        picture.fill(colour);
        ASSERT_TRUE(picture.save(folder_.file(file), "BMP"));
    }
    frmVehicle& w = open();
    const QImage orange = w.cmdAll->icon().pixmap(16).toImage();
    const QImage grey = w.cmdCategory->icon().pixmap(16).toImage();
    ASSERT_NE(orange, grey);
    QTest::mouseClick(w.cmdCategory, Qt::LeftButton);
    EXPECT_EQ(w.cmdCategory->icon().pixmap(16).toImage(), orange);
    EXPECT_EQ(w.cmdAll->icon().pixmap(16).toImage(), grey);
    dialogs_.answer(vbNo);
    QTest::mouseClick(w.cmdDelete, Qt::LeftButton); // refills alphabetically
    EXPECT_EQ(w.cmdAll->icon().pixmap(16).toImage(), orange);
}

} // namespace

namespace {

TEST_F(VehicleWindow, TheNotesAreTheVehiclesAndSaveWritesThem) {
    const int audi = add("Audi", "A4");
    frmVehicle& w = open();
    w.TabStrip1->setCurrentIndex(2);
    type(w.txtNotes, "Serviced in May");
    QTest::mouseClick(w.cmdUpdate, Qt::LeftButton);
    EXPECT_TRUE(stored(audi, "NOTES").toString().contains("Serviced in May"));
    EXPECT_TRUE(w.txtNotes->toPlainText().contains("Serviced in May"));
}

// A command chosen from the Format menu over the notes is an undo step of
// its own, and the toolbar shows what it did.
TEST_F(VehicleWindow, AFormatMenuCommandOnTheNotesIsAnUndoStepTheToolbarShows) {
    add("Audi", "A4");
    frmVehicle& w = open();
    w.TabStrip1->setCurrentIndex(2);
    type(w.txtNotes, "Serviced");
    const auto bold = [&w] {
        QTextCursor cursor(w.txtNotes->document());
        cursor.setPosition(1);
        return cursor.charFormat().fontWeight() == QFont::Bold;
    };
    QTest::mouseClick(w.txtNotes->viewport(), Qt::RightButton, {}, QPoint(2, 2));
    QMenu* menu = FormatMenuOwner().mnuFormat;
    ASSERT_TRUE(menu->isVisible());
    menu->hide();
    w.txtNotes->setFocus();
    w.txtNotes->selectAll();
    FormatMenuOwner().mnuFontBold->trigger();
    ASSERT_TRUE(bold());
    EXPECT_TRUE(toolbarButton(&w, 9)->isChecked());

    toolbarButton(&w, 6)->trigger(); // Undo
    EXPECT_FALSE(bold());
    EXPECT_EQ(w.txtNotes->toPlainText(), "Serviced");
    toolbarButton(&w, 7)->trigger(); // Redo
    EXPECT_TRUE(bold());
}

TEST_F(VehicleWindow, TheVanPictureShowsOnlyWhenTheSettingIsOne) {
    QImage van(40, 20, QImage::Format_RGB32);
    van.fill(Qt::blue);
    ASSERT_TRUE(van.save(folder_.file("van.jpg"), "JPG"));
    for (const auto& [value, shown] : {std::pair{"1", true}, {"0", false}, {"yes", false}}) {
        setting("ShowVehiclePic", value);
        frmVehicle& w = open();
        for (QWidget* page : {w.picOther, w.picPurchase}) {
            bool pictured = false;
            for (const QLabel* label : page->findChildren<QLabel*>())
                pictured = pictured || !label->pixmap().isNull();
            EXPECT_EQ(pictured, shown) << value;
        }
    }
}

} // namespace

namespace {

TEST_F(VehicleWindow, TheColourButtonKeepsAChosenColourAndACancelChangesNothing) {
    add("Audi", "A4");
    ScriptedCommonDialogs colours;
    frmVehicle& w = open();
    const QColor before = w.palette().color(QPalette::Window);
    QTest::mouseClick(w.cmdColor, Qt::LeftButton); // cancelled
    EXPECT_EQ(w.palette().color(QPalette::Window), before);
    EXPECT_EQ(ReadIniValue(SettingsFilePath, "Settings", "VehicleBackColour", "<none>"), "<none>");

    colours.colour = 0x00FF00; // green
    QTest::mouseClick(w.cmdColor, Qt::LeftButton);
    EXPECT_EQ(w.palette().color(QPalette::Window), QColor(0, 255, 0));
    EXPECT_EQ(w.picNotes->palette().color(QPalette::Window), QColor(0, 255, 0));
    EXPECT_EQ(ReadIniValue(SettingsFilePath, "Settings", "VehicleBackColour", ""), "65280");
    EXPECT_EQ(shown(), "Audi A4");
}

TEST_F(VehicleWindow, EveryAmountIsKeptToTheCent) {
    const int audi = add("Audi", "A4", "Family");
    frmVehicle& w = open();
    const std::pair<NumberBox*, const char*> amounts[] = {
        {w.txtCost, "COST"},           {w.txtGST, "GST"},
        {w.txtOtherTax, "OTHERTAX"},   {w.txtSaleAmount, "DISPOSALCOST"},
        {w.txtSaleGST, "DISPOSALGST"}, {w.txtSaleOtherTax, "DISPOSALOTHERTAX"}};
    for (const auto& [box, field] : amounts)
        // The boxes take ten characters.
        for (const auto& [typed, kept] : {std::pair{"1234.565", "1234.57"},
                                          {"0.005", "0.01"},
                                          {"-50", "-50"},
                                          {"999999.995", "1000000"}}) {
            box->setText(typed);
            QTest::mouseClick(w.cmdUpdate, Qt::LeftButton);
            EXPECT_EQ(stored(audi, field).toCurrency(), vb::CCur(QString::fromLatin1(kept)))
                << field << " " << typed;
        }
}

} // namespace
