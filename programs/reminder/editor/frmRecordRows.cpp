// The record editor's changes of rows: a new reminder, a duplicate, the save
// with its series, the delete and the close.

#include "platform/dao/DBEngine.h"
#include "platform/dao/Recordset.h"
#include "platform/forms/BoundFields.h"
#include "platform/forms/BoundWidgets.h"
#include "platform/forms/DataControl.h"
#include "platform/forms/MessageBox.h"
#include "platform/vb/Conversion.h"
#include "platform/vb/Format.h"
#include "platform/vb/VbError.h"
#include "programs/reminder/HubState.h"
#include "programs/reminder/editor/RecordEditor.h"
#include "programs/reminder/editor/ReminderSeries.h"
#include "programs/reminder/editor/RepeatRules.h"
#include "programs/reminder/editor/frmRecord.h"
#include "programs/reminder/frmMain.h"
#include "shared/library/ProgramSettings.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTextEdit>
#include <algorithm>

namespace {

// A failed step of a save or delete: its message is already known.
struct EditorFailure {
    QString message;
};

QString describeFailure(const std::exception& error) {
    if (const auto* vbError = dynamic_cast<const VbError*>(&error))
        return vbError->description();
    return QString::fromUtf8(error.what());
}

// Runs the work in one transaction of the workspace: all of it, or on any
// failure none of it (the failure's text is returned).
template <class Work> std::optional<QString> inOneTransaction(Work&& work) {
    dao::Workspace& workspace = dao::DBEngine::Workspaces(0);
    try {
        workspace.BeginTrans(); // a file another program holds locked fails here
    } catch (const std::exception& error) {
        return describeFailure(error);
    }
    try {
        work();
        workspace.CommitTrans();
        return std::nullopt;
    } catch (const EditorFailure& failure) {
        workspace.Rollback();
        return failure.message;
    } catch (const std::exception& error) {
        workspace.Rollback();
        return describeFailure(error);
    }
}

QString reminderNow(const char* pattern) {
    return vb::Format(vb::Now(), QLatin1String(pattern));
}

} // namespace

// ---- new and duplicate ----

dao::Value frmRecord::addRow(const std::vector<std::pair<QString, dao::Value>>& values) {
    dao::Recordset added = database_.OpenRecordset(
        QStringLiteral("SELECT * FROM [%1] WHERE [ID] = 0").arg(TableName()));
    added.AddNew();
    for (const auto& [field, value] : values)
        added.setValue(field, value);
    added.Update();
    added.setBookmark(added.LastModified());
    return added[QStringLiteral("ID")];
}

void frmRecord::moveToId(const dao::Value& id) {
    dtaData->Refresh();
    if (dtaData->FindFirst(QStringLiteral("[ID] = ?"), {id}))
        return;
    // A row outside the period on view: the editor goes over to the whole table.
    dtaData->setRecordSource(QStringLiteral("SELECT * FROM [%1] ORDER BY [DATE]").arg(TableName()));
    dtaData->Refresh();
    dtaData->FindFirst(QStringLiteral("[ID] = ?"), {id});
}

void frmRecord::AddNewRecord(const QString& sourceId) {
    try {
        if (sourceId.trimmed().isEmpty()) {
            // Stored with its weekday, so that showing it changes nothing.
            std::vector<std::pair<QString, dao::Value>> values = {
                {"DATE", vb::Date()}, {"DAY", WeekDayAbbreviation(vb::Date())}};
            if (Kind == ReminderKind::Appointments)
                values.emplace_back("APPTIME", reminderNow("hh:mm AM/PM"));
            // Edits of the row on view are written first; a refused one keeps it.
            if (dtaData->isOpen() && !dtaData->Refresh())
                return AllowInput();
            newRowId_ = addRow(values);
            moveToId(newRowId_);
        } else if (MsgBox(QStringLiteral("Create a Duplicate Record?"), vbYesNo | vbQuestion,
                          ProgramTitle) == vbYes) {
            dao::Recordset source = database_.OpenRecordset(
                QStringLiteral("select * from [%1] WHERE [ID]=?").arg(TableName()),
                dao::dbOpenSnapshot, dao::dbReadOnly, {dao::Value(vb::Val(sourceId))});
            if (!source.isEOF()) {
                std::vector<std::pair<QString, dao::Value>> values;
                for (int i = 0; i < source.FieldCount(); ++i) {
                    const QString name = source.Fields(i).Name();
                    if (name == u"ID")
                        continue;
                    values.emplace_back(name, name == u"DATE"        ? dao::Value(vb::Date())
                                              : name == u"UsersName" ? dao::Value(CurrentUserName)
                                                                     : source[i]);
                }
                if (dtaData->Refresh())
                    moveToId(addRow(values));
            }
        }
    } catch (const VbError& e) {
        MsgBox(e.description(), vbExclamation);
    }
    AllowInput();
}

void frmRecord::cmdNew_Click() {
    AddNewRecord({});
    ListNeedsRefresh = true;
}

void frmRecord::cmdReplicate_Click() {
    AddNewRecord(lblID2->text());
}

// ---- save ----

bool frmRecord::checkRepeatInput() {
    if (Kind == ReminderKind::Events)
        return true;
    for (QLineEdit* box : {txtPeriodMonth, txtPeriodDays}) {
        const QString text = box->text().trimmed();
        if (!text.isEmpty() && (!vb::IsNumeric(text) || vb::Val(text) < 0 ||
                                vb::Val(text) != static_cast<int>(vb::Val(text)))) {
            MsgBox(QStringLiteral("The repeat period must be a whole number of 0 or more: \"%1\".")
                       .arg(text),
                   vbExclamation);
            box->setFocus();
            return false;
        }
    }
    const QString weekDay = cboWeekDay->currentText().trimmed();
    if (!weekDay.isEmpty() && !WeekDayNumber(weekDay)) {
        MsgBox(QStringLiteral("\"%1\" is not a weekday: choose one of Sun to Sat.").arg(weekDay),
               vbExclamation);
        return false;
    }
    return true;
}

std::optional<QString> frmRecord::prepareRowForSave() {
    if (txtDate->isEmpty() || !txtDate->isValidEntry())
        txtDate->setDate(vb::Date());
    lblDay->setText(WeekDayAbbreviation(*txtDate->date()));
    if (Kind == ReminderKind::Events && rtbFullDetails->toPlainText().trimmed().isEmpty()) {
        rtbFullDetails->setPlainText(txtEvent->toPlainText());
        rtbFullDetails->document()->setModified(true);
    }
    if (Kind != ReminderKind::Bills)
        return std::nullopt;
    const QString amount = txtAmount->text().trimmed();
    if (amount.isEmpty())
        return std::nullopt;
    if (!vb::IsNumeric(amount))
        return QStringLiteral("The amount \"%1\" is not a number.").arg(amount);
    try {
        txtAmount->setValue(txtAmount->value());
    } catch (const VbError& e) {
        return QStringLiteral("The amount %1 cannot be stored: %2.").arg(amount, e.description());
    }
    return std::nullopt;
}

SeriesSource frmRecord::storedSeries() const {
    dao::Recordset& row = dtaData->Recordset();
    SeriesSource s;
    s.kind = QLatin1String(Traits.letter);
    s.text = row[Traits.textField].toString();
    s.date = row["DATE"].isNull() ? vb::Date() : row["DATE"].toDate().datePart();
    s.deleteFlag = !row["Delete"].isNull() && row["Delete"].toBool();
    s.periodMonths = static_cast<int>(vb::Val(row["PeriodMonth"].toString()));
    s.periodDays = static_cast<int>(vb::Val(row["PeriodDays"].toString()));
    s.weekNum = row["WeekNum"].toString();
    s.weekDay = row["WeekDay"].toString();
    if (Kind == ReminderKind::Appointments) {
        s.time = row["APPTIME"].toString();
    } else {
        s.amount = row["AMOUNT"];
        s.fixedAmount = !row["FixedAmount"].isNull() && row["FixedAmount"].toBool();
        s.website = row["Website"].toString();
    }
    return s;
}

void frmRecord::rebuildSeries(const SeriesSource& before) {
    const SeriesSource series = storedSeries();
    // An edit of the row alone (its amount, a flag) leaves every other copy,
    // its ID and what it holds as it is.
    if (!SeriesChanged(before, series))
        return;
    // The copies after the edited one make way for the edited series; the
    // ones before it keep what they were.
    if (HasRepeatRule(before))
        DeleteFutureDates(database_, QLatin1String(Traits.letter), before.text, series.date);
    const std::optional<int> weekday = WeekDayNumber(series.weekDay);
    if (!series.weekNum.isEmpty() && weekday && *weekday == vb::Weekday(series.date) &&
        optPeriod[3]->isChecked())
        CreateMonthDates(database_, series);
    if (series.periodDays != 0 || series.periodMonths != 0)
        CreateFutureDates(database_, series);
}

void frmRecord::restoreTypedValues(const std::vector<std::pair<QWidget*, dao::Value>>& typed,
                                   const dao::Value& id) {
    moveToId(id);
    for (const auto& [widget, value] : typed) {
        boundfields::show(widget, value);
        if (auto* rich = qobject_cast<QTextEdit*>(widget))
            rich->document()->setModified(true);
    }
}

std::optional<QString> frmRecord::writeRowAndSeries() {
    if (!dtaData->hasCurrentRow() && !dtaData->isAdding())
        return std::nullopt;
    if (std::optional<QString> refused = prepareRowForSave())
        return refused;
    // A write of the row changes the list that opened the editor.
    if (dtaData->DataChanged())
        ListNeedsRefresh = true;
    std::vector<std::pair<QWidget*, dao::Value>> typed;
    dao::Value id;
    // The series is found by the row as stored, not as typed.
    const std::optional<SeriesSource> before =
        Traits.repeats() && dtaData->hasCurrentRow() ? std::optional(storedSeries()) : std::nullopt;
    capturingErrors_ = true;
    capturedError_.clear();
    const std::optional<QString> failure = inOneTransaction([&] {
        if (!dtaData->UpdateRecord())
            throw EditorFailure{capturedError_};
        // What was written, to put back should the series fail.
        for (const auto& [widget, field] : bound_)
            if (!boundfields::isDisplayOnly(widget))
                typed.emplace_back(widget, boundfields::read(widget));
        id = dtaData->Recordset()["ID"];
        if (Traits.repeats())
            rebuildSeries(before.value_or(storedSeries()));
    });
    capturingErrors_ = false;
    if (failure && !typed.empty())
        restoreTypedValues(typed, id);
    return failure;
}

bool frmRecord::SaveRecord() {
    if (!checkRepeatInput())
        return false;
    if (const std::optional<QString> failure = writeRowAndSeries()) {
        MsgBox(QStringLiteral("The record could not be saved:\n") + *failure, vbExclamation);
        return false;
    }
    return true;
}

void frmRecord::cmdUpdate_Click() {
    ListNeedsRefresh = true;
    SaveRecord();
}

bool frmRecord::isUntouchedNewRow() {
    if (newRowId_.isNull() || !dtaData->hasCurrentRow() || dtaData->DataChanged())
        return false;
    dao::Recordset& row = dtaData->Recordset();
    const char* text = Traits.textField;
    return row["ID"] == newRowId_ && row[text].toString().trimmed().isEmpty();
}

void frmRecord::removeUntouchedNewRow() {
    capturingErrors_ = true;
    dtaData->Delete();
    capturingErrors_ = false;
    newRowId_ = dao::Value();
    ListNeedsRefresh = true;
}

void frmRecord::removeLeftNewRow() {
    const dao::Value left = std::exchange(leftNewRowId_, dao::Value());
    const dao::Value shown = dtaData->hasCurrentRow() ? dtaData->Recordset()["ID"] : dao::Value();
    // A move that came back to the row (none to go to) leaves it be.
    if (shown == left)
        return dtaData_Reposition();
    try {
        database_.Execute(QStringLiteral("DELETE FROM [%1] WHERE [ID] = ?").arg(TableName()),
                          {left});
        newRowId_ = dao::Value();
        ListNeedsRefresh = true;
    } catch (const VbError& e) {
        MsgBox(e.description(), vbExclamation);
    }
    if (shown.isNull())
        dtaData->Refresh();
    else
        moveToId(shown);
}

void frmRecord::done(int result) {
    if (!checkRepeatInput())
        return;
    // A new row the user never typed into would stay behind as a blank
    // reminder that the alarm then announces: it goes with the window.
    if (isUntouchedNewRow()) {
        removeUntouchedNewRow();
    } else if (const std::optional<QString> failure = writeRowAndSeries()) {
        // The window never traps the user: closing without the edits is offered.
        if (MsgBox(QStringLiteral("The record could not be saved:\n") + *failure +
                       QStringLiteral("\n\nClose without saving the changes?"),
                   vbYesNo | vbExclamation | vbDefaultButton2) != vbYes)
            return;
    }
    notifyMainWindow();
    QDialog::done(result);
}

void frmRecord::notifyMainWindow() {
    if (frmMain* main = HubMainWindow(this))
        main->CreateAppointsFile();
}

// ---- delete ----

bool frmRecord::deleteCurrentRow() {
    const std::optional<QString> failure = inOneTransaction([&] {
        // The series of the stored row, never of an edited, unsaved text.
        if (Traits.repeats()) {
            const SeriesSource series = storedSeries();
            DeleteFutureDates(database_, QLatin1String(Traits.letter), series.text, series.date);
        }
        capturingErrors_ = true;
        const bool deleted = dtaData->Delete();
        capturingErrors_ = false;
        if (!deleted)
            throw EditorFailure{capturedError_};
    });
    capturingErrors_ = false;
    if (failure)
        MsgBox(QStringLiteral("The record could not be deleted:\n") + *failure, vbExclamation);
    return !failure;
}

std::vector<dao::Value> frmRecord::idsAfterCurrent() {
    std::vector<dao::Value> ids;
    dao::Recordset& rows = dtaData->Recordset();
    const dao::Bookmark current = rows.getBookmark();
    for (rows.MoveNext(); !rows.isEOF(); rows.MoveNext())
        ids.push_back(rows["ID"]);
    rows.setBookmark(current);
    return ids;
}

QString frmRecord::deleteQuestion() {
    QString question = QStringLiteral("Do you want to Delete this Record ?");
    if (Kind == ReminderKind::Events || !dtaData->hasCurrentRow())
        return question;
    // The later copies of a repeating reminder go with it: the user is told.
    const SeriesSource series = storedSeries();
    int copies = 0;
    try {
        copies =
            CountFutureDates(database_, QLatin1String(Traits.letter), series.text, series.date);
    } catch (const VbError&) {
        // Unknown: the question stays as it is; the delete reports its failure.
    }
    if (copies > 0)
        question += QStringLiteral("\n\nIts later repeats go with it: %1 of them. The earlier ones "
                                   "stay.")
                        .arg(copies);
    return question;
}

void frmRecord::cmdDelete_Click() {
    const int rows = dtaData->isOpen() ? dtaData->Recordset().RecordCount() : 0;
    const int answer = MsgBox(deleteQuestion(), vbYesNo | vbCritical, QStringLiteral("Question?"));
    if (rows != 0 && answer == vbYes) {
        if (!dtaData->hasCurrentRow()) {
            dtaData->Refresh();
        } else {
            const std::vector<dao::Value> following = idsAfterCurrent();
            if (deleteCurrentRow()) {
                // The series went too: read the rows again and show the first
                // that followed the deleted row and is still there, or the last.
                dtaData->Refresh();
                const bool found =
                    std::any_of(following.begin(), following.end(), [this](const dao::Value& id) {
                        return dtaData->FindFirst("[ID] = ?", {id});
                    });
                if (!found)
                    dtaData->MoveLast();
                notifyMainWindow();
            }
        }
    }
    AllowInput();
    ListNeedsRefresh = true;
}
