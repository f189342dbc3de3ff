// The contact tree with its four modes, the category list, the hover-card
// trigger and the search box.

#include "programs/contacts/frmContacts.h"

#include "platform/forms/BoundWidgets.h"
#include "platform/forms/DataControl.h"
#include "platform/forms/FlatTreeView.h"
#include "platform/forms/MessageBox.h"
#include "platform/forms/PictureButton.h"
#include "platform/forms/Twips.h"
#include "platform/services/PictureFile.h"
#include "platform/services/ProgramFolder.h"
#include "platform/vb/Conversion.h"
#include "platform/vb/VbError.h"
#include "programs/contacts/ContactsState.h"
#include "shared/contacts/ContactTree.h"
#include "shared/library/SmallRoutines.h"
#include "shared/template/FieldRules.h"
#include "shared/template/RecordTree.h"

#include <QApplication>
#include <QCheckBox>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStyle>
#include <QTabBar>
#include <QTabWidget>

namespace {

QIcon modePicture(const QString& fileName) {
    // The name is resolved without regard to case, so ORANGE.BMP is also found as orange.bmp on a
    // case-sensitive file system.
    return QIcon(QPixmap::fromImage(ReadPicture(resolveFileIgnoringCase(programFile(fileName)))));
}

void setSearchColours(QLineEdit* box, long back, long text) {
    QPalette palette = box->palette();
    palette.setColor(QPalette::Base, colorFromVb(back));
    palette.setColor(QPalette::Text, colorFromVb(text));
    box->setPalette(palette);
}

} // namespace

// Rebuilds the tree for TreeMode and then selects the node of the contact on show, found by its ID
// as the tag. A failed read is reported and does not stop the steps after it.
void frmContacts::FillContactsTree() {
    // TreeMode is cast to ContactTreeMode below, so a value outside 1 to 4, such as 0 or 7, first
    // falls back to 1.
    if (TreeMode < 1 || TreeMode > 4)
        TreeMode = 1;
    if (treeGraphics_ && treePictures_.isEmpty()) // decoded when first shown
        treePictures_ = {StandardPicture(*this, QStyle::SP_FileDialogInfoView),
                         StandardPicture(*this, QStyle::SP_DirHomeIcon)};
    try {
        TreeView->fill(
            ContactTreeNodes(ContactsDb, static_cast<ContactTreeMode>(TreeMode), treeGraphics_),
            treeGraphics_ ? treePictures_ : QList<QIcon>{});
    } catch (const VbError& error) {
        reportTreeFailure(error.description());
    }
    SelectTreeNodeByTag(this, lblIDNum->text());
    QCoreApplication::processEvents();
}

void frmContacts::reportTreeFailure(const QString& cause) {
    // Said once: every later fill would only fail the same way.
    if (treeFailureShown_)
        return;
    // Set before the message box opens: the box runs its own event loop, and a fill that fails
    // meanwhile must not open a second one.
    treeFailureShown_ = true;
    MsgBox(QStringLiteral("The contact list could not be read:\r\n") + cause, vbExclamation,
           QLatin1String(ContactsTitle));
}

void frmContacts::TreeView_NodeClick(int node) {
    if (node < 0)
        return;
    // Read before the save, so the target no longer depends on the node number should saving
    // rebuild the tree.
    const QString tag = TreeView->nodeTag(node);
    if (!SaveCurrentContact())
        return; // the user went back to complete the contact
    // Val reads a leading number: the tag "37" gives 37 and moves to that record. A tag without
    // one gives 0 and moves nowhere, though the save has run and the card still closes.
    const double id = vb::Val(tag);
    if (id > 0)
        dtaContactsData->FindFirst(QStringLiteral("ID=?"),
                                   {dao::Value(static_cast<std::int64_t>(id))});
    CloseHoverCard();
}

void frmContacts::setModeButton(QPushButton* chosen) {
    // The two pictures are loaded together on first use, so testing one stands for both.
    if (orangePicture_.isNull()) {
        orangePicture_ = modePicture(QStringLiteral("ORANGE.BMP"));
        greyPicture_ = modePicture(QStringLiteral("GREY.BMP"));
    }
    for (QPushButton* button : {cmdAll, cmdBusiness, cmdPrivate, cmdCategory})
        button->setIcon(button == chosen ? orangePicture_ : greyPicture_);
    // Lets the new icons paint before the caller starts refilling the tree.
    QCoreApplication::processEvents();
}

// Shared by the four mode buttons. In mode 4 the button also toggles the category list: the first
// click selects the first row, shows the list, fills the tree and scrolls to that category; a
// second click hides the list but fills and scrolls again.
void frmContacts::changeTreeMode(int mode, QPushButton* button) {
    if (mode != 4)
        lstCategories->setVisible(false);
    setModeButton(button);
    if (mode == 4) {
        if (lstCategories->isVisible()) {
            lstCategories->setVisible(false);
        } else {
            if (lstCategories->count() > 0)
                lstCategories->setCurrentRow(0);
            lstCategories->setVisible(true);
            lstCategories->raise();
        }
    }
    TreeView->setFocus();
    // Set before the fill, which reads the mode from here.
    TreeMode = mode;
    FillContactsTree();
    // Scrolling has to follow the fill, since the category's node is looked up in the new tree.
    if (mode == 4)
        lstCategories_Click();
    // setFocus without an argument reports OtherFocusReason, which eventFilter ignores for
    // lstCategories, so the list just opened stays open.
    TreeView->setFocus();
}

void frmContacts::cmdAll_Click() {
    changeTreeMode(1, cmdAll);
}
void frmContacts::cmdBusiness_Click() {
    changeTreeMode(2, cmdBusiness);
}
void frmContacts::cmdPrivate_Click() {
    changeTreeMode(3, cmdPrivate);
}
void frmContacts::cmdCategory_Click() {
    changeTreeMode(4, cmdCategory);
}

void frmContacts::lstCategories_Click() {
    if (QListWidgetItem* chosen = lstCategories->currentItem())
        TreeView->scrollNodeToTop(TreeView->findNode(chosen->text()));
}

void frmContacts::cmdCats_Click() {
    CloseHoverCard();
    // Runs modally and returns when the window closes, so the fill below picks up changed
    // categories.
    ShowCategoriesWindow();
    FillContactsTree();
}

void frmContacts::cmdTree_Click() {
    // Must come first: ShowHoverCard returns at once while the flag is false. It stays set until
    // the card closes, and until then mouse moves over the tree change the card's contact.
    HoverCardActive = true;
    ShowHoverCard(currentId());
}

void frmContacts::txtSearch_KeyUp(int keyCode) {
    // An empty result leaves both buttons as they are; otherwise the value switches the pair
    // together.
    if (const std::optional<bool> enabled = finder_->keyReleased(keyCode, txtSearch->text())) {
        cmdPrevious->setEnabled(*enabled);
        cmdNext->setEnabled(*enabled);
    }
}

void frmContacts::cmdNext_Click() {
    // Handed over again because the text can change without a key release, for instance by pasting
    // with the mouse.
    finder_->setText(txtSearch->text());
    finder_->findNext();
}

void frmContacts::cmdPrevious_Click() {
    finder_->setText(txtSearch->text());
    finder_->findPrevious();
}

// Reacts to events of the watched widgets and passes each on to the base class, so the widgets
// still handle them. The branches form one chain, so an event runs the first that fits and no
// other.
bool frmContacts::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (watched == txtSearch) {
        if (type == QEvent::FocusIn) {
            txtSearch->clear();
            // VB colours hold red in the lowest byte, so 0xFFFF is yellow and not cyan.
            setSearchColours(txtSearch, ColourSettingValue(EditColour, 0xFFFF), 0);
        } else if (type == QEvent::FocusOut) {
            setSearchColours(txtSearch, ColourSettingValue(DefaultColour, 0xFFFFFF), 0xC0C0C0);
        } else if (type == QEvent::KeyRelease) {
            txtSearch_KeyUp(static_cast<QKeyEvent*>(event)->key());
        }
    } else if (watched == txtSurname && type == QEvent::KeyRelease) {
        CheckForDuplicates();
    } else if (watched == SSTab1->tabBar() && type == QEvent::MouseButtonRelease &&
               SSTab1->currentIndex() == 4) {
        // QTabBar by default switches on the press, so at the release currentIndex already names
        // the new page; index 4 is the fifth tab.
        RefreshEventChecks();
    } else if (watched == chkPrivate && type == QEvent::MouseButtonPress) {
        // The filter sees the press before the check box does, so the handler runs while the box
        // still has its old state.
        chkPrivate_MouseDown();
    } else if (watched == chkChristmasCard && type == QEvent::MouseButtonPress) {
        chkChristmasCard_MouseDown();
    } else if (watched == lstCategories && type == QEvent::FocusOut &&
               static_cast<QFocusEvent*>(event)->reason() != Qt::OtherFocusReason) {
        // Only the user takes the focus away: the focus the tree passes on
        // while it refills does not close the list it just opened.
        lstCategories->setVisible(false);
    } else if (watched == TreeView->viewport() && type == QEvent::MouseMove && HoverCardActive) {
        // Headings and empty space carry no contact: the card stays.
        const QString tag = TreeView->tagAt(static_cast<QMouseEvent*>(event)->position().toPoint());
        // Without this test a heading's text would turn into 0 and ask for a contact with that ID.
        if (vb::IsNumeric(tag))
            ShowHoverCard(vb::Val(tag));
    } else if ((type == QEvent::MouseMove || type == QEvent::Enter) && watched->isWidgetType() &&
               categoryListClosers().contains(static_cast<QWidget*>(watched))) {
        lstCategories->setVisible(false);
    }
    return QMainWindow::eventFilter(watched, event);
}
