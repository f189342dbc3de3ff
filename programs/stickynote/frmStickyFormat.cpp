// The note's format menu, its pictures and its printing.

#include "platform/forms/CommonDialogs.h"
#include "platform/forms/MessageBox.h"
#include "platform/forms/PrintRichText.h"
#include "platform/forms/Printer.h"
#include "platform/forms/Twips.h"
#include "platform/services/PictureFile.h"
#include "platform/services/ProgramFolder.h"
#include "programs/stickynote/frmSticky.h"
#include "shared/library/RichTextBox.h"
#include "shared/library/frmModuleInformation.h"

#include <QApplication>
#include <QClipboard>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QTextCursor>
#include <QTextDocumentFragment>
#include <QTextEdit>

#include <optional>

namespace {

// Whether any character of the selection is struck through.
bool anySelectionStruck(const QTextCursor& selection) {
    QTextCursor probe(selection.document());
    // charFormat() reads the character before the cursor, so the probe starts one past the
    // selection's start and goes on to its end. A selection from 3 to 6 probes 4, 5 and 6 and so
    // reads characters 3, 4 and 5. An empty selection runs no step and counts as not struck.
    for (int position = selection.selectionStart() + 1; position <= selection.selectionEnd();
         ++position) {
        probe.setPosition(position);
        if (probe.charFormat().fontStrikeOut())
            return true;
    }
    return false;
}

} // namespace

void frmSticky::buildMenu() {
    mnuFormat = new QMenu(QStringLiteral("Format"), this);
    const auto add = [this](const char* text, void (frmSticky::*slot)()) {
        QAction* action = mnuFormat->addAction(QString::fromLatin1(text));
        connect(action, &QAction::triggered, this, slot);
        return action;
    };
    mnuFontBold = add("Font Bold", &frmSticky::mnuFontBold_Click);
    mnuFontColour = add("Font Colour", &frmSticky::mnuFontColour_Click);
    mnuFontGeneral = add("Font General", &frmSticky::mnuFontGeneral_Click);
    mnuFontNormal = add("Font Normal", &frmSticky::mnuFontNormal_Click);
    mnuStrikeout = add("Strikeout", &frmSticky::mnuStrikeout_Click);
    mnuFormat->addSeparator();
    mnuCopy = add("Copy", &frmSticky::mnuCopy_Click);
    mnuCut = add("Cut", &frmSticky::mnuCut_Click);
    mnuPaste = add("Paste", &frmSticky::mnuPaste_Click);
    mnuFormat->addSeparator();
    // These captions and kNotePictures run in parallel: the same i picks the action's member, its
    // caption and its picture, so a change of order must be made in all three.
    QAction** pictures[] = {&mnuBalloon, &mnuClock, &mnuIdea, &mnuMail, &mnuNote, &mnuPhone};
    const char* const captions[] = {"Balloon", "Clock", "Idea", "Mail", "Note", "Phone"};
    for (int i = 0; i < 6; ++i) {
        // The lambda below takes its own copy of the name, because this variable is gone long
        // before the click; programFile() builds the path only then.
        const QString file = QString::fromLatin1(kNotePictures[i]);
        *pictures[i] = mnuFormat->addAction(QString::fromLatin1(captions[i]));
        connect(*pictures[i], &QAction::triggered, this,
                [this, file] { LoadThePic(programFile(file)); });
    }
}

void frmSticky::showFormatMenu(QTextEdit* box, const QPoint& globalPosition) {
    // popup() returns at once, so the box must be remembered before it; the handlers find it here
    // when an entry is chosen later.
    menuBox_ = box;
    mnuFormat->popup(globalPosition);
}

void frmSticky::mnuFontBold_Click() {
    if (menuBox_)
        menuBox_->setFontWeight(QFont::Bold);
}

void frmSticky::mnuFontNormal_Click() {
    if (menuBox_)
        menuBox_->setFontWeight(QFont::Normal);
}

void frmSticky::mnuFontColour_Click() {
    if (!menuBox_ || !CommonDialog1->ShowColor())
        return; // cancelled: nothing changes
    // Colours the selected text or, with none selected, what is typed next at the caret.
    menuBox_->setTextColor(colorFromVb(CommonDialog1->Color));
}

void frmSticky::mnuFontGeneral_Click() {
    if (!menuBox_)
        return;
    const QTextCharFormat current = menuBox_->currentCharFormat();
    // Flags, name and size go in before ShowFont(), so that the dialog opens on the font at the
    // caret.
    CommonDialog1->Flags = cdlCFScreenFonts | cdlCFPrinterFonts | cdlCFEffects;
    CommonDialog1->FontName = current.font().family();
    CommonDialog1->FontSize = current.font().pointSizeF();
    if (!CommonDialog1->ShowFont())
        return;
    menuBox_->mergeCurrentCharFormat(ChosenFontFormat(*CommonDialog1));
}

void frmSticky::mnuStrikeout_Click() {
    if (!menuBox_)
        return;
    // Struck through when none of it is; plain when all or part of it is.
    const QTextCursor selection = menuBox_->textCursor();
    // Only the strikeout property is set, so the merge leaves font, size and colour as they are.
    QTextCharFormat format;
    // With "ab" struck and "c" plain, all selected, the first click makes all three plain and the
    // next strikes all three. Without a selection the caret's own format is flipped.
    format.setFontStrikeOut(selection.hasSelection() ? !anySelectionStruck(selection)
                                                     : !selection.charFormat().fontStrikeOut());
    menuBox_->mergeCurrentCharFormat(format);
}

void frmSticky::mnuCopy_Click() {
    if (!menuBox_)
        return;
    QApplication::clipboard()->clear();
    // Plain text from the fragment has ordinary line breaks, where selectedText() would give
    // Unicode paragraph separators.
    QApplication::clipboard()->setText(menuBox_->textCursor().selection().toPlainText());
}

void frmSticky::mnuCut_Click() {
    // A read-only box stops the user's typing but not edits through a cursor, hence the test here.
    if (!menuBox_ || menuBox_->isReadOnly())
        return;
    mnuCopy_Click(); // cut text is never lost
    menuBox_->textCursor().removeSelectedText();
}

void frmSticky::mnuPaste_Click() {
    if (!menuBox_)
        return;
    // insertText() replaces a selection; without a text to paste the box stays untouched.
    if (const std::optional<QString> text = ClipboardTextToPaste())
        menuBox_->textCursor().insertText(*text);
}

void frmSticky::LoadThePic(const QString& path) {
    // An unreadable picture ends here, before the label, the clipboard or the text has changed.
    const QImage picture = ReadPicture(path);
    if (picture.isNull())
        return;
    picImage->setPixmap(QPixmap::fromImage(picture));
    // paste() takes its content from the clipboard, so the picture has to be there first.
    QApplication::clipboard()->clear();
    QApplication::clipboard()->setImage(picture);
    // Until the menu has been opened on a box, the picture goes into rtbSticky.
    QTextEdit* box = menuBox_ ? menuBox_.data() : rtbSticky;
    box->paste(); // at the caret; the clipboard keeps the picture
}

void frmSticky::printNote() {
    PrintRichText(ThePrinter(), *rtbSticky);
}
