/*
 * Builds VB's run-time errors with their message text ready made, and runs lists of steps in which
 * one failure does not stop the rest.
 */
#include "platform/vb/VbError.h"

#include <utility>

// what_ reads the member description_, as the parameter is already moved from; description_ must
// stay declared before what_.
VbError::VbError(int number, QString description, QString source)
    : number_(number), description_(std::move(description)), source_(std::move(source)),
      what_(QStringLiteral("%1: %2").arg(number).arg(description_).toUtf8()) {}

int runSteps(std::initializer_list<std::function<void()>> steps) {
    int failed = 0;
    for (const auto& step : steps) {
        try {
            step();
        } catch (const std::exception&) {
            // VbError lands here too; a thrown type not derived from std::exception leaves
            // runSteps and skips the remaining steps.
            ++failed;
        }
    }
    return failed;
}

namespace vberr {
void raiseInvalidProcedureCall() {
    throw VbError(InvalidProcedureCall, QStringLiteral("Invalid procedure call or argument"));
}
void raiseOverflow() {
    throw VbError(Overflow, QStringLiteral("Overflow"));
}
void raiseTypeMismatch() {
    throw VbError(TypeMismatch, QStringLiteral("Type mismatch"));
}
} // namespace vberr
