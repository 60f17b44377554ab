/*
 * Turns a column heading's legend entry into either a caption handed back to the heading or a
 * small sample mark drawn in the entry's box, and draws the water-level reading lines and the
 * circled 自/汲 pair that such legends use. DrawGraphLegend takes the text after the legend marker,
 * picks the sample from the keyword table, turns the start and end percentages into x positions in
 * the box, then draws lines and circles itself or hands the pair samples to DrawCircledPairLegend.
 * The entity handle is threaded through every call, and the next free one is returned.
 */
#include "dravix/draw/styled/graph_legend.h"

#include <algorithm>
#include <cmath>

#include "common/number_text.h"
#include "common/strings.h"
#include "dravix/log_cells.h"
#include "dravix/numeric_cell.h"
#include "platform/text.h"

namespace dravix {

namespace {

// None draws nothing and leaves the handle as it was; the three pair kinds differ only in the text
// set between 自 and 汲.
enum class Sample { None, Cross, CoreCircle, Step, NCircle, Pair, PairSlash, PairWideSlash };

struct Keyword {
  const char* text;
  Sample sample;
};

// The first keyword of the list found decides the sample.
constexpr Keyword kKeywords[] = {
    {"採取", Sample::Cross},       {"コア", Sample::CoreCircle}, {"RQD", Sample::Step},
    {"N値", Sample::NCircle},      {"Ｎ値", Sample::NCircle},    {"自汲", Sample::Pair},
    {"自/", Sample::PairSlash},    {"自／", Sample::PairWideSlash},
};

// The text after the first marker found (":凡例" before "：凡例"); false
// when the entry holds neither.
bool SampleRest(const std::string& entry, std::string& rest) {
  // The half-width marker is tried first, so an entry holding both takes the text after the
  // half-width one, even when the full-width one comes earlier.
  for (const char* marker : {":凡例", "：凡例"}) {
    const std::size_t p = plat::FindText(entry, marker);
    if (p == std::string::npos) continue;
    rest = entry.substr(p + std::string(marker).size());
    return true;
  }
  return false;
}

// A percentage of a sample: the sign and digits at the start of text (the
// "%" or the keyword follows them), read by the number rule; 0 where no
// digit stands there.
int LeadingInteger(const std::string& text) {
  std::size_t from = 0;
  while (from < text.size() && (text[from] == ' ' || text[from] == '\t')) ++from;
  std::size_t end = from;
  if (end < text.size() && (text[end] == '+' || text[end] == '-')) ++end;
  while (end < text.size() && text[end] >= '0' && text[end] <= '9') ++end;
  return borlex::ReadCellInteger(std::string_view(text).substr(from, end - from));
}

// The start and end of the sample's line in per cent of the box width.
void Percentages(const std::string& rest, int& start, int& end) {
  if (!StartsNumeric(rest)) {
    start = 0;
    end = 99;
    return;
  }
  start = LeadingInteger(rest);
  const std::size_t p = plat::FindChar(rest, '%');
  // With a single number the line starts there and ends as far from the right edge: "30" gives
  // start 30, end 70.
  if (p == std::string::npos) {
    end = start < 0 ? 100 : 100 - start;  // above 100 is pulled in below anyway
  } else {
    const std::string after = rest.substr(p + 1);
    end = StartsNumeric(after) ? LeadingInteger(after) : 99;
  }
  // Clamping comes last: "150" first gives start 150 and end -50, then start 99 and, since end is
  // below it, end 100.
  if (start < 0) start = 0;
  if (start > 99) start = 99;
  if (end > 100) end = 100;
  if (end < start) end = start + 1;
}

constexpr double kReadingDash = 0.8;  // the dash and the gap of a reading's dashed line

}  // namespace

EntityHandle WriteReadingLine(plat::fs::FileWriter& out, const std::string& lineLayer, EntityHandle handle,
                              bool dashed, double x1, double y, double x2) {
  if (!dashed) {
    out.Write(DxfLine(lineLayer, handle++, x1, y, x2, y));
    return handle;
  }
  const double dash = std::min(kReadingDash, std::abs(x2 - x1) / 5);
  return WriteDxfDashedLineH(out, lineLayer, handle, x1, y, x2, y, dash, dash);
}

int ReadingKindOfCaption(const std::string& caption) {
  // 作業前 is looked for first, so a caption naming both reads as 2.
  if (plat::FindText(caption, "作業前") != std::string::npos) return 2;
  if (plat::FindText(caption, "作業後") != std::string::npos) return 1;
  return 0;
}

EntityHandle DrawCircledPairLegend(plat::fs::FileWriter& out, EntityHandle handle, const std::string& textLayer,
                                   const std::string& lineLayer, double left, double y, double right,
                                   const std::string& middle, int choice) {
  auto text = [&](double x, const std::string& s) {
    out.Write(DxfText(textLayer, handle++, x, y, x, y, 2.0, s, 0.0, 0.8, 1, 0));
  };
  text(left + 1.2, "自");
  text(right - 1.2, "汲");
  text((left + right) / 2, middle);
  // Each circle has radius 2.0 and is centred 1.0 in from its end and 1.0 above y.
  if (choice == 0) out.Write(DxfCircle(lineLayer, handle++, left + 1.0, y + 1.0, 2.0));
  if (choice == 1) out.Write(DxfCircle(lineLayer, handle++, right - 1.0, y + 1.0, 2.0));
  return handle;
}

EntityHandle DrawGraphLegend(std::string& caption, plat::fs::FileWriter& out, const LogTables& tables,
                             EntityHandle handle, const std::string& textLayer, const std::string& lineLayer, double x1,
                             double y1, double x2, double y2, const std::string& entry) {
  // Cleared first so that a sample entry hands back an empty caption; an entry without a marker
  // draws nothing and keeps the handle.
  caption.clear();
  std::string rest;
  if (!SampleRest(entry, rest)) {
    caption = entry;
    return handle;
  }
  Sample sample = Sample::None;
  // The table order decides, not the position in the text: a rest holding both "RQD" and "採取"
  // draws the cross.
  for (const Keyword& k : kKeywords)
    if (plat::FindText(rest, k.text) != std::string::npos) {
      sample = k.sample;
      break;
    }
  int start = 0, end = 0;
  Percentages(rest, start, end);
  const double ym = (y1 + y2) / 2, xm = (x1 + x2) / 2, w = x2 - x1;
  // Percentages map linearly onto the box: with x1 = 10, x2 = 30, start 20 and end 80, the line
  // runs from 14 to 26 and the mark sits at xm = 20.
  const double xs = x1 + start * w * 0.01, xe = x1 + end * w * 0.01;
  const std::string& cell80 = tables.Z[kTitleTracerChoice];
  // A choice the number rule does not read marks neither character.
  const int choice = borlex::HasNumber(borlex::ReadNumberText(cell80)) ? borlex::ReadCellInteger(cell80) : -1;
  // Captures handle by reference, so each entity takes the next handle and the count carries into
  // the value returned.
  auto line = [&](double ax, double ay, double bx, double by) {
    out.Write(DxfLine(lineLayer, handle++, ax, ay, bx, by));
  };
  switch (sample) {
    case Sample::Cross:
      // A horizontal line with an X of half-size 0.6 at the box's middle.
      line(xs, ym, xe, ym);
      line(xm - 0.6, ym - 0.6, xm + 0.6, ym + 0.6);
      line(xm - 0.6, ym + 0.6, xm + 0.6, ym - 0.6);
      break;
    case Sample::CoreCircle:
    case Sample::NCircle:
      line(xs, ym, xe, ym);
      out.Write(DxfCircle(lineLayer, handle++, xm, ym, sample == Sample::CoreCircle ? 0.55 : 0.6));
      break;
    case Sample::Step:
      // The upper half runs from the start to the middle 0.6 above ym, drops at the middle, and
      // the lower half runs on to the end 0.6 below ym.
      line(xs, ym + 0.6, xm, ym + 0.6);
      line(xm, ym + 0.6, xm, ym - 0.6);
      line(xm, ym - 0.6, xe, ym - 0.6);
      break;
    case Sample::Pair:
      // The pair's texts sit on ym between the line's start and end, and the choice read from the
      // title cell decides which end is circled.
      return DrawCircledPairLegend(out, handle, textLayer, lineLayer, xs, ym, xe, "", choice);
    case Sample::PairSlash:
      return DrawCircledPairLegend(out, handle, textLayer, lineLayer, xs, ym, xe, "/", choice);
    case Sample::PairWideSlash:
      return DrawCircledPairLegend(out, handle, textLayer, lineLayer, xs, ym, xe, "／", choice);
    case Sample::None:
      break;
  }
  return handle;
}

}  // namespace dravix
