#pragma once

// The recording printer: every report of the suite draws through these
// calls. Nothing is drawn while a report is recorded; each call appends one
// line to the report script and keeps the printer in step, so the report can
// measure text and find where pages end. EndReport replays the script.

#include "shared/reports/ReportScript.h"

#include <QFile>
#include <QString>

#include <exception>
#include <memory>
#include <vector>

// The recording and replay state, one report at a time.
extern std::unique_ptr<QFile> ScriptFile; // none when empty
extern QString ScriptPath;
extern short RecordedPages;
extern QString OutputTarget;
extern short FirstPrintPage;
extern short LastPrintPage; // 0: up to the last page
extern short ShownPage;     // 0-based page on view
extern float PreviewScale;  // preview page width / printer page width

// Starts a recording: PRINT.TMP in the program folder is replaced, readable
// by its owner only, and given its header.
void OpenScript();

// A null text counts as empty (RPrint records nothing for it). Line breaks
// are CR LF pairs; other control characters are recorded as blanks.
void LPrint(const QString& text);
void CPrint(const QString& text);
void RPrint(const QString& text);
// stepText "STEP" makes (x2, y2) relative to (x1, y1); colour and box code
// are written as given ("" the surface's colour; "B" box, "BF" filled box).
void DrawLine(const ScriptNumber& x1, const ScriptNumber& y1, const QString& stepText,
              const ScriptNumber& x2, const ScriptNumber& y2, const QString& colour = {},
              const QString& boxCode = {});
// sizes: the width, the height and up to five further values, as given.
void DrawPicture(const QString& pictureFile, float x, float y,
                 const std::vector<ScriptNumber>& sizes = {});
void StartNewPage();
void SetFontName(const QString& name);
void SetFontSize(double size); // 0 keeps the printer's size
void SetFontBold(bool on);
void SetForeColor(long color);
void SetOrientation(short orientation);
void SetScaleMode(const ScriptNumber& mode);
void SetScaleWidth(const ScriptNumber& width);
// Puts every line recorded so far into the file, for a reader of the file
// while the recording goes on; VbError 75 when the file refuses them.
void FlushScript();
// Ends the recording and replays it to the output target; for "SCREEN" it
// returns when the preview window closes. Never fails: a recording that
// cannot be ended (its file refused) is deleted, not replayed, and a message
// says why.
void EndReport();
// Ends a report that failed: its recording is closed and deleted, so the
// next report starts a script of its own.
void AbortReport();

// Aborts the recording when report code leaves its scope by an exception
// before EndReport.
class ReportRecording {
public:
    ReportRecording() : exceptions_(std::uncaught_exceptions()) {}
    ~ReportRecording();
    ReportRecording(const ReportRecording&) = delete;
    ReportRecording& operator=(const ReportRecording&) = delete;

private:
    int exceptions_;
};

void SetCurrentX(float x);
void SetCurrentY(float y);
float GetCurrentX();
float GetCurrentY();
void SetOutputTarget(const QString& target);
QString GetOutputTarget(); // "PRINTER" until a target is set
float GetTextWidth(const QString& text);
float GetTextHeight(const QString& text);
short GetPageCount();
short GetOrientation();
long GetForeColor();
short GetScaleMode();
float GetScaleWidth();
float GetScaleHeight();

// The drawing defaults of every replay: printer and preview page, the page's
// size and PreviewScale, and the print range back to all pages.
void ResetPrinter();
