// The headless front end: input comes from a queue (tests) or a script, every
// window, message box, file dialog and shell start is written to a transcript
// (UTF-8), and answers to message boxes and file dialogs are queued
// beforehand. No display is needed.
#pragma once

#include <cstdio>
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/ui/frontend.h"

namespace ui {

class Headless : public FrontEnd {
 public:
  Headless() = default;
  ~Headless() override;

  // Input for modal loops; each step acts on whatever dialog is active then.
  void Queue(std::function<void()> step) { steps_.push_back(std::move(step)); }
  void QueueAnswer(int answer, int line = 0) { answers_.push_back({answer, line}); }
  void QueueFile(const std::string& winPath, int line = 0) { files_.push_back({winPath, line}); }
  void QueueFileCancel(int line = 0) { files_.push_back({std::nullopt, line}); }
  std::size_t PendingSteps() const { return steps_.size(); }

  const std::vector<std::string>& Transcript() const { return transcript_; }
  std::string TranscriptText() const;  // lines joined with "\n", each ended by "\n"
  const std::vector<MessageBoxRequest>& Messages() const { return messages_; }
  const std::vector<FileDialogRequest>& FileDialogs() const { return fileDialogs_; }
  int Errors() const { return errors_; }
  // Forget everything queued and written.
  void Reset();
  // More input is coming after the input ran out (a test running the program again).
  void Resume() { exhausted_ = false; }

  void RunModalLoop(Dialog& dlg) override;
  void RunMainLoop(Frame& frame) override;
  int ShowMessageBox(const MessageBoxRequest& req) override;
  bool ShowFileDialog(FileDialogRequest& req) override;
  void WindowOpened(Dialog& dlg) override;
  void WindowReady(Dialog& dlg) override;
  void WindowClosed(Dialog& dlg, int result) override;
  void FrameOpened(Frame& frame) override;
  void FrameClosed(Frame& frame) override;
  void ShellOpened(const std::string& file, const std::string& params, const std::string& folder,
                   int result) override;

  void Log(const std::string& utf8Line);
  // Lines are also written to out as they happen (the script's standard output).
  void EchoTo(std::FILE* out) { echo_ = out; }
  void Error(int line, const std::string& what);

 protected:
  // Runs the next piece of input; false when there is none left.
  virtual bool Step();
  // The input ran out while windows still wait for it: they are listed and
  // closed without saving; nothing after this is written.
  virtual void InputExhausted();
  bool Exhausted() const { return exhausted_; }
  Frame* MainFrame() const { return frame_; }

 private:
  struct Answer {
    int answer;
    int line;
  };
  struct FileAnswer {
    std::optional<std::string> path;
    int line;
  };
  void RunUntil(const std::function<bool()>& done);
  std::deque<std::function<void()>> steps_;
  std::deque<Answer> answers_;
  std::deque<FileAnswer> files_;
  std::vector<std::string> transcript_;
  std::vector<MessageBoxRequest> messages_;
  std::vector<FileDialogRequest> fileDialogs_;
  int errors_ = 0;
  bool exhausted_ = false;
  Frame* frame_ = nullptr;
  std::FILE* echo_ = nullptr;
  std::vector<Dialog*> pendingOpen_;  // opened, their line waits for OnInitDialog

 protected:
  void Write(const std::string& utf8Line);  // written even after the input ran out
  void FlushOpen();
};

// The result name of a close line: IDOK, IDCANCEL, IDYES, ... or the number.
std::string ResultName(int result);

}  // namespace ui
