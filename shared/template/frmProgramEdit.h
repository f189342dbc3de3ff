#pragma once

// A record program's memo box: the shared edit box, which takes the text of
// the box whose double-click opened it and writes the edited text back into
// that box however it is closed, with CR LF line ends; a text left unedited
// is not written back. There is no cancel.

#include "shared/dialogs/frmEdit.h"

#include <QPointer>

class frmProgramEdit final : public frmEdit {
    Q_OBJECT
public:
    // The box: a line, plain-text or rich-text box; its text as plain text.
    explicit frmProgramEdit(QWidget* box, QWidget* parent = nullptr);

    void ExitEdit() override;

private:
    QPointer<QWidget> box_;
    QString opened_; // the text as the box gave it
};
