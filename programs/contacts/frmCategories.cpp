#include "programs/contacts/frmCategories.h"

#include "platform/dao/DBEngine.h"
#include "platform/forms/CheckedListView.h"
#include "platform/forms/MessageBox.h"
#include "platform/forms/Twips.h"
#include "platform/vb/VbError.h"
#include "shared/library/ProgramSettings.h"
#include "shared/library/SmallRoutines.h"

#include <QCheckBox>
#include <QHeaderView>

#include <QVBoxLayout>
#include <utility>

namespace {

// A contact's category as stored from now on: apostrophes as back-quotes,
// outer blanks gone. Outlook's category text becomes the same.
void tidyContactCategories(const dao::Database& db) {
    dao::Recordset rs =
        db.OpenRecordset(QStringLiteral("SELECT [ID], [Category], [Categories] FROM [Contacts];"),
                         dao::dbOpenSnapshot);
    for (; !rs.isEOF(); rs.MoveNext()) {
        const QString category =
            ReplaceChars(rs["Category"].toString(), QStringLiteral("'"), QStringLiteral("`"));
        if (category == rs["Category"].toString() && !rs["Category"].isNull() &&
            category == rs["Categories"].toString() && !rs["Categories"].isNull())
            continue; // only changed rows are written
        db.Execute(
            QStringLiteral("UPDATE [Contacts] SET [Category]=?, [Categories]=? WHERE [ID]=?"),
            {dao::Value(category), dao::Value(category), rs["ID"]});
    }
}

// Whether the category is shown; a category missing from its table is added
// as shown.
bool categoryShown(const dao::Database& db, const QString& category) {
    dao::Recordset rs =
        db.OpenRecordset(QStringLiteral("SELECT [Invisible] FROM [CATEGORY] WHERE [CATEGORY]=?"),
                         dao::dbOpenSnapshot, {dao::Value(category)});
    if (!rs.isEOF())
        return !rs["Invisible"].toBool();
    db.Execute(QStringLiteral("INSERT INTO [Category] ([Category], [Invisible]) VALUES (?, ?)"),
               {dao::Value(category), dao::Value(false)});
    return true;
}

} // namespace

frmCategories::frmCategories(dao::Database contacts, QWidget* parent)
    : QDialog(parent), db_(std::move(contacts)) {
    setWindowTitle(QStringLiteral(" Visible Contact Categories"));
    resize(twipsToPixels(5100), twipsToPixels(5400)); // wide enough for the caption
    lvCat = new CheckedListView(this);
    lvCat->setToolTip(QStringLiteral(" Tick to Display This Category "));
    lvCat->horizontalHeader()->setStretchLastSection(true); // the list's width, however sized
    chkRecords = new QCheckBox(QStringLiteral("Check All Records"), this);
    chkRecords->setToolTip(QStringLiteral("Check or Uncheck all records"));
    connect(chkRecords, &QCheckBox::clicked, this, &frmCategories::chkRecords_Click);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lvCat);
    layout->addWidget(chkRecords);
}

void frmCategories::Form_Load() {
    LoadCategoryList();
}

void frmCategories::chkRecords_Click() {
    CheckAllCategories(chkRecords->isChecked());
}

bool frmCategories::LoadCategoryList() {
    lvCat->clearList();
    lvCat->addColumn(QStringLiteral("CATEGORY"),
                     static_cast<int>(pixelsToTwips(lvCat->viewport()->width())) - 280);
    QStringList categories;
    QList<bool> shown;
    dao::Workspace& workspace = dao::DBEngine::Workspaces(0);
    try {
        workspace.BeginTrans();
        try {
            tidyContactCategories(db_);
            dao::Recordset rs = db_.OpenRecordset(
                QStringLiteral("SELECT distinct(CATEGORY) FROM [Contacts] WHERE [CATEGORY]<>'' "
                               "ORDER BY [CATEGORY];"),
                dao::dbOpenSnapshot);
            for (; !rs.isEOF(); rs.MoveNext()) {
                categories << rs[0].toString();
                shown << categoryShown(db_, categories.last());
            }
            workspace.CommitTrans();
        } catch (...) {
            workspace.Rollback();
            throw;
        }
    } catch (const VbError& error) {
        MsgBox(QStringLiteral("The contact categories could not be read from\r\n%1\r\n%2")
                   .arg(ContactsDBPath, error.description()),
               vbExclamation, windowTitle());
        return false;
    }
    for (int i = 0; i < categories.size(); ++i)
        lvCat->addRow({categories[i]}, shown[i]);
    return true;
}

void frmCategories::CheckAllCategories(bool ticked) {
    lvCat->setAllTicked(ticked);
}

void frmCategories::SaveCategoryVisibility() {
    // Each category on its own: a failing one leaves the others to be stored.
    for (int row = 0; row < lvCat->rowCount(); ++row) {
        const dao::Value category(lvCat->cell(row, 0));
        const dao::Value hidden(!lvCat->isTicked(row));
        for (const char* sql : {"UPDATE [CATEGORY] SET [Invisible]=? WHERE [CATEGORY]=?",
                                "UPDATE [CONTACTS] SET [INVISIBLE]=? WHERE [CATEGORY]=?"}) {
            try {
                db_.Execute(QLatin1String(sql), {hidden, category});
            } catch (const VbError&) {
            }
        }
    }
}

void frmCategories::done(int result) {
    SaveCategoryVisibility();
    QDialog::done(result);
}
