#pragma once

#include <QString>

#include <exception>
#include <functional>
#include <initializer_list>

// A run-time error as VB raises it: the number the callers test (3078, 3356,
// 70, 53, 5, 6, 13 ...), its description and the source that raised it.
class VbError : public std::exception {
public:
    VbError(int number, QString description, QString source = {});

    int number() const { return number_; }
    const QString& description() const { return description_; }
    const QString& source() const { return source_; }
    const char* what() const noexcept override { return what_.constData(); }

private:
    int number_;
    QString description_;
    QString source_;
    QByteArray what_;
};

// Well-known numbers of the VB runtime.
namespace vberr {
constexpr int InvalidProcedureCall = 5;
constexpr int Overflow = 6;
constexpr int TypeMismatch = 13;
constexpr int FileNotFound = 53;
constexpr int InputPastEndOfFile = 62;
constexpr int DeviceUnavailable = 68;
constexpr int PermissionDenied = 70;
constexpr int PathNotFound = 76;

// The runtime's common errors, raised with VB's own texts.
[[noreturn]] void raiseInvalidProcedureCall();
[[noreturn]] void raiseOverflow();
[[noreturn]] void raiseTypeMismatch();
} // namespace vberr

// "On Error Resume Next" over a list of steps: a step that throws is skipped
// and the next one runs. Returns the number of steps that failed.
int runSteps(std::initializer_list<std::function<void()>> steps);
