#pragma once

// The export and import window that the hub and the contacts program share:
// the user picks a category and a direction, sees in a ticked list what
// would move, and writes or reads the category's transfer file in the
// program folder.

#include "shared/transfer/TransferRoutines.h"

#include "platform/forms/MessageBox.h"

#include <QDialog>
#include <QStringList>

#include <array>
#include <optional>

class CheckedListView;
struct CatalogueTransferLayout;
class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QRadioButton;
class QToolButton;

// What the program that opens the window tells it.
struct TransferHost {
    QString productName;    // "Velmo Reminder Pro", "Velmo Contacts" ...
    QStringList switchedOn; // the categories whose module switch is on
    bool useOutlookMail = false;
};

// The contacts program's window: "Contacts", with Outlook's calendar and
// contacts when Outlook is the e-mail client; mail through the mail link.
TransferHost ContactsTransferHost();
// The recipes program's window: "Recipes" alone; mail through Outlook when
// it is the e-mail client.
TransferHost RecipesTransferHost();

class frmImportEvents final : public QDialog {
    Q_OBJECT
public:
    explicit frmImportEvents(const TransferHost& host, QWidget* parent = nullptr);

    // The categories this window offers, in the order of its list.
    QStringList offeredCategories() const;
    // The information text of a category and direction.
    static QString InformationText(const QString& category, bool exportSide,
                                   const QString& productName);

    void SelectCategory();
    // Shows the category and direction as clicks on them do, when the
    // window offers the category.
    void ChooseCategory(const QString& category, bool importSide);
    void DisplayOptions();
    void FillDataList();
    void GetSubjects(bool importSide);
    void CheckAllRows(bool ticked);
    void ExportData();
    void ImportData();
    // The text of a column (from 1) of a row (from 1); column 0 is the row's text.
    QString GetGridCell(int row, int column) const;
    // The comma-separated contact lists of the older contacts layout. No
    // control reaches them; they raise what fails (VbError).
    void ImportPhoneBook();
    void ImportContacts();
    // Adds the ticked rows as new contacts from the list's columns that bear
    // the contacts' column names. No control reaches it; a failure is told.
    void MarkNewImports();

    QLabel* Label3;
    QComboBox* cboCategory;
    QFrame* SSFrame1;
    std::array<QRadioButton*, 2> optPort;
    QCheckBox* chkGridLines;
    QToolButton* cmdEmail;
    QToolButton* cmdImport;
    QToolButton* cmdInfo;
    QToolButton* cmdOutlook;
    QLabel* lblSubjects;
    QComboBox* cboSubjects;
    QLabel* Label2;
    QLabel* lblRecords;
    QCheckBox* chkRecords;
    QLabel* lblUncheck;
    QLabel* lblInfo;
    CheckedListView* lvExport;
    QFrame* panInfo2;
    QLabel* Image1;
    QLabel* panInfo;

    bool ImportFileCorrupt = false;

public Q_SLOTS:
    void cboCategory_Click();
    void cboSubjects_Click();
    void cmdImport_Click();
    void cmdEmail_Click();
    void cmdInfo_Click();
    void cmdOutlook_Click();
    void lvExport_Click();
    void lvExport_ItemClick(int row);

public Q_SLOTS:
    void reject() override;

Q_SIGNALS:
    // An import of the category has ended without failing: the program's
    // windows show its records at once.
    void recordsImported(const QString& category);

protected:
    void closeEvent(QCloseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Category;
    class BusyGuard;
    enum class Direction { Export, Import };
    static const std::vector<Category>& categories();
    static Category catalogueCategory(const QString& name, const CatalogueTransferLayout& layout,
                                      const QString& databasePath);
    const Category* currentCategory() const;
    void Form_Load();
    void Form_Resize();
    void buildControls();
    void fitTopRowToItsTexts();
    void direction_Changed(bool checked);
    void runRoutine(void (frmImportEvents::*routine)());
    bool runAction();
    void showPreview(const TransferPreview& preview);
    void showTablePreview(const TransferPreview& preview);
    void showPreviewNotice(const TransferPreview& preview);
    std::vector<PreviewRow> listedRows() const;
    QStringList mailFileNames() const;
    void showResult(const TransferResult& result);
    // showResult, and where the file went when it was written.
    void showExported(const TransferResult& result, const QString& path);
    void refuseAction(const QString& message, int flags = vbOKOnly);
    // The file's bytes; a file that cannot be read is told of.
    std::optional<QByteArray> readTransferFileOrTell(const QString& path);
    QString eventSubject() const;
    bool subjectNamesFile(const QString& subject);

    // The category routines the table points at.
    void previewAppointmentsExport();
    void previewAppointmentsImport();
    void previewEventsExport();
    void previewEventsImport();
    void previewContactsExport();
    void previewContactsImport();
    void exportAppointments();
    void exportEvents();
    void exportContacts();
    void importAppointments();
    void importEvents();
    void importContacts();
    void previewRecipesExport();
    void previewRecipesImport();
    void exportRecipes();
    void importRecipes();
    void previewOutlookContacts();
    void previewContactsForOutlook();
    void exportContactsToOutlook();
    void importOutlookContacts();
    void previewOutlookCalendar();
    void previewOutlookTasks();
    void importOutlookCalendar();
    void importOutlookTasks();
    void previewCatalogueExport();
    void previewCatalogueImport();
    void exportCatalogue();
    void importCatalogue();
    void showImportedRows(const TransferResult& result, const std::vector<PreviewRow>& rows);

    TransferHost host_;
    // Set with the captions each time the options are shown: the action,
    // the preview and the e-mail go by it.
    Direction direction_ = Direction::Export;
    std::vector<PreviewRow> previewRows_; // the list's rows with their records
    QString previewNotice_;               // what the preview said of records not listed
    bool actionFailed_ = false;
    bool rowsStored_ = false;      // the action stored or wrote records
    bool pressedOnChosen_ = false; // the option pressed was the one chosen
    bool busy_ = false;
};

// Shows the window modeless over its owner (the hub's main window or the
// contacts window), which closes it when it closes; a window already open
// is brought back as it stands.
frmImportEvents* OpenExportImportWindow(QWidget* owner, const TransferHost& host);
