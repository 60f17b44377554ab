// The lists the soil-test data sheet and its second blocks offer: the soil
// classes of the classification master "\Mst\Zbn.mst" (name,symbol a line),
// the test kinds of the test-kind list picked by words of their names, and
// the fixed permeability items. Lines are read whole and lose only their
// line end.
#pragma once

#include <string>
#include <vector>

namespace borlex {

// DataFolder + "\Mst\Zbn.mst".
std::string SoilClassMasterPath();

struct SoilClass {
  std::string name;    // field 1, the text shown
  std::string symbol;  // field 2, put into 分類記号
};
// The classes of the master, empty lines skipped; false when it cannot be
// opened.
bool ReadSoilClasses(const std::string& path, std::vector<SoilClass>& out);

// The item that follows every list of test kinds.
inline constexpr const char* kOtherTestKindItem = "99999 基準・規格外 その他";
// The words that pick the test kinds of each list.
const std::vector<std::string>& ConsolidationTestWords();  // 圧密
const std::vector<std::string>& ShearTestWords();          // 圧縮, せん, 三軸, 引張

// "code name" for each line (longer than 3 bytes) of the test-kind list whose
// name holds one of words, then kOtherTestKindItem; false, out empty, when the
// file cannot be opened.
bool ReadTestKindItems(const std::string& path, const std::vector<std::string>& words, std::vector<std::string>& out);

// The fixed items of the permeability code combos.
const std::vector<std::string>& PermeabilityTestItems();

}  // namespace borlex
