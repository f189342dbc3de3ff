#include "platform/services/LibraryOnDemand.h"

#include <QCoreApplication>

LibraryOnDemand::LibraryOnDemand(const char* name, int version)
    : library_(QString::fromLatin1(name), version) {
    complete_ = library_.load();
}

LibraryOnDemand::LibraryOnDemand(const QString& fileName) : library_(fileName) {
    complete_ = library_.load();
}

LibraryOnDemand LibraryOnDemand::suiteModule(const char* name) {
    return LibraryOnDemand(QCoreApplication::applicationDirPath() + QLatin1Char('/') +
                           QString::fromLatin1(name) + QStringLiteral(".so"));
}
