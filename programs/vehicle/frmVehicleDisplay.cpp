// The pages, the main picture and the album, the search box, the category
// list, the money boxes and the notes' mouse.

#include "programs/vehicle/frmVehicle.h"

#include "platform/dao/Database.h"
#include "platform/forms/BoundWidgets.h"
#include "platform/forms/DataControl.h"
#include "platform/forms/EditBoxes.h"
#include "platform/forms/FlatTreeView.h"
#include "platform/forms/MessageBox.h"
#include "platform/forms/Twips.h"
#include "platform/vb/Format.h"
#include "platform/vb/Strings.h"
#include "platform/vb/VbError.h"
#include "programs/vehicle/VehicleState.h"
#include "shared/library/Money.h"
#include "shared/library/ProgramSettings.h"
#include "shared/library/RecordPicture.h"
#include "shared/library/RichTextBox.h"
#include "shared/library/RichTextToolbar.h"
#include "shared/library/RichTextUndo.h"
#include "shared/library/frmModuleInformation.h"
#include "shared/template/AlbumPage.h"
#include "shared/template/FieldRules.h"

#include <QComboBox>
#include <QCursor>
#include <QEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QTabBar>
#include <QToolButton>

#include <algorithm>

namespace {

void setTextColours(QLineEdit* box, long back, long text) {
    SetBackColour(box, back);
    QPalette palette = box->palette();
    palette.setColor(QPalette::Text, colorFromVb(text));
    box->setPalette(palette);
}

} // namespace

void frmVehicle::wireDisplay() {
    txtSearch->installEventFilter(this);
    txtNotes->viewport()->installEventFilter(this);
    txtNotes->setContextMenuPolicy(Qt::NoContextMenu); // the Format menu comes instead
    connect(picPictures, &AlbumPage::sortNumberKeyDown, this,
            [this] { PictureOrderChanged = true; });
    connect(dtaPictures, &DataControl::Reposition, this, [this] { LoadOtherPics(); });
}

void frmVehicle::ShowInfo(int page) {
    for (QWidget* hidden : std::initializer_list<QWidget*>{
             dtaPicturesNavigator, picPictures, picPurchase, picLog, picExpenses, picNotes})
        hidden->hide();
    cmdNew->setText(QStringLiteral("New"));
    cmdNew->setToolTip(QStringLiteral(" New Record "));
    cmdSlideShow->hide();
    cmdPrintBlank->hide();
    cmdPrint->setEnabled(false);
    picOther->hide();
    switch (page) {
    case 1:
        picOther->show();
        RefreshDueDateChecks();
        break;
    case 2:
        picPurchase->show();
        break;
    case 3:
        picNotes->show();
        break;
    case 4:
        refreshShownGrid();
        picExpenses->show();
        cmdPrint->setEnabled(true);
        cmdPrint->setProperty("Tag", QStringLiteral("Expenses"));
        cmdPrint->setToolTip(QStringLiteral(" Print Vehicle Expenses "));
        break;
    case 5:
        refreshShownGrid();
        picLog->show();
        cmdPrint->setProperty("Tag", QStringLiteral("Log"));
        cmdPrint->setToolTip(QStringLiteral(" Print Vehicle Log "));
        cmdPrint->setEnabled(true);
        cmdPrintBlank->show();
        break;
    case 6:
        // The slots are laid out before the page shows.
        cmdNew->setText(QStringLiteral("Pics"));
        cmdNew->setToolTip(QStringLiteral(" Add more pictures "));
        cmdSlideShow->show();
        LoadOtherPics();
        dtaPicturesNavigator->show();
        picPictures->show();
        break;
    default:
        break;
    }
}

void frmVehicle::ShowPic() {
    QString file = lblPictureFile->text();
    const double treeWidth = pixelsToTwips(TreeView->width());
    ShowRecordPicture(
        this, file, static_cast<int>(pixelsToTwips(inner->width()) - picImage->Width()), 10,
        static_cast<int>(treeWidth - 30), static_cast<int>(pixelsToTwips(cmdAll->y())));
    picImage->setLeft(pixelsToTwips(TreeView->x()) + treeWidth / 2 - picImage->Width() / 2);
    picImage->setTop(0);
    MainPictureWidth = static_cast<int>(FittedPictureWidth);
    MainPictureHeight = static_cast<int>(FittedPictureHeight);
}

void frmVehicle::LoadOtherPics() {
    // Drawn for the Pictures page only: it draws them again as it opens.
    if (TabStrip1->currentIndex() == 5)
        picPictures->LoadOtherPics();
}

void frmVehicle::GetCategories() {
    // The list changes; the category of the vehicle on view stays as shown.
    const QString shown = cboCategory->currentText();
    QStringList categories;
    try {
        if (VehicleDb.isOpen()) {
            dao::Recordset rows = VehicleDb.OpenRecordset(
                QStringLiteral(
                    "select Distinct(CATEGORY) from [MOTORVEHICLE] ORDER BY [CATEGORY]  ;"),
                dao::dbOpenSnapshot);
            for (; !rows.isEOF(); rows.MoveNext()) {
                // A Null and an empty category are the one empty entry.
                const QString category = rows[0].toString();
                if (categories.isEmpty() || categories.back() != category)
                    categories << category;
            }
            rows.Close();
        }
    } catch (const VbError& error) {
        MsgBox(error.description(), vbExclamation, QLatin1String(VehicleTitle));
    }
    cboCategory->clear();
    cboCategory->addItems(categories);
    cboCategory->setEditText(shown);
}

std::array<NumberBox*, 6> frmVehicle::moneyBoxes() const {
    return {txtSaleOtherTax, txtSaleGST, txtSaleAmount, txtOtherTax, txtGST, txtCost};
}

void frmVehicle::FormatMoneyFields() {
    const QString pattern = NumberFormat.isEmpty() ? QStringLiteral("######0.00") : NumberFormat;
    for (NumberBox* box : moneyBoxes()) {
        const QString text = vb::Format(ParseMoney(box->text()), pattern);
        if (box->text() != text)
            box->setText(text);
    }
}

void frmVehicle::txtSearch_KeyUp(int keyCode) {
    if (!finder_)
        return;
    if (const std::optional<bool> enabled = finder_->keyReleased(keyCode, txtSearch->text())) {
        cmdNext->setEnabled(*enabled);
        cmdPrevious->setEnabled(*enabled);
    }
}

void frmVehicle::txtNotes_MouseUp(Qt::MouseButton button) {
    if (button == Qt::RightButton)
        ShowFormatMenu(QCursor::pos(), this);
    SyncRichTextToolbar(this);
}

bool frmVehicle::eventFilter(QObject* watched, QEvent* event) {
    if (watched == inner && event->type() == QEvent::Resize) {
        Form_Resize();
    } else if (watched == txtSearch) {
        if (event->type() == QEvent::FocusIn) {
            txtSearch->clear();
            setTextColours(txtSearch, ColourSettingValue(EditColour, DefaultEditColour), 0);
        } else if (event->type() == QEvent::FocusOut) {
            setTextColours(txtSearch, ColourSettingValue(DefaultColour, DefaultBackColour),
                           SearchIdleTextColour);
        } else if (event->type() == QEvent::KeyRelease) {
            txtSearch_KeyUp(static_cast<QKeyEvent*>(event)->key());
        }
    } else if (watched == txtNotes->viewport() && event->type() == QEvent::MouseButtonRelease) {
        txtNotes_MouseUp(static_cast<QMouseEvent*>(event)->button());
    } else if (watched == txtNotes && event->type() == QEvent::KeyRelease) {
        SaveUndoSnapshot(this, focusWidget());
    } else if (const auto& captions = picPictures->txtCaption;
               std::find(captions.begin(), captions.end(), watched) != captions.end()) {
        // A caption shows the edit colour while in use, else the window's.
        if (event->type() == QEvent::FocusIn)
            SetBackColour(static_cast<QWidget*>(watched),
                          ColourSettingValue(EditColour, DefaultEditColour));
        else if (event->type() == QEvent::FocusOut)
            SetAreaBackColour(static_cast<QWidget*>(watched), QPalette::Base,
                              palette().color(QPalette::Window));
    } else if (event->type() == QEvent::FocusOut) {
        const std::array<NumberBox*, 6> money = moneyBoxes();
        if (std::find(money.begin(), money.end(), watched) != money.end())
            FormatMoneyFields();
    } else if ((watched == txtMake || watched == txtModel) && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        return key == Qt::Key_Return || key == Qt::Key_Enter; // Enter types nothing here
    }
    return QMainWindow::eventFilter(watched, event);
}
