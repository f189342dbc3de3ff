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

// Gives the text a field's control shows at this moment, typed changes included, whether or not
// they are saved. The kind of control decides how it is read. A field without a box, or with a box
// of some other kind, gives an empty string, since qobject_cast turns null into null.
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

void frmContacts::cmdView_Click() {
    ShowBusyPointer();
    ContactPageRequest request;
    // The page asks for its fields by name through this function, so it shows the contact as it
    // stands on screen.
    request.value = [this](const QString& field) { return fieldText(field); };
    request.isPrivate = chkPrivate->isChecked();
    request.pictureFile = lblPictureFile->text();
    request.mainPicWidth = MainPicWidth;
    request.mainPicHeight = MainPicHeight;
    request.maximised = isMaximized();
    request.minimised = isMinimized();
    request.album = picPictures->pagePictures();
    QString path;
    try {
        path = WriteContactPage(request);
    } catch (const VbError& error) {
        // The pointer goes back to normal before the message appears, so the user does not answer
        // it under a busy pointer. No page is opened after a failure.
        RestoreNormalPointer();
        MsgBox(error.description(), vbExclamation);
        return;
    }
    RestoreNormalPointer();
    ShowHtmlPage(path);
    QCoreApplication::processEvents();
}
