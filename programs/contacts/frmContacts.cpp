#include "programs/contacts/frmContacts.h"
#include "programs/contacts/frmPictureBack.h"

#include "platform/forms/BoundWidgets.h"
#include "platform/forms/DataControl.h"
#include "platform/forms/Twips.h"
#include "programs/contacts/ContactsState.h"
#include "shared/library/RichTextBox.h"
#include "shared/library/RichTextToolbar.h"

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
#include <QScrollArea>
#include <QTabWidget>
#include <QTextEdit>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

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
        box->addItems(items);
        return add(caption, box, field);
    }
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

QGroupBox* contactFrame(const QString& caption, QWidget* page, double heightTwips) {
    auto* frame = new QGroupBox(caption, page);
    frame->setGeometry(twipsRect(60, 20, 6480, heightTwips));
    return frame;
}

// The four kinds of address, as the field names spell them.
constexpr const char* addressKinds[] = {"Home", "Business", "Other", "Mailing"};
constexpr const char* addressCaptions[] = {" Home ", "  Business ", " Other ", " Postal "};
constexpr double addressFrameHeight = 1280;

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
    auto* central = new QWidget(this);
    setCentralWidget(central);
    auto* columns = new QHBoxLayout(central);

    // Left: the contact's picture and summary.
    auto* left = new QVBoxLayout;
    picImage = new QLabel;
    picImage->setObjectName(QStringLiteral("picImage"));
    picImage->setFixedSize(twipsToPixels(2700), twipsToPixels(2700));
    picImage->setFrameShape(QFrame::Box);
    picImage->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    lblPicInfo1 = new QLabel;
    lblPicInfo1->setAlignment(Qt::AlignCenter);
    lblPicInfo2 = new QLabel(QStringLiteral("Please refer this software to your friends"));
    lblPicInfo2->setWordWrap(true);
    lblPicInfo2->setAlignment(Qt::AlignCenter);
    rtbInfo = new QTextEdit;
    rtbInfo->setObjectName(QStringLiteral("rtbInfo"));
    rtbInfo->setReadOnly(true);
    rtbInfo->setFixedWidth(twipsToPixels(2700));
    left->addWidget(picImage);
    left->addWidget(lblPicInfo1);
    left->addWidget(lblPicInfo2);
    left->addWidget(rtbInfo, 1);
    columns->addLayout(left);

    // Middle: the full name, the card, the contact's boxes and the buttons.
    auto* middle = new QVBoxLayout;
    auto* nameLine = new QHBoxLayout;
    lblTitle = new QLabel(QStringLiteral("Name"));
    nameLine->addWidget(lblTitle);
    txtFullName = new QLineEdit;
    txtFullName->setObjectName(QStringLiteral("txtFullName"));
    txtFullName->setFont(QFont(QStringLiteral("Arial"), 12, QFont::Bold));
    lblID = new QLabel(QStringLiteral("ID #"));
    lblIDNum = new BoundLabel;
    lblIDNum->setObjectName(QStringLiteral("lblIDNum"));
    lblIDNum->setMinimumWidth(twipsToPixels(600));
    nameLine->addWidget(txtFullName, 1);
    nameLine->addWidget(lblID);
    nameLine->addWidget(lblIDNum);
    cmdColor = new QPushButton;
    cmdEContact = new QPushButton;
    cmdFridge = new QPushButton;
    for (QPushButton* small : {cmdFridge, cmdEContact, cmdColor}) {
        small->setFixedWidth(twipsToPixels(405));
        nameLine->addWidget(small);
    }
    middle->addLayout(nameLine);
    buildCard();
    middle->addWidget(SSTab1, 1);

    panCheckBoxes = new QWidget;
    auto* checkBoxes = new QHBoxLayout(panCheckBoxes);
    chkCase = new QCheckBox(QStringLiteral("No Case change"));
    chkCase->setToolTip(QStringLiteral(" Tick to avoid a case change when saving "));
    chkChristmasCard = new QCheckBox(QStringLiteral("Christmas Card"));
    chkChristmasCard->setToolTip(
        QStringLiteral(" Whether this Contact is on your Xmas Card List "));
    chkEmergency = new QCheckBox(QStringLiteral("Emergency"));
    chkPrint = new QCheckBox(QStringLiteral("Print"));
    chkPrivate = new QCheckBox(QStringLiteral("Private"));
    chkPrivate->setToolTip(
        QStringLiteral(" Whether this Contact is a Business or not - for Listing purposes only "));
    chkDelete = new QCheckBox(QStringLiteral("Do NOT Delete"));
    chkDelete->setToolTip(QStringLiteral(" Tick to avoid accidental deletion "));
    const std::pair<QCheckBox*, const char*> checks[] = {
        {chkCase, "Case"},           {chkChristmasCard, "ChristmasCard"},
        {chkEmergency, "Emergency"}, {chkPrint, "PRINT"},
        {chkPrivate, "Private"},     {chkDelete, "Delete"}};
    for (const auto& [box, field] : checks) {
        checkBoxes->addWidget(box);
        dtaContactsData->bind(box, QLatin1String(field));
    }
    checkBoxes->addStretch();
    middle->addWidget(panCheckBoxes);

    panSearch = new QGroupBox(QStringLiteral("  Search"));
    auto* searchLine = new QHBoxLayout(panSearch);
    txtSearch = new QLineEdit;
    txtSearch->setObjectName(QStringLiteral("txtSearch"));
    cmdPrevious = new QPushButton(QStringLiteral("<"));
    cmdPrevious->setToolTip(QStringLiteral(" Find Previous "));
    cmdNext = new QPushButton(QStringLiteral(">"));
    cmdNext->setToolTip(QStringLiteral(" Find Next "));
    cmdPrevious->setEnabled(false);
    cmdNext->setEnabled(false);
    dtaContactsDataNavigator = new DataNavigator(dtaContactsData);
    dtaContactsDataNavigator->setToolTip(QStringLiteral(" Scroll Left or Right through Records "));
    searchLine->addWidget(txtSearch, 1);
    searchLine->addWidget(cmdPrevious);
    searchLine->addWidget(cmdNext);
    searchLine->addWidget(dtaContactsDataNavigator);
    middle->addWidget(panSearch);

    auto* buttonRow = new QWidget;
    buildButtons(buttonRow);
    middle->addWidget(buttonRow);
    columns->addLayout(middle, 1);

    // Right: the contact tree.
    auto* treeColumn = new QWidget;
    buildTree(treeColumn);
    columns->addWidget(treeColumn);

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

    chkPrivate->installEventFilter(this);
    chkChristmasCard->installEventFilter(this);
    txtSearch->installEventFilter(this);
    txtSurname->installEventFilter(this);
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

frmContacts::~frmContacts() = default;

QWidget* frmContacts::fieldBox(const QString& field) const {
    return dtaContactsData->boundWidget(field);
}

void frmContacts::buildCard() {
    SSTab1 = new QTabWidget;
    SSTab1->setObjectName(QStringLiteral("SSTab1"));
    SSTab1->addTab(buildNamePage(), QStringLiteral("Name"));
    SSTab1->addTab(buildAddressPage(), QStringLiteral("  Address  "));
    panEmail = new QWidget;
    FrameBuilder mails(panEmail, dtaContactsData);
    for (int n = 1; n <= 4; ++n) {
        const QString number = QString::number(n);
        mails.text(QStringLiteral("Email ") + number, QStringLiteral("Email%1Address").arg(n));
        mails.text(QStringLiteral("Display Name"), QStringLiteral("Email%1DisplayName").arg(n));
    }
    SSTab1->addTab(panEmail, QStringLiteral("Email"));
    panPhone = new QWidget;
    FrameBuilder phones(panPhone, dtaContactsData);
    const std::pair<const char*, const char*> numbers[] = {
        {"Home", "HomeTelephoneNumber"},
        {"Home 2", "Home2TelephoneNumber"},
        {"Home Fax", "HomeFaxNumber"},
        {"Mobile", "MobileTelephoneNumber"},
        {"Car", "CarTelephoneNumber"},
        {"Callback", "CallbackTelephoneNumber"},
        {"Radio", "RadioTelephoneNumber"},
        {"Primary", "PrimaryTelephoneNumber"},
        {"Pager", "PagerNumber"},
        {"Telex", "TelexNumber"},
        {"Other", "OtherTelephoneNumber"},
        {"Other Fax", "OtherFaxNumber"},
        {"Business", "BusinessTelephoneNumber"},
        {"Business 2", "Business2TelephoneNumber"},
        {"Assistant", "AssistantTelephoneNumber"},
        {"Business Fax", "BusinessFaxNumber"}};
    for (const auto& [caption, field] : numbers)
        phones.text(QLatin1String(caption), QLatin1String(field));
    SSTab1->addTab(panPhone, QStringLiteral("Phone"));
    SSTab1->addTab(buildDatesPage(), QStringLiteral("Dates"));
    SSTab1->addTab(buildOtherPage(), QStringLiteral("Other"));
    SSTab1->addTab(buildPicturesPage(), QStringLiteral("  Pictures  "));
    SSTab1->addTab(buildNotesPage(), QStringLiteral("Notes"));
}

QWidget* frmContacts::buildNamePage() {
    panPrivate = new QWidget;
    fraPrivate = contactFrame(QStringLiteral(" Private Information "), panPrivate, 2460);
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

    fraBusiness = contactFrame(QStringLiteral(" Business Information "), panPrivate, 1380);
    fraBusiness->setObjectName(QStringLiteral("fraBusiness"));
    FrameBuilder business(fraBusiness, dtaContactsData);
    txtCompanyName = business.text(QStringLiteral("Company"), QStringLiteral("CompanyName"));
    txtContact = business.text(QStringLiteral("Contact"), QStringLiteral("Contact"));
    business.text(QStringLiteral("Assistant"), QStringLiteral("AssistantName"));
    business.text(QStringLiteral("Manager"), QStringLiteral("ManagerName"));
    business.text(QStringLiteral("ABN / ID"), QStringLiteral("GovernmentIDNumber"));

    auto* sortLine = new QWidget(panPrivate);
    sortLine->setGeometry(twipsRect(60, 3960, 6480, 600));
    auto* sortGrid = new QGridLayout(sortLine);
    sortGrid->setContentsMargins(6, 0, 6, 0);
    lblSortname = new BoundLabel;
    lblSortname->setObjectName(QStringLiteral("lblSortname"));
    lblFileAs = new BoundLabel;
    lblFileAs->setObjectName(QStringLiteral("lblFileAs"));
    lblSortName1 = new QLabel(QStringLiteral("Sort Name"));
    sortGrid->addWidget(lblSortName1, 0, 0);
    sortGrid->addWidget(lblSortname, 0, 1);
    sortGrid->addWidget(new QLabel(QStringLiteral("File As")), 1, 0);
    sortGrid->addWidget(lblFileAs, 1, 1);
    sortGrid->setColumnStretch(1, 1);
    return panPrivate;
}

QWidget* frmContacts::buildAddressPage() {
    auto* scroll = new QScrollArea;
    panAddress = new QWidget;
    QWidget* page = panAddress;
    page->setMinimumSize(twipsToPixels(6600),
                         twipsToPixels(4 * (addressFrameHeight + 10) + 40 + 450));
    for (int kind = 0; kind < 4; ++kind) {
        const QString prefix = QLatin1String(addressKinds[kind]);
        QGroupBox* frame =
            contactFrame(QLatin1String(addressCaptions[kind]), page, addressFrameHeight);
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
    cmdPostal = new QPushButton(QStringLiteral(" As Postal "), page);
    cmdEnvelope = new QPushButton(QStringLiteral("Print Envelope"), page);
    // Below the four address frames.
    const double belowFrames = 4 * (addressFrameHeight + 10) + 40;
    cmdEnvelope->setGeometry(twipsRect(60, belowFrames, 1500, 375));
    connect(cmdEnvelope, &QPushButton::clicked, this, &frmContacts::cmdEnvelope_Click);
    scroll->setWidget(page);
    scroll->setFrameShape(QFrame::NoFrame);
    return scroll;
}

QWidget* frmContacts::buildDatesPage() {
    panDates = new QWidget;
    auto* page = new QVBoxLayout(panDates);
    page->setContentsMargins(6, 4, 6, 4);
    // One block of lines under its column headings.
    const auto block = [&](const QString& title, const QStringList& heads) {
        auto* frame = new QGroupBox(title);
        auto* grid = new QGridLayout(frame);
        grid->setContentsMargins(6, 2, 6, 4);
        grid->setVerticalSpacing(2);
        for (int c = 0; c < heads.size(); ++c)
            grid->addWidget(new QLabel(heads[c]), 0, c);
        page->addWidget(frame);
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
    page->addStretch(1);
    return panDates;
}

QWidget* frmContacts::buildOtherPage() {
    panOther = new QWidget;
    QWidget* page = panOther;
    auto* layout = new QVBoxLayout(page);
    fraOtherBusiness = new QGroupBox;
    FrameBuilder other(fraOtherBusiness, dtaContactsData);
    const std::pair<const char*, const char*> fields[] = {
        {"Job Title", "JobTitle"},    {"Department", "Department"},
        {"Office", "OfficeLocation"}, {"Profession", "Profession"},
        {"Web Page", "Webpage"},      {"Hobby", "Hobby"},
        {"FTP Site", "FTPSite"},      {"Home Page", "PersonalHomePage"},
        {"ISDN", "ISDNNumber"}};
    for (const auto& [caption, field] : fields)
        other.text(QLatin1String(caption), QLatin1String(field));
    cboCategory = other.combo(QStringLiteral("Category"), QStringLiteral("Category"));
    cboCategory->setObjectName(QStringLiteral("cboCategory"));
    layout->addWidget(fraOtherBusiness);
    fraDirections = new QGroupBox(QStringLiteral(" Directions "));
    auto* directions = new QGridLayout(fraDirections);
    rtbDirections = new RichTextBox;
    dtaContactsData->bind(rtbDirections, QStringLiteral("Directions"));
    directions->addWidget(rtbDirections, 0, 0, 1, 3);
    cmdEmailDirections = new QPushButton(QStringLiteral("Email Directions"));
    cmdPrintDirections = new QPushButton(QStringLiteral("Print Directions"));
    directions->addWidget(cmdEmailDirections, 1, 1);
    directions->addWidget(cmdPrintDirections, 1, 2);
    directions->setColumnStretch(0, 1);
    layout->addWidget(fraDirections, 1);
    auto* link = new QGridLayout;
    lblModTime = new BoundLabel;
    lblOutlookIDNum = new BoundLabel;
    lblLastModTime = new QLabel(QStringLiteral("Last Modification Time:"));
    lblOutlookID = new QLabel(QStringLiteral("Outlook Import ID:"));
    link->addWidget(lblLastModTime, 0, 0);
    link->addWidget(lblModTime, 0, 1);
    link->addWidget(lblOutlookID, 1, 0);
    link->addWidget(lblOutlookIDNum, 1, 1);
    link->setColumnStretch(1, 1);
    layout->addLayout(link);
    lblNewImport = new BoundLabel(page);
    lblNewImport->setObjectName(QStringLiteral("lblNewImport"));
    lblNewImport->setVisible(false);
    lblPictureFile = new BoundLabel(page);
    lblPictureFile->setVisible(false);
    return page;
}

QWidget* frmContacts::buildPicturesPage() {
    picPictures = new QFrame;
    auto* grid = new QGridLayout(picPictures);
    for (int slot = 0; slot < 6; ++slot) {
        const QString n = QString::number(slot + 1);
        QLabel* picture = imgOther[slot] = new QLabel;
        picture->setObjectName(QStringLiteral("imgOther") + n);
        picture->setFrameShape(QFrame::Box);
        picture->setMinimumSize(twipsToPixels(1500), twipsToPixels(1200));
        txtCaption[slot] = new QLineEdit;
        txtPicNum[slot] = new QLineEdit;
        txtPicNum[slot]->setMaximumWidth(twipsToPixels(600));
        dtaGeneral->bind(txtCaption[slot], "PICFILE" + n + "CAPTION");
        dtaGeneral->bind(txtPicNum[slot], "PIC" + n + "SORTNUM");
        const int row = (slot / 3) * 2;
        const int column = (slot % 3) * 2;
        grid->addWidget(picture, row, column, 1, 2);
        grid->addWidget(txtCaption[slot], row + 1, column);
        grid->addWidget(txtPicNum[slot], row + 1, column + 1);
    }
    dtaGeneralNavigator = new DataNavigator(dtaGeneral);
    dtaGeneralNavigator->setToolTip(QStringLiteral(" Scroll picture pages "));
    grid->addWidget(dtaGeneralNavigator, 4, 0, 1, 6);
    return picPictures;
}

QWidget* frmContacts::buildNotesPage() {
    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);
    TB = new RichTextToolbar(page);
    txtNotes = new RichTextBox;
    txtNotes->setObjectName(QStringLiteral("txtNotes"));
    dtaContactsData->bind(txtNotes, QStringLiteral("NOTES"));
    layout->addWidget(TB);
    layout->addWidget(txtNotes, 1);
    return page;
}

void frmContacts::buildTree(QWidget* column) {
    auto* layout = new QVBoxLayout(column);
    layout->setContentsMargins(0, 0, 0, 0);
    column->setFixedWidth(twipsToPixels(3600));
    auto* modes = new QGridLayout;
    cmdAll = new QPushButton(QStringLiteral("All"));
    cmdBusiness = new QPushButton(QStringLiteral("Business"));
    cmdBusiness->setToolTip(QStringLiteral(" Display the business contacts only "));
    cmdPrivate = new QPushButton(QStringLiteral("Private"));
    cmdPrivate->setToolTip(QStringLiteral(" Display the Private contacts only  "));
    cmdCategory = new QPushButton(QStringLiteral("Category"));
    cmdCategory->setToolTip(QStringLiteral(" Display the Contacts by Category "));
    modes->addWidget(cmdAll, 0, 0);
    modes->addWidget(cmdBusiness, 0, 1);
    modes->addWidget(cmdPrivate, 1, 0);
    modes->addWidget(cmdCategory, 1, 1);
    cmdCats = new QPushButton(QStringLiteral("Cat's"));
    cmdCats->setToolTip(QStringLiteral(" Click to Select Visible Categories "));
    cmdTree = new QPushButton(QStringLiteral("Card"));
    cmdTree->setToolTip(QStringLiteral(" Show Contact Details "));
    modes->addWidget(cmdCats, 2, 0);
    modes->addWidget(cmdTree, 2, 1);
    layout->addLayout(modes);
    TreeView = new QTreeWidget;
    TreeView->setObjectName(QStringLiteral("TreeView"));
    TreeView->setHeaderHidden(true);
    TreeView->setRootIsDecorated(false);
    TreeView->setUniformRowHeights(true);
    TreeView->setMouseTracking(true);
    TreeView->viewport()->installEventFilter(this);
    layout->addWidget(TreeView, 1);
    lstCategories = new QListWidget(column);
    lstCategories->setObjectName(QStringLiteral("lstCategories"));
    lstCategories->setVisible(false);
    lstCategories->installEventFilter(this);

    connect(cmdAll, &QPushButton::clicked, this, &frmContacts::cmdAll_Click);
    connect(cmdBusiness, &QPushButton::clicked, this, &frmContacts::cmdBusiness_Click);
    connect(cmdPrivate, &QPushButton::clicked, this, &frmContacts::cmdPrivate_Click);
    connect(cmdCategory, &QPushButton::clicked, this, &frmContacts::cmdCategory_Click);
    connect(cmdCats, &QPushButton::clicked, this, &frmContacts::cmdCats_Click);
    connect(cmdTree, &QPushButton::clicked, this, &frmContacts::cmdTree_Click);
    connect(TreeView, &QTreeWidget::itemClicked, this,
            [this](QTreeWidgetItem* node) { TreeView_NodeClick(node); });
    connect(lstCategories, &QListWidget::itemClicked, this, [this] { lstCategories_Click(); });
}

void frmContacts::buildButtons(QWidget* row) {
    auto* layout = new QGridLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    const auto button = [&](const QString& caption, const QString& tip, int r, int c) {
        auto* b = new QPushButton(caption);
        b->setToolTip(tip);
        layout->addWidget(b, r, c);
        return b;
    };
    cmdNew = button(QStringLiteral("New"), QStringLiteral(" Creates a new blank record "), 0, 0);
    cmdUpdate =
        button(QStringLiteral("Save"), QStringLiteral(" Updates and Saves this Record "), 0, 1);
    cmdDelete = button(QStringLiteral("Delete"), QStringLiteral(" Deletes this record "), 0, 2);
    cmdRefresh = button(QStringLiteral("Refresh"), QStringLiteral(" Refreshes the screen "), 0, 3);
    cmdUCase = button(QStringLiteral("Case"),
                      QStringLiteral(" This button will automatically change the sort names "
                                     "into either Upper or Lower Case for display purposes "),
                      0, 4);
    cmdView = button(QStringLiteral("View"), {}, 0, 5);
    cmdInfo = button(QStringLiteral("Info"), {}, 0, 6);
    cmdThumbnails = button(QStringLiteral("Thumbs"), {}, 1, 0);
    cmdSlideShow =
        button(QStringLiteral("Slides"), QStringLiteral(" Click to View Slide Show "), 1, 1);
    cmdImportAll = button(QStringLiteral("Import"), {}, 1, 2);
    cmdOutlook = button(QStringLiteral("Outlook"),
                        QStringLiteral(" Load up your MS Outlook if installed"), 1, 3);
    cmdOutlook->setVisible(false);
    cmdCalculator = button(QStringLiteral("Calculator"), {}, 1, 4);
    cmdCalendar = button(QStringLiteral("Calendar"), {}, 1, 5);
    cmdBusinessCard = button(QStringLiteral("Bus Card"), {}, 1, 6);
    connect(cmdOutlook, &QPushButton::clicked, this, &frmContacts::cmdOutlook_Click);
    connect(cmdNew, &QPushButton::clicked, this, &frmContacts::cmdNew_Click);
    connect(cmdUpdate, &QPushButton::clicked, this, &frmContacts::cmdUpdate_Click);
    connect(cmdDelete, &QPushButton::clicked, this, &frmContacts::cmdDelete_Click);
    connect(cmdRefresh, &QPushButton::clicked, this, &frmContacts::cmdRefresh_Click);
    connect(cmdUCase, &QPushButton::clicked, this, &frmContacts::cmdUCase_Click);
}
