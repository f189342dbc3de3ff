// The record toolbar's views of a module: the alphabetical tree, the
// category list beside a tree grouped by category, and the recipe sources
// beside the recipes grouped by source.

#include "platform/dao/DBEngine.h"
#include "platform/forms/FlatTreeView.h"
#include "platform/forms/Twips.h"
#include "programs/reminder/frmMain.h"
#include "shared/library/DatabaseMaintenance.h"
#include "shared/library/ProgramSettings.h"
#include "shared/pictures/frmDataPath.h"

#include <QListWidget>
#include <QTextEdit>
#include <QTreeWidget>

#include <algorithm>
#include <exception>

namespace {

// A module's category view: the tree's table and field, the list's query
// and the column it lists.
struct CategoryView {
    const char* code;
    const QString* path;
    const char* table;
    const char* field;
    const char* listSql;
    const char* listField;
};

const CategoryView* categoryViewFor(const QString& code) {
    static const CategoryView views[] = {
        {"L", &ProfileDBPath, "PROFILE", "SURNAME",
         "select Distinct(Category) from [PROFILE] order by [CATEGORY]", "CATEGORY"},
        {"R", &RecipeDBPath, "RECIPE", "TITLE",
         "select Distinct(Category) from [Recipe] order by [CATEGORY]", "CATEGORY"},
        {"I", &AssetsDBPath, "INVENTORY", "ITEM",
         "select Distinct(Category) from [INVENTORY] WHERE [CATEGORY]<>'' order by [CATEGORY]",
         "CATEGORY"},
        {"K", &BooksDBPath, "BOOKS", "TITLE",
         "select Distinct(Category) from [BOOKS] WHERE [CATEGORY]<>'' order by [CATEGORY]",
         "CATEGORY"},
        {"V", &MovieDBPath, "MOVIES", "TITLE",
         "select Distinct(Category) from [MOVIES] WHERE [CATEGORY]<>'' order by [CATEGORY]",
         "CATEGORY"},
        {"Y", &HowToDBPath, "HOWTO", "HOWTO",
         "select Distinct(Subject) from [HOWTO] WHERE [SUBJECT]<>'' order by [SUBJECT]", "Subject"},
        {"Z", &GardenDBPath, "GARDEN", "PLANTNAME",
         "select Distinct(Category) from [GARDEN] order by [CATEGORY]", "CATEGORY"},
    };
    for (const CategoryView& view : views)
        if (code == QLatin1String(view.code))
            return &view;
    return nullptr;
}

// One entry per row of the query's column; a file or query that fails
// leaves the list as far as it got. blanksOut: entries blank after trimming
// are left out.
void fillListFromQuery(QListWidget* list, const QString& path, const QString& sql,
                       const QString& field, bool refresh, bool blanksOut = false) {
    try {
        dao::Database db = dao::DBEngine::OpenDatabase(path);
        dao::Recordset rs = db.OpenRecordset(sql, dao::dbOpenSnapshot, dao::dbReadOnly);
        if (refresh)
            RefreshDbCache();
        for (; !rs.isEOF(); rs.MoveNext()) {
            const QString entry = rs[field].toString();
            if (!blanksOut || !entry.trimmed().isEmpty())
                list->addItem(entry);
        }
        rs.Close();
        db.Close();
    } catch (const std::exception&) {
    }
}

} // namespace

// The shares of the list, the tree, the record list, the card and the picture
// panel: the category list and the tree divide the tree's column between them
// in the proportion of their shares; the rest keep the places of the layout
// per category.
void frmMain::setViewWidths(const std::vector<double>& shares) {
    const double list = shares.size() > 0 ? shares[0] : 0;
    const double tree = shares.size() > 1 ? shares[1] : 0;
    if (list <= 0 || tree <= 0)
        return;
    const QRect column = TreeView->geometry();
    const int left = twipsToPixels(25);
    const int width = std::max(0, column.right() + 1 - left);
    const int listWidth = static_cast<int>(width * list / (list + tree));
    lstCategories->setGeometry(left, column.top(), listWidth, column.height());
    TreeView->setGeometry(left + listWidth, column.top(), width - listWidth, column.height());
}

void frmMain::DisplayAlphabetically() {
    ClearDetailCard();
    lstCategories->hide();
    CategoryListShown = false;
    if (CurrentCategory == QLatin1String("L"))
        FillRecordTree(0, ProfileDBPath, QStringLiteral("PROFILE"), QStringLiteral("SURNAME"),
                       QStringLiteral("L"));
    else if (CurrentCategory == QLatin1String("P"))
        FillContactsTree(1);
    else if (CurrentCategory == QLatin1String("R"))
        FillRecordTree(1, RecipeDBPath, QStringLiteral("RECIPE"), QStringLiteral("TITLE"),
                       QStringLiteral("R"));
    rtbInfo->show();
    TreeView->show();
    ArrangeMainScreen();
}

void frmMain::FillCategoryTree() {
    ClearDetailCard();
    SelectedFilePath.clear();
    lstCategories->hide();
    lstCategories->blockSignals(true);
    lstCategories->clear();
    lv->hide();
    CategoryListShown = true;
    TreeView->hide();

    if (const CategoryView* view = categoryViewFor(CurrentCategory)) {
        FillRecordTree(2, *view->path, QLatin1String(view->table), QLatin1String(view->field),
                       QLatin1String(view->code));
        fillListFromQuery(lstCategories, *view->path, QLatin1String(view->listSql),
                          QLatin1String(view->listField), true);
    } else if (CurrentCategory == QLatin1String("P")) {
        FillContactsTree(4);
        fillListFromQuery(lstCategories, ContactsDBPath,
                          QStringLiteral("select distinct [CATEGORY],[INVISIBLE] from [CONTACTS]"),
                          QStringLiteral("CATEGORY"), false, true);
    }
    lstCategories->blockSignals(false);
    lstCategories->show();
    TreeView->show();
    // The recipe card spans the card's column; the contacts' pictures take it.
    if (CurrentCategory == QLatin1String("R"))
        setViewWidths({0.25, 0.35, 0, 0.4, 0});
    else if (CurrentCategory == QLatin1String("P"))
        setViewWidths({0.25, 0.35, 0, 0, 0.4});
    else
        setViewWidths({0.25, 0.35, 0, 0.2, 0.2});
    if (CurrentCategory != QLatin1String("Y"))
        ShowPictureStrip();
}

void frmMain::DisplayBySource() {
    lstCategories->hide();
    lstCategories->blockSignals(true);
    lstCategories->clear();
    rtbInfo->hide();
    TreeView->hide();
    // The source view is not rebuilt on a resize.
    CategoryListShown = false;
    if (CurrentCategory == QLatin1String("R")) {
        FillRecordTree(3, RecipeDBPath, QStringLiteral("RECIPE"), QStringLiteral("SOURCE"),
                       QStringLiteral("R"));
        fillListFromQuery(
            lstCategories, RecipeDBPath,
            QStringLiteral(
                "select Distinct(SOURCE) from [Recipe] WHERE [SOURCE]<>'' order by [SOURCE]"),
            QStringLiteral("Source"), true);
    }
    lstCategories->blockSignals(false);
    lstCategories->show();
    rtbInfo->show();
    TreeView->show();
    setViewWidths({0.2, 0.4, 0, 0.4, 0});
}
