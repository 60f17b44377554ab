// Runs Borlex's main window headless: the queued steps run one after the
// other and the window closes when they are used up.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "borlex/app.h"
#include "borlex/page_runner.h"
#include "platform/ui/frame.h"
#include "tests/borlex/borlex_fixture.h"

class MainWindowTest : public BorlexTest {
 protected:
  void Run(std::vector<std::function<void()>> steps) {
    ui::Frame frame("Borlex2026", borlex::MainMenu());
    borlex::CBorlexView view;
    Configure(view);
    view.BindCommands(frame);
    frame.SetForm(&view);
    framePtr = &frame;
    for (auto& s : steps) fe.Queue(std::move(s));
    fe.Resume();
    frame.Run();
    framePtr = nullptr;
  }
  // What a test sets on the view before the window runs.
  virtual void Configure(borlex::CBorlexView&) {}

  ui::Frame* framePtr = nullptr;
};

// The hub over one borehole's work files, as after a start-up: the options
// read, input and output folders, no page runner left for the next test.
class HubEditTest : public MainWindowTest {
 protected:
  void SetUp() override {
    MainWindowTest::SetUp();
    WriteData("Scs.ndx", "610\r\n");
    borlex::InitFoldersAndOptions();
    fe.Reset();
    plat::fs::MakeFolders("C:\\in");
    plat::fs::MakeFolders("C:\\out");
  }
  void TearDown() override {
    borlex::SetPageRunner(nullptr);
    MainWindowTest::TearDown();
  }
  // A section-31 file as read, and as its page leaves it edited.
  static inline const std::string kAge =
      "<地質時代>\r\n<地質時代_下端深度>2.00</地質時代_下端深度>\r\n</地質時代>\r\n";
  static inline const std::string kEdited =
      "<地質時代>\r\n<地質時代_下端深度>3.00</地質時代_下端深度>\r\n</地質時代>\r\n";
};
