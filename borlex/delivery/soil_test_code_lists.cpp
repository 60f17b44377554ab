/*
 * Reads the lists the soil-test data sheet offers: soil classes from the classification master,
 * and test kinds picked from a list file by words in their names. Both readers go through
 * ForEachLine, which opens the file in binary mode and hands each line to a lambda. A false return
 * means only that the file could not be opened, and each reader clears its output first, so a
 * failed read leaves it empty.
 */
#include "borlex/delivery/soil_test_code_lists.h"

#include "borlex/settings/options.h"
#include "common/strings.h"
#include "platform/fs.h"
#include "platform/text.h"

namespace borlex {

namespace {

// Calls take(line) for every line of the file, whole, without its line end.
template <typename Take>
bool ForEachLine(const std::string& path, Take take) {
  plat::fs::LineReader in;
  if (!in.Open(path, plat::fs::LineReader::kBinary)) return false;
  std::string line;
  while (in.ReadLine(line)) take(line);
  return true;
}

// True when any of words occurs in text; an empty words list gives false.
bool HoldsAny(const std::string& text, const std::vector<std::string>& words) {
  for (const std::string& w : words)
    if (plat::FindText(text, w) != std::string::npos) return true;
  return false;
}

}  // namespace

std::string SoilClassMasterPath() { return DataFolder() + "\\Mst\\Zbn.mst"; }

bool ReadSoilClasses(const std::string& path, std::vector<SoilClass>& out) {
  out.clear();
  return ForEachLine(path, [&](const std::string& line) {
    if (line.empty()) return;
    SoilClass c;
    GetCsvField(c.name, line, 1);
    GetCsvField(c.symbol, line, 2);
    out.push_back(std::move(c));
  });
}

const std::vector<std::string>& ConsolidationTestWords() {
  static const std::vector<std::string> words = {"圧密"};
  return words;
}

const std::vector<std::string>& ShearTestWords() {
  static const std::vector<std::string> words = {"圧縮", "せん", "三軸", "引張"};
  return words;
}

bool ReadTestKindItems(const std::string& path, const std::vector<std::string>& words, std::vector<std::string>& out) {
  out.clear();
  const bool opened = ForEachLine(path, [&](const std::string& line) {
    // Lines of three bytes or fewer are skipped before any field is read.
    if (line.size() <= 3) return;
    std::string code, name;
    GetCsvField(code, line, 1);
    GetCsvField(name, line, 2);
    if (HoldsAny(name, words)) out.push_back(code + " " + name);
  });
  // The catch-all item is appended only when the file opened, so a failed read leaves out empty.
  if (opened) out.push_back(kOtherTestKindItem);
  return opened;
}

// 土の透水試験 is A1218 (A1228 is the cone index test).
const std::vector<std::string>& PermeabilityTestItems() {
  static const std::vector<std::string> items = {"A1218  土の透水試験", "99999"};
  return items;
}

}  // namespace borlex
