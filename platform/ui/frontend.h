// What a front end (headless or screen) does for the window model: run modal
// loops, show message boxes and file dialogs, and hear of windows opening and
// closing. The model calls the current front end; the headless one is the
// default.
#pragma once

#include <string>

#include "platform/ui/types.h"

namespace ui {

class Dialog;
class Frame;

struct MessageBoxRequest {
  int id = -1;           // string-table id, -1 for a literal text
  std::string text;      // the text shown (CP932), %1 already filled
  MbButtons buttons = MbButtons::Ok;
  // A box that shows part of a long list: the whole of it, which Ctrl+C
  // copies (CopiedText); empty when text is all there is.
  std::string wholeText;
};

struct FileDialogRequest {
  bool open = true;          // open or save
  std::string filter;        // "desc|pattern|...||"
  std::string defaultExt;    // without dot; empty for none
  std::string folder;        // initial folder (Windows path)
  // The folder the dialog shows first: folder when it exists, else the
  // folder of the file last chosen in a file dialog, else the program's
  // fallback folder (FileDialog::SetFallbackFolder); empty when none exists.
  std::string startFolder;
  std::string name;          // initial file name
  bool overwritePrompt = false;  // ask before an existing file is chosen
  // Without dot; the extension the program gives a chosen name that has none
  // (a final "." dropped); empty for none. See FileDialog::PathToWrite.
  std::string addedExt;
  // The answer: a Windows path (CP932), the file that will be written
  // (FileDialog::PathToWrite applied).
  std::string path;
};

class FrontEnd {
 public:
  virtual ~FrontEnd() = default;
  // Delivers input to dlg (and to dialogs it opens) until it has ended.
  virtual void RunModalLoop(Dialog& dlg) = 0;
  // Runs the main window until it closes.
  virtual void RunMainLoop(Frame& frame) = 0;
  // Returns the button pressed (IDOK, IDYES, ...).
  virtual int ShowMessageBox(const MessageBoxRequest& req) = 0;
  // True with req.path filled when a file was chosen.
  virtual bool ShowFileDialog(FileDialogRequest& req) = 0;
  virtual void WindowOpened(Dialog& dlg) {}
  // After OnInitDialog: the dialog shows its caption and controls as set up.
  virtual void WindowReady(Dialog& dlg) {}
  virtual void WindowClosed(Dialog& dlg, int result) {}
  virtual void FrameOpened(Frame& frame) {}
  virtual void FrameClosed(Frame& frame) {}
  virtual void Invalidate(Dialog& dlg) {}
  // The clipboard's text (CP932). The headless front end keeps its own.
  virtual void SetClipboardText(const std::string& cp932) { clipboard_ = cp932; }
  virtual std::string ClipboardText() { return clipboard_; }
  // Told of every start through the shell's "open" verb.
  virtual void ShellOpened(const std::string& file, const std::string& params, const std::string& folder,
                           int result) {}

 private:
  std::string clipboard_;
};

FrontEnd& CurrentFrontEnd();
// Makes fe the current front end (null: back to the built-in headless one).
void SetFrontEnd(FrontEnd* fe);

// The default button of a message box set.
int DefaultAnswer(MbButtons buttons);
bool AnswerFits(MbButtons buttons, int answer);
const char* ButtonsName(MbButtons buttons);  // "OK", "OKCANCEL", ...
const char* AnswerName(int answer);          // "OK", "CANCEL", "YES", ...
int AnswerFromName(const std::string& name); // 0 when unknown

// A CP932 text as the transcript writes it: UTF-8 in double quotes, with \"
// for a quote, \n and \r for line breaks; backslashes stay as they are.
std::string Quote(const std::string& cp932);

}  // namespace ui
