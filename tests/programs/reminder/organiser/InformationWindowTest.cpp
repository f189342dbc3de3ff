/*
 * Checks the information window in three respects: the format menu it builds, the picture that
 * depends on its caption, and the right click that copies its text. The last test leaves the
 * window aside and triggers the shared menu actions against a plain rich text box. Category,
 * clipboard and format menu are global to the process, so each test sets the state it relies on
 * first.
 */
#include "tests/programs/reminder/HubFixture.h"

#include "programs/reminder/frmInformation.h"
#include "shared/library/RichTextBox.h"
#include "shared/library/frmModuleInformation.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QMenu>
#include <QTest>
#include <QTimer>

namespace {

// Flattens a menu into one list, a separator as "-" and a hidden entry with a suffix, so a single
// comparison covers order, wording and visibility.
QStringList entryTexts(const QMenu& menu) {
    QStringList texts;
    for (const QAction* action : menu.actions())
        texts << (action->isSeparator()
                      ? QString("-")
                      : action->text() + (action->isVisible() ? "" : " (hidden)"));
    return texts;
}

TEST(InformationWindow, ItsFormatMenuIsTheSharedOnePlusTheHubsTwoEntries) {
    CurrentCategory = "A";
    frmInformation window;
    EXPECT_EQ(window.windowTitle(), "INFORMATION");
    EXPECT_EQ(entryTexts(*window.mnuFormat),
              (QStringList{"C&lear", "Copy", "Cut", "Paste", "&Undo", "-", "Font General",
                           "Font Colour", "Font Bold", "Font Normal", "-",
                           "Import Example Text (hidden)", "Inset Picture (hidden)"}));
    // Compares pointers: the first entry has to be the shared action itself, not another with the
    // same text.
    EXPECT_EQ(window.mnuFormat->actions()[0], FormatMenuOwner().mnuClear);
    // Set before the second window is built; the first one, built under "A", hid both entries.
    CurrentCategory = "L";
    frmInformation profile;
    EXPECT_TRUE(profile.mnuImportExampleText->isVisible());
    EXPECT_FALSE(profile.mnuInsetPicture->isVisible());
}

TEST(InformationWindow, ThePictureShowsForTheAppointmentReminderInAnyCase) {
    for (const auto& [caption, shown] : std::vector<std::pair<QString, bool>>{
             {"appointment REMINDER", true}, {"INFORMATION", false}, {"Reminder", false}}) {
        frmInformation window;
        window.setWindowTitle(caption);
        window.resize(300, 200);
        window.show();
        EXPECT_EQ(window.picImage->isVisible(), shown) << caption.toStdString();
        EXPECT_EQ(window.txtInfo->size(), window.size());
    }
}

TEST(InformationWindow, ARightClickCopiesTheWholeTextThenPopsTheMenuUp) {
    frmInformation window;
    window.txtInfo->setHtml("<b>Meeting</b> at ten");
    window.show();
    QApplication::clipboard()->setText("before");
    QString clipboardWhileOpen;
    // Armed before the click, because the callback is what closes the popup, and a menu running
    // its own event loop would hold the click until then.
    QTimer::singleShot(50, [&] {
        clipboardWhileOpen = QApplication::clipboard()->text();
        if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget()))
            menu->close();
    });
    QTest::mouseClick(window.txtInfo->viewport(), Qt::RightButton);
    EXPECT_EQ(clipboardWhileOpen, "Meeting at ten");
}

TEST(InformationWindow, CopyingNothingEmptiesTheClipboardAndClearingCountsAsAnEdit) {
    QWidget owner;
    auto* box = new RichTextBox(&owner);
    box->setPlainText("kept?");
    box->document()->setModified(false);
    owner.show();
    // The shared actions are handed no box, so the test makes this one the focused box before
    // triggering them.
    QApplication::setActiveWindow(&owner);
    box->setFocus();
    QApplication::clipboard()->setText("old");
    FormatMenuOwner().mnuCopy->trigger(); // nothing selected: an empty clipboard
    EXPECT_TRUE(QApplication::clipboard()->text().isEmpty());
    FormatMenuOwner().mnuClear->trigger();
    EXPECT_TRUE(box->toPlainText().isEmpty());
    EXPECT_TRUE(box->document()->isModified());
}

} // namespace
