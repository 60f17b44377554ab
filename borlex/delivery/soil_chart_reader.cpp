#include "borlex/delivery/soil_chart_reader.h"

#include <array>
#include <cmath>

#include "borlex/delivery/soil_test_xml.h"
#include "common/log_fields.h"
#include "common/log_text.h"
#include "common/number_text.h"
#include "common/strings.h"
#include "platform/text.h"

namespace borlex {

namespace {

constexpr int kChartValues = 48;
constexpr int kSpecimenLinesPerRecord = 144;
constexpr int kExtraSpecimens = 3;
constexpr std::size_t kLineLimit = 499;  // bytes of a line taken

// Record fields (from 1) of the further unconfined compression results:
// qu2, ef2, qu3, ef3, qu4, ef4.
constexpr int kFirstExtraField = 38;

// Two specimens' top depths are the same within 0.0001.
bool SameTop(const std::string& a, const std::string& b) { return SameNumberText(a, b, 0.0001); }

std::string ConsistencyValue(const std::string& text) { return text.find("NP") != std::string::npos ? "-1" : text; }

// The record of a specimen line; the extra results are filled on finishing.
std::vector<std::string> ChartRecordFields(const std::array<std::string, kChartValues + 1>& c) {
  std::vector<std::string> f(kSoilTestFieldCount + 1);
  for (int i = 1; i <= 13; ++i) f[static_cast<std::size_t>(i)] = c[static_cast<std::size_t>(i + 3)];
  for (int i = 0; i < 3; ++i) f[static_cast<std::size_t>(17 + i)] = ConsistencyValue(c[static_cast<std::size_t>(19 + i)]);
  f[20] = c[23];
  f[21] = c[24];
  f[22] = ConsolidationMethodCode(c[25]);
  f[23] = c[25];
  f[24] = c[26];
  f[25] = c[27];
  f[36] = c[30];
  f[37] = c[32];
  f[44] = ShearConditionCode(c[34]);
  for (int i = 0; i < 5; ++i) f[static_cast<std::size_t>(45 + i)] = c[static_cast<std::size_t>(34 + i)];
  f[91] = c[40];
  return f;
}

struct ChartReader {
  SoilChartRead out;
  int capacity;
  // The sample being read: its top depth, its record and row (-1: no row).
  bool inSample = false;
  std::string top;
  int extra = 0;
  std::vector<std::string> fields;
  int row = -1;

  void Finish() {
    if (!inSample) return;
    inSample = false;
    if (row < 0) return;
    // Slots of specimens that did not come stay empty.
    for (int n = extra; n < kExtraSpecimens; ++n) {
      fields[static_cast<std::size_t>(kFirstExtraField + 2 * n)].clear();
      fields[static_cast<std::size_t>(kFirstExtraField + 2 * n + 1)].clear();
    }
    out.samples[static_cast<std::size_t>(row)].record =
        JoinSoilTestRecord(std::vector<std::string>(fields.begin() + 1, fields.end()));
  }

  void Specimen(const std::string& line) {
    std::array<std::string, kChartValues + 1> c;
    for (int i = 1; i <= kChartValues; ++i) GetCsvField(c[static_cast<std::size_t>(i)], line, i);
    if (inSample && SameTop(c[2], top) && extra < kExtraSpecimens) {
      ++extra;
      const auto at = static_cast<std::size_t>(kFirstExtraField + 2 * (extra - 1));
      fields[at] = c[30];
      fields[at + 1] = c[32];
      return;
    }
    Finish();
    inSample = true;
    top = c[2];
    extra = 0;
    fields = ChartRecordFields(c);
    row = -1;
    if (IsNumericText(c[2]) < 1) return;
    // A sample without a row is counted; its further specimens join it.
    if (static_cast<int>(out.samples.size()) >= capacity) {
      ++out.samplesLeftOut;
      return;
    }
    row = static_cast<int>(out.samples.size());
    out.samples.push_back({c[1], c[2], c[3], {}});
  }
};

}  // namespace

std::string ConsolidationMethodCode(const std::string& text) {
  if (text.empty()) return {};
  if (text.find("段階") != std::string::npos) return "A1217";
  if (text.find("定ひ") != std::string::npos) return "A1227";
  return "99999";
}

std::string ShearConditionCode(const std::string& text) {
  if (text.empty()) return {};
  if (text.find("ＵＵ三軸") != std::string::npos) return "B0521";
  if (text.find("ＣＵ三軸－") != std::string::npos) return "B0523";
  if (text.find("ＣＵ三軸") != std::string::npos) return "B0522";
  if (text.find("ＣＤ三軸") != std::string::npos) return "B0524";
  return "99999";
}

SoilChartRead ReadSoilChart(std::string_view bytes, int capacity) {
  ChartReader reader;
  reader.capacity = capacity;
  char letter = 0;
  int counter = 1;
  std::array<std::string, 10> date;  // Z lines 7..9
  bool first = true;
  // Lines end at CR LF, LF or a bare CR, one each, as in every log.
  for (std::string line : SplitLogLines(bytes)) {
    line = plat::CutAtCharBoundary(line, kLineLimit);
    if (first) {
      first = false;
      if (line.find("$$_DSCPAWLG3") == std::string::npos && line.find("$$_DSJPAWLG3") == std::string::npos)
        return std::move(reader.out);
      reader.out.signature = true;
      continue;
    }
    if (IsMarkerLine(line) && line.size() >= 3) {
      letter = line[2];
      counter = 1;
      continue;
    }
    if (letter == 'Z') {
      switch (counter) {
        case 1: reader.out.title[1000] = line; break;
        case 5: reader.out.title[1004] = line; break;
        case 10: reader.out.title[1003] = line; break;
        case 13: reader.out.title[1051] = line; break;
        case 7:
        case 8:
        case 9:
          date[static_cast<std::size_t>(counter)] = line;
          reader.out.title[1008] = date[7] + "-" + date[8] + "-" + date[9];
          break;
        default: break;
      }
    } else if (letter == 'D' && counter <= kSpecimenLinesPerRecord) {
      reader.Specimen(line);
    }
    ++counter;
  }
  reader.Finish();
  return std::move(reader.out);
}

}  // namespace borlex
