/*
 * Connects a QTextEdit to the RTF functions, the undo history and the toolbar: loading, saving and
 * TextRTF all work directly on the box's own document. Each event handler lets QTextEdit act
 * first, so the snapshot and the toolbar see the text and selection as the event left them.
 */
#include "shared/library/RichTextBox.h"

#include "platform/richtext/Rtf.h"
#include "shared/library/RichTextToolbar.h"
#include "shared/library/RichTextUndo.h"

#include <QCryptographicHash>
#include <QImage>
#include <QMimeData>

RichTextBox::RichTextBox(QWidget* parent) : QTextEdit(parent) {}

QString RichTextBox::TextRTF() const {
    return rtf::textRtf(*document());
}

void RichTextBox::setTextRTF(const QString& text) {
    rtf::setTextRtf(*document(), text);
}

bool RichTextBox::LoadFile(const QString& path) {
    return rtf::loadFile(path, *document());
}

std::optional<FileWriteFailure> RichTextBox::SaveFile(const QString& path) const {
    return rtf::saveFile(path, *document());
}

int RichTextBox::SelStart() const {
    return textCursor().selectionStart();
}

void RichTextBox::setSelStart(int position) {
    QTextCursor cursor = textCursor();
    // characterCount() includes the final paragraph separator, so the last valid position is one
    // less. An empty document counts 1 and allows only position 0.
    cursor.setPosition(std::clamp(position, 0, document()->characterCount() - 1));
    setTextCursor(cursor);
}

void RichTextBox::keyReleaseEvent(QKeyEvent* event) {
    QTextEdit::keyReleaseEvent(event);
    SaveUndoSnapshot(window(), this);
}

void RichTextBox::mouseReleaseEvent(QMouseEvent* event) {
    QTextEdit::mouseReleaseEvent(event);
    SyncRichTextToolbar(window());
}

bool RichTextBox::canInsertFromMimeData(const QMimeData* source) const {
    return source->hasImage() || QTextEdit::canInsertFromMimeData(source);
}

void RichTextBox::insertFromMimeData(const QMimeData* source) {
    const QImage image = qvariant_cast<QImage>(source->imageData());
    // Data that claims an image but does not convert to one gives a null QImage and takes the
    // ordinary paste path too.
    if (!source->hasImage() || image.isNull()) {
        QTextEdit::insertFromMimeData(source);
        return;
    }
    // Named by content, so the same picture pasted twice is stored once.
    const QByteArray bytes(reinterpret_cast<const char*>(image.constBits()), image.sizeInBytes());
    const QString name =
        QStringLiteral("pasted:") +
        QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Sha1).toHex());
    // insertImage stores only the name in the text, so the document must hold the picture under
    // that name.
    document()->addResource(QTextDocument::ImageResource, QUrl(name), image);
    textCursor().insertImage(name);
}
