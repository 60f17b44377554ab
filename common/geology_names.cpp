#include "common/geology_names.h"

#include <algorithm>
#include <iterator>
#include <climits>
#include <cmath>
#include <string_view>
#include <vector>

#include "common/number_text.h"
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

// The whole part of |value| of a code text the number rule reads, else -1.
int MinorFromCodeText(const std::string& codeText) {
  double value = 0;
  if (!HasNumber(ReadNumberText(codeText, &value))) return -1;
  return plat::SaturateToInt(std::fabs(value));
}

// The main pattern of a side-by-side code: the thousands and hundreds of a
// plain pattern code, 0 for none.
long SideBySidePart(long code) { return code >= 100 && code <= 9999 ? code / 100 * 100 : 0; }

// "砂岩・泥岩互層": the two parts around the first separator before "互層",
// drawn side by side as 9ABCD (AB00 left, CD00 right). Each part is read as a
// name of its own, so its main name decides (シルト質砂 is a sand, not a
// silt) and a fill or deposit listed whole takes the pattern it is drawn with
// (盛土・砂互層 is 98115, the fill's 8100 beside the sand's 1500). The
// sub-number is the parts' own when they agree or one has none, 3 (both
// marks) when they differ. With one part unknown the known one fills the
// band alone.
ComposedGeologyName ComposeAlternation(const std::string& firstName, const std::string& secondName,
                                       const GeologyNameTables& t) {
  // Neither part holds "互層": each is composed as a plain name.
  const ComposedGeologyName first = ComposeGeologyName(firstName, "", t);
  const ComposedGeologyName second = ComposeGeologyName(secondName, "", t);
  const long part1 = SideBySidePart(GeologyPatternOf(first.major));
  const long part2 = SideBySidePart(GeologyPatternOf(second.major));
  const int flag1 = part1 != 0 ? first.minor : 0, flag2 = part2 != 0 ? second.minor : 0;
  ComposedGeologyName out;
  if (part1 != 0 && part2 != 0)
    out.major = 90000 + part1 + part2 / 100;
  else
    out.major = part1 != 0 ? first.major : part2 != 0 ? second.major : 0;
  if (flag1 == 0 || flag1 == flag2)
    out.minor = flag2;
  else if (flag2 == 0)
    out.minor = flag1;
  else
    out.minor = 3;
  out.name = (part1 != 0 ? first.name : std::string()) + "/" + (part2 != 0 ? second.name : std::string());
  return out;
}

// A main pattern code with an admixture overlay laid over it: the overlay's
// units (混じり, 1..8) and tens (質, 10..50) each go into the main code's place
// when that place is free, so 500 with 2 gives 502 and 1500 with 30 gives
// 1530. A fill or deposit code takes the overlay on the plain pattern it is
// drawn with (10030, drawn as 8300, with 1 gives 8301); the other codes of
// 10000 and above are drawn whole and take none. No main pattern, no overlay.
long WithOverlay(long code, long overlay) {
  if (code <= 0 || overlay <= 0) return code;
  if (code >= 10000) {
    const long drawn = GeologyPatternOf(code);
    if (drawn >= 10000) return code;
    code = drawn;
  }
  for (long place : {1L, 10L}) {
    const long digit = overlay / place % 10;
    if (digit > 0 && code / place % 10 == 0) code += digit * place;
  }
  return code;
}

// The longest name listed whole (group 1, not asking to be composed) that
// main holds, where no main name (group 4) holding it is in main too:
// "埋土" in "礫混じり埋土", "砂岩泥岩互層" in "礫混じり砂岩泥岩互層", but
// not a fill that a longer listed main name holds. Its entry, 0 when none;
// at is where it starts.
int WholeNameIn(const GeologyNameTables& t, const std::string& main, std::size_t& at) {
  int found = 0;
  const GeologyNameRange whole = Entries(t, kExactGroup);
  for (int i = whole.first; i <= whole.last; ++i) {
    if (t.names[i].empty() || t.flags[i] < 0) continue;
    if (found != 0 && t.names[i].size() <= t.names[found].size()) continue;
    if (const std::size_t where = plat::FindText(main, t.names[i]); where != std::string::npos) {
      found = i;
      at = where;
    }
  }
  if (found == 0) return 0;
  const GeologyNameRange mains = Entries(t, kMainGroup);
  for (int i = mains.first; i <= mains.last; ++i)
    if (t.names[i].size() > t.names[found].size() && Holds(t.names[i], t.names[found]) && Holds(main, t.names[i]))
      return 0;
  return found;
}

// The admixture words before "混じり", joined by "・" (礫・砂混じり,
// 礫・砂・シルト混じり). A code holds one admixture mark: it goes to the
// first word whose grain has no quality word (貝殻, 巨礫), else to the
// coarsest grain (the lowest overlay code); every other word is drawn with
// the quality mark of its grain (砂 with 砂質's), in the name's order. A
// further word without a quality word of its own has no mark left and is
// not drawn (巨礫・貝殻 draws 巨礫's).
struct AdmixtureWords {
  int first = 0;               // the entry drawn as the admixture, 0 when none is known
  int firstQuality = 0;        // the quality entry of first's grain, 0 when none
  std::vector<int> others;     // the other words drawn by their quality marks, in the name's order
  std::vector<int> qualities;  // the quality entry of each of others
  std::string text;            // the words as the composed name gives them
};

AdmixtureWords ReadAdmixtureWords(const GeologyNameTables& t, const std::string& words) {
  const std::string mixed = "混じり";
  std::vector<std::string> parts;
  std::string rest = words;
  for (;;) {
    std::size_t sep = plat::FindText(rest, "・"), length = std::string_view("・").size();
    if (sep == std::string::npos) sep = plat::FindText(rest, "･"), length = std::string_view("･").size();
    if (sep == std::string::npos) break;
    parts.push_back(rest.substr(0, sep) + mixed);
    rest = rest.substr(sep + length);
  }
  parts.push_back(rest);
  // Words each with its own 混じり (礫混じり砂混じり) are words of their own too.
  std::vector<std::string> each;
  for (const std::string& part : parts) {
    std::size_t from = 0;
    for (std::size_t at; (at = plat::FindText(std::string_view(part).substr(from), mixed)) != std::string::npos;) {
      const std::size_t end = from + at + mixed.size();
      each.push_back(part.substr(from, end - from));
      from = end;
    }
    if (from < part.size()) each.push_back(part.substr(from));
  }
  AdmixtureWords out;
  std::vector<int> found;  // in the name's order, one entry per overlay code
  for (const std::string& part : each) {
    const int e = FirstContained(t, kAdmixtureGroup, part);
    if (e == 0) continue;
    if (std::none_of(found.begin(), found.end(), [&](int f) { return t.codes[f] == t.codes[e]; }))
      found.push_back(e);
  }
  if (found.empty()) return out;
  out.first = found[0];
  out.text = t.texts[found[0]];
  if (found.size() < 2) return out;
  auto grainOf = [&](int e) {
    const std::size_t at = plat::FindText(t.texts[e], mixed);
    return at == std::string::npos ? t.texts[e] : t.texts[e].substr(0, at);
  };
  auto qualityOf = [&](int e) { return grainOf(e).empty() ? 0 : FirstEqual(t, kQualityGroup, grainOf(e) + "質"); };
  const auto withoutQuality = std::find_if(found.begin(), found.end(), [&](int e) { return qualityOf(e) == 0; });
  if (withoutQuality != found.end()) {
    out.first = *withoutQuality;
  } else {
    for (int e : found)
      if (t.codes[e] < t.codes[out.first]) out.first = e;
  }
  out.firstQuality = qualityOf(out.first);
  for (int e : found) {
    if (e == out.first || qualityOf(e) == 0) continue;
    out.others.push_back(e);
    out.qualities.push_back(qualityOf(e));
  }
  out.text.clear();
  for (std::size_t i = 0; i + 1 < found.size(); ++i) out.text += grainOf(found[i]) + "・";
  out.text += t.texts[found.back()];
  return out;
}

// The marks of the other admixture words once the code is composed: the
// tens of a code below 10000 hold one quality mark, and the other words'
// marks the code has no place for are drawn beside it as further overlays.
// Where the tens hold the quality mark of the grain that has the admixture
// mark (礫質 in 砂・礫混じり礫質シルト), that grain is drawn already, and
// the admixture mark goes to the next word (522: gravel by 礫質, sand by 砂混じり).
void PlaceOtherAdmixtures(ComposedGeologyName& out, const AdmixtureWords& words, const GeologyNameTables& t) {
  if (words.others.empty() || out.major <= 0 || out.major >= 10000) return;
  const long tens = out.major / 10 % 10 * 10;
  const long units = out.major % 10;
  std::vector<std::size_t> pending;
  for (std::size_t i = 0; i < words.others.size(); ++i)
    if (t.codes[words.qualities[i]] != tens) pending.push_back(i);
  if (!pending.empty() && words.firstQuality != 0 && t.codes[words.firstQuality] == tens &&
      units == t.codes[words.first]) {
    const int next = words.others[pending.front()];
    out.major += t.codes[next] - units;
    out.minor += t.flags[next] - t.flags[words.first];
    pending.erase(pending.begin());
  }
  for (std::size_t i : pending) {
    const long mark = t.codes[words.qualities[i]];
    if (std::find(out.extraOverlays.begin(), out.extraOverlays.end(), mark) == out.extraOverlays.end())
      out.extraOverlays.push_back(mark);
  }
}

// "礫混じり砂質土": an admixture word up to "り", a quality word up to "質"
// and the main name, each looked up in its group. The admixture and quality
// words give their overlay codes and add their sub-numbers; the main name
// gives the pattern the overlays are laid over.
ComposedGeologyName ComposeAdmixture(const std::string& name, const GeologyNameTables& t) {
  ComposedGeologyName out;
  long overlay = 0;
  long secondOverlay = 0;  // another admixture, drawn by its grain's quality mark
  std::string admixture, quality, main = name;
  AdmixtureWords words;
  const std::size_t ri = plat::FindText(name, "り");
  std::size_t riEnd = ri == std::string::npos ? ri : ri + std::string_view("り").size();
  if (ri != std::string::npos && riEnd < name.size()) {
    // Further admixture words before the main name (礫混じり砂混じりシルト):
    // the words run to the last 混じり that a name follows.
    const std::string mixed = "混じり";
    for (std::size_t at; (at = plat::FindText(std::string_view(name).substr(riEnd), mixed)) != std::string::npos &&
                         riEnd + at + mixed.size() < name.size();)
      riEnd += at + mixed.size();
    words = ReadAdmixtureWords(t, name.substr(0, riEnd));
    if (words.first != 0) {
      overlay += t.codes[words.first];
      out.minor += t.flags[words.first];
      secondOverlay = words.qualities.empty() ? 0 : t.codes[words.qualities.front()];
      admixture = words.text;
    } else {
      admixture = "-";
    }
    main = name.substr(riEnd);
  }

  // A name listed whole is the main word; what precedes it may qualify it.
  std::size_t wholeAt = 0;
  if (const int w = WholeNameIn(t, main, wholeAt); w != 0) {
    if (const int q = FirstContained(t, kQualityGroup, main.substr(0, wholeAt)); q != 0) {
      overlay += t.codes[q];
      out.minor += t.flags[q];
      quality = t.texts[q];
    } else {
      overlay += secondOverlay;
    }
    out.major = WithOverlay(t.codes[w], overlay);
    out.minor += t.flags[w];
    out.name = admixture + quality + t.texts[w];
    out.fill = GeologyPatternOf(t.codes[w]) != t.codes[w];
    PlaceOtherAdmixtures(out, words, t);
    return out;
  }

  long soilMajor = 0;
  int soilMinor = 0;
  std::string soilText;
  const bool special = LookupSoilName(main, soilMajor, soilMinor, soilText, t) != 0;
  const int q = FirstContained(t, kQualityGroup, main);
  if (q != 0) {
    overlay += t.codes[q];
    out.minor += t.flags[q];
    quality = t.texts[q];
  } else {
    overlay += secondOverlay;
  }
  if (special) {
    // The special name is the main word; only what precedes it was left to qualify.
    out.major = WithOverlay(soilMajor, overlay);
    out.minor += soilMinor;
    out.name = admixture + quality + soilText;
    PlaceOtherAdmixtures(out, words, t);
    return out;
  }
  if (q != 0) {
    std::string after;
    if (StrAfter(after, main, "質") != 0) main = after;
  }
  int flag = 0;
  std::string mainText, rest;
  out.major = WithOverlay(MatchGeologyName(flag, mainText, rest, main, kMainGroup, t), overlay);
  out.minor += flag;
  out.name = admixture + quality + mainText;
  PlaceOtherAdmixtures(out, words, t);
  return out;
}

// The brackets a note on a name stands in, full-width and half-width.
constexpr struct {
  const char* open;
  const char* close;
} kNoteBrackets[] = {{"（", "）"}, {"(", ")"}, {"〔", "〕"}, {"【", "】"}};

// The note's admixture words, up to its last 混じり (貝殻混じり of
// 貝殻混じり、やや硬い); empty when it holds none.
std::string NoteAdmixture(const std::string& note) {
  const std::string mixed = "混じり";
  const std::size_t at = plat::ReverseFindText(note, mixed);
  return at == std::string::npos ? std::string() : note.substr(0, at + mixed.size());
}

// The text composed for a name with notes: the name outside them. A note's
// 混じり is read only where the name outside holds no admixture of its own
// (the first り stands in the note), as its admixture words before the name:
// 細砂（貝殻混じり） is read as 貝殻混じり細砂.
std::string NameToCompose(const BracketedName& split) {
  const std::size_t ri = plat::FindText(split.outside, "り");
  if (ri != std::string::npos && ri + std::string_view("り").size() < split.outside.size()) return split.outside;
  for (const std::string& note : split.notes)
    if (const std::string words = NoteAdmixture(note); !words.empty()) return words + split.outside;
  return split.outside;
}

}  // namespace

BracketedName SplitBracketNotes(const std::string& name) {
  BracketedName out;
  std::size_t pos = 0;
  while (pos < name.size()) {
    const std::size_t length = std::min(plat::CharLength(name, pos), name.size() - pos);
    const std::string_view c(name.data() + pos, length);
    const auto* bracket = std::find_if(std::begin(kNoteBrackets), std::end(kNoteBrackets),
                                       [&](const auto& b) { return c == b.open || c == b.close; });
    if (bracket == std::end(kNoteBrackets)) {
      out.outside.append(c);
      pos += length;
      continue;
    }
    if (c == bracket->close) {  // a closing bracket nothing opened is no part of the name
      pos += length;
      continue;
    }
    // A note runs to its closing bracket, or to the end of a name cut short.
    const std::size_t from = pos + length;
    const std::size_t close = plat::FindText(name, bracket->close, from);
    out.notes.push_back(name.substr(from, (close == std::string::npos ? name.size() : close) - from));
    pos = close == std::string::npos ? name.size() : close + std::string_view(bracket->close).size();
  }
  return out;
}

bool AlternationParts(const std::string& name, std::string& first, std::string& second) {
  first.clear();
  second.clear();
  const std::size_t alt = plat::FindText(name, "互層");
  if (alt == std::string::npos) return false;
  for (const std::string_view sep : {std::string_view("・"), std::string_view("･")}) {
    const char* close = nullptr;  // the bracket that ends the note the scan is in
    for (std::size_t pos = 0; pos < alt;) {
      const std::size_t length = std::min(plat::CharLength(name, pos), alt - pos);
      const std::string_view c(name.data() + pos, length);
      if (close != nullptr) {
        if (c == close) close = nullptr;
      } else if (c == sep) {
        first = name.substr(0, pos);
        second = name.substr(pos + length, alt - pos - length);
        return true;
      } else {
        for (const auto& b : kNoteBrackets)
          if (c == b.open) close = b.close;
      }
      pos += length;
    }
  }
  return false;
}

void GeologyNameTables::Clear() { *this = GeologyNameTables(); }

long GeologyPatternOf(long code) {
  static constexpr struct {
    long code, drawn;
  } kDrawnAs[] = {
      {10010, 8100}, {10020, 8200}, {10030, 8300}, {10040, 8400}, {10050, 8500}, {10060, 8600}, {10070, 8700},
      {10091, 9100}, {10092, 9200}, {10093, 9300}, {10094, 6800},
  };
  for (const auto& alias : kDrawnAs)
    if (alias.code == code) return alias.drawn;
  return code;
}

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
  // The special names in their order, then the master's own compounds with
  // "質" (礫質砂岩, 珪質泥岩...); the longest one text holds wins, the
  // earlier on a tie, so 高有機質土 is not read as 有機質土 and a compound
  // listed whole is not split into a quality word and a main name.
  std::vector<int> candidates;
  for (const char* special : kSpecialNames)
    if (const int e = FirstEqual(tables, kMainGroup, special); e != 0) candidates.push_back(e);
  const GeologyNameRange r = Entries(tables, kMainGroup);
  for (int i = r.first; i <= r.last; ++i)
    if (!tables.names[i].empty() && Holds(tables.names[i], "質")) candidates.push_back(i);
  int found = 0;
  std::size_t at = std::string::npos;
  for (int e : candidates) {
    if (found != 0 && tables.names[e].size() <= tables.names[found].size()) continue;
    const std::size_t where = plat::FindText(text, tables.names[e]);
    if (where == std::string::npos) continue;
    found = e;
    at = where;
  }
  if (found == 0) return 0;
  major = tables.codes[found];
  minor = tables.flags[found];
  display = tables.texts[found];
  text.resize(at);
  return found;
}

ComposedGeologyName ComposeGeologyName(const std::string& name, const std::string& codeText,
                                       const GeologyNameTables& tables) {
  // The spellings of an admixture word read as one: 混り, まじり, 交じり, 交り.
  std::string normal = name;
  for (const char* spelling : {"混り", "まじり", "交じり", "交り"}) normal = StrReplaceAll(normal, spelling, "混じり");
  const int codeMinor = MinorFromCodeText(codeText);
  std::size_t noteWords = 0;  // the length of a note's admixture words read before the name
  ComposedGeologyName out;

  // A name listed whole, note and all, stands as listed; otherwise a note in
  // brackets only qualifies the name: the main name and its admixtures are
  // read outside it (シルト混じり細砂（貝殻混じり） is シルト混じり細砂).
  int exact = FirstEqual(tables, kExactGroup, normal);
  if (exact == 0 || tables.flags[exact] < 0) {
    const BracketedName split = SplitBracketNotes(normal);
    if (!split.notes.empty() && !split.outside.empty()) {
      normal = NameToCompose(split);
      noteWords = normal.size() - split.outside.size();
      exact = FirstEqual(tables, kExactGroup, normal);
    }
  }
  // A negative minor asks for a name listed whole to be composed instead.
  if (exact != 0 && tables.flags[exact] >= 0) {
    out = {tables.codes[exact], tables.flags[exact], tables.texts[exact]};
    out.fill = GeologyPatternOf(out.major) != out.major;
  } else if (const std::size_t alt = plat::FindText(normal, "互層"); alt != std::string::npos) {
    // The name's own separator joins the parts, not a dot of a note's words
    // read before it (礫・砂混じり of 盛土（礫・砂混じり）・砂互層).
    const std::string head = normal.substr(0, alt);
    std::size_t sep = plat::FindText(head, "・", noteWords);
    std::size_t sepLength = std::string_view("・").size();
    if (sep == std::string::npos) {
      sep = plat::FindText(head, "･", noteWords);
      sepLength = std::string_view("･").size();
    }
    if (sep != std::string::npos) {
      out = ComposeAlternation(head.substr(0, sep), head.substr(sep + sepLength), tables);
    } else if (const int whole = FirstEqual(tables, kExactGroup, normal); whole != 0) {
      out = {tables.codes[whole], std::max(tables.flags[whole], 0), tables.texts[whole]};
    } else {
      // "砂岩泥岩互層" without a separator and not listed whole: read as an
      // ordinary name, so the band shows the rock it names rather than nothing.
      out = ComposeAdmixture(normal, tables);
    }
  } else {
    out = ComposeAdmixture(normal, tables);
  }

  if (codeMinor >= 0) out.minor = codeMinor;
  return out;
}

std::string LayerNameText(const std::string& name, const std::string& second, const std::string& before,
                          const std::string& after) {
  if (second.empty()) return name;
  const auto joining = [](const std::string& text) {
    return text.find_first_not_of(' ') == std::string::npos ? std::string() : text;
  };
  return name + joining(before) + second + joining(after);
}

}  // namespace borlex
