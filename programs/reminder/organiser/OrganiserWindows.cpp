#include "programs/reminder/organiser/OrganiserWindows.h"

#include "platform/forms/CommonDialogs.h"
#include "platform/forms/DataControl.h"
#include "platform/forms/MessageBox.h"
#include "platform/forms/PictureButton.h"
#include "platform/forms/Twips.h"
#include "platform/vb/VbError.h"
#include "programs/reminder/HubState.h"
#include "programs/reminder/frmInformation.h"
#include "programs/reminder/frmMain.h"
#include "shared/dialogs/frmShoppingList.h"
#include "shared/library/Settings.h"
#include "shared/library/SettingsFailures.h"

#include <QDialog>
#include <QMouseEvent>
#include <QPainter>
#include <QTextEdit>
#include <QToolButton>

namespace {

constexpr long kWhite = 0xFFFFFF;

long colourNumberSetting(const QString& key, long defaultColour) {
    return static_cast<long>(ReadNumberSetting(key, defaultColour, 0, kWhite));
}

} // namespace

long OrganiserDefaultColour() {
    return colourNumberSetting(QStringLiteral("DefaultColour"), kWhite);
}

long OrganiserEditColour() {
    return colourNumberSetting(QStringLiteral("EditColour"), 0xFFFF);
}

QToolButton* OrganiserButton(QWidget* parent, const QString& caption, const QString& tip,
                             QStyle::StandardPixmap picture) {
    QToolButton* button = PictureButton(parent, caption, picture, tip);
    button->resize(twipsToPixels(735), twipsToPixels(750));
    return button;
}

EditorButtons MakeEditorButtons(QWidget* window) {
    return {OrganiserButton(window, QStringLiteral("Info"),
                            QStringLiteral(" Displays relevant information on this module "),
                            QStyle::SP_MessageBoxInformation),
            OrganiserButton(window, QStringLiteral("Save"),
                            QStringLiteral(" Updates and Saves this Record "),
                            QStyle::SP_DialogSaveButton),
            OrganiserButton(window, QStringLiteral("Delete"),
                            QStringLiteral(" Deletes this record "), QStyle::SP_TrashIcon),
            OrganiserButton(window, QStringLiteral("New"),
                            QStringLiteral(" Creates a new blank record "), QStyle::SP_FileIcon)};
}

QToolButton* MakePageColourButton(QWidget* window) {
    QToolButton* button = OrganiserButton(window, QString(), QStringLiteral(" Change Page Colour "),
                                          QStyle::SP_DesktopIcon);
    button->resize(twipsToPixels(400), twipsToPixels(330));
    return button;
}

void PaintColourBands(QWidget& window, const std::function<QColor(int)>& band) {
    QPainter painter(&window);
    const double step = window.height() / 256.0;
    for (int i = 0; i < 256; ++i) {
        const int top = static_cast<int>(i * step);
        const int bottom = static_cast<int>((i + 1) * step) + 1;
        painter.fillRect(0, top, window.width(), bottom - top, band(i));
    }
}

long ReadPageColour(const QString& key) {
    bool number = false;
    const long colour = ReadSetting(key, DefaultBackColour).trimmed().toLong(&number);
    return number && colour >= 0 && colour <= kWhite ? colour : kWhite;
}

void SetPageColour(QWidget& window, long colour) {
    QPalette palette = window.palette();
    palette.setColor(QPalette::Window, colorFromVb(colour));
    window.setPalette(palette);
    window.setAutoFillBackground(true);
}

bool ChoosePageColour(QWidget& window, CommonDialog& dialog, const QString& key) {
    dialog.Color = vbFromColor(window.palette().color(QPalette::Window));
    if (!dialog.ShowColor())
        return false;
    SetPageColour(window, dialog.Color);
    SettingsSaved(WriteSetting(key, QString::number(dialog.Color)), window.windowTitle());
    return true;
}

void ShowDatabaseFailure(const std::exception& error) {
    const auto* vbError = dynamic_cast<const VbError*>(&error);
    MsgBox(vbError ? vbError->description() : QString::fromUtf8(error.what()), vbCritical);
}

void AddEditorEntry(DataControl& data,
                    const std::vector<std::pair<const char*, dao::Value>>& values) {
    if (!data.isOpen())
        return;
    if (data.hasCurrentRow() && !data.MoveLast() && data.DataChanged())
        return; // edits the database refused stay on their row
    try {
        dao::Recordset& rows = data.Recordset();
        rows.AddNew();
        for (const auto& [field, value] : values)
            rows.setValue(field, value);
        rows.Update();
        data.setBookmark(rows.LastModified());
    } catch (const VbError& error) {
        MsgBox(error.description(), vbExclamation);
    }
}

void DeleteEditorEntry(DataControl& data) {
    const bool any = data.hasCurrentRow();
    if (MsgBox(QStringLiteral("Do you want to Delete this Record ?"), vbYesNo | vbCritical,
               QStringLiteral("Question?")) != vbYes ||
        !any || !data.Delete())
        return;
    data.MoveNext();
    if (!data.hasCurrentRow())
        data.MoveLast();
}

void ShowEditorOn(QDialog& window, DataControl& data, std::optional<std::int64_t> id,
                  const std::function<void()>& addNew) {
    if (id)
        data.FindFirst(QStringLiteral("[ID] = ?"), {dao::Value(*id)});
    else
        addNew();
    window.exec();
}

bool FormatMenuOnRightPress(QTextEdit& box, QEvent* event) {
    if (event->type() == QEvent::ContextMenu)
        return true;
    if (event->type() != QEvent::MouseButtonPress ||
        static_cast<QMouseEvent*>(event)->button() != Qt::RightButton)
        return false;
    box.setFocus();
    PopUpFormatMenu(static_cast<QMouseEvent*>(event)->globalPosition().toPoint());
    return true;
}

// The category "Shopping": the window as wide as the main window and 800
// twips less high.
void frmMain::ShowShoppingList() {
    frmShoppingList shopping(this);
    shopping.DateFormat = DateDisplayFormat;
    shopping.resize(width(), height() - twipsToPixels(800));
    shopping.move(geometry().topLeft());
    shopping.exec();
}
