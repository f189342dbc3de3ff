/*
 * Edits one person's week of meals, three meals by seven days, in a window owned by the health
 * window and sharing its open database. Text travels from the row into loaded_ and the boxes, and
 * boxMeals gathers it again, so a save is a comparison of the two. A successful write ends in a
 * reload, which brings rowId_ and loaded_ back in line with the table. The placing of the controls
 * is worked out separately, in twips, by a function that touches no widget.
 */
#include "programs/health/frmHealthMeal.h"

#include "platform/dao/DBEngine.h"
#include "platform/forms/DataControl.h"
#include "platform/forms/MessageBox.h"
#include "platform/vb/VbError.h"
#include "programs/health/frmHealth.h"
#include "shared/library/DatabaseMaintenance.h"
#include "shared/library/ProgramSettings.h"
#include "shared/library/Settings.h"
#include "shared/template/FieldRules.h"
#include "shared/template/RecordSettings.h"

#include <QApplication>
#include <QCloseEvent>
#include <QCursor>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

#include <cmath>

namespace {

constexpr long kWhite = 0xFFFFFF;

// Text boxes break lines with a bare LF, so "Eggs\nTea" is stored as "Eggs\r\nTea". The input must
// not hold CR LF already, or its CR would be doubled.
QString storedText(const QString& shown) {
    return QString(shown).replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
}

QString shownText(const QString& stored) {
    return QString(stored).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

} // namespace

// With the default design, 11000 by 6500 twips gives x0 = 970, free = 9980, step = 1426 and w =
// 1425. The rows start at firstTop = 315 with h = 1728, so their tops are 315, 2023 and 3731.
MealLayout ArrangeMealPlanner(double width, double height, const MealDesign& design) {
    MealLayout s;
    s.cmdShow = {width - 50 - design.buttonWidth, height - 20 - design.buttonHeight,
                 design.buttonWidth, design.buttonHeight};
    const double labelLeft = 50;
    const double x0 = labelLeft + design.rowLabelWidth + 20;
    const double free = width - (x0 + 50);
    const double step = std::nearbyint(free / 7);
    for (std::size_t i = 0; i < 7; ++i)
        s.lblDay[i] = {x0 + 50 + double(i) * step, 0, std::max(0.0, step), design.dayLabelHeight};
    // Rounded down, where step is rounded to nearest, so seven boxes cannot exceed the free width;
    // negative space gives 0.
    const double w = std::max(0.0, std::floor(free / 7));
    const double firstTop = design.dayLabelHeight + 60;
    const double h = std::max(0.0, std::nearbyint((height - 1000 - firstTop) / 3));
    for (std::size_t meal = 0; meal < 3; ++meal) {
        auto& row = s.boxes[meal];
        // Rows advance by 20 twips less than their height, so neighbouring boxes overlap slightly;
        // the columns below do the same by 10, putting the second box at 1000 + 1425 - 10 = 2415.
        const double top = firstTop + double(meal) * (h - 20);
        row[0] = {labelLeft + design.rowLabelWidth + 50, top, w, h};
        for (std::size_t day = 1; day < 7; ++day)
            row[day] = {row[day - 1].left + row[day - 1].width - 10, top, w, h};
        s.rowLabels[meal] = {labelLeft, top, design.rowLabelWidth, 255};
    }
    return s;
}

frmHealthMeal::frmHealthMeal(frmHealth& main) : QWidget(&main, Qt::Window), main_(main) {
    setObjectName(QStringLiteral("frmHealthMeal"));
    setWindowTitle(QStringLiteral("Meal Planner"));
    lblBreakfast = new QLabel(QStringLiteral("Breakfast"), this);
    lblLunch = new QLabel(QStringLiteral("Lunch"), this);
    lblDinner = new QLabel(QStringLiteral("Dinner"), this);
    for (std::size_t day = 0; day < 7; ++day) {
        lblDay[day] = new QLabel(DayName(int(day)), this);
        lblDay[day]->setAlignment(Qt::AlignCenter);
        // Creating the three meals of a day together makes Tab run down breakfast, lunch and
        // dinner before it goes to the next day, since Qt's default tab order follows creation.
        for (auto* boxes : {&txtBreakfastDay, &txtLunchDay, &txtDinnerDay}) {
            auto* box = new QPlainTextEdit(this);
            // Tab leaves the box instead of being typed into the meal.
            box->setTabChangesFocus(true);
            box->installEventFilter(this);
            (*boxes)[day] = box;
        }
    }
    cmdShow = new QPushButton(QStringLiteral("View"), this);
    cmdShow->setObjectName(QStringLiteral("cmdShow"));
    cmdShow->setToolTip(QStringLiteral(" Meal Planner Print Preview "));
    connect(cmdShow, &QPushButton::clicked, this, &frmHealthMeal::cmdShow_Click);
    resize(twipsToPixels(11000), twipsToPixels(6500));
}

// Meal 0 is breakfast and 1 is lunch; every other value falls to dinner. The day must be 0 to 6,
// as the index is not checked.
QPlainTextEdit* frmHealthMeal::box(int meal, int day) const {
    const auto& row = meal == 0 ? txtBreakfastDay : meal == 1 ? txtLunchDay : txtDinnerDay;
    return row[std::size_t(day)];
}

WeekMeals frmHealthMeal::boxMeals() const {
    WeekMeals meals;
    for (int meal = 0; meal < 3; ++meal)
        for (int day = 0; day < 7; ++day)
            meals[std::size_t(meal)][std::size_t(day)] = storedText(box(meal, day)->toPlainText());
    return meals;
}

void frmHealthMeal::showPerson(int id, const QString& name) {
    // Has to come before personId_ changes, because saveMeals writes the boxes to whoever
    // personId_ names.
    saveMeals();
    personId_ = id;
    personName_ = name;
    loadMeals();
}

void frmHealthMeal::loadMeals() {
    // Cleared first, so a person without a row, or a closed database, ends with empty boxes and
    // rowId_ 0 rather than the previous person's meals.
    rowId_ = 0;
    loaded_ = {};
    try {
        if (personId_ > 0 && main_.HowToDb.isOpen()) {
            dao::Recordset row = main_.HowToDb.OpenRecordset(
                QStringLiteral("SELECT * FROM [GENERALHEALTH] WHERE [IDNUM]=? ORDER BY [ID]"),
                dao::dbOpenSnapshot, {dao::Value(personId_)});
            if (!row.isEOF()) {
                rowId_ = static_cast<int>(row["ID"].toLong());
                for (int meal = 0; meal < 3; ++meal)
                    for (int day = 0; day < 7; ++day)
                        loaded_[std::size_t(meal)][std::size_t(day)] =
                            row[MealField(meal, day)].toString();
            }
        }
    } catch (const VbError& error) {
        ShowHealthFileError(error);
    }
    for (int meal = 0; meal < 3; ++meal)
        for (int day = 0; day < 7; ++day)
            box(meal, day)->setPlainText(shownText(loaded_[std::size_t(meal)][std::size_t(day)]));
    // Nothing to edit without a saved person.
    for (int meal = 0; meal < 3; ++meal)
        for (int day = 0; day < 7; ++day)
            box(meal, day)->setReadOnly(personId_ <= 0);
}

// Uses the same filter and order as loadMeals, so both settle on the same row. A database error
// passes to the caller, which is why saveMeals calls it inside its try block.
int frmHealthMeal::firstRowId() const {
    dao::Recordset row = main_.HowToDb.OpenRecordset(
        QStringLiteral("SELECT [ID] FROM [GENERALHEALTH] WHERE [IDNUM]=? ORDER BY [ID]"),
        dao::dbOpenSnapshot, {dao::Value(personId_)});
    return row.isEOF() ? 0 : static_cast<int>(row["ID"].toLong());
}

// The values are taken by copy: the row ID added here for the WHERE clause must not reach the
// caller's list, which saveMeals uses again for a second try and for the insert. Fields A and B
// would give "SET [A]=?, [B]=? WHERE [ID]=?".
bool frmHealthMeal::updateRow(int rowId, const QStringList& fields, dao::Params values) const {
    values.push_back(dao::Value(rowId));
    return main_.HowToDb.Execute(QStringLiteral("UPDATE [GENERALHEALTH] SET [") +
                                     fields.join(QStringLiteral("]=?, [")) +
                                     QStringLiteral("]=? WHERE [ID]=?"),
                                 values) > 0;
}

bool frmHealthMeal::saveMeals() {
    // Taken in stored form, so an untouched box whose text has CR LF breaks compares equal to
    // loaded_ and causes no write.
    const WeekMeals meals = boxMeals();
    if (personId_ <= 0 || meals == loaded_)
        return true;
    QStringList fields;
    dao::Params values;
    for (int meal = 0; meal < 3; ++meal)
        for (int day = 0; day < 7; ++day) {
            // Names and values are added in step, because the placeholders are matched by position
            // alone.
            fields << MealField(meal, day);
            values.push_back(dao::Value(meals[std::size_t(meal)][std::size_t(day)]));
        }
    try {
        // The row shown may have gone meanwhile (the album rewrite deletes
        // rows); the person's first row then takes the meals.
        bool written = rowId_ != 0 && updateRow(rowId_, fields, values);
        if (!written) {
            rowId_ = firstRowId();
            written = rowId_ != 0 && updateRow(rowId_, fields, values);
        }
        if (!written) {
            // The person's first general-health row, which their album shares.
            values.push_back(dao::Value(personId_));
            values.push_back(dao::Value(personName_));
            // There are 23 placeholders, 22 repeated and a last one without a comma: 21 meals,
            // then IDNUM and USERNAME in the order their values were added.
            main_.HowToDb.Execute(QStringLiteral("INSERT INTO [GENERALHEALTH] ([") +
                                      fields.join(QStringLiteral("], [")) +
                                      QStringLiteral("], [IDNUM], [USERNAME]) VALUES (") +
                                      QStringLiteral("?, ").repeated(22) + QStringLiteral("?)"),
                                  values);
            // The new row also belongs to the album, so the health window reloads its album rows,
            // but only while it shows the same person.
            if (personId_ == main_.currentId())
                main_.dtaGeneral->Refresh();
        }
    } catch (const VbError& error) {
        // loaded_ is left alone here, so the boxes still count as changed and the next save tries
        // again.
        ShowHealthFileError(error);
        return false;
    }
    // Picks up the ID of a row just inserted and makes loaded_ match the boxes; otherwise the next
    // save would write the same meals again.
    loadMeals();
    return true;
}

void frmHealthMeal::cmdShow_Click() {
    if (saveMeals())
        WriteMealPlannerPage();
}

void frmHealthMeal::WriteMealPlannerPage() {
    QApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
    bool planned = false;
    try {
        dao::Database db = dao::DBEngine::OpenDatabase(HowToDBPath);
        dao::Recordset rows = db.OpenRecordset(
            QStringLiteral("SELECT COUNT(*) FROM [GENERALHEALTH]"), dao::dbOpenSnapshot);
        RefreshDbCache();
        // Counts the rows of everybody in the table, not just this person's; the meals on the page
        // come from the boxes.
        planned = rows[0].toLong() > 0;
        rows.Close();
        db.Close();
    } catch (const VbError& error) {
        // Override cursors stack, so each way out needs one restore. Here it comes before the
        // message, which would otherwise appear under the wait cursor.
        QApplication::restoreOverrideCursor();
        ShowHealthFileError(error);
        return;
    }
    QApplication::restoreOverrideCursor();
    PublishMenuPage(MealPageLines(boxMeals(), planned));
}

void frmHealthMeal::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    Form_Resize();
}

void frmHealthMeal::Form_Resize() {
    // A minimised window keeps its last arrangement.
    if (isMinimized())
        return;
    const MealLayout s = ArrangeMealPlanner(pixelsToTwips(width()), pixelsToTwips(height()));
    placeAtBox(cmdShow, s.cmdShow);
    placeAtBox(lblBreakfast, s.rowLabels[0]);
    placeAtBox(lblLunch, s.rowLabels[1]);
    placeAtBox(lblDinner, s.rowLabels[2]);
    for (std::size_t day = 0; day < 7; ++day) {
        placeAtBox(lblDay[day], s.lblDay[day]);
        for (int meal = 0; meal < 3; ++meal)
            placeAtBox(box(meal, int(day)), s.boxes[std::size_t(meal)][day]);
    }
}

void frmHealthMeal::closeEvent(QCloseEvent* event) {
    // Meals that could not be written stay in the window, which stays open.
    if (!saveMeals()) {
        // Once the planner is set to delete itself on closing, accepting the event would destroy
        // the only copy of the unsaved text.
        event->ignore();
        return;
    }
    event->accept();
}

bool frmHealthMeal::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut) {
        // The cast holds because the constructor installs this filter on the meal boxes only. The
        // event is then passed on, so the box still handles its own focus change.
        auto* box = static_cast<QWidget*>(watched);
        const long colour =
            event->type() == QEvent::FocusIn ? ColourSettingValue(EditColour, 65535) : kWhite;
        SetAreaBackColour(box, QPalette::Base, colorFromVb(colour));
    }
    return QWidget::eventFilter(watched, event);
}
