#pragma once

#include "platform/dao/Database.h"

#include <QDialog>

class CheckedListView;
class QCheckBox;

// Chooses which contact categories the main window lists: a category without
// its tick is hidden with all its contacts. Closing the window stores the
// ticks.
class frmCategories : public QDialog {
    Q_OBJECT
public:
    // contacts: the contacts database as the main window holds it open; the
    // window works on that connection, so its transaction is the only writer.
    explicit frmCategories(dao::Database contacts, QWidget* parent = nullptr);

    void Form_Load();
    void chkRecords_Click();

    CheckedListView* lvCat = nullptr;
    QCheckBox* chkRecords = nullptr;

    // Every way of closing the window stores the ticks.
    void done(int result) override;

private:
    // Tidies every contact's category texts and lists the categories in use;
    // false (the user told, nothing changed) when the database fails.
    bool LoadCategoryList();
    void CheckAllCategories(bool ticked);
    void SaveCategoryVisibility();

    dao::Database db_;
};
