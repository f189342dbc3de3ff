#include "shared/template/frmProgramEdit.h"

#include "platform/vb/LineEnds.h"
#include "shared/library/ProgramSettings.h"
#include "shared/template/RecordPrograms.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>

frmProgramEdit::frmProgramEdit(QWidget* box, QWidget* parent) : frmEdit(parent), box_(box) {
    if (const RecordProgram* program = FindRecordProgram(CurrentCategory))
        setObjectName(program->windows.editWindow);
    if (auto* line = qobject_cast<QLineEdit*>(box))
        txtEdit->setPlainText(line->text());
    else if (auto* plain = qobject_cast<QPlainTextEdit*>(box))
        txtEdit->setPlainText(plain->toPlainText());
    else if (auto* rich = qobject_cast<QTextEdit*>(box))
        txtEdit->setPlainText(rich->toPlainText());
    opened_ = txtEdit->toPlainText();
}

void frmProgramEdit::ExitEdit() {
    // Opened and closed without an edit, the box keeps its text as it was.
    if (txtEdit->toPlainText() == opened_)
        return;
    const QString text = vb::StoredLineEnds(txtEdit->toPlainText());
    if (auto* line = qobject_cast<QLineEdit*>(box_))
        line->setText(text);
    else if (auto* plain = qobject_cast<QPlainTextEdit*>(box_))
        plain->setPlainText(text);
    else if (auto* rich = qobject_cast<QTextEdit*>(box_))
        rich->setPlainText(text);
}
