// libFuzzer target of the Outlook stand-in's contact files: the cutting into
// cards, the normalising of 2.1 and 3.0 shapes, the vCard library's check and
// the property map. Any input must read or be refused with a reason, never
// crash or hang; a card read must write back as a card the reader accepts
// with the same properties; every card, also one that cannot be read, has
// an entry id of its own, the same at every reading.
#include "FuzzSupport.h"

#include "platform/services/outlook/ContactCardMap.h"
#include "platform/services/outlook/ContactStoreFile.h"
#include "platform/vb/VbError.h"

#include <QSet>
#include <QTimeZone>

#include <cstddef>
#include <cstdint>

namespace {

const QString kFuzzFile = QStringLiteral("fuzz.vcf");

std::optional<ContactFileContent> read(const QByteArray& bytes) {
    try {
        return ReadContactCards(kFuzzFile, bytes);
    } catch (const VbError& error) {
        if (!error.description().startsWith(QLatin1String("The file fuzz.vcf cannot be read (")))
            fuzzFailure("a refusal names the file, the card and the reason");
        return std::nullopt;
    }
}

bool sameProperties(const ContactCard& a, const ContactCard& b) {
    if (a.uid != b.uid)
        return false;
    for (const ContactCardField& field : ContactCardFields()) {
        const QString name = QString::fromLatin1(field.property);
        if (ContactPropertyValue(a.values, name) != ContactPropertyValue(b.values, name)) {
            std::fprintf(stderr, "fuzz: %s differs\n", field.property);
            return false;
        }
    }
    return true;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    startFuzzApplication(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto content = read(fuzzBytes(data, size));
    if (!content)
        return 0;
    for (std::size_t i = 0; i < content->cards.size(); ++i) {
        if (content->unreadable[i]) {
            if (!content->unreadable[i]->description().startsWith(
                    QLatin1String("The file fuzz.vcf cannot be read (card ")))
                fuzzFailure("a card that cannot be read is named");
            continue;
        }
        ContactCard stamped = content->cards[i];
        stamped.revision = QDateTime(QDate(2024, 1, 2), QTime(3, 4, 5), QTimeZone::utc());
        const auto again = read(WriteVCardLines(ContactCardLines(stamped)));
        if (!again || again->cards.size() != 1)
            fuzzFailure("a card the store writes reads back");
        if (!sameProperties(stamped, again->cards.front()))
            fuzzFailure("a card written reads back with the same properties");
    }
    QSet<QString> ids;
    for (const ContactCard& card : content->cards)
        ids.insert(card.uid.toUpper());
    if (ids.contains(QString()) || ids.size() != static_cast<qsizetype>(content->cards.size()))
        fuzzFailure("every card has an entry id of its own");
    const auto again = read(content->bytes);
    if (!again || again->cards.size() != content->cards.size())
        fuzzFailure("the same bytes read again");
    for (std::size_t i = 0; i < content->cards.size(); ++i) {
        if (again->cards[i].uid != content->cards[i].uid)
            fuzzFailure("the same bytes give the same entry ids");
    }
    return 0;
}
