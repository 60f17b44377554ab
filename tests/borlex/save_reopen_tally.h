// What the random save–reopen runs share: the values a hurried user types,
// and the tally of the files saved, kept by kind of file. A file saved is
// opened again in a fresh dialog and saved again: equal when the second file
// is the first and the open named nothing; named when the first save named
// what then changed; silent otherwise. The values typed are judged against
// the first file too (typed_value_judge.h): kept, named, or lost silently.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/fs.h"
#include "platform/text.h"
#include "tests/common/test_folder.h"

namespace save_runs {

// Numbers, dates and names, blanks around them, paths, markup characters,
// full-width forms, long texts and nothing.
inline const std::vector<std::string>& TypedValues() {
  static const std::vector<std::string> values = [] {
    std::vector<std::string> v = {
        "", " ", "1", "2", "12", "0001", "7", "-12", "-3.5", "1.5", "abc", "C:\\x", "2024-05-01", "1899-12-31",
        "12:30", "調査名  ", "a.pdf  ", "  B-1", "C0001002.JPG", "R0002001.JPG", "x.pdf", "ＡＢＣ１２", "１２．５",
        "A&B<C>", "晴れ", "02", "NP", std::string(300, 'x'), "99999", "\t5\t", "砂礫　", "0.5", "3000.001", "2.50",
    };
    std::string long_;
    for (int i = 0; i < 150; ++i) long_ += "あ";
    v.push_back(long_);
    return v;
  }();
  return values;
}

inline const std::string& Pick(const std::vector<std::string>& values, std::mt19937& rng) {
  return values[rng() % values.size()];
}

// Runs and seed of a test: the suite's bounded count, or BORLEX_SAVE_RUNS and
// BORLEX_SAVE_SEED for a long run by hand (the tally is printed then).
struct RunCount {
  int runs;
  unsigned seed;
  bool byHand;
};
inline RunCount RunsFromEnvironment(int suiteRuns, unsigned suiteSeed) {
  const char* runs = std::getenv("BORLEX_SAVE_RUNS");
  const char* seed = std::getenv("BORLEX_SAVE_SEED");
  return {runs ? std::atoi(runs) : suiteRuns, seed ? static_cast<unsigned>(std::atoi(seed)) : suiteSeed,
          runs != nullptr};
}

struct Counts {
  int runs = 0, files = 0, refused = 0, equal = 0, named = 0, silent = 0;
  // The values typed or picked that the dialog held at the first 保存.
  int typedChecked = 0, typedKept = 0, typedNamed = 0, typedSilent = 0;
};

class Tally {
 public:
  Counts& operator[](const std::string& kind) {
    if (!counts_.count(kind)) order_.push_back(kind);
    return counts_[kind];
  }
  int Silent() const {
    int n = 0;
    for (const auto& [kind, c] : counts_) n += c.silent;
    return n;
  }
  int TypedSilent() const {
    int n = 0;
    for (const auto& [kind, c] : counts_) n += c.typedSilent;
    return n;
  }
  int TypedChecked() const {
    int n = 0;
    for (const auto& [kind, c] : counts_) n += c.typedChecked;
    return n;
  }
  int Files() const {
    int n = 0;
    for (const auto& [kind, c] : counts_) n += c.files;
    return n;
  }
  // One line a kind: runs, files saved, saves refused, how each file saved
  // came back, then the values typed checked against the first file.
  void Print() const {
    for (const std::string& kind : order_) {
      const Counts& c = counts_.at(kind);
      std::printf("%-10s runs %d, files %d (refused %d), equal %d, named %d, silent %d", kind.c_str(), c.runs,
                  c.files, c.refused, c.equal, c.named, c.silent);
      std::printf("; typed %d: kept %d, named %d, silent %d\n", c.typedChecked, c.typedKept, c.typedNamed,
                  c.typedSilent);
    }
  }

 private:
  std::map<std::string, Counts> counts_;
  std::vector<std::string> order_;
};

// Counts how a file saved came back: equal, else named when the first save
// named what changed, else silent. True when silent (the caller says how).
inline bool CountedSilent(Counts& c, bool equal, bool named) {
  if (equal) {
    ++c.equal;
    return false;
  }
  if (named) {
    ++c.named;
    return false;
  }
  ++c.silent;
  return true;
}

// What xmllint says of a file saved: "" when it reads it as well-formed and,
// where the public DTD its DOCTYPE names is at hand, valid against it. The
// file declares Shift_JIS; it is read as CP932, since libxml2's Shift_JIS
// refuses the CP932 extension characters real files hold (Ⅵ, ①).
inline std::string XmllintSays(const std::string& bytes, const std::string& name) {
  std::string checked = bytes;
  const std::string declared = "encoding=\"Shift_JIS\"";
  const std::size_t at = checked.find(declared);
  if (at != std::string::npos && at < checked.find('\n')) checked.replace(at, declared.size(), "encoding=\"CP932\"");
  const std::filesystem::path folder = TestScratchFolder("xmllint");
  std::filesystem::create_directories(folder);
  const std::filesystem::path file = folder / name;
  { std::ofstream(file, std::ios::binary) << checked; }
  std::string command = "xmllint --noout ";
  const std::size_t doctype = checked.find("<!DOCTYPE");
  const std::size_t system = checked.find("SYSTEM \"", doctype);
  if (doctype != std::string::npos && system != std::string::npos) {
    const std::size_t from = system + 8, to = checked.find('"', from);
    const std::filesystem::path dtd = std::filesystem::path(TEST_SOURCE_DIR) / "borlex" / "delivery" / "fixtures" /
                                      "dtd" / checked.substr(from, to - from);
    if (to != std::string::npos && std::filesystem::is_regular_file(dtd)) command += "--dtdvalid '" + dtd.string() + "' ";
  }
  const std::filesystem::path report = folder / (name + ".said");
  command += "'" + file.string() + "' 2>'" + report.string() + "'";
  if (std::system(command.c_str()) == 0) return {};
  std::ifstream in(report);
  std::string said((std::istreambuf_iterator<char>(in)), {});
  return said.empty() ? "xmllint failed" : said.substr(0, 600);
}

// The file a run's save wrote, counted as a file and read by xmllint; false,
// counted as a save refused, when the save wrote none.
inline bool TakeSaved(const std::string& path, std::string& saved, Counts& c) {
  if (!plat::fs::ReadWholeFile(path, saved)) {
    ++c.refused;
    return false;
  }
  ++c.files;
  EXPECT_EQ(XmllintSays(saved, "saved.xml"), "") << "the file saved as " << path;
  return true;
}

// Runs count.runs runs (runOne(rng, run, tally)) and judges them: no silent
// change, no value typed lost silently, and at least one file in filesPer
// runs saved (runs that never get to a file prove nothing). The tally is
// printed when run by hand.
template <class RunOne>
Tally RunAndJudge(const RunCount& count, int filesPer, RunOne runOne) {
  std::mt19937 rng(count.seed);
  Tally tally;
  for (int run = 0; run < count.runs; ++run) runOne(rng, run, tally);
  EXPECT_EQ(tally.Silent(), 0);
  EXPECT_EQ(tally.TypedSilent(), 0);
  EXPECT_GT(tally.Files(), count.runs / filesPer);
  if (count.byHand) tally.Print();
  return tally;
}

}  // namespace save_runs
