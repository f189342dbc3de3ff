#pragma once

#include "platform/dao/Database.h"
#include "shared/template/RecordFinder.h"

#include <QIcon>
#include <QMainWindow>
#include <QTimer>

#include <array>
#include <memory>
#include <utility>
#include <vector>

class AlbumPage;
class BoundLabel;
class DataControl;
class DataNavigator;
class frmPictureBack;
class PictureBox;
class QCheckBox;
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QAction;
class QMenu;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;
class QTextEdit;
class QToolButton;
class FlatTreeView;
class RichTextBox;
class RichTextToolbar;
struct ContactsLayout;
struct ScreenBox;
struct ValidateEvent;

// The contacts program's main window: one contact at a time on an
// eight-page card bound to dtaContactsData, the contact tree beside it, the
// search box below it. Closing it ends the program.
class frmContacts : public QMainWindow {
    Q_OBJECT
public:
    explicit frmContacts(QWidget* parent = nullptr);
    ~frmContacts() override;

    void Form_Load();
    void FillCategories();
    void AllowInput();
    void CheckForPics();
    void FillContactsTree();
    void AddNewRecord();
    // Writes the contact and its album page in one transaction. False when
    // the user chose to complete the contact first, or the database refused
    // the write (which is shown): nothing saved.
    bool SaveCurrentContact();
    // False, with the box shown and a message, when a date box of the Dates
    // page holds a text that is no date: the contact cannot be written so.
    bool DatesAreDates();
    void UpdateRecord();
    void CheckForDuplicates();
    void ArrangeForContactKind();

    // Buttons and boxes.
    void cmdNew_Click();
    void cmdUpdate_Click();
    void cmdDelete_Click();
    void cmdUCase_Click();
    void cmdRefresh_Click();
    void cmdAll_Click();
    void cmdBusiness_Click();
    void cmdPrivate_Click();
    void cmdCategory_Click();
    void cmdCats_Click();
    void cmdTree_Click();
    void cmdNext_Click();
    void cmdPrevious_Click();
    void TreeView_NodeClick(int node);
    void lstCategories_Click();
    void txtSearch_KeyUp(int keyCode);
    void chkPrivate_MouseDown();
    void chkPrivate_Click();
    void cboSalutation_Click();
    void chkAutoCard_Click(int index);
    void chkChristmasCard_MouseDown();
    void Timer2_Timer();
    void mnuAdmin_Click();
    void mnuImportExport_Click();
    // The setup window; a changed database path ends the program through
    // the normal close.
    void mnuSetup_Click();
    // The printing windows: labels, address book, business card, envelope.
    void mnuLabels_Click();
    void mnuAddressBook_Click();
    void mnuBusinessCard_Click();
    void cmdEnvelope_Click();
    // Shows the visible categories window modally.
    void ShowCategoriesWindow();
    // The contact card beside the tree, while the card mode is on; nothing
    // when it already shows the contact.
    void ShowHoverCard(double contactId);
    void CloseHoverCard();

    // Filled in by the window's parts: the event lines, the layout, the
    // information panel, the pictures, the directions and the colours.
    void GetColours();
    void SizePage();
    // Shows the panel of the card's page (1 to 8) and hides the others.
    void ShowInfo(int page);
    // The contact's picture above the information box.
    void ShowPic();
    // The six slots of the album row shown.
    void LoadOtherPics();
    // The current contact at a glance in rtbInfo, as its boxes show it.
    void ShowContactSummary();
    void RefreshEventChecks();
    // Writes the saved contact into its Outlook contact and keeps the link.
    void UpdateOutlookContact();
    void cmdOutlook_Click();
    void cmdPostal_Click();

    // The box bound to a field of the contact (nullptr when none is).
    QWidget* fieldBox(const QString& field) const;

    // dates:
    // The filter of the Dates page's boxes; gone before the boxes, so their
    // last events during destruction reach no half-destroyed window.
    QObject* eventLineWatch_ = nullptr;
    // The events boxes of the Dates page: a ticked box enters its line as a
    // row of the suite's events, an unticked one removes the line's rows.
    void chkEventsDOB_MouseUp(int index);
    void chkEventsAnn_MouseUp(int index);
    // Act on line EventLineIndex; an incomplete line beeps and takes the
    // focus to its first missing box.
    void AddBirthdayEvent();
    void AddAnniversaryEvent();
    // subject "BIRTHDAY" removes the birthday rows named eventText; any other
    // removes the rows of anniversary line index's reason and names.
    void DeleteEventRows(const QString& eventText, const QString& subject, int index);
    // A line's e-mail box takes a tick only when the line has a date.
    void chkAutoEmail_MouseUp(int index);
    // The focus, key, pointer and double-click rules of the lines' boxes.
    bool DatesLineEvent(QObject* watched, QEvent* event);
    // A line's rows take the date of its box (as the box is left).
    void FollowEventDate(int line, bool birthday);
    // A failure of the main database, once per action, naming the file.
    void reportEventsFailure(const QString& description);
    // Set once a failure of the main database was reported, so one action
    // shows one message; each action clears it.
    bool eventsFailureShown = false;

    // fields:
    // Double-clicks on the card's boxes: proper case for the surname and the
    // company name (unless "No Case change" is ticked), the composed names
    // again from the full name, "English" for the language, the web pages
    // opened in the browser.
    void txtSurname_DblClick();
    void txtCompanyName_DblClick();
    void txtFullName_DblClick();
    void txtLanguage_DblClick();
    void txtWebpage_DblClick();
    void txtPersonalHomePage_DblClick();

    // layout:
    // The controls the layout places, each with its box in the table. The
    // boxes of a page's contents are measured from the card's corner.
    std::vector<std::pair<QWidget*, ScreenBox*>> layoutBoxes(ContactsLayout& layout) const;
    // Where the card's pages start, in pixels from the card's corner.
    QPoint cardPageOrigin() const;
    // Lays the window out again for its size and state, unless minimised.
    void Form_Resize();
    // Every control the layout places at its design size and place.
    void placeAtDesign();
    void placeLayout(ContactsLayout& layout);
    // The frame of the business numbers on the Phone page.
    QGroupBox* SSFrame2 = nullptr;

    // cardinfo:
    // The contacts program's help file in the information window; nothing
    // when the file is missing.
    void DisplayInfo();
    // The card's pages and the picture: the pointer over one closes the
    // category list.
    QList<QWidget*> categoryListClosers() const;
    // Shows a control of a page; a page itself only while its tab is current.
    void showOnCard(QWidget* part);
    // The hover card left of the tree on the screen, centred on the window's height.
    void placeHoverCard();

    // pictures:
    // The picture-file dialog for the contact's picture.
    void GetFilePath();
    void ShowOtherPicture(int index, QString& fileName);
    void imgOther_Click(int index);
    void txtPicNum_KeyDown(int index);
    void txtCaption_DblClick(int index);
    void cmdSlideShow_Click();
    void cmdThumbnails_Click();
    void cmdImportAll_Click();
    // Writes the contact as CONTACT.HTML and opens it in the web browser.
    void cmdView_Click();
    // The text that the box bound to a field of the contact shows (the plain
    // text of a rich-text box); empty when no box is bound to it.
    QString fieldText(const QString& field) const;
    // The size, in whole twips, at which the contact's picture was last
    // fitted; the album's sizes are the page's.
    short MainPicWidth = 0;
    short MainPicHeight = 0;
    PictureBox* picHidden = nullptr;
    std::array<BoundLabel*, 6> lblOtherPicture{};

    // directions:
    // The directions report, the envelope, the postal copies and the mail.
    void cmdPrintDirections_Click();
    void PrintDirections();
    void cmdEmailDirections_Click();
    void cmdBusAsPostal_Click();
    // index 0 to 3: a mail to that address of the Email page.
    void cmdEmail_Click(int index);
    void cmdEContact_Click();
    void cmdFridge_Click();
    // The menus' other commands and the colour button.
    void mnuAbout_Click();
    void mnuPrintNumbers_Click();
    void mnuCalculator_Click();
    void mnuCalendar_Click();
    // A Modules item: starts that record program of the suite from the
    // program folder; a missing one is named and the window goes on.
    void cmdColor_Click();
    QPushButton* cmdBusAsPostal = nullptr;
    std::array<QPushButton*, 4> cmdEmail{};
    QMenu* mnuModules = nullptr;
    QMenu* mnuTools = nullptr;

    // The form-level state.
    dao::Database ContactsDb;
    int TreeMode = 1;
    int EventLineIndex = 0;
    bool UsesOutlook = false;
    bool OutlookPromptOn = false;
    bool PicturesChanged = false;
    // Whether the names are kept in capitals (ContactsUpperCase).
    bool ContactsUpperCase = true;

    DataControl* dtaContactsData = nullptr;
    DataControl* dtaGeneral = nullptr;
    DataControl* dtaAnniversary = nullptr;
    DataNavigator* dtaContactsDataNavigator = nullptr;
    DataNavigator* dtaGeneralNavigator = nullptr;
    QTimer Timer2;

    // Bound labels: the window's code sets them and they reach the row.
    BoundLabel* lblIDNum = nullptr;
    BoundLabel* lblNewImport = nullptr;
    BoundLabel* lblPictureFile = nullptr;
    BoundLabel* lblFileAs = nullptr;
    BoundLabel* lblSortname = nullptr;
    BoundLabel* lblModTime = nullptr;
    BoundLabel* lblOutlookIDNum = nullptr;
    QLabel* lblPicInfo1 = nullptr;
    QLabel* lblPicInfo2 = nullptr;

    QLabel* lblTitle = nullptr;
    QLineEdit* txtFullName = nullptr;
    QTabWidget* SSTab1 = nullptr;
    // The pages' panels.
    QWidget* panPrivate = nullptr;
    QWidget* panAddress = nullptr;
    QWidget* panEmail = nullptr;
    QWidget* panPhone = nullptr;
    QWidget* panDates = nullptr;
    QWidget* panOther = nullptr;
    // Name page.
    QGroupBox* fraPrivate = nullptr;
    QGroupBox* fraBusiness = nullptr;
    QLineEdit* txtFirstName = nullptr;
    QLineEdit* txtMiddleName = nullptr;
    QLineEdit* txtSurname = nullptr;
    QComboBox* cboGender = nullptr;
    QComboBox* cboSalutation = nullptr;
    QLineEdit* txtSpouse = nullptr;
    QLineEdit* txtCompanyName = nullptr;
    QLineEdit* txtContact = nullptr;
    QLabel* lblSortName1 = nullptr;
    // Address page: home, business, other and postal, in that order.
    std::array<QGroupBox*, 4> addressFrames{};
    QGroupBox*& fraHomeAddress = addressFrames[0];
    QGroupBox*& fraBusinessAddress = addressFrames[1];
    QGroupBox*& fraOtherAddress = addressFrames[2];
    QGroupBox*& fraPostalAddress = addressFrames[3];
    std::array<QLineEdit*, 4> addressStreet{};
    std::array<QLineEdit*, 4> addressPOBox{};
    std::array<QLineEdit*, 4> addressPostalCode{};
    std::array<QComboBox*, 4> addressCity{};
    std::array<QComboBox*, 4> addressState{};
    std::array<QComboBox*, 4> addressCountry{};
    // Dates page: six birthday and six anniversary lines.
    std::array<QLineEdit*, 6> txtDOB{};
    std::array<QLineEdit*, 6> txtBirthdaySurName{};
    std::array<QLineEdit*, 6> txtBirthdayOtherName{};
    std::array<QCheckBox*, 6> chkEventsDOB{};
    std::array<QCheckBox*, 6> chkAutoEmail{};
    std::array<QCheckBox*, 6> chkAutoCard{};
    std::array<QLineEdit*, 6> txtAnniversaryDate{};
    std::array<QLineEdit*, 6> txtAnnivSurName{};
    std::array<QComboBox*, 6> cboAnniversary{};
    std::array<QCheckBox*, 6> chkEventsAnn{};
    // Other page.
    QGroupBox* fraOtherBusiness = nullptr;
    QComboBox* cboCategory = nullptr;
    QGroupBox* fraDirections = nullptr;
    RichTextBox* rtbDirections = nullptr;
    QPushButton* cmdPrintDirections = nullptr;
    QPushButton* cmdEmailDirections = nullptr;
    QLabel* lblLastModTime = nullptr;
    QLabel* lblOutlookID = nullptr;
    // Pictures page: the album row's pictures, captions and sort numbers.
    AlbumPage* picPictures = nullptr;
    std::array<PictureBox*, 6> imgOther{};
    std::array<QLineEdit*, 6> txtCaption{};
    std::array<QLineEdit*, 6> txtPicNum{};
    // Notes page.
    RichTextBox* txtNotes = nullptr;
    RichTextToolbar* TB = nullptr;
    // Check boxes of the contact.
    QWidget* panCheckBoxes = nullptr;
    QCheckBox* chkCase = nullptr;
    QCheckBox* chkChristmasCard = nullptr;
    QCheckBox* chkEmergency = nullptr;
    QCheckBox* chkPrint = nullptr;
    QCheckBox* chkPrivate = nullptr;
    QCheckBox* chkDelete = nullptr;

    // Tree, category list and search.
    FlatTreeView* TreeView = nullptr;
    QPushButton* cmdAll = nullptr;
    QPushButton* cmdBusiness = nullptr;
    QPushButton* cmdPrivate = nullptr;
    QPushButton* cmdCategory = nullptr;
    QPushButton* cmdCats = nullptr;
    QPushButton* cmdTree = nullptr;
    QListWidget* lstCategories = nullptr;
    QGroupBox* panSearch = nullptr;
    QLineEdit* txtSearch = nullptr;
    QPushButton* cmdNext = nullptr;
    QPushButton* cmdPrevious = nullptr;

    QLabel* lblID = nullptr;
    PictureBox* picImage = nullptr;
    QTextEdit* rtbInfo = nullptr;

    QPushButton* cmdNew = nullptr;
    QPushButton* cmdUpdate = nullptr;
    QPushButton* cmdDelete = nullptr;
    QPushButton* cmdRefresh = nullptr;
    QPushButton* cmdView = nullptr;
    QPushButton* cmdInfo = nullptr;
    QPushButton* cmdOutlook = nullptr;
    QPushButton* cmdThumbnails = nullptr;
    QPushButton* cmdSlideShow = nullptr;
    QPushButton* cmdImportAll = nullptr;
    QPushButton* cmdUCase = nullptr;
    QPushButton* cmdPostal = nullptr;
    QPushButton* cmdEnvelope = nullptr;
    // The top-right row and the bottom row's companion buttons.
    QPushButton* cmdColor = nullptr;
    QPushButton* cmdEContact = nullptr;
    QPushButton* cmdFridge = nullptr;
    QPushButton* cmdCalculator = nullptr;
    QPushButton* cmdCalendar = nullptr;
    QPushButton* cmdBusinessCard = nullptr;

    QMenu* mnuFile = nullptr;
    QMenu* mnuPrint = nullptr;
    QAction* mnuAdmin = nullptr;
    QAction* mnuImportExport = nullptr;
    QAction* mnuSetup = nullptr;

protected:
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Whether a name box differs from the stored contact.
    bool nameBoxesEdited();
    void buildCard(QWidget* inner);
    QWidget* buildNamePage();
    QWidget* buildAddressPage();
    QWidget* buildPhonePage();
    QWidget* buildDatesPage();
    QWidget* buildOtherPage();
    QWidget* buildPicturesPage();
    QWidget* buildNotesPage();
    void buildTree(QWidget* inner);
    void buildButtons(QWidget* inner);
    void buildMenus();
    void dtaContactsData_Validate(ValidateEvent& event);
    void dtaContactsData_Reposition();
    void setModeButton(QPushButton* chosen);
    void changeTreeMode(int mode, QPushButton* button);
    bool hasContacts() const;
    int currentId() const;
    void reportTreeFailure(const QString& cause);
    // The reasons of the anniversary lines: the subjects of the suite's events.
    void fillAnniversaryReasons();
    // Magenta for a contact an Outlook import added, dark red otherwise.
    void colourFullName(bool imported);
    void fillHoverCard(double contactId);
    // Each part of the window makes its connections here, called at the end
    // of construction.
    void wireEventLines();
    void wireFieldRules();
    void wireInfoPanel();
    void wirePictures();
    void wireDirectionsAndMenus();

    std::unique_ptr<RecordFinder> finder_;
    std::unique_ptr<frmPictureBack> hoverCard_;
    QIcon orangePicture_;
    QIcon greyPicture_;
    QList<QIcon> treePictures_;
    bool treeGraphics_ = false;
    bool treeFailureShown_ = false;
    // The full name the duplicate warning last came for, on this contact.
};
