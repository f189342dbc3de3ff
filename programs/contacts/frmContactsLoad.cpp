// The window's start, the bound record's events, the pick lists, the input
// state, Refresh, resizing and closing.

#include "programs/contacts/frmContacts.h"

#include "platform/dao/DBEngine.h"
#include "platform/dao/TextOrder.h"
#include "platform/forms/BoundWidgets.h"
#include "platform/forms/DataControl.h"
#include "platform/forms/Twips.h"
#include "platform/vb/Conversion.h"
#include "platform/vb/Strings.h"
#include "platform/vb/VbError.h"
#include "programs/contacts/ContactsState.h"
#include "shared/library/HandOffRecord.h"
#include "shared/library/NameCase.h"
#include "shared/library/ProgramSettings.h"
#include "shared/library/RecordPicture.h"
#include "shared/library/RichTextBox.h"
#include "shared/library/RichTextUndo.h"
#include "shared/library/Settings.h"
#include "shared/library/SmallRoutines.h"
#include "shared/pictures/PictureAlbum.h"
#include "shared/pictures/frmDataPath.h"
#include "shared/template/FieldRules.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSet>
#include <QTabWidget>
#include <QTextEdit>
#include <QTreeWidget>

#include <algorithm>
#include <optional>

namespace {

// A list filled anew keeps the text its box shows, so the bound value of
// the contact on view is not taken for an edit.
class KeepComboText {
public:
    explicit KeepComboText(QComboBox* box) : box_(box), text_(box->currentText()) {}
    ~KeepComboText() {
        if (box_->isEditable())
            box_->setEditText(text_);
    }

private:
    QComboBox* box_;
    QString text_;
};

const char* const addressListKinds[] = {"HOME", "BUSINESS", "OTHER", "MAILING"};
const char* const addressListParts[] = {"CITY", "STATE", "COUNTRY"};
constexpr std::size_t addressListCount = std::size(addressListParts);

QString addressColumn(const char* kind, const char* part) {
    return QStringLiteral("[%1ADDRESS%2]").arg(QLatin1String(kind), QLatin1String(part));
}

bool sameIgnoringCase(const QString& a, const QString& b) {
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

// Each part's values over the four address kinds, each once, in the order the
// database sorts them, read in one pass; none for a part holding spellings that
// differ only in case, as the database's own union chooses among those.
std::array<std::optional<QStringList>, addressListCount>
addressPartValues(const dao::Database& db) {
    QStringList columns;
    for (const char* part : addressListParts)
        for (const char* kind : addressListKinds)
            columns << addressColumn(kind, part);
    std::array<QSet<QString>, addressListCount> found;
    // A contact without any of these adds nothing to the lists.
    dao::Recordset rs = db.OpenRecordset(
        QStringLiteral("SELECT %1 FROM [CONTACTS] WHERE %2;")
            .arg(columns.join(u','),
                 columns.join(QStringLiteral(" IS NOT NULL OR ")) + QStringLiteral(" IS NOT NULL")),
        dao::dbOpenSnapshot);
    for (; !rs.isEOF(); rs.MoveNext())
        for (int column = 0; column < columns.size(); ++column)
            if (const dao::Value value = rs[column]; !value.isNull())
                found[std::size_t(column) / std::size(addressListKinds)].insert(value.toString());
    rs.Close();
    std::array<std::optional<QStringList>, addressListCount> parts;
    for (std::size_t part = 0; part < addressListCount; ++part) {
        QStringList values(found[part].begin(), found[part].end());
        dao::SortTexts(values);
        if (std::adjacent_find(values.begin(), values.end(), sameIgnoringCase) == values.end())
            parts[part] = values;
    }
    return parts;
}

// The part's values as the database's union of the four address kinds gives them.
QStringList addressPartUnion(const dao::Database& db, const char* part) {
    QStringList selects;
    for (const char* kind : addressListKinds)
        selects
            << QStringLiteral("SELECT DISTINCT %1 FROM [CONTACTS]").arg(addressColumn(kind, part));
    dao::Recordset rs =
        db.OpenRecordset(selects.join(QStringLiteral(" UNION ")) + u';', dao::dbOpenSnapshot);
    QStringList values;
    for (; !rs.isEOF(); rs.MoveNext())
        values << rs[0].toString();
    rs.Close();
    return values;
}

} // namespace

void frmContacts::Form_Load() {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    lblPicInfo1->setText(vb::UCase(QLatin1String(ContactsTitle)));
    ContactsUpperCase =
        ReadBoolSetting(QStringLiteral("ContactsUpperCase"), QStringLiteral("True"));
    UseUpperCaseNames = ContactsUpperCase;
    const QString backColour = ReadSetting(QStringLiteral("ContactsBackColour"), QString());
    if (const long colour = ColourSettingValue(backColour, -1); colour >= 0) {
        QPalette palette = this->palette();
        palette.setColor(QPalette::Window, colorFromVb(colour));
        setPalette(palette);
    }
    GetColours();
    ClearFormFields(this);
    ContactsDb = dao::DBEngine::OpenDatabase(ContactsDBPath);
    dtaGeneral->setDatabase(ContactsDb);
    dtaContactsData->setDatabase(ContactsDb);
    dtaContactsData->setRecordSource(
        QStringLiteral("SELECT * FROM [Contacts] WHERE [INVISIBLE]=False ORDER BY [SORTNAME]"));
    dtaContactsData->Refresh();
    dtaAnniversary->setDatabaseName(DataPath);
    dtaAnniversary->setRecordSource(
        QStringLiteral("SELECT distinct([SUBJECT]) FROM [EVENTS] ORDER BY [SUBJECT]"));
    fillAnniversaryReasons();
    ShowInfo(1);
    EventLineIndex = 0;
    SSTab1->setCurrentIndex(0);
    TreeMode = 1;
    finder_ = std::make_unique<RecordFinder>(*dtaContactsData, QStringLiteral("FULLNAME"));
    for (QAction* item : {mnuAdmin, mnuImportExport, mnuSetup})
        item->setEnabled(true);
    SizePage();
    if (HandOffRecord.StartNew == -1)
        AddNewRecord();
    else if (HandOffRecord.RecordID != 0)
        dtaContactsData->FindFirst(QStringLiteral("ID = ?"),
                                   {dao::Value(static_cast<std::int64_t>(HandOffRecord.RecordID))});
    // The Address and Phone panels under the tab strip, measured from the card.
    const QPoint page = cardPageOrigin();
    panAddress->move(panAddress->x(), twipsToPixels(350) - page.y());
    panPhone->move(-page.x(), twipsToPixels(350) - page.y());
    rtbDirections->setPalette(txtSpouse->palette());
    QApplication::restoreOverrideCursor();
}

void frmContacts::fillAnniversaryReasons() {
    QStringList reasons;
    try {
        if (dtaAnniversary->Refresh()) {
            dao::Recordset& subjects = dtaAnniversary->Recordset();
            for (; !subjects.isEOF(); subjects.MoveNext())
                reasons << subjects[0].toString();
        }
    } catch (const VbError&) {
        // the reasons read so far are offered
    }
    for (QComboBox* box : cboAnniversary) {
        const KeepComboText keep(box);
        box->clear();
        box->addItems(reasons);
    }
}

void frmContacts::dtaContactsData_Validate(ValidateEvent& event) {
    // A move or a refresh would write the row: a date that is no date stops it
    // with a message that says where. A deletion goes ahead.
    if (event.save && event.action != DataAction::Delete && !DatesAreDates()) {
        event.cancel = true;
        return;
    }
    // A contact loses its import mark once it has been shown and left.
    if (lblNewImport->text() != QLatin1String("0") && dtaContactsData->hasCurrentRow()) {
        lblNewImport->setText(QStringLiteral("0"));
        event.save = true;
    }
}

void frmContacts::colourFullName(bool imported) {
    QPalette palette = txtFullName->palette();
    palette.setColor(QPalette::Text, colorFromVb(imported ? 0xFF00FF : 0x000080));
    txtFullName->setPalette(palette);
}

int frmContacts::currentId() const {
    return static_cast<int>(vb::Val(lblIDNum->text()));
}

void frmContacts::dtaContactsData_Reposition() {
    CurrentRecordID = currentId();
    SelectedFilePath = lblPictureFile->text();
    ShowPic();
    ShowInfo(SSTab1->currentIndex() + 1);
    if (SSTab1->currentIndex() == 4)
        RefreshEventChecks(); // never the ticks of the contact left
    ArrangeForContactKind();
    SelectTreeNodeByTag(this, lblIDNum->text());
    colourFullName(vb::Val(lblNewImport->text()) == 1);
    if (dtaContactsData->hasCurrentRow() && cboCategory->currentText().isEmpty())
        cboCategory->setEditText(QStringLiteral("UnCategorised"));
    dtaGeneral->setRecordSource(
        QStringLiteral("SELECT * FROM [CONTACTDATA] where [ID]=%1 ORDER BY VAL([PIC1SORTNUM]),"
                       "VAL([PIC2SORTNUM]),VAL([PIC3SORTNUM]),VAL([PIC4SORTNUM]),"
                       "VAL([PIC5SORTNUM]),VAL([PIC6SORTNUM])")
            .arg(currentId()));
    dtaGeneral->Refresh();
    ClearUndoHistory(this);
    SaveUndoSnapshot(this, txtNotes);
    ShowContactSummary();
    cmdDelete->setEnabled(!chkDelete->isChecked());
    CheckForPics();
}

void frmContacts::FillCategories() {
    const std::array<std::array<QComboBox*, 4>*, addressListCount> lists = {
        &addressCity, &addressState, &addressCountry};
    try {
        const auto read = addressPartValues(ContactsDb);
        for (std::size_t part = 0; part < addressListCount; ++part) {
            QStringList values{QString()};
            for (QString value :
                 read[part] ? *read[part] : addressPartUnion(ContactsDb, addressListParts[part])) {
                value = ContactsUpperCase ? vb::UCase(value) : ProperCaseName(value);
                if (!vb::Trim(value).isEmpty())
                    values << value;
            }
            for (QComboBox* box : *lists[part]) {
                const KeepComboText keep(box);
                box->clear();
                box->addItems(values);
            }
        }
        dao::Recordset rs = ContactsDb.OpenRecordset(
            QStringLiteral("select distinct [CATEGORY],[INVISIBLE] from [CONTACTS];"),
            dao::dbOpenSnapshot);
        const KeepComboText keep(cboCategory);
        cboCategory->clear();
        lstCategories->clear();
        for (; !rs.isEOF(); rs.MoveNext()) {
            const QString category = rs[0].toString();
            if (vb::Trim(category).isEmpty())
                continue;
            cboCategory->addItem(category);
            if (rs[1].isNull() || !rs[1].toBool())
                lstCategories->addItem(category);
        }
        rs.Close();
    } catch (const VbError&) {
        // the lists filled so far stay
    }
    for (QGroupBox* frame : addressFrames)
        frame->update();
    QCoreApplication::processEvents();
}

bool frmContacts::hasContacts() const {
    try {
        return !dtaContactsData->isOpen() || dtaContactsData->Recordset().RecordCount() != 0;
    } catch (const VbError&) {
        return true;
    }
}

void frmContacts::AllowInput() {
    const bool hasRecords = hasContacts();
    for (QWidget* button : {static_cast<QWidget*>(cmdDelete), static_cast<QWidget*>(cmdUpdate),
                            static_cast<QWidget*>(cmdView), static_cast<QWidget*>(cmdPostal),
                            static_cast<QWidget*>(cmdEnvelope)})
        button->setEnabled(hasRecords);
    if (hasRecords && chkDelete->isChecked())
        cmdDelete->setEnabled(false);
    // The date boxes and reason lists of the Dates page are of other kinds.
    QSet<QWidget*> ownKinds;
    for (int i = 0; i < 6; ++i) {
        ownKinds << txtDOB[i] << txtAnniversaryDate[i] << cboAnniversary[i];
    }
    QPalette plain;
    const QColor back = colorFromVb(ColourSettingValue(DefaultColour, 0xFFFFFF));
    const auto inputs = findChildren<QWidget*>();
    for (QWidget* input : inputs) {
        if (ownKinds.contains(input))
            continue;
        const bool box = qobject_cast<QLineEdit*>(input) || qobject_cast<QComboBox*>(input) ||
                         qobject_cast<QPlainTextEdit*>(input);
        const bool other =
            qobject_cast<QTextEdit*>(input) || qobject_cast<QCheckBox*>(input) || input == picImage;
        if (!box && !other)
            continue;
        if (input->parent() && qobject_cast<QComboBox*>(input->parent()))
            continue; // a combo box's own line edit goes with its box
        input->setEnabled(hasRecords);
        if (box) {
            QPalette palette = input->palette();
            palette.setColor(QPalette::Base, back);
            input->setPalette(palette);
        }
    }
    for (QCheckBox* box : chkAutoEmail)
        box->setEnabled(hasRecords && AutoEmail);
    rtbInfo->setEnabled(hasRecords);
    if (!hasRecords) {
        picImage->clearPicture();
        picImage->cls();
        picImage->Print(QStringLiteral("PLEASE NOTE:"));
    } else if (picImage->text() == QLatin1String("PLEASE NOTE:")) {
        picImage->cls();
    }
}

void frmContacts::CheckForPics() {
    bool hasAlbum = false;
    try {
        hasAlbum = dtaGeneral->isOpen() && dtaGeneral->Recordset().RecordCount() != 0;
    } catch (const VbError&) {
    }
    cmdThumbnails->setEnabled(hasAlbum);
    cmdSlideShow->setEnabled(hasAlbum);
}

void frmContacts::cmdRefresh_Click() {
    CloseHoverCard();
    const int id = currentId();
    dtaContactsData->Refresh();
    dtaContactsData->FindFirst(QStringLiteral("ID=?"), {dao::Value(std::int64_t(id))});
    panSearch->update();
}

void frmContacts::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    Form_Resize();
}

void frmContacts::changeEvent(QEvent* event) {
    QMainWindow::changeEvent(event);
    // The new state may be reported after the new size.
    if (event->type() == QEvent::WindowStateChange)
        Form_Resize();
}

void frmContacts::Form_Resize() {
    if (isMinimized())
        return;
    // Nothing is drawn until the window is laid out and its pictures drawn
    // again. Unmapping the window instead would take the focus from the box
    // being typed in and run its leave rules.
    setUpdatesEnabled(false);
    SizePage();
    ShowPic();
    // The album page fits its pictures again as it takes its new size.
    setUpdatesEnabled(true);
}

void frmContacts::closeEvent(QCloseEvent* event) {
    // The user who chose to complete the contact, or a contact the database
    // refused, stays on view with what was typed.
    if (!SaveCurrentContact() || !dtaContactsData->closeRequest()) {
        event->ignore();
        return;
    }
    ClearUndoHistory(this);
    dtaGeneral->Recordset().Close();
    dtaContactsData->Recordset().Close();
    ContactsDb.Close();
    event->accept();
    QCoreApplication::quit();
}
