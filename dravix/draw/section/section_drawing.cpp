// The ENTITIES sections of the simplified logs and of a cross section, and
// the elevation scales at both ends of a section.
#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "common/log_account.h"
#include "common/log_fields.h"
#include "common/log_readers.h"
#include "common/log_text.h"
#include "common/log_title.h"
#include "common/number_text.h"
#include "common/open_account.h"
#include "common/strings.h"
#include "dravix/draw/drawing_extents.h"
#include "dravix/draw/geology_column.h"
#include "dravix/values_not_drawn.h"
#include "dravix/conversion_hooks.h"
#include "dravix/draw/graph_area.h"
#include "dravix/draw/section/section.h"
#include "dravix/draw/sheet_transform.h"
#include "dravix/draw/simple_log/simple_log.h"
#include "dravix/draw/styled/styled_log.h"
#include "dravix/log_cells.h"
#include "dravix/program_state.h"
#include "dravix/readers/source_kind.h"
#include "platform/text.h"

namespace dravix {

namespace {

constexpr int kMaxScaleTicks = 200;
constexpr double kGridClearance = 1.0;  // sheet millimetres a grid line stops short of a header

void BeginEntities(plat::fs::FileWriter& out) { out.Write("  0\r\nSECTION\r\n  2\r\nENTITIES\r\n"); }
void EndEntities(plat::fs::FileWriter& out) { out.Write("  0\r\nENDSEC\r\n"); }

bool StartsWith(const std::string& line, const char* what) { return line.rfind(what, 0) == 0; }

bool EqualsNoCase(const std::string& a, const char* b) {
  std::size_t i = 0;
  for (; i < a.size() && b[i]; ++i) {
    const auto x = static_cast<unsigned char>(a[i]), y = static_cast<unsigned char>(b[i]);
    if ((x >= 'a' && x <= 'z' ? x - 32 : x) != (y >= 'a' && y <= 'z' ? y - 32 : y)) return false;
  }
  return i == a.size() && !b[i];
}

// The over-scale choice kept as its combo box's text ("2 最大値で止め >表示"):
// the number before the first blank; 0 (as it is) for none.
int OverScaleChoice(const std::string& text) {
  const std::string trimmed = borlex::TrimBlanks(text);
  return borlex::ReadCellInteger(trimmed.substr(0, trimmed.find(' ')));
}

// A value of the file by the number rule; 0 for none or no number.
double Number(const std::string& text) { return borlex::ReadCellNumber(text); }

// A boring's elevation as the title reader reads a log's ("T.P.6.63" and
// "6.63m" are 6.63); 0 for none or no number.
double Elevation(const LogTables& t) { return borlex::ReadTitleElevation(t.SectionHeader[kHeaderElevation]).value; }

// Whether a boring's distance and elevation, which place it, are read (or
// not given: 0); one that is no number is named and the boring not drawn.
bool BoringPlaced(const LogTables& t) {
  bool placed = true;
  const std::string& boring = t.SectionHeader[kHeaderBoringName];
  for (const auto& [cell, field] : {std::pair{kHeaderDistance, "距離"}, std::pair{kHeaderElevation, "標高"}}) {
    const borlex::NumberRead read = cell == kHeaderElevation
                                        ? borlex::ReadTitleElevation(t.SectionHeader[cell]).read
                                        : borlex::ReadNumberText(t.SectionHeader[cell]);
    if (read != borlex::NumberRead::NotNumber) continue;
    borlex::CurrentOpenAccount().Add(borlex::kAccountNotNumber, boring + " " + field + " " +
                                                                    borlex::TrimBlanks(t.SectionHeader[cell]));
    placed = false;
  }
  return placed;
}

// The header record's values read again from the file.
struct SectionHeaderRecord {
  double top = 0, bottom = 0, step = 0;
  std::string caption;
};

SectionHeaderRecord ReadHeaderRecord(const std::string& line) {
  SectionHeaderRecord h;
  std::string f;
  borlex::GetCsvField(f, line, 3), h.top = Number(f);
  borlex::GetCsvField(f, line, 4), h.bottom = Number(f);
  borlex::GetCsvField(f, line, 5), h.step = Number(f);
  borlex::GetCsvField(h.caption, line, 12);
  return h;
}

// One line of an embedded log to the reader of its log kind. A log of a
// kind a section does not draw (a cone log, an unknown extension) is not
// read: each of its rows is named with its boring.
void DispatchEmbeddedLine(LogTables& t, int L, const std::string& line) {
  switch (L) {
    case kSourceTivra:
    case kSourceJacicSoil:
    case kSourceJacicRock:
    case kSourceJacicLandslide: DispatchSourceLine(t, L, line, ProgramState().patternUpdateFlag); break;
    case kSourceSwedishJ: DispatchSourceLine(t, kSourceSectionSwedishJ, line, 1); break;
    case kSourceSwedishC: DispatchSourceLine(t, kSourceSectionSwedishC, line, 1); break;
    default: {
      const std::string text = borlex::WithoutLineEnd(line);
      if (borlex::IsMarkerLine(text) || borlex::IsBlankLogRow(text)) break;
      const std::string& name = t.SectionHeader[kHeaderBoringName];
      borlex::NameRowWithoutPlace(name.empty() ? std::string("ボーリングの柱状図")
                                               : plat::Format("ボーリング %s の柱状図", name.c_str()));
      break;
    }
  }
}

}  // namespace

void WriteSimpleLogEntities(plat::fs::FileWriter& out, int kind, const LogTables& tables, const SheetTransform& sheet) {
  const ConversionSettings& s = Settings();
  BeginEntities(out);
  if (kind == 4)
    DrawLandslideLog(out, tables, sheet, 0.0, kFirstEntityHandle);
  else
    DrawSimpleLog(out, tables, sheet, 0.0, kFirstEntityHandle, 0, OverScaleChoice(s.texts[87]), s.ints[88], s.ints[70]);
  EndEntities(out);
}

EntityHandle DrawSectionElevationScales(plat::fs::FileWriter& out, const SheetTransform& sheet,
                                        const std::string& layer, double start, double end, double top, double bottom,
                                        double step, const std::string& caption, EntityHandle h,
                                        const std::vector<TextBox>& keepClear) {
  const double H = top - bottom;
  const double t5 = sheet.ScaleToSheetX(5), t10 = sheet.ScaleToSheetX(10);
  const double T = Settings().reals[14];
  const double height = sheet.ScaleToSheetY(T);
  auto text = [&](double x, double y, double v, int alignH) {
    out.Write(DxfText(layer, h++, x, y, x, y, height, plat::Format("%.0f", v), 0.0, 0.5, alignH, kAlignMiddle));
  };
  const double x0 = sheet.At(start).ToSheetX(0);
  h = PutLine(out, layer, h, x0, sheet.LevelToSheetY(0), x0, sheet.LevelToSheetY(H));
  for (int i = 0; i <= kMaxScaleTicks; ++i) {
    const double v = i * step;
    if (!(v < H + 0.01)) break;
    const double y = sheet.LevelToSheetY(v);
    h = PutLine(out, layer, h, x0 - t5, y, x0, y);
    text(x0 - t10, y, top - v, kAlignRight);
  }
  const double x1 = sheet.At(end).ToSheetX(0);
  h = PutLine(out, layer, h, x1, sheet.LevelToSheetY(0), x1, sheet.LevelToSheetY(H));
  for (int i = 0; i <= kMaxScaleTicks; ++i) {
    const double v = i * step;
    if (!(v < H + 0.01)) break;
    const double y = sheet.LevelToSheetY(v);
    // The grid line in pieces between the headers it would cross.
    std::vector<std::pair<double, double>> gaps;
    const double clear = sheet.ScaleToSheetX(kGridClearance);
    for (const TextBox& b : keepClear)
      if (!b.blank && y >= b.bottom - clear && y <= b.top + clear) gaps.push_back({b.left - clear, b.right + clear});
    std::sort(gaps.begin(), gaps.end());
    double from = x0;
    for (const auto& [left, right] : gaps) {
      if (left > from) h = PutLine(out, layer, h, from, y, std::min(left, x1), y);
      from = std::max(from, right);
      if (from >= x1) break;
    }
    if (from < x1) h = PutLine(out, layer, h, from, y, x1, y);
    h = PutLine(out, layer, h, x1, y, x1 + t5, y);
    text(x1 + t10, y, top - v, kAlignLeft);
  }
  for (double x : {x0, x1})
    out.Write(DxfText(layer, h++, x, sheet.LevelToSheetY(0) + T, x, sheet.LevelToSheetY(0) + T, height, caption, 0.0,
                      0.5, kAlignCentre, kAlignBaseline));
  return h;
}

void WriteSectionEntities(plat::fs::FileWriter& out, const std::string& path, LogTables& t,
                          const SheetTransform& sheet) {
  ConversionSettings& s = Settings();
  const int A = OverScaleChoice(s.texts[87]), B = s.ints[88], C = s.ints[70];
  BeginEntities(out);
  borlex::LogText text;
  std::string refusal;
  if (borlex::ReadLogText(path, text, refusal) == borlex::LogOpen::Read) {
    SectionBlockReader blocks;
    int kind = 0, state = 0, I1 = 0, L = 0;
    double start = 0.0;
    bool headerRead = false;
    SectionHeaderRecord header;
    std::vector<TextBox> headers;  // what each boring's flag and header rows and its texts cover
    EntityHandle h = kFirstEntityHandle;
    std::string line;
    for (std::size_t n = 0; n < text.lines.size(); ++n) {
      line = text.lines[n];
      borlex::LogSourceLine() = static_cast<int>(n + 1);
      if (state == 0) {
        if (!StartsWith(line, "$$_Z")) continue;
        kind = DetectSourceFileKind(line);
        if (kind < kSourceSectionJacic || kind > kSourceSectionTivra) break;
        state = 1;
        continue;
      }
      if (StartsWith(line, "$$Z END")) {
        const double end = Number(t.SectionHeader[kHeaderDistance]);
        DrawSectionElevationScales(out, sheet.WithTopLevel(header.top - header.bottom), s.sectionLayer, start, end,
                                   header.top, header.bottom, header.step, header.caption, h, headers);
        break;
      }
      if (StartsWith(line, "$$Z")) {
        if (state == 3) {
          if (TheConversionHooks().postProcess) TheConversionHooks().postProcess(L, t);
          NameValuesNotDrawn(t, L, t.SectionHeader[kHeaderBoringName]);
          NameGraphValuesNotDrawn(t, L, t.SectionHeader[kHeaderBoringName]);
          NameLayersWithoutPattern(t, t.SectionHeader[kHeaderBoringName]);
          t.SectionHeader[kHeaderSourceKind] = plat::Format("%d", L);
          t.W(1, kWaterLevelColumn) = t.SectionHeader[kHeaderWaterLevel];
          t.W(1, kWaterDateColumn) = t.SectionHeader[kHeaderWaterDate];
          t.W(2, kWaterLevelColumn) = "";
          PrepareSimpleLogTables(t);
          if (BoringPlaced(t)) {
            // Drawn apart first, so that the level grid gives way to its
            // texts as to its header.
            TextBox boring;
            plat::fs::FileWriter drawn;
            drawn.CreateInMemory();
            h = DrawSimpleLog(drawn, t, sheet.WithTopLevel(Elevation(t) - header.bottom),
                              Number(t.SectionHeader[kHeaderDistance]), h, I1, A, B, C, &boring);
            out.Write(drawn.Bytes());
            headers.push_back(boring);
            // The header's rows are kept clear of as it measures them.
            constexpr double kWithin = 0.001;
            for (const TextBox& box : DrawnTextBoxes(drawn.Bytes()))
              if (box.left < boring.left - kWithin || box.right > boring.right + kWithin ||
                  box.bottom < boring.bottom - kWithin || box.top > boring.top + kWithin)
                headers.push_back(box);
          }
        } else if (EqualsNoCase(line, "$$Z1")) {
          start = Number(t.SectionHeader[kHeaderDistance]);
        }
        state = 2;
        ClearSectionHeader(t);
        ClearActiveItemTable(t);
        ClearBoringTables(t);
        // Each embedded log is read from its first row.
        borlex::ImportReaders() = {};
      } else if (StartsWith(line, "$$A")) {
        state = 3;
      }
      if (state == 1) {
        if (!headerRead) header = ReadHeaderRecord(line), headerRead = true;
        if (kind == kSourceSectionTivra) {
          std::string f;
          borlex::GetCsvField(f, line, 13);
          const int v = borlex::ReadCellInteger(f);
          if (v >= 0) I1 = v;
        }
        L = ParseSectionBlockLine(blocks, t, line, kind);
      } else if (state == 2) {
        L = ParseSectionBlockLine(blocks, t, line, kind);
      } else {
        DispatchEmbeddedLine(t, L, line);
      }
    }
  }
  EndEntities(out);
}

}  // namespace dravix
