// The form of the soil-test data sheet (template 156): one control for each
// of the 97 values of a sample's record, by group as the list file holds
// them, with the second blocks kept in hidden fields.
#pragma once

#include <array>

#include "borlex/delivery/soil_test_xml.h"
#include "platform/ui/dialog.h"

namespace borlex {

namespace soil_test_form {
enum : int {
  kSampleNo = 1011, kTop = 1006, kBottom = 1010, kRecord = 1048,
  kGravel = 1028, kSand = 1002, kSilt = 1003, kClay = 1008, kFines = 1074, kCompositionTotal = 1019,
  kComposition = 1127, kClassName = 1125, kClassSymbol = 1020,
  kConsolidationCode = 1124, kVolumeCompressibility = 1072, kShearCode = 1122, kPermeabilityCode = 1044,
  kCompactionMethod = 1050, kCbrMethod = 1005,
  kConsolidation2 = 1038, kShear2 = 1018, kPermeability2 = 1021,
  kFirstStrength = 1030, kOtherItem1 = 1155,
};
}  // namespace soil_test_form

// The control of each record field, field 1 first.
const std::array<int, kSoilTestFieldCount>& SoilTestFieldControls();
// The hidden fields of the second blocks, in the member order of their dialogs.
inline constexpr int kConsolidation2Ids[] = {1171, 1172, 1170, 1173, 1174, 1175, 1176};
inline constexpr int kShear2Ids[] = {1177, 1178, 1179, 1180, 1181, 1182};
inline constexpr int kPermeability2Ids[] = {1183, 1184, 1185};

const ui::DialogTemplate& SoilTestDataTemplate();

}  // namespace borlex
