#include "shared/dialogs/frmCalculator.h"

#include "platform/forms/CommonDialogs.h"
#include "platform/forms/MessageBox.h"
#include "platform/forms/PrintCanvas.h"
#include "platform/forms/Twips.h"
#include "platform/vb/Conversion.h"
#include "shared/dialogs/frmCalculatorUnits.h"
#include "shared/library/HandOffRecord.h"
#include "shared/library/RecordPicture.h"
#include "shared/library/Settings.h"
#include "shared/library/SettingsFailures.h"
#include "shared/library/basVelmo.h"
#include "shared/pictures/frmDataPath.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>

#include <cmath>

namespace {

// The window's inner size in twips: room for the keypad panel above the
// converter panel at the layout's fixed offsets.
constexpr double InnerWidth = 9705;
constexpr double InnerHeight = 6600;
constexpr double PanelWidth = 3255;
constexpr double PanelHeight = 3375;
constexpr double ConversionHeight = 1935;
constexpr int ColourDialogFlags = 259;

const QString Section = QStringLiteral("Settings");
const QString ColourKey = QStringLiteral("CalculatorBackColour");
const QString PictureKey = QStringLiteral("CalPicFile");
const QString Title = QStringLiteral("Calculator");

QFont fontOf(const QString& family, double points, bool bold) {
    QFont f(resolveFontFamily(family));
    f.setPointSizeF(points);
    f.setBold(bold);
    return f;
}

QLabel* label(QWidget* parent, const QString& text, const QRect& place, const QFont& font,
              const QString& colour) {
    auto* l = new QLabel(text, parent);
    l->setGeometry(place);
    l->setFont(font);
    l->setStyleSheet(QStringLiteral("color: %1; background: transparent;").arg(colour));
    return l;
}

QPushButton* key(QWidget* parent, const QString& caption, double left, double top,
                 double width = 480) {
    auto* b = new QPushButton(caption, parent);
    b->setGeometry(twipsRect(left, top, width, 480));
    b->setAutoDefault(false);
    b->setFocusPolicy(Qt::NoFocus);
    return b;
}

// A small swatch of colours for the colour button.
QIcon paletteIcon() {
    QPixmap swatch(16, 14);
    QPainter p(&swatch);
    p.fillRect(0, 0, 8, 7, Qt::red);
    p.fillRect(8, 0, 8, 7, Qt::yellow);
    p.fillRect(0, 7, 8, 7, Qt::blue);
    p.fillRect(8, 7, 8, 7, Qt::green);
    return QIcon(swatch);
}

QString selectedText(const QListWidget* list) {
    const QList<QListWidgetItem*> items = list->selectedItems();
    return items.isEmpty() ? QString() : items.first()->text();
}

// The digits typed so far as a number; false when they read as none.
bool readsAsNumber(const QString& digits, double& value) {
    bool ok = false;
    value = QLocale::c().toDouble(digits, &ok);
    return ok && std::isfinite(value);
}

} // namespace

frmCalculator::frmCalculator(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmCalculator"));
    setWindowTitle(Title);
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    // The design size; a caller may give it more room, as the hub does.
    setMinimumSize(twipsToPixels(InnerWidth), twipsToPixels(InnerHeight));
    resize(minimumSize());
    setAutoFillBackground(true);

    const RecordPicture pictures = AddRecordPicture(this);
    picImage = pictures.picImage;
    picHidden = pictures.picHidden;
    picImage->setCursor(Qt::PointingHandCursor);
    picImage->setAutoFillBackground(true);
    picImage->installEventFilter(this);
    lblPictureFile = new QLabel(this);
    lblPictureFile->hide();
    CommonDialog1 = new CommonDialog(this);

    cmdColor = new QPushButton(this);
    cmdColor->setIcon(paletteIcon());
    cmdColor->setToolTip(QStringLiteral(" Change Page Colour "));
    cmdColor->setAutoDefault(false);
    cmdColor->resize(twipsToPixels(315), twipsToPixels(285));
    connect(cmdColor, &QPushButton::clicked, this, &frmCalculator::cmdColor_Click);

    buildKeypad();
    buildConverter();
    arrangeControls();
    Form_Load();
}

void frmCalculator::buildKeypad() {
    panCalculator = new QFrame(this);
    panCalculator->setFrameStyle(QFrame::Panel | QFrame::Raised);
    panCalculator->setLineWidth(2);
    panCalculator->resize(twipsToPixels(PanelWidth), twipsToPixels(PanelHeight));
    panCalculator->setAutoFillBackground(true);
    QPalette dark = panCalculator->palette();
    dark.setColor(QPalette::Window, QColor(48, 48, 64));
    panCalculator->setPalette(dark);
    auto* title = label(panCalculator, Title, twipsRect(120, 45, 3000, 400),
                        fontOf(QStringLiteral("Arial"), 15.75, true), QStringLiteral("yellow"));
    title->setAlignment(Qt::AlignCenter);

    Readout = new QLabel(QStringLiteral("0."), panCalculator);
    Readout->setGeometry(twipsRect(120, 465, 3000, 375));
    Readout->setFont(fontOf(QStringLiteral("MS Sans Serif"), 13.5, true));
    Readout->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Readout->setStyleSheet(
        QStringLiteral("background: yellow; color: black; border: 1px solid black;"
                       " padding-right: 3px;"));

    const double columns[] = {120, 720, 1320, 2040, 2640};
    const double rows[] = {960, 1560, 2160, 2760};
    const int digitPlaces[10][2] = {{0, 3}, {0, 2}, {1, 2}, {2, 2}, {0, 1},
                                    {1, 1}, {2, 1}, {0, 0}, {1, 0}, {2, 0}};
    for (int d = 0; d < 10; ++d) {
        const double width = d == 0 ? 1080 : 480;
        Number[d] = key(panCalculator, QString::number(d), columns[digitPlaces[d][0]],
                        rows[digitPlaces[d][1]], width);
        connect(Number[d], &QPushButton::clicked, this, [this, d] { Number_Click(d); });
    }
    struct OperatorKey {
        const char* caption;
        const char* tip;
        int column;
        int row;
    };
    const OperatorKey operators[5] = {{"/", "Divide", 4, 2},
                                      {"+", "Add", 3, 1},
                                      {"X", "Multiply", 3, 2},
                                      {"-", "Minus", 4, 1},
                                      {"=", "Equals", 3, 3}};
    for (int i = 0; i < 5; ++i) {
        const OperatorKey& o = operators[i];
        Operator[i] = key(panCalculator, QLatin1String(o.caption), columns[o.column], rows[o.row]);
        Operator[i]->setToolTip(QLatin1String(o.tip));
        connect(Operator[i], &QPushButton::clicked, this, [this, i] { Operator_Click(i); });
    }
    Decimal = key(panCalculator, QStringLiteral("."), columns[2], rows[3]);
    Decimal->setToolTip(QStringLiteral("Point"));
    Percent = key(panCalculator, QStringLiteral("%"), columns[4], rows[3]);
    Percent->setToolTip(QStringLiteral("Percent"));
    Cancel = key(panCalculator, QStringLiteral("C"), columns[3], rows[0]);
    CancelEntry = key(panCalculator, QStringLiteral("CE"), columns[4], rows[0]);
    connect(Decimal, &QPushButton::clicked, this, &frmCalculator::Decimal_Click);
    connect(Percent, &QPushButton::clicked, this, &frmCalculator::Percent_Click);
    connect(Cancel, &QPushButton::clicked, this, &frmCalculator::Cancel_Click);
    connect(CancelEntry, &QPushButton::clicked, this, &frmCalculator::CancelEntry_Click);
}

void frmCalculator::buildConverter() {
    panConversion = new QFrame(this);
    panConversion->setFrameStyle(QFrame::Panel | QFrame::Raised);
    panConversion->setAutoFillBackground(true);
    const QFont arial9 = fontOf(QStringLiteral("Arial"), 9, false);
    const QFont arial9Bold = fontOf(QStringLiteral("Arial"), 9, true);
    label(panConversion, QStringLiteral("Metric Conversion"), twipsRect(150, 30, 4000, 360),
          fontOf(QStringLiteral("Arial"), 14.25, true), QStringLiteral("cyan"));
    const struct {
        const char* text;
        double left;
        double top;
    } titles[4] = {{"From", 150, 390},
                   {"To", 3930, 390},
                   {" Convert What ?", 7830, 450},
                   {"Result ", 7830, 930}};
    for (int i = 0; i < 4; ++i)
        panTitle[i] = label(panConversion, QLatin1String(titles[i].text),
                            twipsRect(titles[i].left, titles[i].top, 1800, 225), arial9Bold,
                            QStringLiteral("yellow"));

    lstFrom = new QListWidget(panConversion);
    lstFrom->setGeometry(twipsRect(120, 600, 3705, 1155));
    lstTo = new QListWidget(panConversion);
    lstTo->setGeometry(twipsRect(3900, 600, 3705, 1155));
    txtConvert = new QLineEdit(panConversion);
    txtConvert->setGeometry(twipsRect(7830, 660, 1515, 255));
    lblResult = new QLabel(panConversion);
    lblResult->setGeometry(twipsRect(7830, 1170, 1485, 255));
    lblResult->setAlignment(Qt::AlignCenter);
    lblResult->setStyleSheet(
        QStringLiteral("background: white; color: blue; border: 1px solid black;"));
    lblResult->setFont(arial9Bold);
    lblResult->setCursor(Qt::WhatsThisCursor);
    lblResult->setToolTip(QStringLiteral("Velmo takes no liability for incorrect conversions."));
    cmdConvert = new QPushButton(QStringLiteral("Convert"), panConversion);
    cmdConvert->setGeometry(twipsRect(7830, 1470, 1515, 405));
    cmdConvert->setAutoDefault(false);
    for (QWidget* w : {static_cast<QWidget*>(lstFrom), static_cast<QWidget*>(lstTo),
                       static_cast<QWidget*>(txtConvert), static_cast<QWidget*>(cmdConvert)})
        w->setFont(arial9);

    lstFrom->viewport()->installEventFilter(this);
    lstTo->viewport()->installEventFilter(this);
    txtConvert->installEventFilter(this);
    connect(cmdConvert, &QPushButton::clicked, this, &frmCalculator::ConvertUnits);
}

// Run when the window loads and again by the "C" key.
void frmCalculator::Form_Load() {
    RestoreFormPosition(this);
    const QString colour = ReadIniValue(SettingsFilePath, Section, ColourKey, QStringLiteral("0"));
    bool isNumber = false;
    const long value = colour.toLong(&isNumber);
    if (isNumber)
        applyBackColour(value);
    DecimalPointEntered = false;
    OperandCount = 0;
    LastInputKind = QStringLiteral("NONE");
    PendingOperator = QStringLiteral(" ");
    DisplayPicture();
    fillUnitLists();
}

void frmCalculator::applyBackColour(long colour) {
    BackColour = colour;
    for (QWidget* w : {static_cast<QWidget*>(this), static_cast<QWidget*>(picImage),
                       static_cast<QWidget*>(panConversion)}) {
        QPalette p = w->palette();
        p.setColor(QPalette::Window, colorFromVb(colour));
        w->setPalette(p);
    }
}

void frmCalculator::fillUnitLists() {
    lstFrom->clear();
    lstFrom->addItems(ConversionUnits());
    lstFrom->setCurrentRow(0);
    GetList();
}

void frmCalculator::GetList() {
    lstTo->clear();
    lstTo->addItems(ConversionTargets(selectedText(lstFrom)));
}

void frmCalculator::ConvertUnits() {
    lblResult->clear();
    const double amount = vb::Val(txtConvert->text());
    double result = 0;
    if (amount != 0)
        result = ConvertAmount(selectedText(lstFrom), selectedText(lstTo), amount);
    lblResult->setText(vb::CStr(std::isfinite(result) ? result : 0));
}

void frmCalculator::showResult(double value) {
    showEntry(vb::CStr(value));
}

void frmCalculator::showEntry(const QString& digits) {
    ReadoutDigits = digits;
    if (!readsAsNumber(digits, ReadoutValue))
        ReadoutValue = 0;
    QString shown = digits;
    Readout->setText(shown.replace(QLatin1Char('.'), QLocale().decimalPoint()));
}

void frmCalculator::Number_Click(int digit) {
    if (LastInputKind != QLatin1String("NUMS")) {
        ReadoutDigits.clear();
        DecimalPointEntered = false;
    }
    const QString typed = ReadoutDigits + QString::number(digit);
    double value = 0;
    if (readsAsNumber(typed, value))
        showEntry(typed);
    LastInputKind = QStringLiteral("NUMS");
}

void frmCalculator::Decimal_Click() {
    if (LastInputKind != QLatin1String("NUMS"))
        showEntry(QStringLiteral("0."));
    else if (!DecimalPointEntered && !ReadoutDigits.contains(QLatin1Char('.')) &&
             !ReadoutDigits.contains(QLatin1Char('E')))
        showEntry(ReadoutDigits + QLatin1Char('.'));
    DecimalPointEntered = true;
    LastInputKind = QStringLiteral("NUMS");
}

double frmCalculator::combine(double first, double second) {
    double result = first;
    if (PendingOperator == QLatin1String("+"))
        result = first + second;
    else if (PendingOperator == QLatin1String("-"))
        result = first - second;
    else if (PendingOperator == QLatin1String("X"))
        result = first * second;
    else if (PendingOperator == QLatin1String("/")) {
        if (second == 0)
            MsgBox(QStringLiteral("Can't divide by zero"), vbExclamation, Title);
        else
            result = first / second;
    } else if (PendingOperator == QLatin1String("="))
        result = second;
    if (std::isfinite(result))
        return result;
    MsgBox(QStringLiteral("Overflow"), vbExclamation, Title);
    return first;
}

void frmCalculator::Operator_Click(int index) {
    if (LastInputKind == QLatin1String("NUMS"))
        ++OperandCount;
    if (OperandCount == 1) {
        FirstOperand = ReadoutValue;
    } else if (OperandCount == 2) {
        SecondOperand = ReadoutValue;
        FirstOperand = combine(FirstOperand, SecondOperand);
        showResult(FirstOperand);
        OperandCount = 1;
    }
    LastInputKind = QStringLiteral("OPS");
    PendingOperator = Operator[static_cast<size_t>(index)]->text();
}

void frmCalculator::Percent_Click() {
    const double value = ReadoutValue * FirstOperand / 100;
    if (std::isfinite(value))
        showResult(value);
    else
        MsgBox(QStringLiteral("Overflow"), vbExclamation, Title);
}

void frmCalculator::CancelEntry_Click() {
    showEntry(QStringLiteral("0."));
    DecimalPointEntered = false;
    LastInputKind = QStringLiteral("CE");
}

void frmCalculator::Cancel_Click() {
    showEntry(QStringLiteral("0."));
    // A fresh start: no operand of the last calculation lives on.
    FirstOperand = 0;
    SecondOperand = 0;
    Form_Load();
}

void frmCalculator::DisplayPicture() {
    QString path = GetCalendarPictureFile(13);
    picImage->setHeight(pixelsToTwips(height()) * 0.66);
    const double width = pixelsToTwips(panCalculator->x()) - 400 - picImage->Left();
    if (width >= 0)
        picImage->setWidth(width);
    ShowRecordPicture(this, path, static_cast<short>(picImage->Left()),
                      static_cast<short>(picImage->Top()), static_cast<short>(picImage->Width()),
                      static_cast<short>(picImage->Height()));
    picImage->show();
    lblPictureFile->setText(path);
}

void frmCalculator::GetFilePath() {
    QString stored;
    {
        frmDataPath dialog(lblPictureFile->text(), this);
        dialog.setWindowTitle(QStringLiteral("CalcPic"));
        dialog.setCurrentFile(lblPictureFile->text());
        dialog.exec();
        stored = dialog.chosenFile();
    }
    lblPictureFile->setText(stored);
    SettingsSaved(WriteIniValue(SettingsFilePath, Section, PictureKey, stored), windowTitle());
    DisplayPicture();
}

void frmCalculator::cmdColor_Click() {
    panConversion->hide();
    CommonDialog1->Color = BackColour;
    CommonDialog1->Flags = ColourDialogFlags;
    const bool chosen = CommonDialog1->ShowColor();
    panConversion->show();
    if (!chosen)
        return;
    applyBackColour(CommonDialog1->Color);
    QString stored = QString::number(CommonDialog1->Color);
    SettingsSaved(WriteIniValue(SettingsFilePath, Section, ColourKey, stored), windowTitle());
    DisplayPicture();
}

void frmCalculator::QuitMe() {
    close();
}

bool frmCalculator::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonRelease) {
        if (watched == lstFrom->viewport())
            GetList();
        else if (watched == lstTo->viewport())
            ConvertUnits();
        else if (watched == picImage)
            GetFilePath();
    } else if (watched == txtConvert && event->type() == QEvent::KeyPress) {
        // Only digits, the point and backspace reach the amount box; keys
        // that type nothing (arrows, shortcuts) pass as usual.
        const auto* k = static_cast<QKeyEvent*>(event);
        const QString text = k->text();
        const bool typesText = !text.isEmpty() && text.at(0).isPrint() &&
                               !(k->modifiers() & (Qt::ControlModifier | Qt::AltModifier));
        if (typesText && !text.at(0).isDigit() && text != QLatin1String("."))
            return true;
    } else if (watched == txtConvert && event->type() == QEvent::KeyRelease) {
        ConvertUnits();
    }
    return QDialog::eventFilter(watched, event);
}

void frmCalculator::mouseReleaseEvent(QMouseEvent* event) {
    // A click on the bare window closes it.
    if (event->button() == Qt::LeftButton && !childAt(event->position().toPoint()))
        QuitMe();
    QDialog::mouseReleaseEvent(event);
}

void frmCalculator::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    arrangeControls();
}

void frmCalculator::arrangeControls() {
    const double innerWidth = pixelsToTwips(width());
    const double innerHeight = pixelsToTwips(height());
    cmdColor->move(width() - cmdColor->width(), 0);
    panCalculator->move(twipsToPixels(innerWidth - 300 - PanelWidth), twipsToPixels(1200));
    picImage->setTop(200);
    picImage->setLeft(200);
    panConversion->setGeometry(
        twipsRect(50, innerHeight - ConversionHeight - 50, innerWidth - 100, ConversionHeight));
}
