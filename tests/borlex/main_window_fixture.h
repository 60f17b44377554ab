// Runs Borlex's main window headless: the queued steps run one after the
// other and the window closes when they are used up.
#pragma once

#include <functional>
#include <vector>

#include "borlex/app.h"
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
