#pragma once

#include "shared/template/frmProgramStart.h"

class frmRecipes;

// The recipes program's start form: the record programs' start form with the
// recipes program's settings, its sample recipe and its recipe window.
class frmRecipeStart : public frmProgramStart {
    Q_OBJECT
public:
    explicit frmRecipeStart(QWidget* parent = nullptr);

    // The recipe window the start opened.
    frmRecipes* mainWindow() const;

protected:
    // False when a database path names a missing file the user wants to
    // reconnect before the program runs.
    bool LoadProgramSettings() override;
    // The sample recipe with its ingredients, when the recipes table is empty.
    void CheckDatabaseExtras(const dao::Database& db) override;
    std::unique_ptr<QWidget> OpenMainWindow() override;
};
