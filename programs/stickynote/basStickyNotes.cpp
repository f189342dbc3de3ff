#include "programs/stickynote/basStickyNotes.h"

#include "platform/forms/Twips.h"
#include "platform/services/MailStatus.h"
#include "platform/services/ProgramFolder.h"
#include "platform/services/Sounds.h"
#include "platform/vb/Conversion.h"
#include "programs/stickynote/frmEmailNotification.h"
#include "programs/stickynote/frmEmailSmall.h"
#include "shared/library/Settings.h"
#include "shared/library/SystemUtilities.h"

#include <QApplication>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QRandomGenerator>
#include <QScreen>
#include <QUrl>
#include <QWidget>

QString StickySettingsFile;
bool ContactSearchOn = false;
bool SmallPopup = false;
bool InfoWindowShown = false;
int LastAnimation = 0;

namespace {

const QString kSection = QStringLiteral("Settings");

// The pop-up of the kind while it is open, shown or hidden.
template <class Form> Form* openForm() {
    for (QWidget* window : QApplication::topLevelWidgets())
        if (auto* form = qobject_cast<Form*>(window); form && form->isOpen())
            return form;
    return nullptr;
}

// A number from 1 to 4 other than the last one shown.
int drawAnimation() {
    int number = 0;
    do
        number = static_cast<int>(QRandomGenerator::global()->bounded(4)) + 1;
    while (number == LastAnimation);
    return number;
}

void showLargePopup() {
    LastAnimation = drawAnimation();
    auto* popup = new frmEmailNotification;
    popup->playAnimation(programFile(QStringLiteral("email_default%1.gif").arg(LastAnimation)));
    popup->show();
    popup->SetOnTop(true);
    SoundSeam::get().playFile(QString()); // the system beep
}

} // namespace

QString ReadStickySetting(const QString& key, const QString& defaultValue) {
    return ReadIniValue(StickySettingsFile, kSection, key, defaultValue);
}

std::optional<FileWriteFailure>
WriteStickySettings(const std::vector<std::pair<QString, QString>>& values) {
    std::vector<IniEntry> entries;
    for (const auto& [key, value] : values)
        entries.push_back({kSection, key, value});
    return WriteIniValues(StickySettingsFile, std::move(entries));
}

bool ReadStickyFlag(const QString& key, bool defaultValue) {
    return YesNoValue(ReadStickySetting(key, QString())).value_or(defaultValue);
}

double ReadStickyTwips(const QString& key, const QString& defaultValue) {
    return vb::Val(ReadStickySetting(key, defaultValue));
}

NotePlacement KeepNoteOnScreen(const QRect& note, const QSize& card, const QRect& area) {
    QRect placed = note;
    const int below = card.isEmpty() ? 0 : card.height();
    if (placed.top() + placed.height() + below > area.bottom() + 1)
        placed.moveTop(area.bottom() + 1 - (placed.height() + below));
    if (placed.top() < area.top())
        placed.moveTop(area.top());
    if (placed.left() + placed.width() > area.right() + 1)
        placed.moveLeft(area.right() + 1 - placed.width());
    if (placed.left() < area.left())
        placed.moveLeft(area.left());
    NotePlacement result{placed, {}};
    if (!card.isEmpty())
        result.card = QRect(QPoint(placed.left(), placed.top() + placed.height()), card);
    return result;
}

void CheckOutlookMail() {
    const std::optional<int> count = MailStatusSeam::get().unreadInboxCount();
    if (!count)
        return; // no mailbox: the mail program is not running
    const bool unread = *count > 0;
    frmEmailNotification* large = openForm<frmEmailNotification>();
    frmEmailSmall* small = openForm<frmEmailSmall>();
    if (unread && !SmallPopup && large) {
        large->show();
        return;
    }
    if (unread && SmallPopup && small) {
        small->placeInCorner();
        small->show();
        small->SetOnTop(true);
        QCoreApplication::processEvents();
        return;
    }
    for (QWidget* popup : {static_cast<QWidget*>(large), static_cast<QWidget*>(small)})
        if (popup)
            popup->hide();
    if (unread) {
        if (SmallPopup)
            (new frmEmailSmall)->show();
        else
            showLargePopup();
    }
    QCoreApplication::processEvents();
}

void OpenProductPage(QWidget* window) {
    window->setCursor(Qt::WaitCursor);
    OpenWebAddress(QUrl(QStringLiteral("https://www.velmo.example/")));
    window->unsetCursor();
}

QLabel* ProductLogo(QWidget* window, int points) {
    auto* logo = new QLabel(QStringLiteral("Velmo"), window);
    QFont font(QStringLiteral("Arial"));
    font.setBold(true);
    font.setItalic(true);
    font.setPointSize(points);
    logo->setFont(font);
    logo->setAlignment(Qt::AlignCenter);
    logo->setCursor(Qt::PointingHandCursor);
    logo->installEventFilter(window);
    return logo;
}
