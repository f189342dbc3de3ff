#pragma once

#include "platform/forms/CommonDialogs.h"
#include "platform/forms/FileDialogs.h"
#include "shared/library/FileSearch.h"

#include <deque>
#include <vector>

// Answers open-file dialogs in order (cancel when the script runs dry) and
// records what each was asked.
class ScriptedFileDialogs final : public FileDialogService {
public:
    ScriptedFileDialogs() : override_(*this) {}
    std::optional<QString> openFile(const OpenFileRequest& request) override {
        requests.push_back(request);
        if (answers.empty())
            return std::nullopt;
        auto answer = answers.front();
        answers.pop_front();
        return answer;
    }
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
    VolumeSeam::Override override_;
};

// Colour and font dialogs that cancel unless given an answer.
class ScriptedCommonDialogs final : public CommonDialogService {
public:
    ScriptedCommonDialogs() : override_(*this) {}
    std::optional<FontChoice> chooseFont(const FontChoice&, int) override { return font; }
    std::optional<long> chooseColor(long) override { return colour; }
    std::optional<FontChoice> font;
    std::optional<long> colour;

private:
    CommonDialogSeam::Override override_;
};
