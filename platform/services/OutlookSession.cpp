#include "platform/services/OutlookSession.h"

#include "platform/vb/VbError.h"

namespace {

// Until the suite has its own Outlook store, every session reports Outlook
// as unavailable, so callers take their Outlook error path.
class UnavailableOutlook final : public OutlookSession {
public:
    std::shared_ptr<OutlookNamespace> getNamespace(const QString&) override { unavailable(); }
    std::shared_ptr<OutlookItem> createItem(int) override { unavailable(); }

private:
    [[noreturn]] static void unavailable() {
        throw VbError(429, QStringLiteral("ActiveX component can't create object"),
                      QStringLiteral("Outlook.Application"));
    }
};

} // namespace

template <> OutlookSession& Seam<OutlookSession>::defaultInstance() {
    static UnavailableOutlook session;
    return session;
}
