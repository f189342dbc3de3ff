#pragma once

// The recipe menu: every recipe in one grid with its thumbnail, title,
// category, source and full text, searched by title. A double click or
// Enter on a row moves the recipe window to that recipe and closes the menu.
// The recipe window keeps one menu open at a time; each opening makes the
// thumbnails afresh.

#include <QWidget>

#include <memory>

class DataControl;
class DataGrid;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class RecordFinder;
class frmRecipes;

class frmRecipeMenu : public QWidget {
    Q_OBJECT
public:
    explicit frmRecipeMenu(frmRecipes& recipes);
    ~frmRecipeMenu() override;

    // Sizes itself on the recipe window, loads the layout, makes the
    // thumbnails and fills the grid.
    void Form_Load();
    void LoadGridSettings();
    void SaveGridSettings();
    void grdMenu_InitColumnProps();
    // Moves the recipe window to the grid's current recipe and closes.
    void ChooseRecipe();
    void txtSearch_Change();
    void cmdNext_Click();
    void cmdPrevious_Click();

    DataControl* dtaRecipes = nullptr;
    DataGrid* grdMenu = nullptr;
    QFrame* SSPanel1 = nullptr;
    QLabel* Label1 = nullptr;
    QFrame* panSearch = nullptr;
    QLineEdit* txtSearch = nullptr;
    QPushButton* cmdPrevious = nullptr;
    QPushButton* cmdNext = nullptr;
    QPushButton* cmdLayout = nullptr;

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    frmRecipes& recipes_;
    std::unique_ptr<RecordFinder> finder_;
};
