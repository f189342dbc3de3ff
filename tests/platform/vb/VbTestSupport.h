#pragma once

#include "platform/vb/VbDate.h"
#include "platform/vb/VbError.h"

#include <QLocale>
#include <QString>

#include <functional>
#include <ostream>

// Fixes the names (English) and the date order a test reads and writes with,
// and restores both afterwards.
class LocaleGuard {
public:
    explicit LocaleGuard(DateOrder order) : previousOrder_(vb::localeDateOrder()) {
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        vb::setLocaleDateOrder(order);
    }
    ~LocaleGuard() {
        QLocale::setDefault(previousLocale_);
        vb::setLocaleDateOrder(previousOrder_);
    }
    LocaleGuard(const LocaleGuard&) = delete;
    LocaleGuard& operator=(const LocaleGuard&) = delete;

private:
    QLocale previousLocale_;
    DateOrder previousOrder_;
};

// The number of the VbError the call raises, 0 when it raises none.
inline int errorNumberOf(const std::function<void()>& call) {
    try {
        call();
    } catch (const VbError& e) {
        return e.number();
    }
    return 0;
}

// Lets GoogleTest show texts in its failure messages.
inline void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}
