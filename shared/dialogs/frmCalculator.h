#pragma once

#include <QDialog>

#include <array>

class CommonDialog;
class PictureBox;
class QFrame;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

// The calculator: a four-function pocket calculator with a percent key that
// works from left to right, a unit converter below it, a picture the user
// picks and a background colour the user picks, both kept in the settings.
class frmCalculator final : public QDialog {
    Q_OBJECT
public:
    explicit frmCalculator(QWidget* parent = nullptr);

    void DisplayPicture();
    void GetFilePath();
    void GetList();
    void QuitMe();

    QFrame* panCalculator;
    QLabel* Readout;
    std::array<QPushButton*, 10> Number;
    std::array<QPushButton*, 5> Operator; // "/", "+", "X", "-", "="
    QPushButton* Decimal;
    QPushButton* Percent;
    QPushButton* Cancel;
    QPushButton* CancelEntry;
    QFrame* panConversion;
    std::array<QLabel*, 4> panTitle;
    QListWidget* lstFrom;
    QListWidget* lstTo;
    QLineEdit* txtConvert;
    QLabel* lblResult;
    QPushButton* cmdConvert;
    QPushButton* cmdColor;
    PictureBox* picImage;
    PictureBox* picHidden;
    QLabel* lblPictureFile;
    CommonDialog* CommonDialog1;

public Q_SLOTS:
    void Number_Click(int digit);
    void Operator_Click(int index);
    void Decimal_Click();
    void Percent_Click();
    void Cancel_Click();
    void CancelEntry_Click();
    void cmdColor_Click();
    void ConvertUnits();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void Form_Load();
    void buildKeypad();
    void buildConverter();
    void applyBackColour(long colour);
    void fillUnitLists();
    void arrangeControls();
    // The readout shows a number: a result, or the digits being typed.
    void showResult(double value);
    void showEntry(const QString& digits);
    // The running result combined with the operand just entered.
    double combine(double first, double second);

    // The keypad's state. The number shown is kept as a number (ReadoutValue),
    // so what the readout's text looks like (an exponent, the locale's
    // decimal comma) never changes the operands.
    double FirstOperand = 0;
    double SecondOperand = 0;
    double ReadoutValue = 0;
    QString ReadoutDigits; // as typed, "." the decimal point
    bool DecimalPointEntered = false;
    short OperandCount = 0;
    QString LastInputKind = QStringLiteral("NONE");
    QString PendingOperator = QStringLiteral(" ");
    long BackColour = 0;
};
