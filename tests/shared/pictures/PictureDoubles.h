#pragma once

#include "platform/forms/CommonDialogs.h"
#include "platform/forms/FileDialogs.h"
#include "shared/library/FileSearch.h"
#include "tests/support/Doubles.h"

#include <deque>
#include <vector>

// Answers open-file dialogs in order (cancel when the script runs dry) and
// records what each was asked.
class ScriptedFileDialogs final : public FileDialogService {
public:
    ScriptedFileDialogs() : override_(*this) {}
    std::optional<QString> openFile(const OpenFileRequest& request) override {
        // Recorded before the answer is chosen, so cancelled requests are kept too.
        requests.push_back(request);
        if (answers.empty())
            return std::nullopt;
        auto answer = answers.front();
        answers.pop_front();
        return answer;
    }
    // An empty optional in the queue is a scripted cancel.
    std::deque<std::optional<QString>> answers;
    std::vector<OpenFileRequest> requests;

private:
    FileDialogSeam::Override override_;
};

class FakeVolumes final : public VolumeList {
public:
    explicit FakeVolumes(QStringList fixed, QStringList others = {})
        : fixed_(std::move(fixed)), others_(std::move(others)), override_(*this) {}
    QStringList allVolumes() override { return fixed_ + others_; }
    QStringList fixedVolumes() override { return fixed_; }

private:
    QStringList fixed_;
    QStringList others_;
    // Declared last, so both lists are filled before the seam receives this object.
    VolumeSeam::Override override_;
};
