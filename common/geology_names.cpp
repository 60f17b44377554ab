#include "common/geology_names.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <string_view>

#include "common/strings.h"
#include "platform/text.h"

namespace borlex {

namespace {

constexpr int kExactGroup = 1;
constexpr int kAdmixtureGroup = 2;
constexpr int kQualityGroup = 3;
constexpr int kMainGroup = 4;

// The entries of a group, clipped to 1..200 so no range can reach past the tables.
GeologyNameRange Entries(const GeologyNameTables& t, int group) {
  if (group < 1 || group > 4) return {};
  const GeologyNameRange& r = t.ranges[group];
  return {std::max(r.first, 1), std::min(r.last, kGeologyNameEntries - 1)};
}

bool Holds(const std::string& text, const std::string& word) {
  return plat::FindText(text, word) != std::string_view::npos;
}

// The first entry of group whose (non-empty) lookup name text holds; 0 when none.
int FirstContained(const GeologyNameTables& t, int group, const std::string& text) {
  const GeologyNameRange r = Entries(t, group);
  for (int i = r.first; i <= r.last; ++i)
    if (!t.names[i].empty() && Holds(text, t.names[i])) return i;
  return 0;
}

// The first entry of group whose lookup name is text; 0 when none.
int FirstEqual(const GeologyNameTables& t, int group, const std::string& text) {
  const GeologyNameRange r = Entries(t, group);
  for (int i = r.first; i <= r.last; ++i)
    if (!t.names[i].empty() && t.names[i] == text) return i;
  return 0;
}

// The whole part of |value| of a code text that starts like a number, else -1.
int MinorFromCodeText(const std::string& codeText) {
  if (IsNumericText(codeText) <= 0) return -1;
  return plat::SaturateToInt(std::fabs(plat::ParseNumber(codeText)));
}

// "砂岩・泥岩互層": the two parts around the first separator before "互層".
ComposedGeologyName ComposeAlternation(const std::string& head, std::size_t sep, std::size_t sepLength,
                                       const GeologyNameTables& t) {
  const std::string first = head.substr(0, sep);
  const std::string second = head.substr(sep + sepLength);
  int flag1 = 0, flag2 = 0;
  std::string text1, text2, rest;
  const long major1 = MatchGeologyName(flag1, text1, rest, first, kMainGroup, t);
  const long major2 = MatchGeologyName(flag2, text2, rest, second, kMainGroup, t);
  ComposedGeologyName out;
  out.minor = 90000 + flag1 + flag2 / 100;
  if (major1 == 0)
    out.major = major2;
  else if (major2 == 0 || major1 == major2)
    out.major = major1;
  else
    out.major = 3;
  out.name = text1 + "/" + text2;
  return out;
}

// "礫混じり砂質土": an admixture word up to "り", a quality word up to "質"
// and the main name, each looked up in its group.
ComposedGeologyName ComposeAdmixture(const std::string& name, const GeologyNameTables& t) {
  ComposedGeologyName out;
  std::string admixture, quality, main = name;
  const std::size_t ri = plat::FindText(name, "り");
  const std::size_t riEnd = ri == std::string::npos ? ri : ri + std::string_view("り").size();
  if (ri != std::string::npos && riEnd < name.size()) {
    const int e = FirstContained(t, kAdmixtureGroup, name.substr(0, riEnd));
    if (e != 0) {
      out.minor += t.flags[e];
      admixture = t.texts[e];
    } else {
      admixture = "-";
    }
    main = name.substr(riEnd);
  }

  long soilMajor = 0;
  int soilMinor = 0;
  std::string soilText;
  const bool special = LookupSoilName(main, soilMajor, soilMinor, soilText, t) != 0;
  const int q = FirstContained(t, kQualityGroup, main);
  if (q != 0) {
    out.minor += t.flags[q];
    quality = t.texts[q];
  }
  if (special) {
    // The special name is the main word; only what precedes it was left to qualify.
    out.major = soilMajor;
    out.minor += soilMinor;
    out.name = admixture + quality + soilText;
    return out;
  }
  if (q != 0) {
    std::string after;
    if (StrAfter(after, main, "質") != 0) main = after;
  }
  int flag = 0;
  std::string mainText, rest;
  out.major = MatchGeologyName(flag, mainText, rest, main, kMainGroup, t);
  out.minor += flag;
  out.name = admixture + quality + mainText;
  return out;
}

}  // namespace

void GeologyNameTables::Clear() { *this = GeologyNameTables(); }

long MatchGeologyName(int& flag, std::string& patternText, std::string& rest, const std::string& text, int range,
                      const GeologyNameTables& tables) {
  if (range != 1 && range != 4) return 0;
  flag = 0;
  long result = 0;
  std::size_t longest = 0;
  bool matched = false;
  const GeologyNameRange r = Entries(tables, range);
  for (int i = r.first; i <= r.last; ++i) {
    const std::string& name = tables.names[i];
    if (name.empty()) continue;
    const std::size_t at = plat::FindText(text, name);
    if (at == std::string::npos || name.size() < longest) continue;
    longest = name.size();
    matched = true;
    result = tables.codes[i];
    flag = tables.flags[i];
    patternText = tables.texts[i];
    rest = text.substr(0, at);
  }
  if (!matched) rest = text;
  return result;
}

int LookupSoilName(std::string& text, long& major, int& minor, std::string& display, const GeologyNameTables& tables) {
  static const char* const kSpecialNames[] = {"砂質頁岩", "炭質頁岩", "硬質粘土",   "砂質土",
                                              "礫質土",   "有機質土", "高有機質土", "火山灰質粘性土"};
  for (const char* special : kSpecialNames) {
    const int e = FirstEqual(tables, kMainGroup, special);
    if (e == 0) continue;
    const std::size_t at = plat::FindText(text, special);
    if (at == std::string::npos) continue;
    major = tables.codes[e];
    minor = tables.flags[e];
    display = tables.texts[e];
    text.resize(at);
    return e;
  }
  return 0;
}

ComposedGeologyName ComposeGeologyName(const std::string& name, const std::string& codeText,
                                       const GeologyNameTables& tables) {
  const std::string normal = StrReplaceAll(name, "混り", "混じり");
  const int codeMinor = MinorFromCodeText(codeText);
  ComposedGeologyName out;

  // A name listed whole; a negative minor asks for it to be composed instead.
  const int exact = FirstEqual(tables, kExactGroup, normal);
  if (exact != 0 && tables.flags[exact] >= 0) {
    out = {tables.codes[exact], tables.flags[exact], tables.texts[exact]};
  } else if (const std::size_t alt = plat::FindText(normal, "互層"); alt != std::string::npos) {
    const std::string head = normal.substr(0, alt);
    std::size_t sep = plat::FindText(head, "・");
    std::size_t sepLength = std::string_view("・").size();
    if (sep == std::string::npos) {
      sep = plat::FindText(head, "･");
      sepLength = std::string_view("･").size();
    }
    if (sep != std::string::npos) {
      out = ComposeAlternation(head, sep, sepLength, tables);
    } else if (const int whole = FirstEqual(tables, kExactGroup, name); whole != 0) {
      out = {tables.codes[whole], std::max(tables.flags[whole], 0), tables.texts[whole]};
    }
  } else {
    out = ComposeAdmixture(normal, tables);
  }

  if (codeMinor >= 0) out.minor = codeMinor;
  return out;
}

}  // namespace borlex
