#include "programs/contacts/frmContactEdit.h"

#include <QLineEdit>
#include <QPlainTextEdit>

frmContactEdit::frmContactEdit(QLineEdit* box, QWidget* parent) : frmEdit(parent), box_(box) {
    txtEdit->setPlainText(box->text());
}

void frmContactEdit::ExitEdit() {
    if (box_)
        box_->setText(txtEdit->toPlainText());
}
