/*
 * Keeps one rich-text note and the window that shows it. The constructor ends with GetJotterFile,
 * which restores place and size and loads the note; closeEvent runs SaveJotterFile, whose result
 * decides whether the window may close. The place is held in twips between the two, and twipsOf
 * compares it with the present pixels so that an unmoved window keeps its figures. eventFilter
 * answers a right-click with the suite's shared Format menu.
 */
#include "programs/reminder/frmJotter.h"

#include "platform/forms/MessageBox.h"
#include "platform/forms/Twips.h"
#include "platform/services/ProgramFolder.h"
#include "platform/vb/Conversion.h"
#include "programs/reminder/HubState.h"
#include "shared/library/RichTextBox.h"
#include "shared/library/Settings.h"
#include "shared/library/SettingsFailures.h"
#include "shared/library/basVelmo.h"
#include "shared/library/frmModuleInformation.h"

#include <QAction>
#include <QCloseEvent>
#include <QFile>
#include <QFileInfo>
#include <QMouseEvent>

namespace {

constexpr double kMinimumHeight = 3000;
constexpr double kMinimumWidth = 4825;

double twipsSetting(const char* key, const char* defaultValue) {
    // Val reads the number a text starts with and gives 0 for text without one, so an unreadable
    // size ends up at the minimum in GetJotterFile.
    return vb::Val(ReadSetting(QLatin1String(key), QLatin1String(defaultValue)));
}

// The measure in twips: the remembered figure while the pixels still match it.
double twipsOf(int pixels, double remembered) {
    // With 15 twips to the pixel, a remembered 3005 shows as 200 pixels. Converting those back
    // would give 3000; as they still match, 3005 is kept and repeated saves do not drift.
    return twipsToPixels(remembered) == pixels ? remembered : pixelsToTwips(pixels);
}

QString twipsText(double twips) {
    return QString::number(twips, 'f', 0);
}

} // namespace

frmJotter::frmJotter(QWidget* parent) : QWidget(parent, Qt::Tool) {
    setObjectName(QStringLiteral("frmJotter"));
    setWindowTitle(
        QStringLiteral("Quick Note Jotter - use you right mouse to select display options "));
    setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    resize(twipsToPixels(4680), twipsToPixels(3090));
    RichTextBox1 = new RichTextBox(this);
    RichTextBox1->setObjectName(QStringLiteral("RichTextBox1"));
    RichTextBox1->move(0, 0);
    // Off because eventFilter opens the Format menu on the right button's release; the box's own
    // menu would appear as well otherwise.
    RichTextBox1->setContextMenuPolicy(Qt::NoContextMenu);
    RichTextBox1->viewport()->installEventFilter(this);
    GetJotterFile();
}

QString frmJotter::JotterFilePath() {
    return programFile(QStringLiteral("Jotter.txt"));
}

void frmJotter::GetJotterFile() {
    left_ = twipsSetting("JotterXLOCATION", "0");
    top_ = twipsSetting("JotterYLOCATION", "0");
    height_ = twipsSetting("JotterHEIGHT", "3000");
    if (height_ <= kMinimumHeight)
        height_ = kMinimumHeight;
    width_ = twipsSetting("JotterWIDTH", "4825");
    if (width_ < kMinimumWidth)
        width_ = kMinimumWidth;
    move(twipsToPixels(left_), twipsToPixels(top_));
    resize(twipsToPixels(width_), twipsToPixels(height_));

    const QString path = JotterFilePath();
    // On the first run an empty file is made so that LoadFile finds one; the temporary QFile
    // closes it at the end of the statement.
    if (!QFileInfo::exists(path))
        QFile(path).open(QIODevice::WriteOnly);
    RichTextBox1->LoadFile(path);
}

bool frmJotter::SaveJotterFile() {
    if (const auto failure = RichTextBox1->SaveFile(JotterFilePath())) {
        MsgBox(failure->message(), vbExclamation, windowTitle());
        return false;
    }
    // Without a settings file the place is not kept, but the note is written by now, so this
    // counts as success.
    if (!QFileInfo::exists(SettingsFilePath))
        return true;
    // x() and y() include the window frame, as move() does, while width() and height() leave it
    // out, as resize() does, so the figures restore the same window.
    left_ = twipsOf(x(), left_);
    top_ = twipsOf(y(), top_);
    height_ = twipsOf(height(), height_);
    width_ = twipsOf(width(), width_);
    // The note is saved; a place that cannot be kept is told, once.
    const QString section = QStringLiteral("Settings");
    TellSettingFailureOnce(
        WriteIniValues(SettingsFilePath,
                       {{section, QStringLiteral("JotterXLOCATION"), twipsText(left_)},
                        {section, QStringLiteral("JotterYLOCATION"), twipsText(top_)},
                        {section, QStringLiteral("JotterHEIGHT"), twipsText(height_)},
                        {section, QStringLiteral("JotterWIDTH"), twipsText(width_)}}),
        windowTitle());
    return true;
}

void frmJotter::closeEvent(QCloseEvent* event) {
    // A note that cannot be saved keeps the window open, the text in it.
    if (!SaveJotterFile()) {
        event->ignore();
        return;
    }
    event->accept();
}

void frmJotter::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    RichTextBox1->resize(size());
}

bool frmJotter::eventFilter(QObject* watched, QEvent* event) {
    if (watched == RichTextBox1->viewport() && event->type() == QEvent::MouseButtonRelease) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() == Qt::RightButton) {
            // The menu's actions are shared, so the recipe entry is hidden each time, just before
            // the menu opens here.
            FormatMenuOwner().mnuRecipeIngredient->setVisible(false);
            ShowFormatMenu(mouse->globalPosition().toPoint());
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}
