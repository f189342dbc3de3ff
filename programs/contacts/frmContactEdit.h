#pragma once

// The contacts program's long-text edit window: the shared edit box, which
// takes the text of the box whose double-click opened it and writes the
// edited text back into that box however it is closed. There is no cancel.

#include "shared/dialogs/frmEdit.h"

#include <QPointer>

class QLineEdit;

class frmContactEdit : public frmEdit {
    Q_OBJECT
public:
    explicit frmContactEdit(QLineEdit* box, QWidget* parent = nullptr);

    void ExitEdit() override;

private:
    QPointer<QLineEdit> box_;
};
