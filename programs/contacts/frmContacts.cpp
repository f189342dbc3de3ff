#include "programs/contacts/frmContacts.h"
#include "platform/forms/FlatTreeView.h"
#include "programs/contacts/frmPictureBack.h"

#include "platform/forms/BoundWidgets.h"
#include "platform/forms/DataControl.h"
#include "platform/forms/PictureButton.h"
#include "platform/forms/Twips.h"
#include "programs/contacts/ContactsState.h"
#include "shared/library/RecordPicture.h"
#include "shared/library/RichTextBox.h"
#include "shared/library/RichTextToolbar.h"
#include "shared/template/AlbumPage.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>
#include <QTabBar>
#include <QTabWidget>
#include <QTextEdit>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// Builds the boxes of one frame in a grid of caption and box pairs, two
// pairs to a row, each box bound to its field of the contact.
class FrameBuilder {
public:
    FrameBuilder(QWidget* frame, DataControl* data, int columns = 2)
        : grid_(new QGridLayout(frame)), data_(data), columns_(columns) {
        grid_->setContentsMargins(6, 2, 6, 4);
        grid_->setHorizontalSpacing(4);
        grid_->setVerticalSpacing(2);
        for (int column = 0; column < columns; ++column)
            grid_->setColumnStretch(column * 2 + 1, 1);
    }

    template <class Box> Box* add(const QString& caption, Box* box, const QString& field) {
        auto* label = new QLabel(caption);
        const int row = count_ / columns_;
        const int column = (count_ % columns_) * 2;
        grid_->addWidget(label, row, column);
        grid_->addWidget(box, row, column + 1);
        if (!field.isEmpty())
            data_->bind(box, field);
        ++count_;
        return box;
    }
    QLineEdit* text(const QString& caption, const QString& field) {
        return add(caption, new QLineEdit, field);
    }
    QComboBox* combo(const QString& caption, const QString& field, const QStringList& items = {}) {
        auto* box = new QComboBox;
        box->setEditable(true);
        // As wide as the grid gives it, not as its longest entry.
        box->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        box->setMinimumContentsLength(6);
        box->addItems(items);
        return add(caption, box, field);
    }
    // The rows keep their heights; the space left stays below them.
    void stretchBelow() { grid_->setRowStretch((count_ + columns_ - 1) / columns_, 1); }
    // A widget across the whole row.
    void span(QWidget* widget) {
        const int row = (count_ + columns_ - 1) / columns_;
        grid_->addWidget(widget, row, 0, 1, columns_ * 2);
        count_ = (row + 1) * columns_;
    }

private:
    QGridLayout* grid_;
    DataControl* data_;
    int columns_;
    int count_ = 0;
};

// The four kinds of address, as the field names spell them.
constexpr const char* addressKinds[] = {"Home", "Business", "Other", "Mailing"};
constexpr const char* addressCaptions[] = {" Home ", "  Business ", " Other ", " Postal "};

} // namespace

frmContacts::frmContacts(QWidget* parent) : QMainWindow(parent) {
    setObjectName(QStringLiteral("frmContacts"));
    setWindowTitle(QStringLiteral("CONTACT INFORMATION - BUSINESS AND PRIVATE"));
    setAttribute(Qt::WA_DeleteOnClose, false);

    dtaContactsData = new DataControl(this);
    dtaContactsData->setCaption(QStringLiteral("<Pre - Next>"));
    dtaGeneral = new DataControl(this);
    dtaGeneral->setCaption(QStringLiteral("<Pictures>"));
    dtaAnniversary = new DataControl(this);
    dtaAnniversary->setCaption(QStringLiteral("Data1"));
    dtaAnniversary->setRecordsetType(dao::dbOpenSnapshot);

    buildMenus();
    // The inner area: every control has its place in twips, given by the
    // window's layout (SizePage).
    auto* inner = new QWidget(this);
    setCentralWidget(inner);

    // Left: the contact's picture over its summary, both placed by ShowPic.
    const RecordPicture mainPicture = AddRecordPicture(inner);
    picImage = mainPicture.picImage;
    picHidden = mainPicture.picHidden;
    picImage->setToolTip(QStringLiteral(" Click to Locate a Picture "));
    picImage->setCursor(Qt::PointingHandCursor);
    lblPicInfo1 = new QLabel(picImage);
    lblPicInfo1->setObjectName(QStringLiteral("lblPicInfo1"));
    lblPicInfo1->setAlignment(Qt::AlignCenter);
    lblPicInfo2 =
        new QLabel(QStringLiteral("Please refer this software to your friends"), picImage);
    lblPicInfo2->setObjectName(QStringLiteral("lblPicInfo2"));
    lblPicInfo2->setWordWrap(true);
    lblPicInfo2->setAlignment(Qt::AlignCenter);
    // The captions lie over the picture: its clicks and pointer moves are
    // the picture's.
    for (QLabel* caption : {lblPicInfo1, lblPicInfo2})
        caption->setAttribute(Qt::WA_TransparentForMouseEvents);
    rtbInfo = new QTextEdit(inner);
    rtbInfo->setObjectName(QStringLiteral("rtbInfo"));
    rtbInfo->setReadOnly(true);

    // The full-name line and the small buttons at the top right.
    lblTitle = new QLabel(QStringLiteral("Name"), inner);
    txtFullName = new QLineEdit(inner);
    txtFullName->setObjectName(QStringLiteral("txtFullName"));
    txtFullName->setFont(QFont(QStringLiteral("Arial"), 10, QFont::Bold));
    cmdColor = new QPushButton(inner);
    cmdEContact = new QPushButton(inner);
    cmdFridge = new QPushButton(inner);
    buildCard(inner);

    // Below the card: the contact's check boxes, the record number and the
    // search panel.
    panCheckBoxes = new QWidget(inner);
    chkCase = new QCheckBox(QStringLiteral("No Case change"), panCheckBoxes);
    chkCase->setToolTip(QStringLiteral(" Tick to avoid a case change when saving "));
    chkChristmasCard = new QCheckBox(QStringLiteral("Christmas Card"), panCheckBoxes);
    chkChristmasCard->setToolTip(
        QStringLiteral(" Whether this Contact is on your Xmas Card List "));
    chkEmergency = new QCheckBox(QStringLiteral("Emergency"), panCheckBoxes);
    chkPrint = new QCheckBox(QStringLiteral("Print"), panCheckBoxes);
    chkPrivate = new QCheckBox(QStringLiteral("Private"), panCheckBoxes);
    chkPrivate->setToolTip(
        QStringLiteral(" Whether this Contact is a Business or not - for Listing purposes only "));
    chkDelete = new QCheckBox(QStringLiteral("Do NOT Delete"), panCheckBoxes);
    chkDelete->setToolTip(QStringLiteral(" Tick to avoid accidental deletion "));
    const std::pair<QCheckBox*, const char*> checks[] = {
        {chkCase, "Case"},           {chkChristmasCard, "ChristmasCard"},
        {chkEmergency, "Emergency"}, {chkPrint, "PRINT"},
        {chkPrivate, "Private"},     {chkDelete, "Delete"}};
    // One under the other, each as wide as its caption: a click beside the
    // caption does not tick the box.
    double checkTop = 0;
    for (const auto& [box, field] : checks) {
        const QRect line = twipsRect(60, checkTop, 1755, 222);
        box->setGeometry(line.x(), line.y(), std::min(box->sizeHint().width(), line.width()),
                         line.height());
        checkTop += 222;
        dtaContactsData->bind(box, QLatin1String(field));
    }
    lblID = new QLabel(QStringLiteral("ID #"), inner);
    lblIDNum = new BoundLabel(inner);
    lblIDNum->setObjectName(QStringLiteral("lblIDNum"));

    panSearch = new QGroupBox(inner);
    auto* searchLine = new QHBoxLayout(panSearch);
    searchLine->setContentsMargins(4, 2, 4, 2);
    searchLine->setSpacing(2);
    txtSearch = new QLineEdit;
    txtSearch->setObjectName(QStringLiteral("txtSearch"));
    cmdPrevious = new QPushButton(QStringLiteral("<"));
    cmdPrevious->setToolTip(QStringLiteral(" Find Previous "));
    cmdNext = new QPushButton(QStringLiteral(">"));
    cmdNext->setToolTip(QStringLiteral(" Find Next "));
    for (QPushButton* find : {cmdPrevious, cmdNext})
        find->setFixedWidth(twipsToPixels(330));
    cmdPrevious->setEnabled(false);
    cmdNext->setEnabled(false);
    searchLine->addWidget(new QLabel(QStringLiteral("  Search")));
    searchLine->addWidget(txtSearch, 1);
    searchLine->addWidget(cmdPrevious);
    searchLine->addWidget(cmdNext);
    dtaContactsDataNavigator = new DataNavigator(dtaContactsData, inner);
    dtaContactsDataNavigator->setToolTip(QStringLiteral(" Scroll Left or Right through Records "));
    dtaGeneralNavigator = new DataNavigator(dtaGeneral, inner);
    dtaGeneralNavigator->setToolTip(QStringLiteral(" Scroll picture pages "));

    buildButtons(inner);
    buildTree(inner);
    // Two of the small buttons at the top right; the others get their
    // pictures with their commands. Their tool tips say what they do.
    cmdSlideShow->setIcon(StandardPicture(*this, QStyle::SP_MediaPlay));
    cmdTree->setIcon(StandardPicture(*this, QStyle::SP_FileDialogInfoView));

    // The composed names and the Outlook link, bound like boxes.
    const std::pair<BoundLabel*, const char*> labels[] = {{lblIDNum, "ID"},
                                                          {lblNewImport, "NewImport"},
                                                          {lblPictureFile, "FILENAME"},
                                                          {lblFileAs, "FileAs"},
                                                          {lblSortname, "SORTNAME"},
                                                          {lblModTime, "LastModificationTime"},
                                                          {lblOutlookIDNum, "ENTRYID"}};
    for (const auto& [label, field] : labels)
        dtaContactsData->bind(label, QLatin1String(field));
    dtaContactsData->bind(txtFullName, QStringLiteral("Fullname"));
    placeAtDesign();

    chkPrivate->installEventFilter(this);
    chkChristmasCard->installEventFilter(this);
    txtSearch->installEventFilter(this);
    txtSurname->installEventFilter(this);
    SSTab1->tabBar()->installEventFilter(this);
    connect(chkPrivate, &QCheckBox::clicked, this, &frmContacts::chkPrivate_Click);
    connect(cboSalutation, &QComboBox::activated, this, &frmContacts::cboSalutation_Click);
    connect(cmdNext, &QPushButton::clicked, this, &frmContacts::cmdNext_Click);
    connect(cmdPrevious, &QPushButton::clicked, this, &frmContacts::cmdPrevious_Click);
    connect(dtaContactsData, &DataControl::Validate, this, &frmContacts::dtaContactsData_Validate);
    connect(dtaContactsData, &DataControl::Reposition, this,
            &frmContacts::dtaContactsData_Reposition);
    connect(dtaGeneral, &DataControl::Reposition, this, [this] { LoadOtherPics(); });
    connect(SSTab1, &QTabWidget::currentChanged, this, [this](int tab) {
        ShowInfo(tab + 1);
        if (tab == 4)
            RefreshEventChecks(); // the Dates page shows the events of its lines
    });
    // After a move with the arrows the tree has the focus again.
    for (QToolButton* arrow :
         {dtaContactsDataNavigator->firstButton(), dtaContactsDataNavigator->previousButton(),
          dtaContactsDataNavigator->nextButton(), dtaContactsDataNavigator->lastButton()})
        connect(arrow, &QToolButton::released, this, [this] { TreeView->setFocus(); });
    wireEventLines();
    wireFieldRules();
    wireInfoPanel();
    wirePictures();
    wireDirectionsAndMenus();
    Timer2.setInterval(1000);
    Timer2.setSingleShot(true);
    connect(&Timer2, &QTimer::timeout, this, &frmContacts::Timer2_Timer);
    resize(twipsToPixels(15360), twipsToPixels(10500));
}

frmContacts::~frmContacts() {
    delete eventLineWatch_;
}

QWidget* frmContacts::fieldBox(const QString& field) const {
    return dtaContactsData->boundWidget(field);
}

void frmContacts::buildCard(QWidget* inner) {
    SSTab1 = new QTabWidget(inner);
    SSTab1->setObjectName(QStringLiteral("SSTab1"));
    // No frame of its own, the tabs spread across the card: eight captions
    // fit its fixed width without scroll arrows.
    SSTab1->setDocumentMode(true);
    SSTab1->setUsesScrollButtons(false);
    SSTab1->tabBar()->setExpanding(true);
    // On the tab bar alone: the pages' many controls keep the plain style.
    SSTab1->tabBar()->setStyleSheet(QStringLiteral(
        "QTabBar::tab { padding: 3px 2px; border: 1px solid #A0A0A0; border-bottom: none;"
        " background: palette(button); }"
        "QTabBar::tab:selected { background: palette(window); }"
        "QTabBar::tab:!selected { margin-top: 2px; color: #404040; }"));
    SSTab1->addTab(buildNamePage(), QStringLiteral("Name"));
    SSTab1->addTab(buildAddressPage(), QStringLiteral("  Address  "));
    auto* emailPage = new QWidget;
    panEmail = new QWidget(emailPage);
    FrameBuilder mails(panEmail, dtaContactsData);
    for (int n = 1; n <= 4; ++n) {
        const QString number = QString::number(n);
        mails.text(QStringLiteral("Email ") + number, QStringLiteral("Email%1Address").arg(n));
        mails.text(QStringLiteral("Display Name"), QStringLiteral("Email%1DisplayName").arg(n));
    }
    mails.stretchBelow();
    SSTab1->addTab(emailPage, QStringLiteral("Email"));
    SSTab1->addTab(buildPhonePage(), QStringLiteral("Phone"));
    SSTab1->addTab(buildDatesPage(), QStringLiteral("Dates"));
    SSTab1->addTab(buildOtherPage(), QStringLiteral("Other"));
    SSTab1->addTab(buildPicturesPage(), QStringLiteral("  Pictures  "));
    SSTab1->addTab(buildNotesPage(), QStringLiteral("Notes"));
}

QWidget* frmContacts::buildNamePage() {
    auto* page = new QWidget;
    panPrivate = new QWidget(page);
    fraPrivate = new QGroupBox(QStringLiteral(" Private Information "), panPrivate);
    fraPrivate->setObjectName(QStringLiteral("fraPrivate"));
    FrameBuilder person(fraPrivate, dtaContactsData);
    txtFirstName = person.text(QStringLiteral("First Name"), QStringLiteral("FirstName"));
    txtMiddleName = person.text(QStringLiteral("Middle Name"), QStringLiteral("MiddleName"));
    txtSurname = person.text(QStringLiteral("Last Name"), QStringLiteral("LastName"));
    person.text(QStringLiteral("Nickname"), QStringLiteral("NickName"));
    cboGender =
        person.combo(QStringLiteral("Gender"), QStringLiteral("Gender"),
                     {QStringLiteral("Female"), QStringLiteral("Male"), QStringLiteral("N/A")});
    cboSalutation =
        person.combo(QStringLiteral("Salutation"), QStringLiteral("Title"),
                     {QStringLiteral("Capt."), QStringLiteral("Dr."), QStringLiteral("Miss."),
                      QStringLiteral("Mr."), QStringLiteral("Mr and Mrs."), QStringLiteral("Mrs."),
                      QStringLiteral("Ms."), QStringLiteral("Sir.")});
    txtSpouse = person.text(QStringLiteral("Spouse"), QStringLiteral("Spouse"));
    person.text(QStringLiteral("Language"), QStringLiteral("Language"));
    auto* children = new QPlainTextEdit;
    children->setFixedHeight(twipsToPixels(540));
    person.add(QStringLiteral("Children"), children, QStringLiteral("Children"));
    txtSurname->setObjectName(QStringLiteral("txtSurname"));

    fraBusiness = new QGroupBox(QStringLiteral(" Business Information "), panPrivate);
    fraBusiness->setObjectName(QStringLiteral("fraBusiness"));
    FrameBuilder business(fraBusiness, dtaContactsData);
    txtCompanyName = business.text(QStringLiteral("Company"), QStringLiteral("CompanyName"));
    txtContact = business.text(QStringLiteral("Contact"), QStringLiteral("Contact"));
    business.text(QStringLiteral("Assistant"), QStringLiteral("AssistantName"));
    business.text(QStringLiteral("Manager"), QStringLiteral("ManagerName"));
    business.text(QStringLiteral("ABN / ID"), QStringLiteral("GovernmentIDNumber"));

    lblSortName1 = new QLabel(QStringLiteral("Sort Name"), page);
    lblSortname = new BoundLabel(page);
    lblSortname->setObjectName(QStringLiteral("lblSortname"));
    // The file-as name is a copy of the sort name beside it: kept, not shown.
    lblFileAs = new BoundLabel(page);
    lblFileAs->setObjectName(QStringLiteral("lblFileAs"));
    lblFileAs->setVisible(false);
    return page;
}

QWidget* frmContacts::buildAddressPage() {
    auto* page = new QWidget;
    panAddress = new QWidget(page);
    for (int kind = 0; kind < 4; ++kind) {
        const QString prefix = QLatin1String(addressKinds[kind]);
        QGroupBox* frame = new QGroupBox(QLatin1String(addressCaptions[kind]), panAddress);
        frame->setObjectName(QStringLiteral("fra") + prefix + QStringLiteral("Address"));
        FrameBuilder boxes(frame, dtaContactsData, 3);
        addressStreet[kind] = boxes.text(QStringLiteral("Street"), prefix + "AddressStreet");
        addressCity[kind] = boxes.combo(QStringLiteral("City"), prefix + "AddressCity");
        addressState[kind] = boxes.combo(QStringLiteral("State"), prefix + "AddressState");
        addressPOBox[kind] = boxes.text(QStringLiteral("PO Box"), prefix + "AddressPostOfficeBox");
        addressPostalCode[kind] =
            boxes.text(QStringLiteral("Postcode"), prefix + "AddressPostalCode");
        addressCountry[kind] = boxes.combo(QStringLiteral("Country"), prefix + "AddressCountry");
        auto* composed = new QLabel;
        composed->setStyleSheet(QStringLiteral("color: #0000FF;"));
        boxes.span(composed);
        dtaContactsData->bind(composed, prefix + "Address");
        addressFrames[kind] = frame;
    }
    cmdPostal = new QPushButton(QStringLiteral(" As Postal "), panAddress);
    cmdEnvelope = new QPushButton(QStringLiteral("Print Envelope"), panAddress);
    // Below the four address frames.
    cmdEnvelope->setGeometry(twipsRect(4980, 4890, 1500, 345));
    connect(cmdEnvelope, &QPushButton::clicked, this, &frmContacts::cmdEnvelope_Click);
    return page;
}

QWidget* frmContacts::buildPhonePage() {
    auto* page = new QWidget;
    panPhone = new QWidget(page);
    auto* column = new QVBoxLayout(panPhone);
    column->setContentsMargins(0, 0, 0, 0);
    auto* privateNumbers = new QWidget;
    FrameBuilder phones(privateNumbers, dtaContactsData);
    const std::pair<const char*, const char*> numbers[] = {
        {"Home", "HomeTelephoneNumber"},   {"Home 2", "Home2TelephoneNumber"},
        {"Home Fax", "HomeFaxNumber"},     {"Mobile", "MobileTelephoneNumber"},
        {"Car", "CarTelephoneNumber"},     {"Callback", "CallbackTelephoneNumber"},
        {"Radio", "RadioTelephoneNumber"}, {"Primary", "PrimaryTelephoneNumber"},
        {"Pager", "PagerNumber"},          {"Telex", "TelexNumber"},
        {"Other", "OtherTelephoneNumber"}, {"Other Fax", "OtherFaxNumber"}};
    for (const auto& [caption, field] : numbers)
        phones.text(QLatin1String(caption), QLatin1String(field));
    SSFrame2 = new QGroupBox(QStringLiteral(" Business "));
    FrameBuilder business(SSFrame2, dtaContactsData);
    const std::pair<const char*, const char*> businessNumbers[] = {
        {"Business", "BusinessTelephoneNumber"},
        {"Business 2", "Business2TelephoneNumber"},
        {"Assistant", "AssistantTelephoneNumber"},
        {"Business Fax", "BusinessFaxNumber"}};
    for (const auto& [caption, field] : businessNumbers)
        business.text(QLatin1String(caption), QLatin1String(field));
    column->addWidget(privateNumbers);
    column->addWidget(SSFrame2);
    column->addStretch();
    return page;
}

QWidget* frmContacts::buildDatesPage() {
    auto* page = new QWidget;
    panDates = new QWidget(page);
    auto* column = new QVBoxLayout(panDates);
    column->setContentsMargins(6, 4, 6, 4);
    // One block of lines under its column headings.
    const auto block = [&](const QString& title, const QStringList& heads) {
        auto* frame = new QGroupBox(title);
        auto* grid = new QGridLayout(frame);
        grid->setContentsMargins(6, 2, 6, 4);
        grid->setVerticalSpacing(2);
        for (int c = 0; c < heads.size(); ++c)
            grid->addWidget(new QLabel(heads[c]), 0, c);
        column->addWidget(frame);
        return grid;
    };
    QGridLayout* birthdays = block(QStringLiteral("Birthdays"),
                                   {QStringLiteral("Surname"), QStringLiteral("Other Name/s"),
                                    QStringLiteral("Date of Birth"), QStringLiteral("Events"),
                                    QStringLiteral("Email"), QStringLiteral("Card")});
    for (int i = 0; i < 6; ++i) {
        const QString n = QString::number(i + 1);
        const QString suffix = i == 0 ? QString() : n;
        txtDOB[i] = new DateBox;
        txtDOB[i]->setMaximumWidth(twipsToPixels(1500));
        txtBirthdaySurName[i] = new QLineEdit;
        txtBirthdayOtherName[i] = new QLineEdit;
        chkEventsDOB[i] = new QCheckBox;
        chkAutoEmail[i] = new QCheckBox;
        chkAutoEmail[i]->setEnabled(false);
        chkAutoCard[i] = new QCheckBox;
        chkAutoCard[i]->setToolTip(QStringLiteral(" Ticking will auto prompt to purchase a card "));
        dtaContactsData->bind(txtDOB[i], i == 0 ? QStringLiteral("Birthday") : "DOB" + n);
        dtaContactsData->bind(txtBirthdaySurName[i], "DOBSURNAME" + suffix);
        dtaContactsData->bind(txtBirthdayOtherName[i], "DOBOTHERNAME" + suffix);
        dtaContactsData->bind(chkAutoEmail[i], "DOB" + n + "EMAIL");
        dtaContactsData->bind(chkAutoCard[i], "DOBCARD" + n);
        QWidget* line[] = {txtBirthdaySurName[i], txtBirthdayOtherName[i], txtDOB[i],
                           chkEventsDOB[i],       chkAutoEmail[i],         chkAutoCard[i]};
        for (int c = 0; c < 6; ++c)
            birthdays->addWidget(line[c], i + 1, c);
        connect(chkAutoCard[i], &QCheckBox::clicked, this, [this, i] { chkAutoCard_Click(i); });
    }
    QGridLayout* anniversaries =
        block(QStringLiteral("Anniversaries"), {QStringLiteral("Name/s"), QStringLiteral("Reason"),
                                                QStringLiteral("Date"), QStringLiteral("Events")});
    for (int i = 0; i < 6; ++i) {
        const QString n = QString::number(i + 1);
        txtAnniversaryDate[i] = new DateBox;
        txtAnniversaryDate[i]->setMaximumWidth(twipsToPixels(1500));
        txtAnnivSurName[i] = new QLineEdit;
        // The reasons offered are the subjects of the suite's events
        // (dtaAnniversary); a new one may be typed.
        cboAnniversary[i] = new QComboBox;
        cboAnniversary[i]->setEditable(true);
        cboAnniversary[i]->setMinimumWidth(twipsToPixels(1800));
        chkEventsAnn[i] = new QCheckBox;
        dtaContactsData->bind(txtAnniversaryDate[i], "ANNIVERSARYDATE" + n);
        dtaContactsData->bind(txtAnnivSurName[i], "ANNIVERSARYNAME" + n);
        dtaContactsData->bind(cboAnniversary[i], "ANNIVERSARYREASON" + n);
        QWidget* line[] = {txtAnnivSurName[i], cboAnniversary[i], txtAnniversaryDate[i],
                           chkEventsAnn[i]};
        for (int c = 0; c < 4; ++c)
            anniversaries->addWidget(line[c], i + 1, c);
    }
    column->addStretch(1);
    return page;
}

QWidget* frmContacts::buildOtherPage() {
    auto* page = new QWidget;
    panOther = new QWidget(page);
    auto* categoryCaption = new QLabel(QStringLiteral("Category"), panOther);
    categoryCaption->setGeometry(twipsRect(100, 120, 900, 255));
    cboCategory = new QComboBox(panOther);
    cboCategory->setObjectName(QStringLiteral("cboCategory"));
    cboCategory->setEditable(true);
    cboCategory->setGeometry(twipsRect(1050, 90, 3000, 315));
    dtaContactsData->bind(cboCategory, QStringLiteral("Category"));
    fraOtherBusiness = new QGroupBox(panOther);
    FrameBuilder other(fraOtherBusiness, dtaContactsData, 3);
    const std::pair<const char*, const char*> fields[] = {
        {"Job Title", "JobTitle"},    {"Department", "Department"},
        {"Office", "OfficeLocation"}, {"Profession", "Profession"},
        {"Web Page", "Webpage"},      {"Hobby", "Hobby"},
        {"FTP Site", "FTPSite"},      {"Home Page", "PersonalHomePage"},
        {"ISDN", "ISDNNumber"}};
    for (const auto& [caption, field] : fields)
        other.text(QLatin1String(caption), QLatin1String(field));
    fraDirections = new QGroupBox(QStringLiteral(" Directions "), panOther);
    rtbDirections = new RichTextBox(fraDirections);
    dtaContactsData->bind(rtbDirections, QStringLiteral("Directions"));
    cmdEmailDirections = new QPushButton(QStringLiteral("Email Directions"), fraDirections);
    cmdPrintDirections = new QPushButton(QStringLiteral("Print Directions"), fraDirections);
    lblModTime = new BoundLabel(panOther);
    lblOutlookIDNum = new BoundLabel(panOther);
    lblOutlookIDNum->setToolTip(QStringLiteral(" The unique number allocated by MS Outlook "));
    lblLastModTime = new QLabel(QStringLiteral("Last Modification Time:"), panOther);
    lblOutlookID = new QLabel(QStringLiteral("Outlook Import ID:"), panOther);
    lblNewImport = new BoundLabel(panOther);
    lblNewImport->setObjectName(QStringLiteral("lblNewImport"));
    lblNewImport->setVisible(false);
    lblPictureFile = new BoundLabel(panOther);
    lblPictureFile->setVisible(false);
    return page;
}

QWidget* frmContacts::buildPicturesPage() {
    auto* page = new QWidget;
    // The album arranges its slots itself as it takes the page's size.
    picPictures = new AlbumPage(dtaGeneral, page);
    // The page's six slots.
    std::copy_n(picPictures->imgOther.begin(), imgOther.size(), imgOther.begin());
    std::copy_n(picPictures->lblOtherPicture.begin(), lblOtherPicture.size(),
                lblOtherPicture.begin());
    std::copy_n(picPictures->txtCaption.begin(), txtCaption.size(), txtCaption.begin());
    std::copy_n(picPictures->txtPicNum.begin(), txtPicNum.size(), txtPicNum.begin());
    return page;
}

QWidget* frmContacts::buildNotesPage() {
    auto* page = new QWidget;
    TB = new RichTextToolbar(page);
    txtNotes = new RichTextBox(page);
    txtNotes->setObjectName(QStringLiteral("txtNotes"));
    dtaContactsData->bind(txtNotes, QStringLiteral("NOTES"));
    return page;
}

void frmContacts::buildTree(QWidget* inner) {
    cmdAll = new QPushButton(QStringLiteral("All"), inner);
    cmdBusiness = new QPushButton(QStringLiteral("Business"), inner);
    cmdBusiness->setToolTip(QStringLiteral(" Display the business contacts only "));
    cmdPrivate = new QPushButton(QStringLiteral("Private"), inner);
    cmdPrivate->setToolTip(QStringLiteral(" Display the Private contacts only  "));
    cmdCategory = new QPushButton(QStringLiteral("Category"), inner);
    cmdCategory->setToolTip(QStringLiteral(" Display the Contacts by Category "));
    cmdTree = new QPushButton(inner);
    cmdTree->setToolTip(QStringLiteral(" Show Contact Details "));
    TreeView = new FlatTreeView(inner);
    TreeView->setObjectName(QStringLiteral("TreeView"));
    TreeView->setMouseTracking(true);
    TreeView->viewport()->installEventFilter(this);
    // Laid over the card, above everything else there when it shows.
    lstCategories = new QListWidget(inner);
    lstCategories->setObjectName(QStringLiteral("lstCategories"));
    lstCategories->setVisible(false);
    lstCategories->installEventFilter(this);

    connect(cmdAll, &QPushButton::clicked, this, &frmContacts::cmdAll_Click);
    connect(cmdBusiness, &QPushButton::clicked, this, &frmContacts::cmdBusiness_Click);
    connect(cmdPrivate, &QPushButton::clicked, this, &frmContacts::cmdPrivate_Click);
    connect(cmdCategory, &QPushButton::clicked, this, &frmContacts::cmdCategory_Click);
    connect(cmdTree, &QPushButton::clicked, this, &frmContacts::cmdTree_Click);
    connect(TreeView, &FlatTreeView::nodeClicked, this,
            [this](int node) { TreeView_NodeClick(node); });
    connect(lstCategories, &QListWidget::itemClicked, this, [this] { lstCategories_Click(); });
}

void frmContacts::buildButtons(QWidget* inner) {
    const auto button = [inner](const QString& caption, const QString& tip) {
        auto* b = new QPushButton(caption, inner);
        b->setToolTip(tip);
        return b;
    };
    cmdNew = button(QStringLiteral("New"), QStringLiteral(" Creates a new blank record "));
    cmdUpdate = button(QStringLiteral("Save"), QStringLiteral(" Updates and Saves this Record "));
    cmdDelete = button(QStringLiteral("Delete"), QStringLiteral(" Deletes this record "));
    cmdRefresh = button(QStringLiteral("Refresh"), QStringLiteral(" Refreshes the screen "));
    cmdUCase = button(QStringLiteral("Case"),
                      QStringLiteral(" This button will automatically change the sort names "
                                     "into either Upper or Lower Case for display purposes "));
    cmdView = button(QStringLiteral("View"), {});
    cmdInfo = button(QStringLiteral("Info"), {});
    cmdThumbnails = button(QStringLiteral("Thumbs"), {});
    cmdSlideShow = button({}, QStringLiteral(" Click to View Slide Show "));
    cmdImportAll = button(QStringLiteral("Import"), {});
    cmdOutlook =
        button(QStringLiteral("Outlook"), QStringLiteral(" Load up your MS Outlook if installed"));
    cmdOutlook->setVisible(false);
    cmdCalculator = button(QStringLiteral("Calculator"), {});
    cmdCalendar = button(QStringLiteral("Calendar"), {});
    cmdBusinessCard = button(QStringLiteral("Card"), {});
    cmdCats =
        button(QStringLiteral("Cat's"), QStringLiteral(" Click to Select Visible Categories "));
    connect(cmdOutlook, &QPushButton::clicked, this, &frmContacts::cmdOutlook_Click);
    connect(cmdNew, &QPushButton::clicked, this, &frmContacts::cmdNew_Click);
    connect(cmdUpdate, &QPushButton::clicked, this, &frmContacts::cmdUpdate_Click);
    connect(cmdDelete, &QPushButton::clicked, this, &frmContacts::cmdDelete_Click);
    connect(cmdRefresh, &QPushButton::clicked, this, &frmContacts::cmdRefresh_Click);
    connect(cmdUCase, &QPushButton::clicked, this, &frmContacts::cmdUCase_Click);
    connect(cmdCats, &QPushButton::clicked, this, &frmContacts::cmdCats_Click);
}
