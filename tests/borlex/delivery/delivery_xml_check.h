// Delivery XML tests: the real delivery's files and their public DTDs
// checked in under fixtures/, and xmllint run on bytes we wrote.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "common/element_reader.h"
#include "common/number_text.h"
#include "common/open_account.h"
#include "platform/text.h"
#include "platform/ui/dialog.h"
#include "platform/ui/headless.h"
#include "platform/ui/input.h"
#include "tests/common/source_fixture.h"
#include "tests/common/test_folder.h"

// The path and the bytes of a file under tests/borlex/delivery/fixtures/.
inline std::string DeliveryFixturePath(const std::string& name) {
  return std::string(TEST_SOURCE_DIR) + "/borlex/delivery/fixtures/" + name;
}
inline std::string ReadDeliveryFixture(const std::string& name) {
  return ReadSourceFixture("borlex/delivery/fixtures/" + name);
}

// The cases of a code read with line breaks or blanks: the element, its
// field's control, the raw value put in, the value held, the heading naming it.
struct CodeBreakCase {
  const char* element;
  int control;
  const char* raw;
  const char* held;
  const char* heading;
};

// A text with the value of the first <element> replaced by raw, and that
// element's line.
inline std::pair<std::string, int> WithFirstValue(const std::string& text, const std::string& element,
                                                  const std::string& raw) {
  const std::string open = "<" + element + ">";
  const std::size_t at = text.find(open);
  if (at == std::string::npos) return {text, 0};
  const std::size_t end = text.find("</", at);
  std::string out = text;
  out.replace(at + open.size(), end - at - open.size(), raw);
  return {out, static_cast<int>(std::count(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(at), '\n')) + 1};
}

// True when xmllint accepts bytes written to a scratch file named name:
// well-formed, and valid against fixtures/dtd/<dtd> when dtd is given.
// A missing xmllint is a failure: ./run test installs it.
inline bool XmllintAccepts(const std::string& bytes, const std::string& name, const std::string& dtd = "") {
  if (std::system("command -v xmllint >/dev/null 2>&1") != 0) {
    ADD_FAILURE() << "xmllint is missing: ./run test installs libxml2-utils";
    return false;
  }
  const std::filesystem::path folder = TestScratchFolder("xmllint");
  std::filesystem::create_directories(folder);
  const std::string path = (folder / name).string();
  FILE* f = std::fopen(path.c_str(), "wb");
  if (!f) return false;
  std::fwrite(bytes.data(), 1, bytes.size(), f);
  std::fclose(f);
  std::string cmd = "xmllint --noout ";
  if (!dtd.empty()) cmd += "--dtdvalid '" + DeliveryFixturePath("dtd/" + dtd) + "' ";
  cmd += "'" + path + "'";
  return std::system(cmd.c_str()) == 0;
}

// The leaf elements of an XML text, in document order, each keyed by its
// path: every step the element name and its index among the same-named
// children of its parent ("BORING[0]/ボーリング情報[1]/経度[0]/経度_度[0]"),
// or, for the elements named in keys (record element -> key element), the
// value of that record's key element ("ボーリングコア写真情報{C0001001.JPG}").
// Values decoded as a parser gives them.
inline std::vector<std::pair<std::string, std::string>> XmlLeaves(const std::string& text,
                                                                  const std::map<std::string, std::string>& keys = {}) {
  struct Frame {
    std::string path;
    std::map<std::string, int> children;
  };
  std::vector<Frame> stack(1);
  std::vector<std::pair<std::string, std::string>> leaves;
  std::vector<std::pair<std::string, std::string>> records;  // indexed path of a keyed record, its key element
  borlex::ElementReader reader(text);
  borlex::XmlToken t;
  auto step = [&](std::string_view name) {
    Frame& parent = stack.back();
    const int index = parent.children[std::string(name)]++;
    return (parent.path.empty() ? "" : parent.path + "/") + std::string(name) + "[" + std::to_string(index) + "]";
  };
  while (reader.Next(t)) {
    using Kind = borlex::XmlToken::Kind;
    if (t.kind == Kind::Start) {
      const std::string path = step(t.name);
      const auto key = keys.find(std::string(t.name));
      if (key != keys.end()) records.emplace_back(path, key->second);
      stack.push_back({path, {}});
    } else if (t.kind == Kind::End) {
      if (stack.size() > 1) stack.pop_back();
    } else if (t.kind == Kind::Element || t.kind == Kind::Empty) {
      leaves.emplace_back(step(t.name), t.kind == Kind::Element ? borlex::DecodeXmlValue(t.value) : std::string());
    }
  }
  for (const auto& [path, keyName] : records) {
    std::string key;
    for (const auto& [p, v] : leaves)
      if (p == path + "/" + keyName + "[0]") key = v;
    const std::string named = path.substr(0, path.rfind('[')) + "{" + key + "}";
    for (auto& leaf : leaves)
      if (leaf.first.compare(0, path.size() + 1, path + "/") == 0) leaf.first = named + leaf.first.substr(path.size());
  }
  return leaves;
}

// Whether two values are the same: equal texts, or equal numbers ("1" and
// "0001", "2" and "2.00": the writers' number formats).
inline std::string XmlLineEnds(const std::string& text) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '\r') out += text[i];
    else if (i + 1 >= text.size() || text[i + 1] != '\n') out += '\n';
  }
  return out;
}
// (Line ends inside a value count as a parser gives them: CR LF and CR as LF.)
inline bool SameXmlValue(const std::string& a, const std::string& b) {
  if (XmlLineEnds(a) == XmlLineEnds(b)) return true;
  if (a.empty() || b.empty()) return false;
  char* endA = nullptr;
  char* endB = nullptr;
  const double x = std::strtod(a.c_str(), &endA), y = std::strtod(b.c_str(), &endB);
  return *endA == 0 && *endB == 0 && x == y;
}

// A leaf of a source ("<a>value</a>"): its name, its path of names from the
// root, where its value stands and the lines of its start and end tags.
struct Leaf {
  std::string name, path;
  std::size_t valueBegin = 0, valueEnd = 0;
  int line = 0, endLine = 0;
};
// An element holding elements: where its start tag ends, and that line.
struct Container {
  std::string name, path;
  std::size_t afterStartTag = 0;
  int line = 0;
};
struct Tree {
  std::vector<Leaf> leaves;
  std::vector<Container> containers;
};

// The leaves and containers of a well-formed file, in document order.
inline Tree ScanTree(const std::string& text) {
  Tree tree;
  std::vector<std::string> open;
  std::size_t counted = 0;
  int line = 1;
  const auto lineAt = [&](std::size_t at) {
    for (; counted < at && counted < text.size(); ++counted) line += text[counted] == '\n';
    return line;
  };
  const auto pathOf = [&](const std::string& name) {
    std::string path;
    for (const std::string& n : open) path += n + "/";
    return path + name;
  };
  std::size_t i = text.find('<');
  while (i != std::string::npos) {
    const std::string_view rest = std::string_view(text).substr(i);
    std::size_t next = i + 1;
    if (rest.starts_with("<!--")) {
      next = text.find("-->", i) + 3;
    } else if (rest.starts_with("<?") || rest.starts_with("<!")) {
      next = text.find('>', i) + 1;
    } else if (rest.starts_with("</")) {
      if (!open.empty()) open.pop_back();
      next = text.find('>', i) + 1;
    } else {
      const std::size_t gt = text.find('>', i);
      if (gt == std::string::npos) break;
      std::size_t n = i + 1;
      while (n < gt && text[n] != ' ' && text[n] != '\t' && text[n] != '/' && text[n] != '\r' && text[n] != '\n') ++n;
      const std::string name = text.substr(i + 1, n - i - 1);
      next = gt + 1;
      if (text[gt - 1] != '/') {
        const std::string endTag = "</" + name + ">";
        const std::size_t lt = text.find('<', gt + 1);
        if (lt != std::string::npos && text.compare(lt, endTag.size(), endTag) == 0) {
          tree.leaves.push_back({name, pathOf(name), gt + 1, lt, lineAt(i), lineAt(lt)});
          next = lt + endTag.size();
        } else {
          tree.containers.push_back({name, pathOf(name), gt + 1, lineAt(gt)});
          open.push_back(name);
        }
      }
    }
    i = next >= text.size() ? std::string::npos : text.find('<', next);
  }
  return tree;
}

// A number in full-width digits, point and minus (CP932).
inline std::string FullWidth(const std::string& number) {
  std::string out;
  for (char c : number) {
    if (c >= '0' && c <= '9') out += plat::Format("\x82%c", static_cast<char>(0x4F + (c - '0')));
    else if (c == '.') out += "\x81\x44";
    else if (c == '-') out += "\x81\x7C";
    else out += c;
  }
  return out;
}

// The table of full-width numbers over a real file: every leaf holding a
// plain number written with full-width digits, point and minus, one at a
// time, read and saved by readAndSave (the bytes saved and the open's
// account). A leaf numeric(leaf) says is a number saves what the plain file
// saves and is named once, as a full-width number at its line; one
// leftOut(leaf) says the file cannot hold saves what the plain file saves,
// its line named as before; any other (a text: a name, a code) is kept as
// typed, without a word about full-width digits. Returns how many leaves of
// each were checked: {numbers, left out, texts}.
struct FullWidthTally {
  int numbers = 0, leftOut = 0, texts = 0;
};
inline FullWidthTally ExpectFullWidthNumbersRead(
    const std::string& source,
    const std::function<std::pair<std::string, borlex::OpenAccount>(const std::string&)>& readAndSave,
    const std::function<bool(const Leaf&)>& numeric, const std::function<bool(const Leaf&)>& leftOut = nullptr) {
  FullWidthTally tally;
  const auto [plain, plainAccount] = readAndSave(source);
  const auto entries = [](const borlex::OpenAccount& a) {
    std::vector<std::tuple<std::string, std::string, int>> out;
    for (const auto& e : a.Entries()) out.emplace_back(e.heading, e.item, e.line);
    return out;
  };
  for (const Leaf& leaf : ScanTree(source).leaves) {
    const std::string value = source.substr(leaf.valueBegin, leaf.valueEnd - leaf.valueBegin);
    double number = 0;
    if (value.empty() || borlex::ReadNumberText(value, &number) != borlex::NumberRead::Plain) continue;
    const std::string wide = FullWidth(value);
    const std::string changed = source.substr(0, leaf.valueBegin) + wide + source.substr(leaf.valueEnd);
    const auto [saved, account] = readAndSave(changed);
    const std::string where = plat::Cp932ToUtf8(leaf.path) + " " + value + " (line " + std::to_string(leaf.line) + ")";
    const int wideNamed = account.CountUnder(borlex::kAccountFullWidthNumber) -
                          plainAccount.CountUnder(borlex::kAccountFullWidthNumber);
    if (leftOut && leftOut(leaf)) {
      ++tally.leftOut;
      EXPECT_TRUE(saved == plain) << where;
      EXPECT_TRUE(entries(account) == entries(plainAccount)) << where;
    } else if (numeric(leaf)) {
      ++tally.numbers;
      EXPECT_TRUE(saved == plain) << where;
      EXPECT_EQ(wideNamed, 1) << where;
      EXPECT_EQ(account.Entries().size(), plainAccount.Entries().size() + 1) << where;
      bool atLine = false;
      for (const auto& e : account.Entries())
        atLine |= e.heading == borlex::kAccountFullWidthNumber && e.line == leaf.line;
      EXPECT_TRUE(atLine) << where;
    } else {
      ++tally.texts;
      EXPECT_NE(saved.find(">" + wide + "<"), std::string::npos) << where << " not kept as typed";
      EXPECT_TRUE(entries(account) == entries(plainAccount)) << where;
    }
  }
  return tally;
}

// The first leaf of each start tag ("<地点名>") of source given value in
// turn (a name or a title in full-width digits): kept as typed in what
// readAndSave saves, and the open's account the plain file's.
inline void ExpectTextsKeptAsTyped(
    const std::string& source, const std::vector<std::string>& startTags, const std::string& value,
    const std::function<std::pair<std::string, borlex::OpenAccount>(const std::string&)>& readAndSave) {
  const auto entries = [](const borlex::OpenAccount& a) {
    std::vector<std::tuple<std::string, std::string, int>> out;
    for (const auto& e : a.Entries()) out.emplace_back(e.heading, e.item, e.line);
    return out;
  };
  const auto plain = entries(readAndSave(source).second);
  for (const std::string& tag : startTags) {
    std::string text = source;
    const std::size_t at = text.find(tag);
    ASSERT_NE(at, std::string::npos) << plat::Cp932ToUtf8(tag);
    const std::size_t begin = at + tag.size();
    text.replace(begin, text.find('<', begin) - begin, value);
    const auto [saved, account] = readAndSave(text);
    EXPECT_NE(saved.find(tag + value + "<"), std::string::npos) << plat::Cp932ToUtf8(tag) << " not kept as typed";
    EXPECT_TRUE(entries(account) == plain) << plat::Cp932ToUtf8(tag) << "\n" << plat::Cp932ToUtf8(account.Message());
  }
}

// What a source leaf becomes in the file written: its path and value, or
// nothing when it is not carried (said after the open).
using LeafMapping = std::function<std::optional<std::pair<std::string, std::string>>(const std::string& path,
                                                                                        const std::string& value)>;

// A path with every step named from renamed to to ("/掘進長[" -> "/総削孔長[").
inline std::string RenameStep(std::string path, const std::string& from, const std::string& to) {
  for (const auto& [a, b] : {std::pair<std::string, std::string>{"/" + from + "[", "/" + to + "["},
                                    std::pair<std::string, std::string>{"/" + from + "{", "/" + to + "{"}}) {
    for (std::size_t p = path.find(a); p != std::string::npos; p = path.find(a, p + b.size()))
      path.replace(p, a.size(), b);
  }
  return path;
}

// Every leaf of source, through map, is found in written at its place with
// the same value; an empty source value may be missing. Returns the number
// of leaves checked.
inline int ExpectEveryLeafCarried(const std::string& source, const std::string& written,
                                  const std::map<std::string, std::string>& keys, const LeafMapping& map) {
  std::map<std::string, std::string> out;
  for (auto& [path, value] : XmlLeaves(written, keys)) out.emplace(path, value);
  int checked = 0;
  for (const auto& [path, value] : XmlLeaves(source, keys)) {
    // The software-maker tag names the program that wrote the file.
    if (path.find("ソフトメーカ用TAG[") != std::string::npos) continue;
    const auto mapped = map ? map(path, value) : std::make_optional(std::make_pair(path, value));
    if (!mapped) continue;
    ++checked;
    const auto it = out.find(mapped->first);
    if (it == out.end()) {
      if (!mapped->second.empty()) ADD_FAILURE() << "not written: " << plat::Cp932ToUtf8(path) << " = "
                                                 << plat::Cp932ToUtf8(value);
      continue;
    }
    if (!SameXmlValue(it->second, mapped->second))
      ADD_FAILURE() << plat::Cp932ToUtf8(path) << ": " << plat::Cp932ToUtf8(mapped->second) << " written as "
                    << plat::Cp932ToUtf8(it->second);
  }
  return checked;
}

// Whether text is a save's question whether to stop (yes stops, no writes
// as it is: the hub's save and every management dialog's ask so).
inline bool AsksToStopTheSave(const std::string& text) { return text.find("保存を中止しますか") != std::string::npos; }

// 保存 of dlg by a user who writes what the save's questions name as it
// is: each question whether to stop is answered no, every other box its
// default. The
// file dialog's answer is queued by the caller (a stopped save never reached
// it).
inline void ClickSaveAsItIs(ui::Headless& fe, const ui::Dialog& dlg) {
  std::vector<int> answers;  // the answer for each box, in the order the last attempt showed them
  for (int attempt = 0; attempt < 4; ++attempt) {
    for (int a : answers) fe.QueueAnswer(a);
    const std::size_t before = fe.Messages().size();
    ui::ClickControl(ui::IDOK);
    if (dlg.IsEnded()) return;
    std::vector<int> next;
    bool asked = false;
    for (std::size_t i = before; i < fe.Messages().size(); ++i) {
      const ui::MessageBoxRequest& m = fe.Messages()[i];
      if (AsksToStopTheSave(m.text)) {
        next.push_back(ui::IDNO);
        asked = true;
      } else {
        next.push_back(ui::DefaultAnswer(m.buttons));
      }
    }
    if (!asked || next == answers) return;  // stopped by something else
    answers = next;
  }
}
