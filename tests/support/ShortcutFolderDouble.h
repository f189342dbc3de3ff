/*
 * Points the shortcut folder lookups at a throwaway directory.
 */
#pragma once

#include "platform/services/DesktopEntry.h"

#include <QDir>
#include <QTemporaryDir>

// Desktop, menu and autostart folders inside one temporary folder.
class TemporaryShortcutFolders final : public ShortcutFolders {
public:
    TemporaryShortcutFolders() : override_(*this) {}
    // QTemporaryDir::filePath builds the path only; the subfolder is not created here.
    QString desktop() override { return dir_.filePath(QStringLiteral("Desktop")); }
    QString applications() override { return dir_.filePath(QStringLiteral("applications")); }
    QString autostart() override { return dir_.filePath(QStringLiteral("autostart")); }
    QString file(const QString& folder, const QString& name) const {
        return dir_.filePath(folder + QLatin1Char('/') + name);
    }

private:
    QTemporaryDir dir_;
    // Declared after dir_, so it is destroyed first, while the temporary folder still exists.
    ShortcutFolderSeam::Override override_;
};
