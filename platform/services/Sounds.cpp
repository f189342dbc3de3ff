#include "platform/services/Sounds.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <canberra.h>

namespace {

// Every sound is played under one id, so cancelling that id stops the one
// still playing.
constexpr uint32_t kAlertSoundId = 1;

class CanberraPlayer final : public SoundPlayer {
public:
    ~CanberraPlayer() override {
        if (context_)
            ca_context_destroy(context_);
    }

    void playFile(const QString& path) override {
        ca_context* context = openContext();
        if (!context)
            return;
        ca_context_cancel(context, kAlertSoundId);
        if (!path.isEmpty() && QFileInfo(path).isFile()) {
            const QByteArray file = QFile::encodeName(path);
            ca_context_play(context, kAlertSoundId, CA_PROP_MEDIA_FILENAME, file.constData(),
                            nullptr);
        } else {
            ca_context_play(context, kAlertSoundId, CA_PROP_EVENT_ID, "bell", nullptr);
        }
    }

private:
    // Opened on first use; a failure (no sound server) is remembered, so the
    // program stays silent instead of retrying on every sound.
    ca_context* openContext() {
        if (opened_)
            return context_;
        opened_ = true;
        if (ca_context_create(&context_) != CA_SUCCESS) {
            context_ = nullptr;
            return nullptr;
        }
        const QByteArray name = QCoreApplication::applicationName().toUtf8();
        ca_context_change_props(context_, CA_PROP_APPLICATION_NAME, name.constData(), nullptr);
        if (ca_context_open(context_) != CA_SUCCESS) {
            ca_context_destroy(context_);
            context_ = nullptr;
        }
        return context_;
    }

    ca_context* context_ = nullptr;
    bool opened_ = false;
};

} // namespace

template <> SoundPlayer& Seam<SoundPlayer>::defaultInstance() {
    static CanberraPlayer player;
    return player;
}
