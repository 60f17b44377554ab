// layout_check DATA_FOLDER WORK_FOLDER [PNG_FOLDER]: opens every dialog both
// programs can reach (each menu command of Borlex, every button of every
// dialog, nested dialogs included) with the screen front end's text measure
// (pango, the installed fonts) and lists each caption that does not fit its
// control, each pair of overlapping controls and each dialog larger than a
// 1366 x 768 screen leaves room for. Exit status 1 when there is any. With
// PNG_FOLDER each dialog is also drawn there as the screen draws it.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include <cairo.h>

#include "borlex/app.h"
#include "dravix/app.h"
#include "platform/screen/dialog_paint.h"
#include "platform/screen/text_metrics.h"
#include "platform/shell.h"
#include "platform/text.h"
#include "platform/ui/dialog.h"
#include "platform/ui/frame.h"
#include "platform/ui/headless.h"
#include "platform/ui/input.h"
#include "platform/ui/layout.h"

namespace {

constexpr int kRoomWidth = 1366 - 16, kRoomHeight = 768 - 48;

class Crawler : public ui::Headless {
 public:
  Crawler(const ui::TextMetrics& m, std::string pngFolder) : metrics_(m), pngFolder_(std::move(pngFolder)) {}

  void WindowReady(ui::Dialog& dlg) override {
    ui::Headless::WindowReady(dlg);
    const std::string key = std::to_string(dlg.TemplateId()) + " " + plat::Cp932ToUtf8(dlg.GetWindowText());
    if (!checked_.insert(key).second) return;
    findings_[key] = ui::LayoutFindings(dlg, metrics_);
    // The room a 1366 x 768 screen leaves a window's content below its title
    // bar and inside its frame: a larger dialog would need scrolling for OK.
    const ui::Rect r = dlg.ClientRect();
    if (r.Width() > kRoomWidth || r.Height() > kRoomHeight)
      findings_[key].push_back("dialog " + std::to_string(r.Width()) + " x " + std::to_string(r.Height()) +
                               " is larger than the room of a 1366 x 768 screen (" + std::to_string(kRoomWidth) +
                               " x " + std::to_string(kRoomHeight) + ")");
    units_[key] = dlg.Unit();
    if (!pngFolder_.empty()) Draw(dlg, pngFolder_ + "/" + std::to_string(checked_.size()) + "_" +
                                           std::to_string(dlg.TemplateId()) + ".png");
  }

  static void Draw(const ui::Dialog& dlg, const std::string& path) {
    const ui::Rect r = dlg.ClientRect();
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, r.Width(), r.Height());
    cairo_t* cr = cairo_create(surface);
    cairo_set_source_rgb(cr, 0xD4 / 255.0, 0xD0 / 255.0, 0xC8 / 255.0);
    cairo_paint(cr);
    screen::PaintDialog(cr, dlg, true);
    cairo_destroy(cr);
    cairo_surface_write_to_png(surface, path.c_str());
    cairo_surface_destroy(surface);
  }

  // Every enabled push button once (a nested dialog is walked the same way),
  // then the dialog is closed.
  void RunModalLoop(ui::Dialog& dlg) override {
    const std::string key = std::to_string(dlg.TemplateId()) + " " + plat::Cp932ToUtf8(dlg.GetWindowText());
    if (walked_.insert(key).second && depth_ < 5) {
      ++depth_;
      // Radio buttons first choose a kind, which may enable other buttons.
      std::vector<int> buttons, radios;
      for (const auto& c : dlg.Controls()) {
        if (c->Class() == ui::CtlClass::Button && c->Id() != ui::IDOK && c->Id() != ui::IDCANCEL)
          buttons.push_back(c->Id());
        if (c->Class() == ui::CtlClass::RadioButton) radios.push_back(c->Id());
      }
      std::set<int> clicked;
      auto usable = [&dlg](int id) {
        const ui::Control* c = dlg.GetDlgItem(id);
        return !dlg.IsEnded() && c && c->IsVisible() && c->IsEnabled();
      };
      auto clickButtons = [&] {
        for (int id : buttons)
          if (usable(id) && clicked.insert(id).second) ui::ClickControl(id);
      };
      clickButtons();
      for (int id : radios) {
        if (!usable(id)) continue;
        ui::ClickControl(id);
        clickButtons();
      }
      --depth_;
    }
    if (!dlg.IsEnded()) dlg.EndDialog(ui::IDCANCEL);
  }

  void RunMainLoop(ui::Frame& frame) override {
    std::vector<int> commands;
    for (const auto& title : frame.Menu()) {
      if (title.id != 0 && title.id != ui::Frame::kExitCommand) commands.push_back(title.id);
      for (const auto& item : title.items)
        if (item.id != 0 && item.id != ui::Frame::kExitCommand) commands.push_back(item.id);
    }
    for (int id : commands) frame.OnCommand(id);
    frame.Close();
  }

  int Report() const {
    int count = 0;
    for (const auto& [key, lines] : findings_) {
      const ui::DialogUnit u = units_.at(key);
      if (u.x > 1 || u.y > 1) std::printf("%s: unit %.2f x %.2f\n", key.c_str(), u.x, u.y);
      for (const auto& line : lines) std::printf("%s: %s\n", key.c_str(), line.c_str());
      count += static_cast<int>(lines.size());
    }
    std::printf("%zu dialogs checked, %d findings\n", findings_.size(), count);
    return count;
  }

 private:
  const ui::TextMetrics& metrics_;
  std::string pngFolder_;
  std::set<std::string> checked_, walked_;
  std::map<std::string, std::vector<std::string>> findings_;
  std::map<std::string, ui::DialogUnit> units_;
  int depth_ = 0;
};

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3 && argc != 4) {
    std::fprintf(stderr, "usage: layout_check DATA_FOLDER WORK_FOLDER [PNG_FOLDER]\n");
    return 64;
  }
  namespace fs = std::filesystem;
  const fs::path drive = fs::path(argv[2]) / "drive_c";
  fs::remove_all(drive);
  fs::create_directories(drive / "PawlgGT");
  fs::copy(argv[1], drive / "PawlgGT" / "Borlex2026", fs::copy_options::recursive);
  setenv("BORLEX_DRIVE_C", drive.c_str(), 1);
  // Nothing is started: the converter and the desktop's opener are answered.
  plat::shell::SetOpenHandler([](const std::string&, const std::string&, const std::string&) { return 42; });

  screen::PangoTextMetrics metrics;
  ui::SetTextMetrics(&metrics);
  Crawler crawler(metrics, argc == 4 ? argv[3] : "");
  ui::SetFrontEnd(&crawler);
  borlex::RunApplication();
  dravix::RunApplication();
  ui::SetFrontEnd(nullptr);
  ui::SetTextMetrics(nullptr);
  return crawler.Report() > 0 ? 1 : 0;
}
