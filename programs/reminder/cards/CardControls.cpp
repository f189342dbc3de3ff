// The main window's category tree and card controls, the tree's fill and
// its navigation: a list entry or key scrolls the tree to a group, the
// pointer picks records for the card, a click fixes one.

#include "platform/forms/FlatTreeView.h"
#include "platform/forms/Twips.h"
#include "programs/reminder/HubState.h"
#include "programs/reminder/cards/RecordTree.h"
#include "programs/reminder/frmMain.h"
#include "shared/library/ProgramSettings.h"
#include "shared/library/SmallRoutines.h"
#include "shared/pictures/PictureAlbum.h"
#include "shared/template/RecordTree.h"

#include <QAction>
#include <QCoreApplication>
#include <QCursor>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QPalette>
#include <QTextEdit>
#include <QToolBar>
#include <QTreeWidget>

#include <exception>
#include <functional>
#include <utility>

namespace {

// Runs an action on the events of one object, letting them through.
class CardEventFilter : public QObject {
public:
    CardEventFilter(QObject* target, std::function<bool(QEvent*)> action)
        : QObject(target), action_(std::move(action)) {
        target->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override { return action_(event); }

private:
    std::function<bool(QEvent*)> action_;
};

// The status strip's labels turn white under the pointer; the strip itself
// turns them black again.
// Through the palette, not a style sheet: a style sheet would reach the
// label's tool tip and write it white on its pale yellow.
void colourStripLabel(QLabel* label, Qt::GlobalColor colour) {
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, colour);
    label->setPalette(palette);
}

void watchStripLabel(QLabel* label) {
    new CardEventFilter(label, [label](QEvent* event) {
        if (event->type() == QEvent::Enter)
            colourStripLabel(label, Qt::white);
        return false;
    });
}

} // namespace

void frmMain::buildCardControls() {
    // The controls lie on the working area, which places them per category.
    lstCategories = new QListWidget(centralWidget());
    lstCategories->setObjectName(QStringLiteral("lstCategories"));
    lstCategories->hide();
    TreeView = new FlatTreeView(centralWidget());
    TreeView->setObjectName(QStringLiteral("TreeView"));
    TreeView->setMouseTracking(true);
    TreeView->hide();

    lblName = new QLabel(centralWidget());
    lblName->setObjectName(QStringLiteral("lblName"));
    lblName->setAlignment(Qt::AlignCenter);
    lblName->setStyleSheet(QStringLiteral("color: blue;"));
    lblName->setFixedHeight(twipsToPixels(375));
    lblName->hide();
    rtbInfo = new QTextEdit(centralWidget());
    rtbInfo->setObjectName(QStringLiteral("rtbInfo"));
    rtbInfo->setReadOnly(true);
    rtbInfo->setContextMenuPolicy(Qt::NoContextMenu); // the Format menu comes instead
    rtbInfo->hide();

    picImage = new QLabel(picDetails);
    picImage->setObjectName(QStringLiteral("picImage"));
    picImage->setToolTip(QStringLiteral(" Click to Enlarge "));
    picImage->setScaledContents(true);
    picImage->hide();
    lblVBM = new QLabel(QStringLiteral("0"), this);
    lblVBM->setObjectName(QStringLiteral("lblVBM"));
    lblVBM->hide();

    picPictures = new QWidget(centralWidget());
    picPictures->setObjectName(QStringLiteral("picPictures"));
    picPictures->setAutoFillBackground(true);
    picPictures->hide();
    panShadowX = new QWidget(picPictures);
    panShadowY = new QWidget(picPictures);
    for (QWidget* bar : {panShadowX, panShadowY}) {
        bar->setStyleSheet(QStringLiteral("background: #606060;"));
        bar->hide();
    }
    imgOther = new QLabel(picPictures);
    imgOther->setObjectName(QStringLiteral("imgOther"));
    imgOther->setCursor(Qt::PointingHandCursor);
    lblPicCaption = new QLabel(picPictures);
    lblPicCaption->setObjectName(QStringLiteral("lblPicCaption"));
    lblPicCaption->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    lblPicCaption->setWordWrap(true);

    // The caption strip's labels: the about link at its right, the seller's
    // notice at its left.
    Label7 = new QLabel(QStringLiteral("About ?"), Picture1);
    Label7->setObjectName(QStringLiteral("Label7"));
    Label7->setFont(QFont(QStringLiteral("Arial"), 9));
    Label7->setToolTip(QStringLiteral(" About This Software "));
    Label7->adjustSize();
    Label4 = new QLabel(Picture1);
    Label4->setObjectName(QStringLiteral("Label4"));
    Label4->move(twipsToPixels(50), 0);
    watchStripLabel(Label7);
    watchStripLabel(Label4);
    Label7->setCursor(Qt::PointingHandCursor);
    // A click on the about link does what File > About does.
    new CardEventFilter(Label7, [this](QEvent* event) {
        if (event->type() != QEvent::MouseButtonRelease)
            return false;
        ShowAbout();
        return true;
    });
    new CardEventFilter(Picture1, [this](QEvent* event) {
        if (event->type() == QEvent::MouseMove || event->type() == QEvent::Enter)
            for (QLabel* label : {Label7, Label4})
                colourStripLabel(label, Qt::black);
        return false;
    });

    // A new entry, by key or by mouse, scrolls the tree to its group; so does
    // a click on the entry already chosen, after the tree was scrolled away.
    connect(lstCategories, &QListWidget::currentRowChanged, this, [this] { ScrollToCategory(); });
    connect(lstCategories, &QListWidget::itemClicked, this, [this] { ScrollToCategory(); });
    new CardEventFilter(TreeView, [this](QEvent* event) {
        if (event->type() == QEvent::KeyPress) {
            const auto* key = static_cast<QKeyEvent*>(event);
            TreeView_KeyDown(key->key(), key->modifiers());
        }
        return false;
    });
    new CardEventFilter(TreeView->viewport(), [this](QEvent* event) {
        if (event->type() == QEvent::MouseMove)
            TreeView_MouseMove(static_cast<QMouseEvent*>(event)->position().toPoint());
        else if (event->type() == QEvent::MouseButtonRelease)
            TreeView_Click();
        return false;
    });
    for (QLabel* picture : {picImage, imgOther})
        new CardEventFilter(picture, [this](QEvent* event) {
            if (event->type() == QEvent::MouseButtonRelease)
                picImage_Click();
            return false;
        });
}

void frmMain::FillRecordTree(short mode, const QString& path, const QString& table,
                             const QString& field, const QString& kind) {
    // Hidden while it is filled, so it is drawn once.
    TreeView->hide();
    lv->hide();
    TreeView->clear();
    RecordTreeFill fill = BuildRecordTree(mode, path, table, field, kind);
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(fill.fontSize);
    TreeView->setFont(font);
    TreeView->fill(std::move(fill.nodes));
    TreeView->show();
}

// The tree keeps its font; hidden while it is filled, so it is drawn once.
void frmMain::FillContactsTree(short mode) {
    TreeView->hide();
    TreeView->clear();
    TreeView->setRootIsDecorated(true); // tree lines with text
    TreeView->fill(ContactsTreeNodes(ContactsDBPath, mode));
    TreeView->show();
}

void frmMain::DisplayPrivateContacts() {
    CurrentRecordID = 111111111;
    lblVBM->setText(QStringLiteral("111111111"));
    lblCategory->setText(QStringLiteral("Contacts - Private"));
    lstCategories->hide();
    CategoryListShown = false;
    if (CurrentCategory == QLatin1String("P"))
        FillContactsTree(3);
    TreeView->move(0, TreeView->y());
    ArrangeMainScreen();
}

void frmMain::DisplayBusinessContacts() {
    lblCategory->setText(QStringLiteral("Contacts - Business"));
    CategoryListShown = false;
    lstCategories->hide();
    TreeView->move(0, TreeView->y());
    if (CurrentCategory == QLatin1String("P"))
        FillContactsTree(2);
    ArrangeMainScreen();
}

// Brings the first node of exactly that text to the top of the view, or the
// view to its end when fewer nodes follow than it shows.
void frmMain::scrollToNodeText(const QString& text, bool select) {
    const int node = TreeView->findNode(text);
    if (node < 0)
        return;
    if (select)
        TreeView->setCurrentNode(node);
    TreeView->scrollNodeToTop(node);
}

void frmMain::ScrollToCategory() {
    const QListWidgetItem* entry = lstCategories->currentItem();
    if (TreeView->nodeCount() == 0 || !entry)
        return;
    scrollToNodeText(entry->text(), true);
}

void frmMain::TreeView_KeyDown(int keyCode, Qt::KeyboardModifiers shift) {
    // Letters and the main keyboard's digits name their group's header; the
    // number pad's digits name none.
    const bool letter = keyCode >= Qt::Key_A && keyCode <= Qt::Key_Z;
    const bool digit = keyCode >= Qt::Key_0 && keyCode <= Qt::Key_9;
    if ((letter || digit) && !(shift & Qt::KeypadModifier))
        scrollToNodeText(QString(QChar(keyCode)), false);
}

void frmMain::TreeView_Click() {
    const QString tag = TreeView->nodeTag(TreeView->currentNode());
    CurrentRecordID = tag.isEmpty() ? 0 : TagRecordID(tag);
    // The card's key is the record's number, without the kind letter.
    lblVBM->setText(tag.isEmpty() ? QString() : QString::number(TagRecordID(tag)));
    HoverDetails = false; // the card keeps this record while the pointer moves on
    // The pointer goes where the record is worked on: the record toolbar, or
    // for a how-to entry the name over its solution. Ignored where the
    // desktop does not let a program move the pointer.
    if (CurrentCategory == QLatin1String("Y"))
        QCursor::setPos(lblName->mapToGlobal(QPoint(lblName->width() / 2, twipsToPixels(150))));
    else
        QCursor::setPos(TB->mapToGlobal(QPoint(0, 0)));
}

void frmMain::TreeView_MouseMove(const QPoint& at) {
    if (const int node = TreeView->nodeAt(at); node >= 0) {
        HoverText = TreeView->nodeText(node);
        const QString tag = TreeView->nodeTag(node);
        CurrentRecordID = tag.isEmpty() ? 0 : TagRecordID(tag);
        if (!tag.isEmpty()) {
            const QString id = QString::number(TagRecordID(tag));
            if (LastShownRecordID != tag && LastShownRecordID != id)
                HoverDetails = true;
            if (const auto button = TBButtons.find(6); button != TBButtons.end())
                button->second->setVisible(false);
            lblVBM->setText(id);
            try {
                if (HoverDetails)
                    SetToolTip();
            } catch (const std::exception&) {
                // A module file that fails leaves the card as it was.
            }
        }
    }
    QCoreApplication::processEvents();
}
