#pragma once

// A shared library loaded when a service first needs it, not at the start of
// every program: the mail, sound and vCard libraries pull in dozens of others
// (TLS, Kerberos, LDAP, audio codecs) that each start would map and relocate
// for nothing. The library stays loaded for the rest of the run.

#include <QLibrary>

class LibraryOnDemand {
public:
    // name without "lib" and ".so", and the major version: ("curl", 4).
    LibraryOnDemand(const char* name, int version);

    // A module of the suite's own, <name>.so in the folder of the running
    // executable, where the build puts it beside every program.
    static LibraryOnDemand suiteModule(const char* name);

    // Sets function to the library's symbol, or to nullptr when the library
    // or the symbol is missing, which complete() then tells.
    template <class Function> void resolve(Function*& function, const char* symbol) {
        function = reinterpret_cast<Function*>(library_.resolve(symbol));
        complete_ = complete_ && function;
    }
    bool complete() const { return complete_; }

private:
    explicit LibraryOnDemand(const QString& fileName);

    QLibrary library_;
    bool complete_ = true;
};
