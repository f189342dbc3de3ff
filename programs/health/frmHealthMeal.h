#pragma once

#include "platform/dao/Value.h"
#include "platform/forms/Twips.h"
#include "programs/health/HealthRecords.h"

#include <QWidget>

#include <array>

class frmHealth;
class QLabel;
class QPlainTextEdit;
class QPushButton;

// The meal planner's arrangement for its inner size, in twips.
struct MealLayout {
    ScreenBox cmdShow;
    std::array<ScreenBox, 3> rowLabels; // Breakfast, Lunch, Dinner
    std::array<ScreenBox, 7> lblDay;
    std::array<std::array<ScreenBox, 7>, 3> boxes; // [meal][day]
};

// The design sizes the arrangement starts from.
struct MealDesign {
    double rowLabelWidth = 900;
    double dayLabelHeight = 255;
    double buttonWidth = 1200;
    double buttonHeight = 375;
};

// Seven equal columns of boxes right of the row labels, three equal rows
// above a 1000-twip strip for the button; sizes the window is too small for
// are 0.
MealLayout ArrangeMealPlanner(double width, double height, const MealDesign& design = {});

// A week of meals of the person on view in the health window: 21 boxes over
// the meal fields of the person's first general-health row. The boxes are
// written on a change of person, on View and on closing; typing for a
// person without a row makes the row.
class frmHealthMeal : public QWidget {
    Q_OBJECT
public:
    explicit frmHealthMeal(frmHealth& main);

    // Writes the boxes of the person shown so far, then shows this one's.
    void showPerson(int id, const QString& name);
    // Writes the boxes when they changed; false (with the message) when the
    // database refused.
    bool saveMeals();
    void cmdShow_Click();
    void WriteMealPlannerPage();
    void Form_Resize();

    std::array<QPlainTextEdit*, 7> txtBreakfastDay{};
    std::array<QPlainTextEdit*, 7> txtLunchDay{};
    std::array<QPlainTextEdit*, 7> txtDinnerDay{};
    std::array<QLabel*, 7> lblDay{};
    QLabel* lblBreakfast = nullptr;
    QLabel* lblLunch = nullptr;
    QLabel* lblDinner = nullptr;
    QPushButton* cmdShow = nullptr;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QPlainTextEdit* box(int meal, int day) const;
    // The boxes' texts with CR LF line breaks, as stored.
    WeekMeals boxMeals() const;
    void loadMeals();
    // The ID of the person's first general-health row; 0 without one.
    int firstRowId() const;
    // Writes the meal fields into the row; false when no such row is left.
    bool updateRow(int rowId, const QStringList& fields, dao::Params values) const;

    frmHealth& main_;
    int personId_ = 0;
    QString personName_;
    int rowId_ = 0; // the row the boxes edit; 0: none yet
    WeekMeals loaded_{};
};
