// The record toolbar's views of a module: the alphabetical tree, the
// category list beside a tree grouped by category, and the recipe sources
// beside the recipes grouped by source.

#include "platform/dao/DBEngine.h"
#include "platform/forms/FlatTreeView.h"
#include "platform/forms/Twips.h"
#include "programs/reminder/StatusPanel.h"
#include "programs/reminder/frmMain.h"
#include "programs/reminder/list/MainScreenArea.h"
#include "shared/library/DatabaseMaintenance.h"
#include "shared/library/ProgramSettings.h"
#include "shared/pictures/frmDataPath.h"

#include <QLabel>
#include <QListWidget>
#include <QTextEdit>
#include <QToolBar>
#include <QTreeWidget>

#include <exception>
#include <initializer_list>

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

// Moves each widget to the given left edge and width, keeping its top and height.
void placeBeside(std::initializer_list<QWidget*> widgets, double left, double width) {
    for (QWidget* widget : widgets) {
        ScreenBox box = screenBoxOf(widget);
        box.left = left;
        box.width = width;
        placeAtBox(widget, box);
    }
}

} // namespace

// The category list at the left, the tree beside it, the text, the name,
// the record toolbar and the picture panel to their right; the card reaches
// the tree's right edge.
void frmMain::placeCategoryView() {
    const double sw = pixelsToTwips(mainArea->width());
    const ScreenBox column = screenBoxOf(TreeView);
    ScreenBox list{25, column.top, sw * 0.25, column.height};
    placeAtBox(lstCategories, list);
    list = screenBoxOf(lstCategories);
    ScreenBox tree{list.right(), column.top, sw * 0.35, column.height};
    placeAtBox(TreeView, tree);
    tree = screenBoxOf(TreeView);
    const double textLeft = tree.right() + 50;
    const double textWidth = sw - textLeft - 100;
    placeBeside({rtbInfo, lblName, TB}, textLeft, textWidth);
    ScreenBox card = screenBoxOf(picDetails);
    card.width = tree.right() - card.left;
    ScreenBox pictures = screenBoxOf(picPictures);
    pictures.left = textLeft;
    pictures.width = sw - textLeft;
    // The recipe card stands over the text; the contacts' pictures keep to
    // the text's width.
    if (CurrentCategory == QLatin1String("R")) {
        card.left = textLeft;
        card.width = textWidth - 20;
    } else if (CurrentCategory == QLatin1String("P")) {
        pictures.width = textWidth;
    }
    placeAtBox(picDetails, card);
    placeAtBox(picPictures, pictures);
}

// The source list keeps its width; the tree beside it reaches down to the
// status bar, the text and the card take the rest of the width.
void frmMain::placeSourceView() {
    const double sw = pixelsToTwips(mainArea->width());
    const ScreenBox column = screenBoxOf(TreeView);
    ScreenBox list = screenBoxOf(lstCategories);
    list.left = 25;
    list.top = column.top;
    list.height = column.height;
    placeAtBox(lstCategories, list);
    list = screenBoxOf(lstCategories);
    const double bottom = pixelsToTwips(mainArea->height()) - screenBoxOf(panInfo).height;
    placeAtBox(TreeView, {list.right(), column.top, sw / 2.5, bottom - column.top});
    const double textLeft = screenBoxOf(TreeView).right() + 50;
    placeBeside({rtbInfo, TB}, textLeft, sw - textLeft - 100);
    ScreenBox card = screenBoxOf(picDetails);
    card.left = textLeft;
    card.width = sw - textLeft;
    placeAtBox(picDetails, card);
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
    SelectedFilePath.clear();
    lstCategories->hide();
    lstCategories->blockSignals(true);
    lstCategories->clear();
    lv->hide();
    CategoryListShown = true;
    TreeView->hide();
    placeCategoryView();
    ClearDetailCard(); // at the card's new width, so its paper covers it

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
    placeSourceView();
}
