#include "platform/forms/PlainText.h"

#include <QCoreApplication>
#include <QEvent>
#include <QLabel>

namespace {

// Every label is polished before it is first shown; its text, set before or
// after, is then shown as it stands. A label the code set to rich text on
// purpose keeps it.
class PlainLabels final : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* object, QEvent* event) override {
        if (event->type() == QEvent::Polish)
            if (auto* label = qobject_cast<QLabel*>(object);
                label && label->textFormat() == Qt::AutoText)
                label->setTextFormat(Qt::PlainText);
        return false;
    }
};

} // namespace

QObject* ShowLabelsAsPlainText(QCoreApplication& application) {
    auto* labels = new PlainLabels(&application);
    application.installEventFilter(labels);
    return labels;
}
