#include "platform/services/MailStatus.h"

#include <QDir>
#include <QFile>

#include <filesystem>
#include <string_view>
#include <system_error>

namespace {

namespace fs = std::filesystem;

// A message in cur/ carries its flags after ":2,"; a name without them has
// none, so it is unseen.
bool seen(std::string_view name) {
    const auto info = name.rfind(":2,");
    return info != std::string_view::npos && name.find('S', info + 3) != std::string_view::npos;
}

// Files of a Maildir subfolder that the filter accepts; -1 when the folder
// cannot be listed. The directory entries' own types are used, so a large
// folder is listed without a call per file.
template <class Accept> int countMessages(const fs::path& folder, Accept accept) {
    std::error_code error;
    fs::directory_iterator it(folder, error);
    if (error)
        return -1;
    int count = 0;
    for (const fs::directory_entry& entry : it) {
        const std::string name = entry.path().filename().string();
        if (name.empty() || name.front() == '.')
            continue;
        if (entry.is_regular_file(error) && accept(name))
            ++count;
    }
    return count;
}

class MaildirStatus final : public MailStatus {
public:
    std::optional<int> unreadInboxCount() override { return CountUnreadMaildir(DefaultMaildir()); }
};

} // namespace

QString DefaultMaildir() {
    const QString configured = qEnvironmentVariable("MAILDIR");
    return configured.isEmpty() ? QDir::homePath() + QStringLiteral("/Maildir") : configured;
}

std::optional<int> CountUnreadMaildir(const QString& folder) {
    const fs::path root(QFile::encodeName(folder).toStdString());
    const int fresh = countMessages(root / "new", [](std::string_view) { return true; });
    const int unseen =
        countMessages(root / "cur", [](std::string_view name) { return !seen(name); });
    if (fresh < 0 && unseen < 0)
        return std::nullopt;
    return std::max(fresh, 0) + std::max(unseen, 0);
}

template <> MailStatus& Seam<MailStatus>::defaultInstance() {
    static MaildirStatus status;
    return status;
}
