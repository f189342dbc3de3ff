// The report script replay: any script opens, pages and draws its first,
// next and last page on the preview image without crashing, hanging or
// exhausting memory.
#include "platform/forms/MessageBox.h"
#include "platform/forms/Printer.h"
#include "platform/services/ProgramFolder.h"
#include "shared/reports/Preview.h"
#include "shared/reports/RunScript.h"
#include "tests/fuzz/FuzzSupport.h"

#include <memory>

namespace {

// A PDF printer in the run's folder, never drawn on by a preview.
class FuzzPrinters final : public PrinterProvider {
public:
    bool hasPrinter() override { return true; }
    Printer& printer() override {
        static const std::unique_ptr<QtPrinter> pdf = makePdfPrinter(fuzzFolder());
        return *pdf;
    }
};

// Every message box answered with OK.
class FuzzDialogs final : public DialogService {
public:
    int messageBox(const QString&, int, const QString&) override { return vbOK; }
    std::optional<QString> inputBox(const QString&, const QString&, const QString&) override {
        return std::nullopt;
    }
};

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    startFuzzApplication(argc, argv);
    setProgramFolder(fuzzFolder());
    static FuzzPrinters printers;
    static PrinterSeam::Override printerOverride(printers);
    static FuzzDialogs dialogs;
    static DialogSeam::Override dialogOverride(dialogs);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QString path = programFile(QStringLiteral("PRINT.TMP"));
    writeFuzzFile(path, data, size);
    ScriptPath = path;
    RunScript(path, {QStringLiteral("first text"), QStringLiteral("second \"text\"")},
              QStringLiteral("SCREEN"));
    ShowPage(2); // the next page
    ShowPage(3); // the last page
    CancelPreview();
    return 0;
}
