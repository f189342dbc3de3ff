#pragma once

// Scripted answers to the modal windows a record window opens: each window
// is handed to the next handler as it shows; the picture-file dialog's
// stand-in records how its caller set it up.

#include "shared/pictures/frmDataPath.h"

#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <QTimer>
#include <QToolButton>

#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <vector>

// Answers each modal window as it opens with the next scripted handler; a
// window nobody expected is closed and counted.
class ModalScript final : public QObject {
public:
    ModalScript() {
        timer_.setInterval(5);
        connect(&timer_, &QTimer::timeout, this, &ModalScript::tick);
        timer_.start();
    }
    void then(std::function<void(QWidget&)> handler) { handlers_.push_back(std::move(handler)); }
    bool allAnswered() const { return handlers_.empty(); }
    int unexpected = 0;

private:
    void tick() {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || modal == answered_)
            return;
        answered_ = modal;
        if (handlers_.empty()) {
            ++unexpected;
            modal->close();
            return;
        }
        auto handler = std::move(handlers_.front());
        handlers_.pop_front();
        handler(*modal);
    }

    QTimer timer_;
    QPointer<QWidget> answered_;
    std::deque<std::function<void(QWidget&)>> handlers_;
};

// What the window set on the picture-file dialog before showing it.
struct DataPathSeen {
    QString caption;
    QString currentPath;
    QString selectedPath;
    bool autoSearch = false;
    QString info;
    bool infoShown = false;
    QString window; // the dialog's name: the program's own build or the shared one
};

// The picture-file dialog's stand-in: records how the caller set it up,
// then applies a file, removes the picture or closes the dialog.
class RecordingDataPath {
public:
    explicit RecordingDataPath(ModalScript& script) : script_(script) {}

    void apply(const QString& path) {
        answer([path](frmDataPath& dialog) {
            dialog.lblSelectedPath->setText(path);
            dialog.cmdApply_Click();
        });
    }
    void remove() {
        answer([](frmDataPath& dialog) { dialog.cmdRemove_Click(); });
    }
    void close() {
        answer([](frmDataPath& dialog) { dialog.reject(); });
    }
    std::vector<DataPathSeen> seen;

private:
    void answer(std::function<void(frmDataPath&)> act) {
        script_.then([this, act](QWidget& window) {
            auto* dialog = qobject_cast<frmDataPath*>(&window);
            ASSERT_NE(dialog, nullptr);
            seen.push_back({dialog->windowTitle(), dialog->lblCurrentPath->text(),
                            dialog->lblSelectedPath->text(), dialog->cmdAutoSearch->isEnabled(),
                            dialog->lblInfo->text(), dialog->lblInfo->isVisibleTo(dialog),
                            dialog->objectName()});
            act(*dialog);
        });
    }
    ModalScript& script_;
};
