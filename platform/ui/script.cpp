/*
 * Reads a script into commands, then plays them through a headless front end that is the current
 * front end while the program runs. Leading answer and file commands run before the program
 * starts, so its start-up questions find their answers queued. Every later command runs one per
 * call of Step. Commands act on the active dialog or the main frame through the input helpers, and
 * their outcomes are written as log or error lines. After the program returns, any unread commands
 * are reported, "end" is written, and the previous front end is put back.
 */
#include "platform/ui/script.h"

#include <cstdio>
#include <fstream>
#include <sstream>

#include "platform/text.h"
#include "platform/ui/cursor.h"
#include "platform/ui/dialog.h"
#include "platform/ui/frame.h"
#include "platform/ui/headless.h"
#include "platform/ui/input.h"

namespace ui {

std::vector<ScriptCommand> ParseScript(const std::string& text, std::vector<int>* badLines) {
  std::vector<ScriptCommand> out;
  std::istringstream in(text);
  std::string line;
  int number = 0;
  while (std::getline(in, line)) {
    ++number;
    // Drops a CR so CRLF scripts parse the same. The line number counts every getline, blank and
    // comment lines included, so it matches the file.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    std::size_t first = line.find_first_not_of(" \t");
    // Only a # as the first non-blank character makes a comment; a # later in a line is an
    // ordinary argument character.
    if (first == std::string::npos || line[first] == '#') continue;
    ScriptCommand cmd;
    cmd.line = number;
    bool bad = false;
    std::size_t i = first;
    while (i < line.size()) {
      if (line[i] == ' ' || line[i] == '\t') {
        ++i;
        continue;
      }
      std::string arg;
      // A quote opens a group only at the start of an argument; inside an unquoted argument it is
      // an ordinary character. "" gives an empty argument.
      if (line[i] == '"') {
        ++i;
        bool closed = false;
        while (i < line.size()) {
          char c = line[i];
          if (c == '\\' && i + 1 < line.size() && (line[i + 1] == '"' || line[i + 1] == '\\')) {
            arg += line[i + 1];
            i += 2;
          } else if (c == '"') {
            ++i;
            closed = true;
            break;
          } else {
            arg += c;
            ++i;
          }
        }
        // What was read is still pushed and the command kept, so its error is written in its place
        // among the other commands' output.
        if (!closed) bad = true;
      } else {
        while (i < line.size() && line[i] != ' ' && line[i] != '\t') arg += line[i++];
      }
      cmd.args.push_back(arg);
    }
    if (bad) {
      if (badLines) badLines->push_back(number);
      cmd.unclosedQuote = true;
    }
    out.push_back(std::move(cmd));
  }
  return out;
}

bool ScriptArgument(int argc, char** argv, std::string& path) {
  // i + 1 < argc, so --script as the last argument, with no file after it, is not taken; the first
  // occurrence wins.
  for (int i = 1; i + 1 < argc; ++i)
    if (std::string(argv[i]) == "--script") {
      path = argv[i + 1];
      return true;
    }
  return false;
}

namespace {

// A command's number argument: digits only, the whole argument (a control id,
// a row, notches), so that a mistyped line is reported, not run on a number
// taken from its first digits.
bool ArgumentNumber(const std::string& s, int& out) {
  // At most nine digits keeps v inside int (999999999 fits), so no overflow check is needed; signs
  // and empty text are refused.
  if (s.empty() || s.size() > 9) return false;
  int v = 0;
  for (char c : s) {
    if (c < '0' || c > '9') return false;
    v = v * 10 + (c - '0');
  }
  out = v;
  return true;
}

class ScriptFrontEnd : public Headless {
 public:
  explicit ScriptFrontEnd(std::vector<ScriptCommand> commands) : commands_(std::move(commands)) {}

  // The answers a script gives before its first other command are queued
  // before the program starts: they answer its start-up questions.
  void QueueLeadingAnswers() {
    // Stops at the first other command. next_ moves past each one run here, so Step does not run
    // it again.
    while (next_ < commands_.size() && !commands_[next_].args.empty() &&
           (commands_[next_].args[0] == "answer" || commands_[next_].args[0] == "file"))
      Execute(commands_[next_++]);
  }

  void FinishAfterProgram() {
    // After wait-exit the rest of the script is not read.
    if (!stopped_)
      for (; next_ < commands_.size(); ++next_) Error(commands_[next_].line, "the program has ended");
    Write("end");
  }

 protected:
  bool Step() override {
    // False once the script is used up or wait-exit has stopped it.
    if (stopped_ || next_ >= commands_.size()) return false;
    // next_ moves on before the command runs, so a Step reached while it runs takes the following
    // line.
    const ScriptCommand cmd = commands_[next_++];
    Execute(cmd);
    CloseEndedModeless();
    return true;
  }

 private:
  std::string Where() const {
    Dialog* d = ActiveDialog();
    // The main window's child form is named as the main window, not as a dialog.
    if (!d || d->IsChildForm()) return "main";
    return "dialog " + std::to_string(d->TemplateId());
  }

  bool Text(const ScriptCommand& cmd, const std::string& utf8, std::string& cp932) {
    // Script text is UTF-8 while the model's strings are CP932; a character with no CP932 form
    // stops the command with an error.
    if (plat::Utf8ToCp932(utf8, cp932)) return true;
    Error(cmd.line, "text cannot be written in CP932: " + utf8);
    return false;
  }

  void Report(const ScriptCommand& cmd, InputResult r, int id) {
    std::string ctl = std::to_string(id);
    switch (r) {
      case InputResult::Ok: return;
      case InputResult::NoWindow: Error(cmd.line, "no dialog open"); return;
      case InputResult::NoControl: Error(cmd.line, "no control " + ctl + " in " + Where()); return;
      // Disabled, hidden and read-only controls only log an "ignored" line, not an error, so such
      // a run can still exit with 0.
      case InputResult::Disabled: Log("ignored " + std::to_string(cmd.line) + ": control " + ctl + " is disabled"); return;
      case InputResult::Hidden: Log("ignored " + std::to_string(cmd.line) + ": control " + ctl + " is hidden"); return;
      case InputResult::ReadOnly: Log("ignored " + std::to_string(cmd.line) + ": control " + ctl + " is read-only"); return;
      case InputResult::BadArgument: Error(cmd.line, "bad arguments for control " + ctl); return;
    }
  }

  void Execute(const ScriptCommand& cmd) {
    // Reported before anything else, so none of its arguments are acted on.
    if (cmd.unclosedQuote) return Error(cmd.line, "unclosed quote");
    const auto& a = cmd.args;
    const std::string& name = a[0];
    std::size_t n = a.size();
    int id = 0, row = 0, col = 0;
    auto bad = [&] { Error(cmd.line, "bad arguments: " + name); };

    if (name == "menu") {
      if (n != 2 || !ArgumentNumber(a[1], id)) return bad();
      Frame* frame = MainFrame();
      Dialog* d = ActiveDialog();
      // With no main frame, the id goes to the active dialog's system menu; if there is no dialog,
      // or the dialog does not take the id, the command fails.
      if (!frame) {
        // A dialog program: the command of the active dialog's system menu.
        if (d && d->SysCommand(id)) return;
        return Error(cmd.line, "no main window");
      }
      // Any open dialog other than the main window's child form blocks the menu.
      if (d && !d->IsChildForm())
        return Error(cmd.line, "menu is not available while dialog " + std::to_string(d->TemplateId()) + " is open");
      if (!frame->OnCommand(id)) Error(cmd.line, "no menu command " + a[1]);
      return;
    }
    if (name == "click" || name == "focus") {
      if (n != 2 || !ArgumentNumber(a[1], id)) return bad();
      return Report(cmd, name == "click" ? ClickControl(id) : FocusControl(id), id);
    }
    if (name == "type") {
      std::string text;
      if (n != 3 || !ArgumentNumber(a[1], id)) return bad();
      if (!Text(cmd, a[2], text)) return;
      return Report(cmd, TypeText(id, text), id);
    }
    if (name == "key") {
      int vk = 0;
      unsigned mods = 0;
      if (n != 2) return bad();
      if (!KeyFromName(a[1], vk, mods)) return Error(cmd.line, "unknown key " + a[1]);
      // For key and chars only NoWindow is reported; other results pass without output.
      if (PressKey(vk, false, mods) == InputResult::NoWindow) Error(cmd.line, "no dialog open");
      return;
    }
    if (name == "chars") {
      std::string text;
      if (n != 2) return bad();
      if (!Text(cmd, a[1], text)) return;
      if (TypeChars(text) == InputResult::NoWindow) Error(cmd.line, "no dialog open");
      return;
    }
    if (name == "select") {
      if (n != 3 || !ArgumentNumber(a[1], id) || !ArgumentNumber(a[2], row)) return bad();
      return Report(cmd, SelectEntry(id, row), id);
    }
    if (name == "item" || name == "dblclick") {
      // item takes an optional column and dblclick requires one, so dblclick has exactly four
      // arguments; col stays 0 when none is given.
      bool dbl = name == "dblclick";
      if (n < 3 || n > 4 || (dbl && n != 4) || !ArgumentNumber(a[1], id) || !ArgumentNumber(a[2], row) ||
          (n == 4 && !ArgumentNumber(a[3], col)))
        return bad();
      return Report(cmd, dbl ? DblClickItem(id, row, col) : ClickItem(id, row, col), id);
    }
    if (name == "wheel") {
      // Notches down; with "-" up.
      const bool up = n == 3 && a[2].size() > 1 && a[2][0] == '-';
      if (n != 3 || !ArgumentNumber(a[1], id) || !ArgumentNumber(up ? a[2].substr(1) : a[2], row)) return bad();
      return Report(cmd, TurnWheel(id, up ? -row : row), id);
    }
    if (name == "answer") {
      // A wrong count or an unknown name gives 0, which is reported as bad arguments.
      int answer = n == 2 ? AnswerFromName(a[1]) : 0;
      if (!answer) return bad();
      QueueAnswer(answer, cmd.line);
      return;
    }
    if (name == "file") {
      if (n != 2) return bad();
      // The word cancel queues a cancelled file dialog instead of a path.
      if (a[1] == "cancel") return QueueFileCancel(cmd.line);
      std::string path;
      if (!Text(cmd, a[1], path)) return;
      QueueFile(path, cmd.line);
      return;
    }
    if (name == "close") {
      if (n != 1) return bad();
      Dialog* d = ActiveDialog();
      // The main window's close box: as its exit command.
      if (d && d->IsChildForm() && MainFrame()) {
        MainFrame()->CloseBox();
        return;
      }
      if (CloseActive() == InputResult::NoWindow) Error(cmd.line, "no window open");
      return;
    }
    if (name == "dump") {
      Dialog* d = ActiveDialog();
      if (!d) return Error(cmd.line, "no window open");
      if (n == 1) {
        auto lines = d->Dump();
        // The first dump line names the main window by its title in place of the child form.
        if (d->IsChildForm() && MainFrame()) lines[0] = "window main " + Quote(MainFrame()->Title());
        for (const auto& l : lines) Log(l);
        return;
      }
      if (n != 2 || !ArgumentNumber(a[1], id)) return bad();
      auto lines = d->DumpControl(id);
      if (lines.empty()) return Error(cmd.line, "no control " + a[1] + " in " + Where());
      for (const auto& l : lines) Log(l);
      return;
    }
    if (name == "wait-exit") {
      // From here Step returns false, so the remaining lines are neither run nor reported.
      stopped_ = true;
      return;
    }
    Error(cmd.line, "unknown command " + name);
  }

  std::vector<ScriptCommand> commands_;
  std::size_t next_ = 0;
  bool stopped_ = false;
};

}  // namespace

int RunScript(const std::string& hostPath, const std::function<void()>& program) {
  std::ifstream in(hostPath, std::ios::binary);
  if (!in) {
    // Written as an error line followed by end, the same shape as the transcript of a run.
    std::printf("error 0: cannot read script %s\nend\n", hostPath.c_str());
    return 2;
  }
  std::ostringstream text;
  text << in.rdbuf();
  ScriptFrontEnd fe(ParseScript(text.str()));
  fe.EchoTo(stdout);
  FrontEnd* previous = &CurrentFrontEnd();
  SetFrontEnd(&fe);
  ResetCursor();
  // Comes after SetFrontEnd and before program(), so the answers wait on the active front end
  // ahead of the start-up questions.
  fe.QueueLeadingAnswers();
  program();
  fe.FinishAfterProgram();
  SetFrontEnd(previous == &fe ? nullptr : previous);
  return fe.Errors() ? 2 : 0;
}

}  // namespace ui
