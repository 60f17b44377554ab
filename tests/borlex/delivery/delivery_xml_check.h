// Delivery XML tests: the real delivery's files and their public DTDs
// checked in under fixtures/, and xmllint run on bytes we wrote.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "common/element_reader.h"
#include "platform/text.h"
#include "tests/common/source_fixture.h"
#include "tests/common/test_folder.h"

// The path and the bytes of a file under tests/borlex/delivery/fixtures/.
inline std::string DeliveryFixturePath(const std::string& name) {
  return std::string(TEST_SOURCE_DIR) + "/borlex/delivery/fixtures/" + name;
}
inline std::string ReadDeliveryFixture(const std::string& name) {
  return ReadSourceFixture("borlex/delivery/fixtures/" + name);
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
