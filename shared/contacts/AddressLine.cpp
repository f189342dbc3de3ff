#include "shared/contacts/AddressLine.h"

#include "platform/vb/Strings.h"

#include <QStringList>

QString JoinAddressParts(std::initializer_list<QString> parts, const QString& separator) {
    QStringList set;
    for (const QString& part : parts)
        if (!vb::Trim(part).isEmpty())
            set << part;
    return set.join(separator);
}
