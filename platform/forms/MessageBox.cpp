#include "platform/forms/MessageBox.h"

#include "platform/forms/DialogOwner.h"

#include <QApplication>
#include <QFontMetrics>
#include <QInputDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>

namespace {

QString titleOrAppName(const QString& title) {
    return title.isEmpty() ? QCoreApplication::applicationName() : title;
}

struct ButtonSpec {
    QMessageBox::StandardButton button;
    int answer;
};

std::vector<ButtonSpec> buttonsFor(int flags) {
    switch (flags & 7) {
    case vbOKCancel:
        return {{QMessageBox::Ok, vbOK}, {QMessageBox::Cancel, vbCancel}};
    case vbAbortRetryIgnore:
        return {{QMessageBox::Abort, vbAbort},
                {QMessageBox::Retry, vbRetry},
                {QMessageBox::Ignore, vbIgnore}};
    case vbYesNoCancel:
        return {
            {QMessageBox::Yes, vbYes}, {QMessageBox::No, vbNo}, {QMessageBox::Cancel, vbCancel}};
    case vbYesNo:
        return {{QMessageBox::Yes, vbYes}, {QMessageBox::No, vbNo}};
    case vbRetryCancel:
        return {{QMessageBox::Retry, vbRetry}, {QMessageBox::Cancel, vbCancel}};
    default:
        return {{QMessageBox::Ok, vbOK}};
    }
}

// The icon the flags ask for: a question about a step that cannot be undone
// (deleting a record) asks with the stop sign.
QMessageBox::Icon iconFor(int flags) {
    switch (flags & 0x70) {
    case vbCritical:
        return QMessageBox::Critical;
    case vbQuestion:
        return QMessageBox::Question;
    case vbExclamation:
        return QMessageBox::Warning;
    case vbInformation:
        return QMessageBox::Information;
    default:
        return QMessageBox::NoIcon;
    }
}

// Room in the title bar beside the title: the window's icon and its
// minimise, maximise and close buttons, with their spacing.
constexpr int TitleBarButtonsWidth = 120;

// The window manager cuts a title wider than the box, which it draws in bold
// type: the text is kept at least as wide as the bold title and the title
// bar's buttons.
void fitTitle(QMessageBox& box, const QString& title) {
    auto* label = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
    QFont titleFont = box.font();
    titleFont.setBold(true);
    const int titleWidth = QFontMetrics(titleFont).horizontalAdvance(title) + TitleBarButtonsWidth;
    if (label && titleWidth > label->minimumSizeHint().width())
        label->setMinimumWidth(titleWidth);
}

bool escapingQuestions = false;

// The answer the Escape key gives a box of these flags.
int escapeAnswer(int flags) {
    switch (flags & 7) {
    case vbOKOnly:
        return vbOK;
    case vbYesNo:
        return vbNo;
    case vbAbortRetryIgnore:
        return vbAbort;
    default:
        return vbCancel;
    }
}

class QtDialogs final : public DialogService {
public:
    int messageBox(const QString& prompt, int flags, const QString& title) override {
        if (escapingQuestions)
            return escapeAnswer(flags);
        QMessageBox box(iconFor(flags), title, prompt, QMessageBox::NoButton, DialogOwner());
        box.setTextFormat(Qt::PlainText); // a prompt may hold record text, never markup
        fitTitle(box, title);
        const auto specs = buttonsFor(flags);
        for (const auto& spec : specs)
            box.addButton(spec.button);
        const int defaultIndex = (flags & vbDefaultButton3)   ? 2
                                 : (flags & vbDefaultButton2) ? 1
                                                              : 0;
        if (defaultIndex < static_cast<int>(specs.size()))
            box.setDefaultButton(specs[defaultIndex].button);
        if (escapeAnswer(flags) == vbNo)
            box.setEscapeButton(QMessageBox::No);
        const auto clicked = static_cast<QMessageBox::StandardButton>(box.exec());
        for (const auto& spec : specs)
            if (spec.button == clicked)
                return spec.answer;
        return specs.size() > 1 ? vbCancel : vbOK;
    }

    std::optional<QString> inputBox(const QString& prompt, const QString& title,
                                    const QString& defaultText) override {
        if (escapingQuestions)
            return std::nullopt;
        QInputDialog box(DialogOwner());
        box.setWindowTitle(title);
        box.setLabelText(prompt);
        box.setTextValue(defaultText);
        for (QLabel* label : box.findChildren<QLabel*>())
            label->setTextFormat(Qt::PlainText); // a prompt may hold record text
        if (box.exec() != QDialog::Accepted)
            return std::nullopt;
        return box.textValue();
    }
};

} // namespace

template <> DialogService& Seam<DialogService>::defaultInstance() {
    static QtDialogs dialogs;
    return dialogs;
}

int MsgBox(const QString& prompt, int flags, const QString& title) {
    return DialogSeam::get().messageBox(prompt, flags, titleOrAppName(title));
}

std::optional<QString> InputBox(const QString& prompt, const QString& title,
                                const QString& defaultText) {
    return DialogSeam::get().inputBox(prompt, titleOrAppName(title), defaultText);
}

void EscapeEveryQuestion() {
    escapingQuestions = true;
    QWidget* open = QApplication::activeModalWidget();
    if (auto* box = qobject_cast<QMessageBox*>(open))
        box->close(); // as Escape: the box's no, cancel or only button
    else if (auto* input = qobject_cast<QInputDialog*>(open))
        input->reject();
}
