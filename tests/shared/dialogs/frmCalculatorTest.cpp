/*
 * Exercises the calculator window, its unit converter and the conversion functions beneath it. Key
 * sequences are pressed on the real buttons and judged by the readout. Colour and picture choices
 * are checked through the INI file, which the fixture places in a temporary folder. That path must
 * be set before a window is built, since the window takes its saved colour and picture from there.
 * The conversion table is tested without a window first, then through the lists and the amount
 * box.
 */
#include "shared/dialogs/frmCalculator.h"

#include "platform/forms/CommonDialogs.h"
#include "platform/forms/Twips.h"
#include "platform/vb/Conversion.h"
#include "shared/dialogs/frmCalculatorUnits.h"
#include "shared/library/RecordPicture.h"
#include "shared/library/Settings.h"
#include "shared/library/basVelmo.h"
#include "tests/support/Doubles.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <memory>

namespace {

// Takes the place of the colour dialog for as long as the object exists. An empty colour acts as
// Cancel; a value set later is returned by the following calls.
class ScriptedColours final : public CommonDialogService {
public:
    ScriptedColours() : override_(*this) {}
    std::optional<FontChoice> chooseFont(const FontChoice&, int, const QString&) override {
        return std::nullopt;
    }
    std::optional<long> chooseColor(long) override { return colour; }
    std::optional<long> colour;

private:
    CommonDialogSeam::Override override_;
};

class CalculatorTest : public ::testing::Test {
protected:
    void SetUp() override { SettingsFilePath = folder.file("ZQM.INI"); }
    // The settings path and the default locale belong to the whole process. Without this reset the
    // German test would leave commas in the readouts of later tests.
    void TearDown() override {
        SettingsFilePath.clear();
        QLocale::setDefault(QLocale::c());
    }

    // Presses the keys of a sequence such as "200 + 10 % =": numbers digit by
    // digit, "C" and "CE" as whole words.
    static void press(frmCalculator& calculator, const QString& keys) {
        // Spaces separate words, not keys: "200" presses 2, 0 and 0, and "10 %" presses the same
        // keys as "10%". C and CE must be caught as words before the split into characters,
        // because keyFor knows no letter C.
        for (const QString& word : keys.split(' ', Qt::SkipEmptyParts)) {
            if (word == "C")
                calculator.Cancel->click();
            else if (word == "CE")
                calculator.CancelEntry->click();
            else
                for (const QChar c : word)
                    keyFor(calculator, c)->click();
        }
    }
    static QPushButton* keyFor(frmCalculator& calculator, QChar c) {
        if (c.isDigit())
            return calculator.Number[static_cast<size_t>(c.digitValue())];
        if (c == '.')
            return calculator.Decimal;
        if (c == '%')
            return calculator.Percent;
        // Operators are found by the caption on their button, so multiplication is written as a
        // capital X in the sequences.
        for (QPushButton* op : calculator.Operator)
            if (op->text() == c)
                return op;
        // The test is marked as failed here, but a real button is still returned so that the
        // caller's click() has something to act on.
        ADD_FAILURE() << "no key " << QString(c).toStdString();
        return calculator.CancelEntry;
    }

    TempProgramFolder folder;
    ScriptedDialogs dialogs;
};

// The keys to press, in the notation of press(), and the exact text the readout must then show.
struct KeyCase {
    const char* keys;
    const char* shown;
};

TEST_F(CalculatorTest, KeySequencesShowTheirResults) {
    // An operator first completes the one waiting before it: in "2 + 3 X 4 =" the X makes 5, and
    // "=" makes 5 X 4 = 20. Percent takes its share of the running value: 10 % after "200 +" shows
    // 20, and "=" then adds it to give 220. CE drops the entry but keeps the pending operator, so
    // "5 + 3 CE 4 =" gives 5 + 4 = 9.
    const KeyCase cases[] = {
        {"2 + 3 X 4 =", "20"}, // left to right, no precedence
        {"5 + + 3 =", "8"},
        {"5 + 3 = =", "8"},
        {"5 + 3 = 4 + 1 =", "5"}, // a number after "=" starts afresh
        {"200 + 10 %", "20"},
        {"200 + 10 % =", "220"},
        {"+ 5 = X 2 =", "10"}, // an operator first computes nothing
        {"9 - 12 =", "-3"},
        {"1 / 100000 =", "1E-05"},
        {"1 / 100000 = X 100000 =", "1"}, // the exponent form is not re-read as 105
        {"10000000000 X 10000000000 =", "1E+20"},
        {"10000000000 X 10000000000 = / 10 =", "1E+19"},
        {"1 / 3 X 3 =", "1"}, // the running value keeps every digit
        {".", "0."},
        {". 5", "0.5"},
        {"5 . . 2", "5.2"},
        {"0 0 7", "007"},
        {"007 + 1 =", "8"},
        {"5 + 3 CE 4 =", "9"},
        {"5 + CE =", "0."},
        {"5 + CE = + 2 =", "2"}, // CE then "=" leaves 0 as the running value
        {"200 + 5 C 10 %", "0"}, // "C" forgets the operands before it
        {"200 + 10 % 5", "205"}, // a digit after % extends the shown value
    };
    for (const KeyCase& c : cases) {
        // A new calculator for each case keeps the running value and pending operator of one
        // sequence out of the next.
        frmCalculator calculator;
        press(calculator, c.keys);
        EXPECT_EQ(calculator.Readout->text(), c.shown) << c.keys;
    }
    EXPECT_TRUE(dialogs.messages.empty());
}

TEST_F(CalculatorTest, DivisionByZeroAndOverflowWarnAndKeepTheRunningResult) {
    frmCalculator calculator;
    press(calculator, "9 / 0 =");
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.messages[0].prompt, "Can't divide by zero");
    EXPECT_EQ(dialogs.messages[0].flags, vbExclamation);
    EXPECT_EQ(dialogs.messages[0].title, "Calculator");
    EXPECT_EQ(calculator.Readout->text(), "9");
    // Adding 1 shows that the 9 survived as the running value and not merely as text on the
    // readout.
    press(calculator, "+ 1 =");
    EXPECT_EQ(calculator.Readout->text(), "10");

    frmCalculator big;
    // A one followed by 200 zeros fits in a double, but its square, 1E+400, is beyond the limit of
    // about 1.8E+308. The operand is accepted and the multiplication is what overflows.
    const QString huge = "1" + QString(200, '0');
    press(big, huge + " X " + huge + " =");
    // The recorded messages add up over the test, so the overflow is the second one, at index 1.
    ASSERT_EQ(dialogs.messages.size(), 2u);
    EXPECT_EQ(dialogs.messages[1].prompt, "Overflow");
    EXPECT_EQ(big.Readout->text(), "1E+200");
}

TEST_F(CalculatorTest, ACommaLocaleShowsCommasAndKeepsTheValues) {
    // The locale is set before the window is built, and TearDown puts it back.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    frmCalculator calculator;
    press(calculator, "2 . 5");
    EXPECT_EQ(calculator.Readout->text(), "2,5");
    // Getting 3,5 proves that the comma text still counts as 2.5. Were the comma lost in reading
    // it back, the sum would be 26.
    press(calculator, "+ 1 =");
    EXPECT_EQ(calculator.Readout->text(), "3,5");
    press(calculator, "X 2 =");
    EXPECT_EQ(calculator.Readout->text(), "7");
}

TEST_F(CalculatorTest, ClearRebuildsTheUnitListsOnce) {
    frmCalculator calculator;
    // Repeated clearing must refill the lists and not append to them: after three clicks there are
    // still 17 sources, and one target for Celsius.
    for (int i = 0; i < 3; ++i)
        calculator.Cancel->click();
    EXPECT_EQ(calculator.Readout->text(), "0.");
    ASSERT_EQ(calculator.lstFrom->count(), 17);
    EXPECT_EQ(calculator.lstFrom->currentItem()->text(), "Celsius");
    ASSERT_EQ(calculator.lstTo->count(), 1);
    EXPECT_EQ(calculator.lstTo->item(0)->text(), "Farenheight");
}

TEST_F(CalculatorTest, ColourDefaultsToBlackAndAChosenColourIsKept) {
    ScriptedColours colours;
    {
        frmCalculator calculator;
        EXPECT_EQ(calculator.palette().color(QPalette::Window), QColor(Qt::black));
        calculator.cmdColor->click(); // cancelled
        EXPECT_EQ(calculator.palette().color(QPalette::Window), QColor(Qt::black));
        EXPECT_FALSE(calculator.panConversion->isHidden());
        // The fallback "none" comes back only if the key is absent, which shows that a cancelled
        // dialog writes no setting.
        EXPECT_EQ(ReadIniValue(SettingsFilePath, "Settings", "CalculatorBackColour", "none"),
                  "none");

        // The colour is a Windows colour value with blue in the high byte and red in the low one:
        // FF, 80, 00 becomes QColor(0, 128, 255). The INI file holds it in decimal, here 16744448.
        colours.colour = 0x00FF8000; // blue 255, green 128
        calculator.cmdColor->click();
        EXPECT_EQ(calculator.palette().color(QPalette::Window), QColor(0, 128, 255));
        EXPECT_EQ(calculator.panConversion->palette().color(QPalette::Window), QColor(0, 128, 255));
    }
    EXPECT_EQ(ReadIniValue(SettingsFilePath, "Settings", "CalculatorBackColour", ""),
              QString::number(0x00FF8000));
    frmCalculator reopened;
    EXPECT_EQ(reopened.palette().color(QPalette::Window), QColor(0, 128, 255));
}

TEST_F(CalculatorTest, OnlyABmpOrJpgPictureSettingIsShown) {
    for (const char* name : {"view.jpg", "view.gif"}) {
        QString path = folder.file(name);
        QImage(40, 30, QImage::Format_RGB32).save(path);
        WriteIniValue(SettingsFilePath, "Settings", "CalPicFile", path);
        frmCalculator calculator;
        const QString shown = calculator.lblPictureFile->text();
        if (QString(name).endsWith("jpg"))
            EXPECT_EQ(shown, path);
        else // a default picture of the program folder instead
            EXPECT_TRUE(QFileInfo(shown).fileName().startsWith("DefaultPic"))
                << shown.toStdString();
        // The window is not shown in this test, so isVisible() would be false whatever the
        // picture's state. isVisibleTo asks whether it would appear along with its window.
        EXPECT_TRUE(calculator.picImage->isVisibleTo(&calculator));
    }
}

TEST_F(CalculatorTest, PictureChoiceClosedWithoutApplyKeepsTheShownPicture) {
    QString path = folder.file("view.jpg");
    QImage(40, 30, QImage::Format_RGB32).save(path);
    WriteIniValue(SettingsFilePath, "Settings", "CalPicFile", path);
    frmCalculator calculator;
    calculator.show();
    QString mode;
    // The click below opens a modal dialog and returns after that dialog has closed. The timer
    // must be queued beforehand, so that it fires inside the dialog's own event loop and closes
    // it.
    QTimer::singleShot(0, [&mode] {
        QWidget* dialog = QApplication::activeModalWidget();
        mode = dialog->windowTitle();
        dialog->close();
    });
    QTest::mouseClick(calculator.picImage, Qt::LeftButton);
    EXPECT_EQ(mode, "CalcPic");
    EXPECT_EQ(ReadIniValue(SettingsFilePath, "Settings", "CalPicFile", ""), path);
    EXPECT_EQ(calculator.lblPictureFile->text(), path);
}

TEST_F(CalculatorTest, AClickOnTheBareWindowClosesIt) {
    frmCalculator calculator;
    calculator.show();
    QTest::mouseClick(calculator.Readout, Qt::LeftButton); // a label is no bare window
    EXPECT_TRUE(calculator.isVisible());
    // The point must lie clear of child widgets. A control placed there would take the click, and
    // the window would stay open.
    QTest::mouseClick(&calculator, Qt::LeftButton, {},
                      QPoint(twipsToPixels(5900), twipsToPixels(150)));
    EXPECT_FALSE(calculator.isVisible());
}

// The amount is text because it goes through vb::Val, as typed input would. The result is compared
// as text too, so the rounding of each pair is part of the expectation.
struct ConversionCase {
    const char* amount;
    const char* from;
    const char* to;
    const char* shown;
};

TEST(UnitConversion, TableOfConversions) {
    // Rounding differs by pair. 100 Farenheight is 37.8 and shows 38, 100 feet are 0.01894 miles
    // and show 0.0189, and 0.1 centimetres are 0.003 feet and show 0. Names match in either case,
    // and a pair outside the table gives 0 instead of an error.
    const ConversionCase cases[] = {
        {"100", "Celsius", "", "212"}, // the temperatures ignore the target
        {"212", "Farenheight", "Celsius", "100"},
        {"100", "Farenheight", "", "38"},
        {"1", "Metres", "Feet", "3.28083989501312"},
        {"1", "Centimetres", "Inches", "0.39"},
        {"100", "Feet", "Miles", "0.0189"},
        {"1000", "Millimetres", "Yards", "1.09289617486339"},
        {"2", "Pints", "Quarts", "1"},
        {"5", "Kilometres", "Feet", "16404.96"},
        {"0.1", "Centimetres", "Feet", "0"},
        {"1", "Miles", "Metres", "1600"}, // the suite's mile
        {"1", "Yards", "Centimetres", "91.5"},
        {"1", "Yards", "Metres", "0.9144"},
        {"10", "Pounds", "Kilograms", "4.55"},
        {"1", "Miles", "Inches", "63360"}, // in the table though never offered
        {"3", "metres", "CENTIMETRES", "300"},
        {"-40", "Celsius", "Farenheight", "-40"},
        {"5", "Gallons", "Feet", "0"}, // outside the table
    };
    for (const ConversionCase& c : cases)
        EXPECT_EQ(vb::CStr(ConvertAmount(c.from, c.to, vb::Val(c.amount))), c.shown)
            << c.amount << " " << c.from << " to " << c.to;
}

TEST(UnitConversion, UnitsAndTheirTargets) {
    EXPECT_EQ(ConversionUnits().size(), 17);
    EXPECT_EQ(ConversionUnits().first(), "Celsius");
    EXPECT_EQ(ConversionUnits().last(), "Yards");
    // The lookup ignores case, and a name it does not know gives an empty list.
    EXPECT_EQ(ConversionTargets("KILOGRAMS"), QStringList({"Ounces", "Pounds", "Stones"}));
    EXPECT_TRUE(ConversionTargets("Furlongs").isEmpty());
}

// Adds a converter window that is already showing, so that mouse clicks and typed keys reach its
// lists and its amount box.
class ConverterWindowTest : public CalculatorTest {
protected:
    void SetUp() override {
        // The base class sets the settings path, which has to be in place before the window is
        // constructed.
        CalculatorTest::SetUp();
        calculator = std::make_unique<frmCalculator>();
        calculator->show();
    }
    // Picks an entry with a real click, because a click on the source list also refills the
    // targets, which a keyboard move does not. Nothing scrolls here, so the entry must already be
    // in view. A missing entry ends this helper but not the test that called it.
    void chooseWithMouse(QListWidget* list, const QString& text) {
        const QListWidgetItem* item = list->findItems(text, Qt::MatchExactly).value(0);
        ASSERT_NE(item, nullptr) << text.toStdString();
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                          list->visualItemRect(item).center());
    }
    void type(const QString& text) {
        calculator->txtConvert->setFocus();
        // Keys pass through the box's filter one by one, whereas setText puts its text in
        // unfiltered.
        QTest::keyClicks(calculator->txtConvert, text);
    }
    QString result() const { return calculator->lblResult->text(); }

    std::unique_ptr<frmCalculator> calculator;
};

TEST_F(ConverterWindowTest, ResultFollowsEachKeyAndOnlyDigitsAndPointAreTyped) {
    chooseWithMouse(calculator->lstFrom, "Metres");
    chooseWithMouse(calculator->lstTo, "Centimetres");
    QStringList shown;
    // With metres to centimetres, "1" gives 100, the refused "-" changes nothing, "12" gives 1200,
    // the refused "a" changes nothing and "125" gives 12500.
    for (const QString key : {"1", "-", "2", "a", "5"}) {
        type(key);
        shown << result();
    }
    EXPECT_EQ(calculator->txtConvert->text(), "125");
    EXPECT_EQ(shown, QStringList({"100", "100", "1200", "1200", "12500"}));

    calculator->txtConvert->setText("-2"); // pasted
    calculator->cmdConvert->click();
    EXPECT_EQ(result(), "-200");
}

TEST_F(ConverterWindowTest, NothingOrZeroShowsZeroForEveryPair) {
    // An ordinary conversion of 0 Celsius would give 32. The expected 0 shows that an amount of
    // zero is settled before the temperature formula.
    for (const QString amount : {"", "0", "."}) {
        calculator->txtConvert->setText(amount);
        calculator->cmdConvert->click(); // Celsius, no target chosen
        EXPECT_EQ(result(), "0") << amount.toStdString();
    }
}

TEST_F(ConverterWindowTest, AKeyboardChoiceOfSourceKeepsTheOldTargets) {
    chooseWithMouse(calculator->lstFrom, "Kilometres");
    chooseWithMouse(calculator->lstTo, "Feet");
    calculator->lstFrom->setFocus();
    QTest::keyClick(calculator->lstFrom, Qt::Key_Down); // Metres
    EXPECT_EQ(calculator->lstFrom->currentItem()->text(), "Metres");
    // A unit is not among its own targets, so the absence of Kilometres shows that the list still
    // belongs to the earlier source.
    EXPECT_TRUE(calculator->lstTo->findItems("Kilometres", Qt::MatchExactly).isEmpty());
    type("1");
    EXPECT_EQ(result(), "3.28083989501312"); // Metres paired with the old Feet

    // Metres is already the current row, so this click changes no selection, yet it must still
    // rebuild the targets.
    chooseWithMouse(calculator->lstFrom, "Metres");
    EXPECT_EQ(calculator->lstTo->findItems("Kilometres", Qt::MatchExactly).size(), 1);
}

TEST_F(CalculatorTest, Screenshot) {
    QString picture = qEnvironmentVariable("VELMO_SOURCE_DIR") + "/assets/files/garden.jpg";
    QString colour = QString::number(0x804000); // dark blue
    // Both settings are written before the window is built, since that is when they are read.
    WriteIniValue(SettingsFilePath, "Settings", "CalPicFile", picture);
    WriteIniValue(SettingsFilePath, "Settings", "CalculatorBackColour", colour);
    frmCalculator calculator;
    calculator.show();
    press(calculator, "200 + 10 %");
    calculator.txtConvert->setText("5");
    calculator.ConvertUnits();
    EXPECT_TRUE(calculator.grab().save(QDir::temp().filePath("frmCalculator.png")));
}

} // namespace
