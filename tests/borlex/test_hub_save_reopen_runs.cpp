// Random runs over the hub, as a hurried user works it: a real exchange file
// (every version) or a log opened, or a new borehole started, section pages
// opened at random, values typed into any field, entries picked, rows added,
// edited in their cells and deleted, each page closed with OK or キャンセル,
// then 保存.
// Every file saved is opened again in a fresh hub and saved again: the two
// files must be the same bytes, and the open must name nothing the save did
// not name. A value's blanks at its ends are the value's, so a difference in
// them alone is as silent a change as any other.
// The first file is judged against what the run typed or picked into the
// grid pages: each value a row with a key held when its page closed with OK
// (and kept through the later visits of that page) stands in its element, in
// a form the writers save it in, or the save named it.
//
// The suite runs a fixed seed and a bounded count; BORLEX_SAVE_RUNS=<n> runs
// n runs (BORLEX_SAVE_SEED another seed) and prints the tally.
#include <algorithm>
#include <filesystem>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "borlex/exchange_hub.h"
#include "borlex/grid/grid_page.h"
#include "borlex/grid/grid_page_values.h"
#include "borlex/sections/section_table.h"
#include "common/open_account.h"
#include "platform/ui/combo_box.h"
#include "platform/ui/control.h"
#include "platform/ui/input.h"
#include "platform/ui/list_box.h"
#include "platform/ui/list_view.h"
#include "platform/ui/types.h"
#include "tests/borlex/borlex_fixture.h"
#include "tests/borlex/shipped_masters.h"
#include "tests/borlex/save_reopen_tally.h"
#include "tests/borlex/typed_value_judge.h"
#include "tests/common/source_fixture.h"

namespace {

constexpr int kNew = 1075, kOpen = 1034, kOpenLog = 1016;

// What is typed into a page: the values of every dialog, with depths.
const std::vector<std::string>& PageValues() {
  static const std::vector<std::string> values = [] {
    std::vector<std::string> v = save_runs::TypedValues();
    for (const char* s : {"0.5", "1", "2.5", "10.25", "-1", "3000", "12.345", "3", "5.0", "B", "1,2",
                          "一行目\r\n二行目", "a  b", "\\n"})
      v.push_back(s);
    return v;
  }();
  return values;
}
const std::vector<std::string>& Depths() {
  static const std::vector<std::string> values = {"0.5", "1", "2.5", "10.25", "-1", "3000", "12.345", "4", "7.75",
                                                  "1.50", "abc", ""};
  return values;
}

// A file the tests hold and the hub button that opens it.
struct SourceFile {
  std::string path;  // below tests/
  int button;
};

// The exchange files the tests hold (every version, real deliveries, other
// encodings) with 開く, and the logs with 柱状図 開く.
std::vector<SourceFile> RealFiles() {
  std::vector<SourceFile> files;
  const std::string fixtures = "borlex/import/fixtures/";
  for (const char* folder : {"bed", "older-real", "older-real-more", "utf8"})
    for (const auto& entry :
         std::filesystem::directory_iterator(std::string(TEST_SOURCE_DIR) + "/" + fixtures + folder))
      if (entry.path().extension() != ".md")
        files.push_back({fixtures + folder + "/" + entry.path().filename().string(), kOpen});
  for (const char* log : {"tivra.zqw", "soil.jdw", "rock.gdw", "slide.bdw"})
    files.push_back({fixtures + log, kOpenLog});
  std::sort(files.begin(), files.end(), [](const SourceFile& a, const SourceFile& b) { return a.path < b.path; });
  return files;
}

// Where a run finds a file of the tests: C:\in, under its file name.
std::string InPath(const SourceFile& file) {
  return "C:\\in\\" + std::filesystem::path(file.path).filename().string();
}

// The line of text (CP932) holding byte at.
std::string RawLineAt(const std::string& text, std::size_t at) {
  if (at >= text.size()) return {};
  const std::size_t from = text.rfind('\n', at == 0 ? 0 : at - 1);
  const std::size_t begin = from == std::string::npos || at == 0 ? 0 : from + 1;
  return text.substr(begin, text.find_first_of("\r\n", begin) - begin);
}

// The same in UTF-8, for a message.
// Where line n (from 1) of a text begins; its end when it has fewer lines.
std::size_t LineStart(const std::string& text, int n) {
  std::size_t at = 0;
  for (int i = 1; i < n && at < text.size(); ++i) {
    const std::size_t lf = text.find('\n', at);
    at = lf == std::string::npos ? text.size() : lf + 1;
  }
  return at;
}

std::string LineAt(const std::string& text, std::size_t at) {
  return at >= text.size() ? "(end)" : plat::Cp932ToUtf8(RawLineAt(text, at));
}

// Whether a message of the save names the element of line (its name), or
// the value it holds (the save's list of full-width letters and digits shows
// values, not names).
bool NamedAtTheSave(const std::vector<std::string>& said, const std::string& line) {
  const std::size_t lt = line.find('<'), gt = line.find('>');
  if (lt == std::string::npos || gt == std::string::npos || gt < lt) return false;
  const std::string name = line.substr(lt + 1, gt - lt - 1);
  const std::string value = line.substr(gt + 1, line.find('<', gt) - gt - 1);
  for (const std::string& text : said)
    if ((!name.empty() && text.find(name) != std::string::npos) ||
        (value.size() >= 2 && text.find(value) != std::string::npos))
      return true;
  return false;
}

// Whether each entry the reopen made names an element the save's messages
// named too (a code none of its list: named at the save and at the open).
bool EntriesNamedAtTheSave(const std::vector<std::string>& said, const std::vector<borlex::AccountEntry>& entries) {
  if (entries.empty()) return false;
  for (const borlex::AccountEntry& e : entries) {
    const std::size_t lt = e.item.find('<'), gt = e.item.find('>');
    if (lt == std::string::npos || gt == std::string::npos || gt <= lt + 1) return false;
    const std::string name = e.item.substr(lt + 1, gt - lt - 1);
    if (std::none_of(said.begin(), said.end(), [&](const std::string& t) { return t.find(name) != std::string::npos; }))
      return false;
  }
  return true;
}

// The number form a value format writes ("" for a text as typed).
std::string NumberForm(borlex::ValueFormat format) {
  using F = borlex::ValueFormat;
  switch (format) {
    case F::Fixed2:
    case F::Fixed2IfNumeric: return "%.2f";
    case F::Integer: return "%d";
    case F::Fixed1:
    case F::Fixed1IfNumeric: return "%.1f";
    case F::Fixed3:
    case F::Fixed3IfNotNegative: return "%.3f";
    case F::Code3IfNumeric: return "%03d";
    case F::AsTyped: break;
  }
  return "";
}

std::size_t FirstDifference(const std::string& a, const std::string& b) {
  std::size_t at = 0;
  while (at < a.size() && at < b.size() && a[at] == b[at]) ++at;
  return at;
}

}  // namespace

class HubSaveReopenRunsTest : public BorlexTest {
 protected:
  void SetUp() override {
    BorlexTest::SetUp();
    WriteData("Scs.ndx", "610\r\n");
    WriteShippedMasters();
    borlex::InitFoldersAndOptions();
    plat::fs::MakeFolders("C:\\in");
    plat::fs::MakeFolders("C:\\out");
    files = RealFiles();
    for (const SourceFile& file : files)
      ASSERT_TRUE(plat::fs::WriteWholeFile(InPath(file), ReadSourceFixture(file.path)));
    for (const borlex::SectionInfo& s : borlex::SectionTable)
      if (s.button) buttons.push_back(s.button);
  }

  // Records a value typed or picked into field id of a grid page whose
  // column a field of its records fills.
  void Record(ui::Dialog& d, int id, const std::string& text) {
    auto* page = dynamic_cast<borlex::GridPage*>(&d);
    const borlex::RecordFormat* format = page ? page->Config().record : nullptr;
    if (!format) return;
    const auto& columns = page->Config().columns;
    for (std::size_t c = 0; c < columns.size(); ++c) {
      if (columns[c].fieldId != id) continue;
      const int field = format->FieldOfColumn(static_cast<int>(c) + 1);
      if (field <= 0) continue;
      std::vector<std::string> forms = {NumberForm(columns[c].saveFormat), NumberForm(format->FieldAt(field).format)};
      if (c == 0 && page->Config().key.format) forms.push_back(page->Config().key.format);
      pageTyped.push_back({id, text, {format->FieldAt(field).text},
                           d.GetDlgItem(id) && d.GetDlgItem(id)->Class() == ui::CtlClass::ComboBox, forms});
    }
  }

  // The values typed into page (this visit or an earlier one of its
  // section) that a row with a valid key holds: what its OK writes.
  std::vector<save_runs::TypedValue> HeldInRows(borlex::GridPage& page) {
    std::vector<save_runs::TypedValue> candidates = held[page.SectionCode()];
    candidates.insert(candidates.end(), pageTyped.begin(), pageTyped.end());
    std::vector<save_runs::TypedValue> out;
    const auto& columns = page.Config().columns;
    auto* grid = page.ListView(borlex::kGridId);
    for (const save_runs::TypedValue& v : candidates) {
      bool holds = false;
      for (std::size_t c = 0; c < columns.size() && !holds; ++c) {
        if (columns[c].fieldId != v.control) continue;
        for (int r = 0; r < grid->GetItemCount() && !holds; ++r) {
          if (!borlex::KeyIsValid(page.Config().key, grid->GetItemText(r, 0))) continue;
          const std::string cell = columns[c].HeldAsItemData() ? grid->GetItemData(r)
                                                               : grid->GetItemText(r, static_cast<int>(c));
          holds = save_runs::KeepsTyped(cell, v.text, v.code, v.forms);
        }
      }
      if (holds) out.push_back(v);
    }
    return out;
  }

  // One action of a person on dialog d.
  void RandomAction(ui::Dialog& d, std::mt19937& rng) {
    std::vector<int> fields, combos, pushes, lists;
    for (const auto& c : d.Controls()) {
      if (!c->IsVisible() || !c->IsEnabled() || c->Id() <= 0) continue;
      switch (c->Class()) {
        case ui::CtlClass::Edit: fields.push_back(c->Id()); break;
        case ui::CtlClass::ComboBox:
          fields.push_back(c->Id());
          combos.push_back(c->Id());
          break;
        case ui::CtlClass::Button:
          if (c->Id() != ui::IDOK && c->Id() != ui::IDCANCEL) pushes.push_back(c->Id());
          break;
        case ui::CtlClass::ListView:
        case ui::CtlClass::ListBox: lists.push_back(c->Id()); break;
        default: break;
      }
    }
    auto* page = dynamic_cast<borlex::GridPage*>(&d);
    const int what = static_cast<int>(rng() % 20);
    if (what < 4 && page && !page->Config().columns.empty()) {
      // A record: its key, some of its fields, 追加.
      const auto& columns = page->Config().columns;
      // A depth no row holds yet, now and then one of the usual ones.
      const std::string depth =
          rng() % 3 ? plat::Format("%.2f", static_cast<double>(rng() % 5000) / 100.0) : save_runs::Pick(Depths(), rng);
      if (ui::TypeText(columns[0].fieldId, depth) == ui::InputResult::Ok) Record(d, columns[0].fieldId, depth);
      for (int n = static_cast<int>(rng() % 6); n > 0; --n) {
        const int id = columns[rng() % columns.size()].fieldId;
        const std::string& text = save_runs::Pick(PageValues(), rng);
        if (auto* c = d.GetDlgItem(id); c && c->CanFocus() && ui::TypeText(id, text) == ui::InputResult::Ok)
          Record(d, id, text);
      }
      const int add = page->Config().addButton;
      if (auto* c = d.GetDlgItem(add); c && c->CanFocus()) ui::ClickControl(add);
    } else if (what < 10 && !fields.empty()) {
      const int id = fields[rng() % fields.size()];
      const std::string& text = save_runs::Pick(PageValues(), rng);
      if (auto* c = d.GetDlgItem(id); c && c->CanFocus() && ui::TypeText(id, text) == ui::InputResult::Ok)
        Record(d, id, text);
    } else if (what < 12 && !combos.empty()) {
      const int id = combos[rng() % combos.size()];
      if (const int n = d.Combo(id)->GetCount();
          n > 0 && ui::SelectEntry(id, static_cast<int>(rng() % n)) == ui::InputResult::Ok)
        Record(d, id, d.GetDlgItemText(id));
    } else if (what < 14 && !pushes.empty()) {
      const int id = pushes[rng() % pushes.size()];
      if (auto* c = d.GetDlgItem(id); c && c->CanFocus()) ui::ClickControl(id);
    } else if (what < 16 && !lists.empty()) {
      const int id = lists[rng() % lists.size()];
      if (auto* list = d.ListView(id); list && list->GetItemCount() > 0)
        ui::ClickItem(id, static_cast<int>(rng() % std::min(list->GetItemCount(), 6)), static_cast<int>(rng() % 3));
      else if (auto* box = d.ListBox(id); box && box->GetCount() > 0)
        ui::SelectEntry(id, static_cast<int>(rng() % box->GetCount()));
    } else if (what < 18 && page) {
      // A cell edited in place, ended by a key.
      const int row = static_cast<int>(rng() % 4), column = 1 + static_cast<int>(rng() % 4);
      ui::DblClickItem(borlex::kGridId, row, column);
      ui::TypeChars(save_runs::Pick(PageValues(), rng));
      const int keys[] = {ui::VK_RETURN, ui::VK_TAB, ui::VK_ESCAPE, ui::VK_DOWN};
      ui::PressKey(keys[rng() % 4]);
    } else {
      const int keys[] = {ui::VK_RETURN, ui::VK_TAB, ui::VK_DOWN, ui::VK_UP};
      ui::PressKey(keys[rng() % 4]);
    }
  }

  // What a person does on whatever dialog is active: some actions, then OK
  // (now and then キャンセル). A dialog one of them opens takes the next step.
  void Step(std::mt19937& rng) {
    ui::Dialog* d = ui::ActiveDialog();
    if (!d) return;
    pageTyped.clear();
    for (int n = static_cast<int>(rng() % 24); n > 0 && !d->IsEnded() && ui::ActiveDialog() == d; --n)
      RandomAction(*d, rng);
    if (d->IsEnded() || ui::ActiveDialog() != d) return;
    ui::ClickControl(rng() % 6 ? ui::IDOK : ui::IDCANCEL);
    // OK while a cell is edited ends the editing; a question may stand.
    for (int n = 0; n < 3 && !d->IsEnded(); ++n) ui::ClickControl(ui::IDOK);
    if (!d->IsEnded()) {
      fe.QueueAnswer(ui::IDYES);
      ui::ClickControl(ui::IDCANCEL);
    }
    if (!d->IsEnded()) d->EndDialog(ui::IDCANCEL);
    // What a page closed with OK wrote (its rows as it closed) replaces what
    // its section held.
    if (auto* page = dynamic_cast<borlex::GridPage*>(d); page && d->Result() == ui::IDOK)
      held[page->SectionCode()] = HeldInRows(*page);
  }

  // Queues steps for the dialogs a click may open, then clicks.
  void ClickWithSteps(int id, std::mt19937& rng, int steps = 6) {
    for (int n = 0; n < steps; ++n) fe.Queue([this, &rng] { Step(rng); });
    ui::ClickControl(id);
  }

  void Run(std::mt19937& rng, int run, save_runs::Counts& tally) {
    ++tally.runs;
    const std::string first = "C:\\out\\BED" + std::to_string(run) + "F.XML";
    const std::string second = "C:\\out\\BED" + std::to_string(run) + "S.XML";
    std::vector<std::string> saidAtSave;
    held.clear();
    {
      borlex::CBoringExchangeDlg hub;
      hub.Create();
      fe.Reset();
      fe.QueueAnswer(ui::IDYES);  // an unsaved edit may be asked about
      if (rng() % 3) {
        const SourceFile& file = files[rng() % files.size()];
        fe.QueueFile(InPath(file));
        ui::ClickControl(file.button);
      } else {
        fe.QueueAnswer(ui::IDOK);
        ui::ClickControl(kNew);
      }
      for (int pages = 1 + static_cast<int>(rng() % 4); pages > 0; --pages) {
        fe.Reset();
        ClickWithSteps(buttons[rng() % buttons.size()], rng);
      }
      fe.Reset();
      fe.QueueFile(first);
      ClickWithSteps(ui::IDOK, rng, 2);  // the header page may come first
      for (const auto& m : fe.Messages()) saidAtSave.push_back(m.text);
      hub.EndDialog(ui::IDCANCEL);
    }
    ui::CloseEndedModeless();
    std::string saved;
    if (!save_runs::TakeSaved(first, saved, tally)) return;
    std::vector<save_runs::TypedValue> typed;
    for (const auto& [section, values] : held) typed.insert(typed.end(), values.begin(), values.end());
    for (const std::string& lost : save_runs::JudgeTyped(typed, saved, saidAtSave, tally))
      ADD_FAILURE() << "hub run " << run << ": typed and lost silently: " << lost;
    std::vector<borlex::AccountEntry> reopened;
    std::vector<std::string> saidAtOpen;
    {
      borlex::CBoringExchangeDlg hub;
      hub.Create();
      fe.Reset();
      borlex::CurrentOpenAccount().Clear();
      fe.QueueFile(first);
      ui::ClickControl(kOpen);
      reopened = borlex::CurrentOpenAccount().Entries();
      for (const auto& m : fe.Messages()) saidAtOpen.push_back(m.text);
      fe.Reset();
      fe.QueueFile(second);
      ClickWithSteps(ui::IDOK, rng, 0);
      hub.EndDialog(ui::IDCANCEL);
    }
    ui::CloseEndedModeless();
    std::string again;
    plat::fs::ReadWholeFile(second, again);
    // A date kept as typed (no calendar day) is named at every open.
    std::erase_if(reopened, [](const borlex::AccountEntry& e) { return e.heading == borlex::kAccountDateKept; });
    if (reopened.empty()) saidAtOpen.clear();
    const std::size_t at = FirstDifference(saved, again);
    if (!save_runs::CountedSilent(tally, again == saved && reopened.empty() && saidAtOpen.empty(),
                                  again != saved ? NamedAtTheSave(saidAtSave, RawLineAt(saved, at))
                                                 : EntriesNamedAtTheSave(saidAtSave, reopened)))
      return;
    ADD_FAILURE() << "hub run " << run << ": "
                  << (again == saved ? "saved again equal" : "saved again differs at: " + LineAt(saved, at) +
                                                                 "\n  again: " + LineAt(again, at))
                  << (saidAtOpen.empty() ? std::string() : "\n  the open said: " + plat::Cp932ToUtf8(saidAtOpen[0]))
                  << (reopened.empty() ? std::string() : "\n  of the line: " + LineAt(saved, LineStart(saved, reopened[0].line)));
  }

  std::vector<SourceFile> files;
  std::vector<int> buttons;
  // The values typed into the page of the current visit, and those each
  // section's rows held when its page last closed with OK, by section.
  std::vector<save_runs::TypedValue> pageTyped;
  std::map<int, std::vector<save_runs::TypedValue>> held;
};

TEST_F(HubSaveReopenRunsTest, EverySavedFileReopensEqualOrWasNamedAtTheSave) {
  save_runs::RunAndJudge(save_runs::RunsFromEnvironment(40, 20261215u), 3,
                         [this](std::mt19937& rng, int run, save_runs::Tally& tally) { Run(rng, run, tally["BED"]); });
}
