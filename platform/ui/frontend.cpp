/*
 * Holds the current front end, created on first use as a built-in Headless, and helpers that name
 * message box buttons and answers; the rest implements Headless. Headless pops queued steps in
 * RunUntil until a loop's condition holds or the steps run out, answers message boxes and file
 * dialogs from their own queues or with defaults, and writes each event as a transcript line.
 * After input is exhausted Log writes nothing, but Write still does, so Error lines keep
 * appearing. A dialog's open line waits in pendingOpen_ until the dialog is ready or until another
 * line is written first.
 */
#include "platform/ui/frontend.h"

#include <algorithm>

#include "platform/fs.h"
#include "platform/shell.h"
#include "platform/text.h"
#include "platform/ui/dialog.h"
#include "platform/ui/filedialog.h"
#include "platform/ui/frame.h"
#include "platform/ui/msgbox.h"
#include "platform/ui/headless.h"

namespace ui {

namespace {
// Function-local, so the pointer is initialized on first use, whatever order other statics call
// in.
FrontEnd*& Current() {
  static FrontEnd* current = nullptr;
  return current;
}

void WatchShell() {
  // The observer looks up the current front end at each shell start, so it follows later
  // SetFrontEnd calls.
  plat::shell::SetOpenObserver([](const std::string& file, const std::string& params, const std::string& folder,
                                  int result) { CurrentFrontEnd().ShellOpened(file, params, folder, result); });
}
}  // namespace

FrontEnd& CurrentFrontEnd() {
  // After SetFrontEnd(nullptr) the next call finds no front end and installs the built-in one
  // again.
  if (!Current()) {
    static Headless builtIn;
    Current() = &builtIn;
    WatchShell();
  }
  return *Current();
}

void SetFrontEnd(FrontEnd* fe) {
  Current() = fe;
  WatchShell();
}

int DefaultAnswer(MbButtons buttons) {
  switch (buttons) {
    case MbButtons::Ok:
    case MbButtons::OkCancel: return IDOK;
    case MbButtons::YesNo:
    case MbButtons::YesNoCancel: return IDYES;
    case MbButtons::RetryCancel: return IDRETRY;
    case MbButtons::AbortRetryIgnore: return IDABORT;
  }
  // Reached only for a value that is none of the enumerators.
  return IDOK;
}

bool AnswerFits(MbButtons buttons, int a) {
  switch (buttons) {
    case MbButtons::Ok: return a == IDOK;
    case MbButtons::OkCancel: return a == IDOK || a == IDCANCEL;
    case MbButtons::YesNo: return a == IDYES || a == IDNO;
    case MbButtons::YesNoCancel: return a == IDYES || a == IDNO || a == IDCANCEL;
    case MbButtons::RetryCancel: return a == IDRETRY || a == IDCANCEL;
    case MbButtons::AbortRetryIgnore: return a == IDABORT || a == IDRETRY || a == IDIGNORE;
  }
  return false;
}

const char* ButtonsName(MbButtons buttons) {
  switch (buttons) {
    case MbButtons::Ok: return "OK";
    case MbButtons::OkCancel: return "OKCANCEL";
    case MbButtons::YesNo: return "YESNO";
    case MbButtons::YesNoCancel: return "YESNOCANCEL";
    case MbButtons::RetryCancel: return "RETRYCANCEL";
    case MbButtons::AbortRetryIgnore: return "ABORTRETRYIGNORE";
  }
  return "?";
}

const char* AnswerName(int a) {
  switch (a) {
    case IDOK: return "OK";
    case IDCANCEL: return "CANCEL";
    case IDABORT: return "ABORT";
    case IDRETRY: return "RETRY";
    case IDIGNORE: return "IGNORE";
    case IDYES: return "YES";
    case IDNO: return "NO";
  }
  return "?";
}

int AnswerFromName(const std::string& name) {
  // Tries each id from IDOK up to IDNO against its name; a name that matches none gives 0.
  for (int a = IDOK; a <= IDNO; ++a)
    if (name == AnswerName(a)) return a;
  return 0;
}

std::string Quote(const std::string& cp932) {
  // Converted to UTF-8 before escaping, so the transcript is UTF-8; for example a"b becomes
  // "a\"b".
  std::string utf8 = plat::Cp932ToUtf8(cp932);
  std::string out = "\"";
  for (char c : utf8) {
    if (c == '"') out += "\\\"";
    else if (c == '\n') out += "\\n";
    else if (c == '\r') out += "\\r";
    else out += c;
  }
  return out + "\"";
}

std::string ResultName(int result) {
  switch (result) {
    case IDOK: return "IDOK";
    case IDCANCEL: return "IDCANCEL";
    case IDABORT: return "IDABORT";
    case IDRETRY: return "IDRETRY";
    case IDIGNORE: return "IDIGNORE";
    case IDYES: return "IDYES";
    case IDNO: return "IDNO";
  }
  // An id with no name is written as its number, for example "42".
  return std::to_string(result);
}

// ---------------------------------------------------------------- Headless

Headless::~Headless() {
  // Clears the current front end when it is this one, so no pointer to the destroyed object is
  // left there.
  if (Current() == this) Current() = nullptr;
}

std::string Headless::TranscriptText() const {
  std::string s;
  for (const auto& l : transcript_) s += l + "\n";
  return s;
}

void Headless::Reset() {
  steps_.clear();
  answers_.clear();
  files_.clear();
  transcript_.clear();
  messages_.clear();
  fileDialogs_.clear();
  errors_ = 0;
  exhausted_ = false;
}

// An open line is written once the dialog has set itself up (its caption may
// change there), or earlier when something happens inside its set-up.
void Headless::FlushOpen() {
  // Moved out and cleared first because Write calls FlushOpen again; the nested call finds nothing
  // pending while this loop works through its own list.
  auto pending = std::move(pendingOpen_);
  pendingOpen_.clear();
  for (Dialog* d : pending)
    if (!exhausted_) Write("open " + std::to_string(d->TemplateId()) + " " + Quote(d->GetWindowText()));
}

void Headless::Write(const std::string& utf8Line) {
  // Pending open lines go first, so they come before anything that happened inside the dialog's
  // set-up.
  FlushOpen();
  transcript_.push_back(utf8Line);
  if (echo_) {
    std::fputs(utf8Line.c_str(), echo_);
    std::fputc('\n', echo_);
    std::fflush(echo_);
  }
}

void Headless::Log(const std::string& utf8Line) {
  // Error uses Write instead, so its lines still appear after input ran out.
  if (!exhausted_) Write(utf8Line);
}

void Headless::Error(int line, const std::string& what) {
  ++errors_;
  Write("error " + std::to_string(line) + ": " + what);
}

bool Headless::Step() {
  if (steps_.empty()) return false;
  // Popped before it runs, so a step that queues more steps or starts a nested modal loop (which
  // calls Step again) sees only the rest of the queue.
  auto step = std::move(steps_.front());
  steps_.pop_front();
  step();
  CloseEndedModeless();
  return true;
}

void Headless::InputExhausted() {
  std::string ids;
  // Child forms are left out; two open dialogs with template ids 100 and 200 give a line such as
  // "open at end: 100 200".
  for (Dialog* d : OpenDialogs())
    if (!d->IsChildForm()) ids += " " + std::to_string(d->TemplateId());
  if (!ids.empty()) Log("open at end:" + ids);
  // Set after the Log call so that this line is still written.
  exhausted_ = true;
}

void Headless::RunUntil(const std::function<bool()>& done) {
  // Nested modal loops each run their own RunUntil on the same step queue; once input is
  // exhausted, every loop returns at once without stepping.
  while (!done()) {
    // Each step is what a person does meanwhile (a script's command, a test's
    // queued code): files may change around it.
    plat::fs::ForgetSeen();
    const bool stepped = !exhausted_ && Step();
    plat::fs::ForgetSeen();
    if (!stepped) {
      if (!exhausted_) InputExhausted();
      return;
    }
  }
}

void Headless::RunModalLoop(Dialog& dlg) {
  RunUntil([&] { return dlg.IsEnded(); });
  // When input ran out first, the dialog is ended with IDCANCEL so the caller's modal call can
  // return.
  if (!dlg.IsEnded()) dlg.EndDialog(IDCANCEL);
}

void Headless::RunMainLoop(Frame& frame) {
  // Saved and restored so a main loop run inside another leaves MainFrame pointing at the inner
  // frame only while it runs.
  Frame* outer = frame_;
  frame_ = &frame;
  RunUntil([&] { return frame.IsClosed(); });
  // Closed here too, so the frame reads as closed when the loop stopped because input ran out.
  frame.Close();
  frame_ = outer;
}

int Headless::ShowMessageBox(const MessageBoxRequest& req) {
  messages_.push_back(req);
  // The default is kept when nothing is queued; an answer that does not fit is still used up and
  // counted as an error, e.g. a queued OK for YESNO logs the error and returns YES.
  int answer = DefaultAnswer(req.buttons);
  bool queued = false;
  if (!exhausted_ && !answers_.empty()) {
    Answer a = answers_.front();
    answers_.pop_front();
    if (AnswerFits(req.buttons, a.answer)) {
      answer = a.answer;
      queued = true;
    } else {
      Error(a.line, std::string("answer ") + AnswerName(a.answer) + " does not fit the message box's buttons " +
                        ButtonsName(req.buttons));
    }
  }
  // A literal text (id -1) is written as "-".
  std::string id = req.id < 0 ? std::string("-") : std::to_string(req.id);
  Log("message " + id + " " + Quote(req.text) + " " + ButtonsName(req.buttons) + " -> " + AnswerName(answer) +
      (queued ? "" : " (default)"));
  return answer;
}

bool Headless::ShowFileDialog(FileDialogRequest& req) {
  std::string head = std::string("filedialog ") + (req.open ? "open " : "save ") + Quote(req.filter) + " folder " +
                     Quote(req.folder) + " name " + Quote(req.name) + " -> ";
  bool chosen = false;
  // Loops only when the overwrite check refuses; each round uses one queued file answer, so a
  // refused path falls through to the next queued answer or to the default cancel.
  for (;;) {
    if (exhausted_ || files_.empty()) {
      Log(head + "cancel (default)");
      break;
    }
    FileAnswer a = files_.front();
    files_.pop_front();
    if (!a.path) {
      Log(head + "cancel");
      break;
    }
    req.path = FileDialog::PathToWrite(req, *a.path);
    Log(head + Quote(req.path));
    // The platform's dialog asks before an existing file is overwritten; No
    // goes back to the dialog for another choice.
    if (!FileDialog::ConfirmOverwrite(req, req.path)) {
      req.path.clear();
      continue;
    }
    chosen = true;
    break;
  }
  // Recorded whether or not a file was chosen.
  fileDialogs_.push_back(req);
  return chosen;
}

void Headless::WindowOpened(Dialog& dlg) {
  // Child forms, and dialogs opened after input ran out, get no open line.
  if (!dlg.IsChildForm() && !exhausted_) pendingOpen_.push_back(&dlg);
}

void Headless::WindowReady(Dialog&) { FlushOpen(); }

void Headless::WindowClosed(Dialog& dlg, int result) {
  FlushOpen();
  // Child forms get no close line, matching their missing open line.
  if (!dlg.IsChildForm()) Log("close " + std::to_string(dlg.TemplateId()) + " " + ResultName(result));
}

void Headless::FrameOpened(Frame& frame) { Log("open main " + Quote(frame.Title())); }

void Headless::FrameClosed(Frame&) { Log("close main"); }

void Headless::ShellOpened(const std::string& file, const std::string& params, const std::string& folder,
                           int result) {
  Log("shell open " + Quote(file) + " params " + Quote(params) + " dir " + Quote(folder) + " -> " +
      std::to_string(result));
}

}  // namespace ui
