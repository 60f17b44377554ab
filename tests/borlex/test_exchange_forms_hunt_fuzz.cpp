// The hunt over the exchange files' values, from outside: real files of every
// version (1.10 to 4.00, and the current one each of them saves as) with one
// change drawn at random per run: a value of a record or of the title
// replaced by a form drawn from pieces (dates that are no calendar day,
// numbers with commas or too many digits, full-width digits, words, blanks,
// an empty key field), the root's DTD_version written otherwise, the
// コア情報 block given twice, a value set on a line of its own (a line break
// and indentation before it and before its end tag: layout, so the same
// values saved), or a date element's value written in another spelling
// (an era, 年 月 日, "/", a two-digit year: saved as its day and named) or as
// no calendar day (kept as typed or left empty, and named). Each run opens the changed file with the hub's
// 開く and saves it. The oracle reads source and saved file with its own
// small element reader (not the program's) and judges the saved file: the
// value drawn stands in it (as typed, or as its number or date by this
// file's own small readers and table of conversions), or a line of the box
// after the open names its element or record with its line; no record is
// lost for one value that is no depth. Printed: runs, kept, named, silent
// (must be 0) and records lost for one field (must be 0).
// BORLEX_HUNT_RUNS sets the count for a long run by hand.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "common/open_account.h"
#include "platform/text.h"
#include "tests/borlex/hub_open_save.h"
#include "tests/common/source_fixture.h"

namespace {

// ---- A small element reader of its own ----------------------------------------

struct Leaf {
  std::string name, value;       // value unescaped
  std::size_t valueAt = 0, valueEnd = 0;  // the raw value's bytes in the text
  int line = 0;
  int record = -1;  // the index of its record (a child of コア情報), -1 outside
};

struct Block {
  std::string name;
  std::size_t start = 0, end = 0;  // from its "<" to after its end tag
  int line = 0, endLine = 0;
};

struct Doc {
  std::vector<Leaf> leaves;
  std::vector<Block> records;  // the children of コア情報
  std::vector<Block> coreInfo;  // the コア情報 blocks
  std::size_t rootAttrAt = 0, rootAttrEnd = 0;  // the DTD_version value
};

std::string Unescape(std::string_view s) {
  std::string out;
  for (std::size_t i = 0; i < s.size(); ++i) {
    if (s[i] == '&') {
      static const std::pair<const char*, char> kRefs[] = {
          {"&lt;", '<'}, {"&gt;", '>'}, {"&amp;", '&'}, {"&quot;", '"'}, {"&apos;", '\''}};
      bool done = false;
      for (const auto& [ref, c] : kRefs)
        if (s.substr(i).starts_with(ref)) {
          out += c;
          i += std::char_traits<char>::length(ref) - 1;
          done = true;
          break;
        }
      if (done) continue;
    }
    out += s[i];
  }
  return out;
}

std::string Trim(std::string s) {
  const std::size_t a = s.find_first_not_of(" \t\r\n");
  if (a == std::string::npos) return {};
  return s.substr(a, s.find_last_not_of(" \t\r\n") - a + 1);
}

// '<' and '>' are never trail bytes of CP932: the bytes are scanned as they are.
Doc Read(const std::string& s) {
  Doc d;
  struct Open {
    std::string name;
    std::size_t start, contentAt;
    int line;
    bool hasChild = false;
  };
  std::vector<Open> stack;
  int line = 1;
  std::size_t counted = 0;
  auto lineAt = [&](std::size_t at) {
    for (; counted < at && counted < s.size(); ++counted)
      if (s[counted] == '\n') ++line;
    return line;
  };
  for (std::size_t i = s.find('<'); i != std::string::npos && i < s.size(); i = s.find('<', i)) {
    const std::size_t gt = s.find('>', i);
    if (gt == std::string::npos) break;
    const std::string_view tag(s.data() + i + 1, gt - i - 1);
    if (tag.starts_with("?") || tag.starts_with("!")) {
      i = tag.starts_with("!--") ? s.find("-->", i) : gt;
      if (i == std::string::npos) break;
      continue;
    }
    const int l = lineAt(i);
    if (tag.starts_with("/")) {
      if (!stack.empty()) {
        Open o = stack.back();
        stack.pop_back();
        const std::string name = o.name;
        if (!o.hasChild) {
          Leaf leaf{name, Trim(Unescape(std::string_view(s).substr(o.contentAt, i - o.contentAt))), o.contentAt, i, o.line,
                    static_cast<int>(d.records.size()) - 1};
          if (stack.size() < 3 || stack[1].name != "コア情報") leaf.record = -1;
          d.leaves.push_back(leaf);
        }
        if (stack.size() == 2 && stack[1].name == "コア情報") d.records.back().end = gt + 1, d.records.back().endLine = l;
        if (stack.size() == 1 && name == "コア情報") d.coreInfo.back().end = gt + 1, d.coreInfo.back().endLine = l;
      }
      i = gt + 1;
      continue;
    }
    const bool empty = tag.ends_with("/");
    std::string name(tag.substr(0, tag.find_first_of(" \t\r\n/")));
    if (!stack.empty()) stack.back().hasChild = true;
    if (stack.empty() && name == "ボーリング情報") {
      const std::size_t a = tag.find("DTD_version");
      const std::size_t q = a == std::string_view::npos ? a : tag.find_first_of("\"'", a);
      if (q != std::string_view::npos) {
        d.rootAttrAt = i + 1 + q + 1;
        d.rootAttrEnd = s.find(tag[q], d.rootAttrAt);
      }
    }
    if (stack.size() == 2 && stack[1].name == "コア情報") d.records.push_back({name, i, gt + 1, l, l});
    if (stack.size() == 1 && name == "コア情報") d.coreInfo.push_back({name, i, gt + 1, l, l});
    if (empty) {
      if (stack.size() == 2 && stack[1].name == "コア情報") d.records.back().end = gt + 1;
      i = gt + 1;
      continue;
    }
    stack.push_back({name, i, gt + 1, l});
    i = gt + 1;
  }
  return d;
}

// ---- Its own reading of numbers and dates -----------------------------------------

std::string Ascii(const std::string& s) {
  // Full-width digits, point and minus as ASCII (CP932 0x824F.., 0x8144, 0x817C).
  std::string out;
  for (std::size_t i = 0; i < s.size(); ++i) {
    const unsigned char c = static_cast<unsigned char>(s[i]);
    if (i + 1 < s.size() && ((c >= 0x81 && c <= 0x9F) || (c >= 0xE0 && c <= 0xFC))) {
      const unsigned char t = static_cast<unsigned char>(s[i + 1]);
      if (c == 0x82 && t >= 0x4F && t <= 0x58) out += static_cast<char>('0' + t - 0x4F);
      else if (c == 0x81 && t == 0x44) out += '.';
      else if (c == 0x81 && t == 0x7C) out += '-';
      else if (c == 0x81 && t == 0x40) out += ' ';
      else out += s.substr(i, 2);
      ++i;
      continue;
    }
    out += s[i];
  }
  return Trim(out);
}

bool Number(const std::string& text, double& v) {
  const std::string t = Ascii(text);
  if (t.empty() || t.size() > 60) return false;
  std::size_t i = 0, digits = 0;
  if (t[i] == '-' || t[i] == '+') ++i;
  bool point = false;
  for (; i < t.size(); ++i) {
    if (t[i] >= '0' && t[i] <= '9') ++digits;
    else if (t[i] == '.' && !point) point = true;
    else return false;
  }
  if (digits == 0) return false;
  v = std::strtod(t.c_str(), nullptr);
  return std::isfinite(v);
}

// y-m-d with "-" or "/", a day of the calendar (a year 0 or a part 0: not one).
bool CalendarDate(const std::string& text, int& y, int& m, int& d) {
  const std::string t = Ascii(text);
  if (std::sscanf(t.c_str(), "%d-%d-%d", &y, &m, &d) != 3 && std::sscanf(t.c_str(), "%d/%d/%d", &y, &m, &d) != 3)
    return false;
  static const int kDays[] = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  if (y < 1 || m < 1 || m > 12 || d < 1) return false;
  const bool leap = (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
  return d <= (m == 2 && !leap ? 28 : kDays[m - 1]);
}

// Whether a saved value stands for the source value: the same text; the
// same number, or its value in a unit a version changed (mm and cm: ten
// times; a level below the surface: its sign); the same calendar day.
bool StandsFor(const std::string& source, const std::string& saved) {
  if (Trim(source) == Trim(saved)) return true;
  double a = 0, b = 0;
  if (Number(source, a) && Number(saved, b))
    for (double f : {1.0, 10.0, 0.1, -1.0})
      if (std::fabs(a * f - b) <= 1e-9 * std::max(1.0, std::fabs(b))) return true;
  int y1, m1, d1, y2, m2, d2;
  if (CalendarDate(source, y1, m1, d1) && CalendarDate(saved, y2, m2, d2)) return y1 == y2 && m1 == m2 && d1 == d2;
  return false;
}

// ---- The forms drawn ---------------------------------------------------------------

// A date drawn in another spelling than the files' own, and the day it
// names as "yyyy-mm-dd"; or (day empty) a text that names no calendar day.
struct DrawnDate {
  std::string form, day;
};

DrawnDate DrawDate(std::mt19937& rng) {
  auto pick = [&](int n) { return static_cast<int>(rng() % static_cast<unsigned>(n)); };
  const int y = 1990 + pick(40), m = 1 + pick(12), d = 1 + pick(28);
  const std::string day = plat::Format("%04d-%02d-%02d", y, m, d);
  switch (pick(8)) {
    case 0:
      if (y <= 2018) return {plat::Format("平成%d年%d月%d日", y - 1988, m, d), day};
      return {plat::Format("令和%d年%d月%d日", y - 2018, m, d), day};
    case 1:
      if (y <= 2018) return {plat::Format("H%02d-%02d-%02d", y - 1988, m, d), day};
      return {plat::Format("R%d.%d.%d", y - 2018, m, d), day};
    case 2: return {plat::Format("%04d/%d/%d", y, m, d), day};
    case 3:
      if (y >= 2000) return {plat::Format("%02d-%02d-%02d", y - 2000, m, d), day};
      return {plat::Format("%04d年%d月%d日", y, m, d), day};
    case 4: return {"0000-00-00", ""};
    case 5: return {plat::Format("%04d-02-29", 2001 + 4 * pick(6) + 1 + pick(3)), ""};  // no leap year
    case 6: return {plat::Format("%04d-13-%02d", y, d), ""};
    default: return {plat::Format("%04d-%02d-32", y, m), ""};
  }
}

// Tabs and blanks of an indentation.
std::string Indentation(std::mt19937& rng) {
  std::string s;
  for (int n = static_cast<int>(rng() % 5); n > 0; --n) s += rng() % 2 ? "\t" : "  ";
  return s;
}

// What a form is drawn to look like, so that it is put where such forms go.
enum class FormKind { kEmpty, kDate, kNumber, kText };

std::string DrawForm(std::mt19937& rng, FormKind& kind) {
  auto pick = [&](int n) { return static_cast<int>(rng() % static_cast<unsigned>(n)); };
  auto digits = [&](int n) {
    std::string s;
    for (int i = 0; i < n; ++i) s += static_cast<char>('0' + pick(10));
    return s;
  };
  const int which = pick(12);
  kind = which <= 1 ? FormKind::kEmpty : which <= 4 ? FormKind::kDate : which <= 8 || which == 10 ? FormKind::kNumber
                                                                                                   : FormKind::kText;
  switch (which) {
    case 0: return "";
    case 1: return "  ";
    case 2: {  // a date that may be no calendar day
      const int y = pick(3) == 0 ? 0 : 1990 + pick(40);
      const int m = pick(14), d = pick(33);
      return plat::Format(pick(2) ? "%04d-%02d-%02d" : "%04d/%d/%d", y, m, d);
    }
    case 3: return "2011-02-30";
    case 4: return "0000-00-00";
    case 5: return digits(1 + pick(3)) + "," + digits(2);  // a decimal comma, or thousands
    case 6: return "1," + digits(3) + "." + digits(2);
    case 7: return "9" + digits(400);  // past a double's range
    case 8: return "１２．５";
    case 9: return pick(2) ? "なし" : "－";
    case 10: return digits(1 + pick(2)) + "." + digits(pick(4));
    default: return "abc" + digits(1);
  }
}

// ---- The box after the open ---------------------------------------------------------

// Whether a line of the box names one of names at a line in [from, to].
bool Named(const std::string& box, const std::vector<std::string>& names, int from, int to) {
  for (std::size_t start = 0; start < box.size();) {
    std::size_t end = box.find('\n', start);
    if (end == std::string::npos) end = box.size();
    const std::string l = box.substr(start, end - start);
    start = end + 1;
    bool name = false;
    for (const std::string& n : names) name = name || (!n.empty() && l.find(n) != std::string::npos);
    if (!name) continue;
    const std::size_t at = l.find("行目");
    if (at == std::string::npos) return true;  // a sentence or an item without a line
    std::size_t p = at;
    while (p > 0 && l[p - 1] >= '0' && l[p - 1] <= '9') --p;
    const int n = std::atoi(l.c_str() + p);
    if (n >= from && n <= to) return true;
    // An item named for several values ("166行目 9件") gives the line of
    // its first: a later value of it is among them.
    const int count = std::atoi(l.c_str() + at + std::string("行目").size());
    if (count > 1 && n < from) return true;
  }
  return false;
}

std::map<std::string, int> RecordCounts(const Doc& d) {
  std::map<std::string, int> n;
  for (const Block& b : d.records) ++n[b.name];
  return n;
}

bool IsDepth(const std::string& name) { return name.size() >= 6 && name.ends_with("深度"); }

struct Tally {
  int runs = 0, kept = 0, named = 0, silent = 0, recordsLost = 0;
};

class ExchangeFormsHuntTest : public HubOpenSaveTest {
 protected:
  // The open's box as the user reads it: every line (Ctrl+C's copy).
  static std::string Box() { return borlex::CurrentOpenAccount().WholeShownMessage(); }
};

TEST_F(ExchangeFormsHuntTest, EveryValueDrawnIsKeptConvertedOrNamedAndNoRecordIsLostForIt) {
  const char* const kFiles[] = {
      "BOREHOLE_KIK-NET_BED10121000020023.xml",       "BOREHOLE_FUKUI_18000210472001945-BED0002.xml",
      "BOREHOLE_FUKUI_VER4_18000230652004105-BED0004.xml", "DELIVERY_2.10_soil.XML",
      "BED0110.XML",  "DELIVERY_3.00_rock_drilling_water.XML",
  };
  int runs = 80;
  if (const char* env = std::getenv("BORLEX_HUNT_RUNS")) runs = std::max(1, std::atoi(env));
  std::mt19937 rng(106);
  // The plain files and their saves: the sources of the current version too.
  std::vector<std::pair<std::string, std::string>> sources;  // (name, bytes)
  std::map<std::string, std::string> baseline;                // name -> saved
  for (const char* f : kFiles) {
    const std::string bytes = ReadSourceFixture(std::string("borlex/import/fixtures/bed/") + f);
    ASSERT_FALSE(bytes.empty()) << f;
    const std::string saved = OpenAndSave(bytes);
    ASSERT_FALSE(saved.empty()) << f;
    sources.push_back({f, bytes});
    baseline[f] = saved;
    const std::string current = std::string(f) + " (5.00)";
    sources.push_back({current, saved});
    baseline[current] = OpenAndSave(saved);
  }
  Tally t;
  std::string silentCases;
  for (int run = 0; run < runs; ++run) {
    const auto& [file, bytes] = sources[rng() % sources.size()];
    const Doc src = Read(bytes);
    const Doc base = Read(baseline[file]);
    const int kind = static_cast<int>(rng() % 14);
    ++t.runs;
    if (kind == 0 && src.rootAttrEnd > src.rootAttrAt) {
      // The version written otherwise: read as the file's DOCTYPE says, the
      // same values saved, the reading said.
      static const char* const kVersions[] = {" %s ", "%.3s", "", "9.99"};
      const std::string was = bytes.substr(src.rootAttrAt, src.rootAttrEnd - src.rootAttrAt);
      const char* form = kVersions[rng() % 4];
      const std::string now = plat::Format(form, was.c_str());
      std::string changed = bytes;
      changed.replace(src.rootAttrAt, src.rootAttrEnd - src.rootAttrAt, now);
      const std::string saved = OpenAndSave(changed);
      const std::string box = Box();
      if (ElementValuesOf(saved) == ElementValuesOf(baseline[file]) && box.find("DTD_version") != std::string::npos)
        ++t.named;
      else if (ElementValuesOf(saved) == ElementValuesOf(baseline[file]) && now == was)
        ++t.kept;
      else
        ++t.silent, silentCases += file + ": DTD_version=\"" + now + "\"\n";
      continue;
    }
    if (kind == 1 && !src.coreInfo.empty()) {
      // コア情報 given twice: the first read whole, the copy named.
      const Block& c = src.coreInfo.front();
      std::string copy = bytes.substr(c.start, c.end - c.start);
      std::string changed = bytes;
      changed.insert(c.end, "\r\n" + copy);
      const std::string saved = OpenAndSave(changed);
      const Doc out = Read(saved);
      bool lost = false;
      for (const auto& [name, n] : RecordCounts(base)) lost = lost || RecordCounts(out)[name] < n;
      const int copyLine = c.endLine + 1;
      if (lost) ++t.recordsLost, silentCases += file + ": コア情報 twice lost records\n";
      if (ElementValuesOf(saved) == ElementValuesOf(baseline[file]) &&
          Named(Box(), {"<コア情報>"}, copyLine, copyLine + 1))
        ++t.named;
      else
        ++t.silent, silentCases += file + ": コア情報 twice\n";
      continue;
    }
    if (kind >= 10 && kind <= 11) {
      // A value of any element set on a line of its own: layout, not value.
      std::vector<std::size_t> filled;
      for (std::size_t i = 0; i < src.leaves.size(); ++i)
        if (!src.leaves[i].value.empty()) filled.push_back(i);
      if (filled.empty()) continue;
      const Leaf& leaf = src.leaves[filled[rng() % filled.size()]];
      const std::string raw = bytes.substr(leaf.valueAt, leaf.valueEnd - leaf.valueAt);
      const char* const kBreaks[] = {"\r\n", "\n", "\r"};
      const std::string br = kBreaks[rng() % 3];
      std::string changed = bytes;
      changed.replace(leaf.valueAt, leaf.valueEnd - leaf.valueAt,
                      br + Indentation(rng) + raw + br + Indentation(rng));
      const std::string saved = OpenAndSave(changed);
      if (ElementValuesOf(saved) == ElementValuesOf(baseline[file])) ++t.kept;
      else if (Named(Box(), {leaf.name}, leaf.line, leaf.line + 2)) ++t.named;
      else ++t.silent, silentCases += file + ": <" + leaf.name + "> on a line of its own\n";
      bool lost = false;
      for (const auto& [name, n] : RecordCounts(base)) lost = lost || RecordCounts(Read(saved))[name] < n;
      if (lost) ++t.recordsLost, silentCases += file + ": record lost for <" + leaf.name + "> on its own line\n";
      continue;
    }
    if (kind >= 12) {
      // A date element's value in another spelling, or no calendar day.
      std::vector<std::size_t> dates;
      for (std::size_t i = 0; i < src.leaves.size(); ++i)
        if (src.leaves[i].name.ends_with("年月日")) dates.push_back(i);
      if (dates.empty()) continue;
      const Leaf& leaf = src.leaves[dates[rng() % dates.size()]];
      const DrawnDate date = DrawDate(rng);
      std::string changed = bytes;
      changed.replace(leaf.valueAt, leaf.valueEnd - leaf.valueAt, date.form);
      const std::string saved = OpenAndSave(changed);
      const Doc out = Read(saved);
      std::vector<std::string> names = {leaf.name};
      int from = leaf.line, to = leaf.line;
      if (leaf.record >= 0) {
        const Block& r = src.records[static_cast<std::size_t>(leaf.record)];
        names.push_back(r.name);
        from = r.line;
        to = r.endLine + 1;
      }
      // The day read stands in the saved file under a date element.
      bool converted = false;
      for (const Leaf& l : out.leaves)
        converted = converted || (!date.day.empty() && l.name.find("年月日") != std::string::npos && l.value == date.day);
      const bool named = Named(Box(), names, from, to);
      // The files' own "not given" stands as written, without a word.
      bool standsAsWritten = false;
      for (const Leaf& l : out.leaves) standsAsWritten = standsAsWritten || (l.name == leaf.name && l.value == date.form);
      if (named && (date.day.empty() || converted)) ++t.named;
      else if (date.form == "0000-00-00" && standsAsWritten && !named) ++t.kept;
      else ++t.silent, silentCases += file + ": <" + leaf.name + "> 「" + date.form + "」" + (named ? " not read" : "") + "\n";
      bool lost = false;
      for (const auto& [name, n] : RecordCounts(base)) lost = lost || RecordCounts(out)[name] < n;
      if (lost) ++t.recordsLost, silentCases += file + ": record lost for <" + leaf.name + "> 「" + date.form + "」\n";
      continue;
    }
    // A value replaced by a drawn form: one of a record, or a date of the
    // title; mostly where its kind goes (a date into a date, a number into
    // a number, nothing into a depth: an empty key field), else anywhere.
    FormKind formKind;
    const std::string form = DrawForm(rng, formKind);
    std::vector<std::size_t> candidates, fitting;
    for (std::size_t i = 0; i < src.leaves.size(); ++i) {
      const Leaf& l = src.leaves[i];
      const bool date = l.name.find("年月日") != std::string::npos;
      if (l.record < 0 && !date) continue;
      candidates.push_back(i);
      double v = 0;
      if ((formKind == FormKind::kDate && date) || (formKind == FormKind::kNumber && Number(l.value, v)) ||
          (formKind == FormKind::kEmpty && IsDepth(l.name)))
        fitting.push_back(i);
    }
    if (candidates.empty()) continue;
    const std::vector<std::size_t>& pool = !fitting.empty() && rng() % 10 < 7 ? fitting : candidates;
    const Leaf& leaf = src.leaves[pool[rng() % pool.size()]];
    std::string changed = bytes;
    changed.replace(leaf.valueAt, leaf.valueEnd - leaf.valueAt, form);
    const std::string saved = OpenAndSave(changed);
    const Doc out = Read(saved);
    const std::string box = Box();
    std::vector<std::string> names = {leaf.name};
    int from = leaf.line, to = leaf.line;
    if (leaf.record >= 0) {
      const Block& r = src.records[static_cast<std::size_t>(leaf.record)];
      names.push_back(r.name);
      from = r.line;
      to = r.endLine + 1;
    }
    // Kept: the saved file holds one more leaf standing for the form than
    // the plain file's save.
    auto standing = [&](const Doc& d) {
      int n = 0;
      for (const Leaf& l : d.leaves) n += !Trim(form).empty() && StandsFor(form, l.value);
      return n;
    };
    // A form standing for the value it replaced changes no count.
    const bool same = StandsFor(form, leaf.value);
    const bool kept = Trim(form).empty() || standing(out) > standing(base) || (same && standing(out) >= standing(base));
    const bool named = Named(box, names, from, to);
    if (kept) ++t.kept;
    else if (named) ++t.named;
    else ++t.silent, silentCases += file + ": <" + leaf.name + "> 「" + form.substr(0, 20) + "」\n";
    // No record is lost for one value that is no depth.
    bool lost = false;
    for (const auto& [name, n] : RecordCounts(base)) lost = lost || RecordCounts(out)[name] < n;
    if (lost && !IsDepth(leaf.name))
      ++t.recordsLost, silentCases += file + ": record lost for <" + leaf.name + "> 「" + form.substr(0, 20) + "」\n";
    else if (lost && !named)
      ++t.recordsLost, silentCases += file + ": record lost unnamed for <" + leaf.name + ">\n";
  }
  std::printf("exchange forms hunt: runs %d, kept %d, named %d, silent %d, records lost for one field %d\n", t.runs,
              t.kept, t.named, t.silent, t.recordsLost);
  EXPECT_EQ(t.silent, 0) << plat::Cp932ToUtf8(silentCases);
  EXPECT_EQ(t.recordsLost, 0) << plat::Cp932ToUtf8(silentCases);
}

}  // namespace
