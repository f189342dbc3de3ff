#include "shared/library/ProgramApplication.h"

#include "platform/forms/Fonts.h"
#include "platform/forms/PlainText.h"
#include "platform/vb/VbError.h"
#include "shared/library/ErrorLog.h"
#include "shared/library/OutlookContact.h"

#include <QWidget>

namespace {

// VB's number for an error that is not one of its own.
constexpr int kInternalError = 51;

// Where the error escaped: the window and the control that had the event.
QString handlerPlace(const QObject* receiver) {
    if (!receiver)
        return QStringLiteral("Program");
    auto nameOf = [](const QObject* object) {
        return object->objectName().isEmpty()
                   ? QString::fromLatin1(object->metaObject()->className())
                   : object->objectName();
    };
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
