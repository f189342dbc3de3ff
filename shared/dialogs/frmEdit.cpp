#include "shared/dialogs/frmEdit.h"

#include "platform/forms/Twips.h"

#include <QEvent>
#include <QPlainTextEdit>
#include <QStyle>

frmEdit::frmEdit(QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral(" Enlarged Edit Feature"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setWindowIcon(style()->standardIcon(QStyle::SP_FileDialogDetailedView));
    const QColor lightYellow = colorFromVb(0xC0FFFF);
    QPalette yellow = palette();
    yellow.setColor(QPalette::Window, lightYellow);
    yellow.setColor(QPalette::Base, lightYellow);
    setPalette(yellow);
    setAutoFillBackground(true);
    txtEdit = new QPlainTextEdit(this);
    txtEdit->setPalette(yellow);
    txtEdit->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    txtEdit->move(0, 0);
    // A double-click in the text closes the window.
    txtEdit->viewport()->installEventFilter(this);
    resize(twipsToPixels(4170), twipsToPixels(2745));
}

void frmEdit::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    txtEdit->setGeometry(rect());
}

bool frmEdit::eventFilter(QObject* watched, QEvent* event) {
    if (watched == txtEdit->viewport() && event->type() == QEvent::MouseButtonDblClick) {
        close();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

void frmEdit::done(int result) {
    ExitEdit();
    QDialog::done(result);
}
