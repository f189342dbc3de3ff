/*
 * Joins address parts into one line, testing only the further parts for blanks and adding them
 * untrimmed.
 */
#include "shared/contacts/AddressLine.h"

#include "platform/vb/Strings.h"

QString AddressLine(const QString& first, std::initializer_list<QString> further,
                    const QString& separator) {
    QString line = first;
    for (const QString& part : further)
        if (!vb::Trim(part).isEmpty()) // a part of blanks is no part
            line += separator + part;
    return line;
}
