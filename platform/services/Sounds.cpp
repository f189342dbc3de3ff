/*
 * Alerts go through libcanberra, which is loaded when the first sound is played rather than when
 * the program starts. playFile() gets its context from openContext(), which tries once to load,
 * create and open; after a failure it returns null and the sound is skipped. The function table
 * and the player are each one static object, made on first use and shared by later sounds.
 */
#include "platform/services/Sounds.h"
#include "platform/services/LibraryOnDemand.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <canberra.h>

namespace {

// The sound library's functions, from the library loaded at the first sound.
struct CanberraFunctions {
    // decltype takes the signature from the header without using the function itself, so these
    // pointers need no link to the library.
    decltype(&ca_context_create) create = nullptr;
    decltype(&ca_context_change_props) change_props = nullptr;
    decltype(&ca_context_open) open = nullptr;
    decltype(&ca_context_play) play = nullptr;
    decltype(&ca_context_cancel) cancel = nullptr;
    decltype(&ca_context_destroy) destroy = nullptr;
    bool loaded = false;
};

CanberraFunctions loadCanberra() {
    CanberraFunctions f;
    LibraryOnDemand library("canberra", 0);
    library.resolve(f.create, "ca_context_create");
    library.resolve(f.change_props, "ca_context_change_props");
    library.resolve(f.open, "ca_context_open");
    library.resolve(f.play, "ca_context_play");
    library.resolve(f.cancel, "ca_context_cancel");
    library.resolve(f.destroy, "ca_context_destroy");
    f.loaded = library.complete();
    return f;
}

const CanberraFunctions& canberra() {
    static const CanberraFunctions functions = loadCanberra();
    return functions;
}

// Every sound is played under one id, so cancelling that id stops the one
// still playing.
constexpr uint32_t kAlertSoundId = 1;

class CanberraPlayer final : public SoundPlayer {
public:
    ~CanberraPlayer() override {
        // A context exists only after create succeeded, so the table is filled here. The table has
        // no destructor to run, which keeps its pointers readable even though it was made after
        // the player.
        if (context_)
            canberra().destroy(context_);
    }

    void playFile(const QString& path) override {
        ca_context* context = openContext();
        if (!context)
            return;
        const CanberraFunctions& f = canberra();
        // The cancel comes before the new sound because both use the same id; the other way round
        // it would stop the sound just started.
        f.cancel(context, kAlertSoundId);
        if (!path.isEmpty() && QFileInfo(path).isFile()) {
            const QByteArray file = QFile::encodeName(path);
            // The arguments after the id are pairs of property name and value, and the null
            // pointer ends the list.
            f.play(context, kAlertSoundId, CA_PROP_MEDIA_FILENAME, file.constData(), nullptr);
        } else {
            f.play(context, kAlertSoundId, CA_PROP_EVENT_ID, "bell", nullptr);
        }
    }

private:
    // Opened on first use; a failure (no sound library or server) is remembered, so the
    // program stays silent instead of retrying on every sound.
    ca_context* openContext() {
        if (opened_)
            return context_;
        // Set before the attempt, so that each way out below counts as the one try.
        opened_ = true;
        const CanberraFunctions& f = canberra();
        if (!f.loaded || f.create(&context_) != CA_SUCCESS) {
            context_ = nullptr;
            return nullptr;
        }
        const QByteArray name = QCoreApplication::applicationName().toUtf8();
        f.change_props(context_, CA_PROP_APPLICATION_NAME, name.constData(), nullptr);
        if (f.open(context_) != CA_SUCCESS) {
            // A context that was created but could not be opened still has to be destroyed; the
            // null left behind makes later calls silent and keeps the destructor from freeing it
            // twice.
            f.destroy(context_);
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
