#include "shared/library/ProgramApplication.h"

#include "platform/forms/Fonts.h"
#include "platform/forms/PlainText.h"
#include "platform/vb/VbError.h"
#include "shared/library/ErrorLog.h"
#include "shared/library/OutlookContact.h"

#include <QAbstractButton>
#include <QWidget>

namespace {

// VB's number for an error that is not one of its own.
constexpr int kInternalError = 51;

// A control by its name, else by what the user sees on it: its caption,
// its tool tip, its title; its kind only when it shows nothing.
QString nameOf(const QObject* object) {
    if (!object->objectName().isEmpty())
        return object->objectName();
    if (const auto* button = qobject_cast<const QAbstractButton*>(object);
        button && !button->text().trimmed().isEmpty())
        return QString(button->text()).remove(QLatin1Char('&')).trimmed();
    if (const auto* widget = qobject_cast<const QWidget*>(object)) {
        for (const QString& seen : {widget->toolTip(), widget->windowTitle()})
            if (!seen.trimmed().isEmpty())
                return seen.trimmed();
    }
    return QString::fromLatin1(object->metaObject()->className());
}

// Where the error escaped: the window and the control that had the event.
QString handlerPlace(const QObject* receiver) {
    if (!receiver)
        return QStringLiteral("Program");
    const auto* widget = qobject_cast<const QWidget*>(receiver);
    const QWidget* window = widget ? widget->window() : nullptr;
    if (!window || window == widget)
        return nameOf(receiver);
    return nameOf(window) + QLatin1Char('.') + nameOf(receiver);
}

} // namespace

ProgramApplication::ProgramApplication(int& argc, char** argv) : QApplication(argc, argv) {
    InstallFontSubstitutes();
    SetDesignDefaultFont();
    InstallOutlookStoreSetting();
    ShowLabelsAsPlainText(*this);
}

bool ProgramApplication::notify(QObject* receiver, QEvent* event) {
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception& error) {
        ReportEscapedError(error, receiver);
    }
    return false;
}

void ReportEscapedError(const std::exception& error, const QObject* receiver) {
    // An error raised while the message of an earlier one shows is logged
    // only, so a failing timer cannot pile up message boxes.
    static bool reporting = false;
    const auto* vbError = dynamic_cast<const VbError*>(&error);
    const VbError logged = vbError ? *vbError
                                   : VbError(kInternalError, QString::fromUtf8(error.what()),
                                             QStringLiteral("Program"));
    const QString place = handlerPlace(receiver);
    if (reporting) {
        WriteErrorLog(logged, place);
        return;
    }
    reporting = true;
    try {
        LogError(logged, place);
    } catch (const std::exception&) {
        // The message could not be shown; the log holds the error.
    }
    reporting = false;
}
