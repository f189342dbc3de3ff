#pragma once

#include "shared/reports/Labels.h"

#include <QDialog>

#include <array>
#include <vector>

class CheckedListView;
class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QTextEdit;
class QWidget;

// Prints the postal addresses of contacts: in label mode the ticked contacts
// of a category on a label sheet from a chosen label on, in envelope mode one
// envelope with the addressee the opener filled in and an optional return
// address.
class frmLabels : public QDialog {
    Q_OBJECT
public:
    enum class Opener {
        Contacts, // the contacts program: an "All" box, "All" leaves hidden contacts out
        Hub,      // the hub: its notice, "All" lists hidden contacts too, no "All" box
        Card,     // the gifts program: its card list, no categories
    };

    // printingLabels: label mode, else envelope mode. The hub opens only
    // label mode, over its main window (the parent).
    frmLabels(bool printingLabels, Opener opener, QWidget* parent = nullptr);

    void Form_Load();
    void FillCategoryList();
    void GetContactList();
    // The ticked rows, in list order, as the labels report takes them.
    std::vector<LabelEntry> LoadContactInfo() const;
    void cmdPrint_Click();
    void chkAll_Click();
    void cmdLayout_Click();
    void cmdCloseLayout_Click();
    void lblNum_Click(int number);

    QLabel* lblCategory = nullptr;
    QComboBox* cboCategory = nullptr;
    QCheckBox* chkAll = nullptr;
    CheckedListView* lvList = nullptr;
    QPushButton* cmdLayout = nullptr;
    QFrame* picLabels = nullptr;
    std::array<QPushButton*, 14> lblNum{};
    QLineEdit* txtNumber = nullptr;
    QPushButton* cmdCloseLayout = nullptr;
    QFrame* picEnvelopes = nullptr;
    QTextEdit* txtAddress = nullptr;
    QTextEdit* txtReturnAddress = nullptr;
    QCheckBox* chkReturnAddress = nullptr;
    QPushButton* cmdPrint = nullptr;
    QWidget* picAdvert = nullptr;

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void done(int result) override;

private:
    void buildWindow();
    void buildLayoutPane();
    void buildEnvelopePanel();
    void txtNumber_Change();
    void listCards();
    void layOutCards(double width, double height);
    void printEnvelope();

    bool printingLabels_;
    Opener opener_;
};

// The postal address as an envelope carries it: name, street, "PO BOX" and
// the box only when there is one, city and postal code, country; lines end
// in CR LF, nothing after the country; no state.
struct EnvelopeLines {
    QString name;
    QString street;
    QString poBox;
    QString city;
    QString postalCode;
    QString country;
};
QString EnvelopeAddress(const EnvelopeLines& lines);

// The return address on one settings line: its line breaks are kept as "\n"
// (a backslash as "\\"), so a stored value reads back with its lines; a value
// stored without them reads as it stands.
QString EncodeSettingLines(const QString& text);
QString DecodeSettingLines(const QString& stored);
