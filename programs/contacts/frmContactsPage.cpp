// The contact as a web page.

#include "programs/contacts/frmContacts.h"

#include "platform/forms/BoundWidgets.h"
#include "platform/forms/DataControl.h"
#include "platform/forms/MessageBox.h"
#include "platform/vb/VbError.h"
#include "programs/contacts/ContactPage.h"
#include "shared/library/HtmlPage.h"
#include "shared/reports/BusyPointer.h"
#include "shared/template/AlbumPage.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>

QString frmContacts::fieldText(const QString& field) const {
    const QWidget* box = fieldBox(field);
    if (const auto* line = qobject_cast<const QLineEdit*>(box))
        return line->text();
    if (const auto* combo = qobject_cast<const QComboBox*>(box))
        return combo->currentText();
    if (const auto* plain = qobject_cast<const QPlainTextEdit*>(box))
        return plain->toPlainText();
    if (const auto* rich = qobject_cast<const QTextEdit*>(box))
        return rich->toPlainText();
    if (const auto* label = qobject_cast<const QLabel*>(box))
        return label->text();
    return {};
}

namespace {

// The album's rows for the contact's page, each as the window shows it: the
// album moves through them, fitting each row's pictures, and back to the first.
std::vector<std::array<ContactPageSlot, 6>> shownAlbumRows(frmContacts& window) {
    std::vector<std::array<ContactPageSlot, 6>> rows;
    DataControl* album = window.dtaGeneral;
    try {
        if (!album->isOpen() || album->Recordset().RecordCount() == 0)
            return rows;
    } catch (const VbError&) {
        return rows;
    }
    for (bool more = album->MoveFirst(); more && album->hasCurrentRow(); more = album->MoveNext()) {
        std::array<ContactPageSlot, 6>& row = rows.emplace_back();
        for (int i = 0; i < 6; ++i)
            row[i] = {window.lblOtherPicture[i]->text(), window.txtCaption[i]->text(),
                      window.picPictures->OtherPicWidth[i], window.picPictures->OtherPicHeight[i]};
    }
    album->MoveFirst();
    return rows;
}

} // namespace

void frmContacts::cmdView_Click() {
    ShowBusyPointer();
    ContactPageRequest request;
    request.value = [this](const QString& field) { return fieldText(field); };
    request.isPrivate = chkPrivate->isChecked();
    request.pictureFile = lblPictureFile->text();
    request.mainPicWidth = MainPicWidth;
    request.mainPicHeight = MainPicHeight;
    request.maximised = isMaximized();
    request.minimised = isMinimized();
    request.albumRows = shownAlbumRows(*this);
    QString path;
    try {
        path = WriteContactPage(request);
    } catch (const VbError& error) {
        RestoreNormalPointer();
        MsgBox(QStringLiteral("The page could not be written: ") + error.source(), vbExclamation);
        return;
    }
    RestoreNormalPointer();
    ShowHtmlPage(path);
    QCoreApplication::processEvents();
}
