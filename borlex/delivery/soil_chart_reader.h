// The soil-property chart file (.dow) of the log editor, read for the
// result list: a signature on the first line, then records opened by a line starting with "$$"
// line whose third byte names them. Record "Z" holds the title lines, record
// "D" one comma-separated line of chart values c1, c2, ... per specimen; up
// to four specimens at the same top depth make one sample, the later ones
// giving its further unconfined compression results.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace borlex {

struct SoilChartSample {
  std::string sampleNumber;  // c1
  std::string top;           // c2
  std::string bottom;        // c3
  std::string record;        // the 97-field soil-test record
};

struct SoilChartRead {
  bool signature = false;             // the first line is a chart's
  std::map<int, std::string> title;   // header control -> text
  std::vector<SoilChartSample> samples;
  int samplesLeftOut = 0;             // samples that found no row left
};

// Consolidation method and shear condition codes of the chart's texts.
std::string ConsolidationMethodCode(const std::string& text);
std::string ShearConditionCode(const std::string& text);

// Reads bytes; at most capacity samples are taken, the further ones counted.
SoilChartRead ReadSoilChart(std::string_view bytes, int capacity);

}  // namespace borlex
