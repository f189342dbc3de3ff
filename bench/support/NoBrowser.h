#pragma once

// The browser a written page would open in: none, so nothing starts while
// the bench stands.

#include "platform/services/Launcher.h"

class NoBrowser final : public Launcher {
public:
    bool startProgram(const QString&, const QStringList&) override { return true; }
    bool openUrl(const QUrl&) override { return true; }
    bool runOpener(const QString&, const QStringList&) override { return true; }

private:
    LauncherSeam::Override override_{*this};
};
