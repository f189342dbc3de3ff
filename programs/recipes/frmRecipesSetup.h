#pragma once

// The recipes program's settings: the database, the start screen and
// window, the ingredient grid's METRIC and OTHER columns, the picture search
// folder and two fonts. It shows the settings when it loads and writes them
// all when it closes, however it is closed. The recipe window shows it
// modally and then reloads its grid settings; a changed database path asks
// for a restart, which the recipe window carries out by closing.

#include <QDialog>

class CommonDialog;
class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class frmRecipes;

class frmRecipesSetup : public QDialog {
    Q_OBJECT
public:
    explicit frmRecipesSetup(frmRecipes& recipes);

    void Form_Load();
    void LoadSetupInfo();
    // False when the settings file refused the write and the user keeps the
    // window open.
    bool SaveSetupInfo();
    void cmdRecipesDB_Click();
    void cmdSearchDefault_Click();
    void cmdRecipeFont_Click();
    void cmdListFont_Click();
    void cmdDefaultGrid_Click();

    // The database path was changed: the program must start again.
    bool restartNeeded() const { return restartNeeded_; }

    QLineEdit* txtRecipesDB = nullptr;
    QPushButton* cmdRecipesDB = nullptr;
    QCheckBox* chkSplash = nullptr;
    QCheckBox* chkScreen = nullptr;
    QCheckBox* chkMetricColumn = nullptr;
    QCheckBox* chkOtherColumn = nullptr;
    QLineEdit* txtSearchFolder = nullptr;
    QPushButton* cmdSearchDefault = nullptr;
    QLabel* lblRecipeFontName = nullptr;
    QPushButton* cmdRecipeFont = nullptr;
    QCheckBox* chkRecipeFontbold = nullptr;
    QLabel* lblListFontName = nullptr;
    QPushButton* cmdListFont = nullptr;
    QCheckBox* chkListFontbold = nullptr;
    QPushButton* cmdDefaultGrid = nullptr;
    CommonDialog* CommonDialog1 = nullptr;
    QLabel* Image2 = nullptr;

protected:
    void done(int result) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildWindow();
    // A column box's click: the grid's column hidden while it is ticked.
    void hideColumn(const QString& column, bool hidden);
    // The font dialog on a font label; the label and the bold box take the choice.
    void chooseFont(QLabel* label, QCheckBox* bold);

    frmRecipes& recipes_;
    bool saved_ = false;
    bool restartNeeded_ = false;
};
