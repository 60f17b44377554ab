// The numbered block lines of a section file filed into the section header
// and the active item table.
#include <cmath>
#include <cstdlib>

#include "common/log_fields.h"
#include "common/number_text.h"
#include "dravix/draw/section/section.h"
#include "dravix/log_cells.h"
#include "dravix/program_state.h"
#include "dravix/readers/source_kind.h"
#include "platform/text.h"

namespace dravix {

namespace {

// Last block line that is filed. Lines after it, up to the next marker line, are ignored.
constexpr int kLastBlockLine = 53;

std::string& Cell(LogTables& t, int n) { return t.SectionHeader[n]; }
std::string& Item(LogTables& t, int row, int col) { return t.ActiveItemTable(row, col); }

// 100 / (s + 5) of the N-value cap step s; 0 where it has no value.
std::string CapUnit(int s) { return plat::Format("%.1f", s + 5 == 0 ? 0.0 : 100.0 / (s + 5)); }

// Line 9 of kinds 70 and 72: which of column 1 and 2 is the log.
void FileGraphKind(LogTables& t, int g) {
  const ConversionSettings& s = Settings();
  // For g 0 or 4, the log is column 1 and the graph column 2; for 1 or 5 it is the other way
  // round. Any other g sets only column 1 (the graph for 3, the log otherwise) and leaves column 2
  // as it was.
  if (g == 0 || g == 4) {
    Item(t, 0, 1) = "柱状図", Item(t, 0, 2) = "グラフ１";
  } else if (g == 1 || g == 5) {
    Item(t, 0, 1) = "グラフ１", Item(t, 0, 2) = "柱状図";
  } else {
    Item(t, 0, 1) = g == 3 ? "グラフ１" : "柱状図";
  }
  Item(t, 0, kItemSamplePosition) = plat::Format("%d", s.ints[kSampleMarkLine]);
  Item(t, 0, kItemTestMarkPosition) = plat::Format("%d", s.ints[kTestMarkLine]);
}

// Line 13 of kinds 70 and 72: the graph of graph column 1 by log kind.
void FileGraphSettings(LogTables& t, int L, int g) {
  const ConversionSettings& s = Settings();
  Cell(t, 9) = plat::Format("%d", L);
  Item(t, 0, kItemSwedishLoad) = plat::Format("%d", s.ints[kSwedishLoadLine]);
  Item(t, 0, kItemSwedishMax) = s.texts[kSwedishMaxLine];
  const int cap = s.ints[52];
  const std::string full = plat::Format("%d", 10 * cap + 50);
  auto nValue = [&] {
    Item(t, 1, 1) = "Ｎ値", Item(t, 1, 5) = full, Item(t, 1, 9) = CapUnit(cap), Item(t, 1, 14) = "0";
    Item(t, 1, kGraphSecondScaleEnd) = full, Item(t, 1, kGraphSecondScaleStep) = "10", Item(t, 1, 18) = "Ｎ値";
  };
  auto swedish = [&] {
    Item(t, 1, 1) = "スウェーデン";
    Item(t, 1, 5) = Item(t, 1, kGraphSecondScaleEnd) = Item(t, 1, kGraphSecondScaleStep) = s.texts[kSwedishMaxLine];
    Item(t, 1, 9) = "", Item(t, 1, 14) = "";
    Item(t, 1, 18) = "Wsw Nsw", Item(t, 1, 20) = "1";
  };
  if (L == kSourceJacicSoil) {
    nValue();
    // Graph kinds 4 and 5 keep the N-value scales but label the graph as the mini-ram Nd.
    if (g == 4 || g == 5) Item(t, 1, 1) = "ミニラム", Item(t, 1, 18) = "Nd値";
  } else if (L == kSourceSwedishJ || L == kSourceSwedishC) {
    const int load = s.ints[kSwedishLoadLine];
    // A load setting of 2 draws the N value alone. Any other value draws the Swedish graph; 3 also
    // fills the second graph slot with the N value.
    if (load == 2) {
      nValue();
      Item(t, 1, 20) = "";
    } else {
      swedish();
      if (load == 3) {
        Item(t, 1, 2) = "Ｎ値", Item(t, 1, 6) = full, Item(t, 1, 9) = CapUnit(cap), Item(t, 1, 11) = "0";
        Item(t, 1, 12) = full, Item(t, 1, 13) = "10", Item(t, 1, 17) = "Ｎ値", Item(t, 1, 19) = "";
      }
    }
  }
}

// Lines 10..53 of kinds 71 and 73: the item cells they hold.
void FileItemLine(LogTables& t, int n, const std::string& line) {
  static const int kRow0[] = {1, 2, 3, 4, 7, 8, 9, 10, 5};
  static const int kRows12[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 17, 11, 12, 13, 18, 14, 15, 16};
  if (n >= 10 && n <= 18) Item(t, 0, kRow0[n - 10]) = line;
  else if (n >= 19 && n <= 35) Item(t, 1, kRows12[n - 19]) = line;
  else if (n == 36) Item(t, 0, 6) = line;
  else if (n >= 37 && n <= kLastBlockLine) Item(t, 2, kRows12[n - 37]) = line;
}

}  // namespace

int ClassifyLogFile(const std::string& name) {
  // Only the last three characters are compared, without looking for a dot: "B1.ZQW" is lowercased
  // to "zqw" and gives 510.
  if (name.size() <= 2) return -1;
  std::string ext = name.substr(name.size() - 3);
  for (char& c : ext)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  static const std::pair<const char*, int> kKinds[] = {{"zqw", 510}, {"jdw", 500}, {"bdw", 490},
                                                       {"gdw", 480}, {"sdw", 300}, {"pdw", 350}};
  for (const auto& [e, kind] : kKinds)
    if (ext == e) return kind;
  return 0;
}

void SplitBoringCodeValue(LogTables& t, int L, const std::string& text) {
  // The whole part and the digits after the point, of a text the number
  // rule reads; 0 and 0 for one it does not.
  const std::string plain = borlex::NormalizeNumberText(text);
  const bool number = borlex::HasNumber(borlex::ReadNumberText(plain));
  const int n = borlex::ReadCellInteger(plain);
  Cell(t, kHeaderWaterPlacement) = plat::Format("%d", n);
  const std::size_t dot = plain.find('.');
  // The digits after the point are read as a whole number: "2.35" gives 35, and "2.5" gives 5.
  const double v = !number || dot == std::string::npos ? 0.0 : borlex::ReadCellNumber(plain.substr(dot + 1));
  if (L == kSourceJacicSoil || L == kSourceSwedishJ || L == kSourceSwedishC) {
    // For soil and Swedish logs, a code of 0 or 1 takes the mark width from the settings. Any
    // other code places the mark at 4, with the percent set to twice the fraction digits and
    // capped at 100: "2.35" gives 70, and "2.60" gives 100.
    if (n == 0 || n == 1) {
      Cell(t, kHeaderWaterMarkWidth) = plat::Format("%.1f", std::fabs(Settings().reals[kWaterMarkLine]));
    } else {
      Cell(t, kHeaderWaterPlacement) = "4";
      const double twice = 2 * v;
      Cell(t, kHeaderWaterPercent) = plat::Format("%d", twice >= 100 ? 100 : static_cast<int>(twice));
    }
  } else if (L == kSourceTivra || L == kSourceJacicRock || L == kSourceJacicLandslide) {
    // For rock logs, a code of 0..3 sets the mark width to the fraction digits times 0.1 ("1.25"
    // gives 2.5). Any other code writes the whole part as the percent.
    if (n >= 0 && n <= 3)
      Cell(t, kHeaderWaterMarkWidth) = plat::Format("%.1f", v * 0.1);
    else
      Cell(t, kHeaderWaterPercent) = plat::Format("%d", n);
  }
}

void ClearSectionHeader(LogTables& t) { t.SectionHeader.Clear(0, 18, 0, 0); }
void ClearActiveItemTable(LogTables& t) { t.ActiveItemTable.Clear(0, 2, 0, 32); }
int ParseSectionBlockLine(SectionBlockReader& r, LogTables& t, const std::string& line, int kind) {
  // A marker line starts a new block. Only blocks whose third character is 'Z' are filed.
  if (borlex::IsMarkerLine(line)) {
    r.number = 0;
    r.marker = line.size() > 2 ? line[2] : 0;
    return r.logKind;
  }
  // The count stops one past the last filed line, so a long block cannot overflow it.
  if (r.number <= kLastBlockLine) ++r.number;
  if (r.marker != 'Z' || r.number > kLastBlockLine) return r.logKind;
  const int n = r.number;
  const bool items = kind == kSourceSectionRock || kind == kSourceSectionTivra;
  switch (n) {
    case 1: Cell(t, kHeaderDistance) = line; break;
    case 2: r.logKind = ClassifyLogFile(line); break;
    case 3: Cell(t, kHeaderBoringName) = line; break;
    case 4: Cell(t, 16) = line; break;
    case 5: {
      // The water level, then its date after two blanks (or one).
      std::size_t at = plat::FindText(line, "  ");
      std::size_t skip = 2;
      if (at == std::string::npos) at = line.find(' '), skip = 1;
      Cell(t, kHeaderWaterLevel) = at == std::string::npos ? line : line.substr(0, at);
      Cell(t, kHeaderWaterDate) = at == std::string::npos ? std::string() : line.substr(at + skip);
      break;
    }
    case 6: Cell(t, kHeaderElevationCaption) = line; break;
    case 7: Cell(t, kHeaderElevation) = line; break;
    case 8: Cell(t, kHeaderDepth) = line; break;
    default:
      if (items) {
        if (n == 9) {
          Cell(t, 9) = plat::Format("%d", r.logKind);
          SplitBoringCodeValue(t, r.logKind, Cell(t, 16));
        } else {
          FileItemLine(t, n, line);
        }
        break;
      }
      if (n == 9) {
        r.graphKind = borlex::ReadCellInteger(line);
        FileGraphKind(t, r.graphKind);
      } else if (n == 10) {
        const int v = borlex::ReadCellInteger(line);
        // A value of 2 is stored as "4" and 3 as "5"; any other text is kept as it stands.
        Item(t, 0, kItemFlagPosition) = v == 2 ? "4" : v == 3 ? "5" : line;
      } else if (n == 11) {
        Item(t, 0, kItemFlagReversed) = line;
      } else if (n == 12) {
        Item(t, 0, 5) = line;
      } else if (n == 13) {
        FileGraphSettings(t, r.logKind, r.graphKind);
        SplitBoringCodeValue(t, r.logKind, Cell(t, 16));
      } else if (n == 14) {
        Cell(t, kHeaderGroupMode) = line;
      }
      break;
  }
  return r.logKind;
}

}  // namespace dravix
