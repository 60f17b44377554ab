// A log taken through our own files, log -> .bor -> Dravix -> .zqw -> Borlex's
// reader of the editor log, keeps every layer's name, depth and colour, every
// sample's and age's depths and every water reading's level: each as the
// first open read it, or none where it had none, never a number our writers
// put for none (9999 m, a level at the ground). The real sites' logs and the
// log fixtures, each opened through the main dialog.
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "common/import_post.h"
#include "common/log_account.h"
#include "common/log_readers.h"
#include "common/log_text.h"
#include "common/number_text.h"
#include "common/open_account.h"
#include "common/table_cells.h"
#include "dravix/dialogs/main_dialog.h"
#include "dravix/log_cells.h"
#include "dravix/log_tables.h"
#include "dravix/numeric_cell.h"
#include "dravix/program_state.h"
#include "dravix/readers/stelvo_file.h"
#include "platform/fs.h"
#include "platform/text.h"
#include "tests/common/source_fixture.h"
#include "tests/dravix/shipped_styles_fixture.h"

using namespace dravix;

namespace {

const char* const kLogs[] = {
    "dravix/fixtures/real_soft.jdw",        "dravix/fixtures/real_rock.gdw",  "dravix/fixtures/real_slide.bdw",
    "borlex/import/fixtures/soil.jdw",      "borlex/import/fixtures/rock.gdw", "borlex/import/fixtures/slide.bdw",
    "dravix/fixtures/other.hdw",            "dravix/fixtures/real_soil.zqw",  "dravix/fixtures/real_rock.zqw",
    "dravix/fixtures/real_slide.zqw",       "dravix/fixtures/soil.zqw",       "dravix/fixtures/rock.zqw",
    "dravix/fixtures/slide.zqw",            "borlex/import/fixtures/tivra.zqw",
};

std::string FileName(const std::string& path) { return path.substr(path.rfind('/') + 1); }

// A number by the number rule, or none.
bool Number(const std::string& cell, double& value) { return borlex::HasNumber(borlex::ReadNumberText(cell, &value)); }

// Two cells hold the same number, or neither holds one.
::testing::AssertionResult SameNumberOrNone(const std::string& first, const std::string& last) {
  double a = 0, b = 0;
  const bool hasA = Number(first, a), hasB = Number(last, b);
  if (hasA != hasB || (hasA && std::fabs(a - b) > 0.005))
    return ::testing::AssertionFailure() << "[" << first << "] came back as [" << last << "]";
  return ::testing::AssertionSuccess();
}

}  // namespace

class OwnFilesRoundTripTest : public ShippedStylesFixture {
 protected:
  // Opens the log, keeping the tables its open read, saves it as a .bor,
  // opens that and saves it as a .zqw; the .zqw's bytes.
  std::string Through(const std::string& path, LogTables& opened) {
    const std::string name = FileName(path);
    WriteIn(name, ReadSourceFixture(path));
    Run([&](ui::Dialog&) {
      ui::ClickControl(kIdKindStelvoFile);
      Open("C:\\in\\" + name);
      opened = Tables();
      SaveAs("C:\\in\\trip.bor");
      ui::ClickControl(kIdKindTivraFile);
      Open("C:\\in\\trip.bor");
      SaveAs("C:\\in\\trip.zqw");
    });
    std::string zqw;
    plat::fs::ReadWholeFile("C:\\in\\trip.zqw", zqw);
    return zqw;
  }
  // The .zqw read as Borlex reads it for its sections.
  static void ReadAsBorlex(const std::string& zqw, borlex::ExchangeTables& t) {
    borlex::ImportReaders() = {};
    borlex::TivraTargets targets = borlex::BorlexTivraTargets(t);
    targets.forSections = true;
    const std::vector<std::string> lines = borlex::SplitLogLines(zqw);
    for (std::size_t n = 0; n < lines.size(); ++n) {
      borlex::LogSourceLine() = static_cast<int>(n) + 1;
      borlex::ParseTivraLine(lines[n], 0, targets);
    }
    int kind = 0;
    borlex::ImportPostProcess(510, t, kind);
  }
};

TEST_F(OwnFilesRoundTripTest, EveryValueComesBackOrNoneWhereTheLogGaveNone) {
  checkDrawings = false;  // nothing is drawn
  for (const char* path : kLogs) {
    SCOPED_TRACE(path);
    auto opened = std::make_unique<LogTables>();
    const std::string zqw = Through(path, *opened);
    ASSERT_FALSE(zqw.empty());
    auto back = std::make_unique<borlex::ExchangeTables>();
    borlex::CurrentOpenAccount().Clear();
    ReadAsBorlex(zqw, *back);
    const LogTables& s = *opened;
    const borlex::ExchangeTables& t = *back;

    // Layers: every row at its depth with its colour; the name of its layer
    // (a colour slice's the layer below it; the reader of the .bor parts a
    // name at its joining mark), none where that has none. A depth finer
    // than the .bor's centimetres is not compared.
    const int layers = CountGeologyRows(s);
    int nameless = 0, row = 1;
    for (int r = 1; r <= layers; ++r, ++row) {
      SCOPED_TRACE(plat::Format("layer row %d", r));
      double depth = 0;
      if (Number(s.A(r, kGeologyDepthColumn), depth) && std::fabs(depth * 100 - std::round(depth * 100)) > 1e-6) {
        --row;
        continue;
      }
      EXPECT_TRUE(SameNumberOrNone(s.A(r, kGeologyDepthColumn), t.A(row, kGeologyDepthColumn)));
      EXPECT_EQ(t.A(row, kGeologyColourColumn), s.A(r, kGeologyColourColumn));
      const int layer = borlex::LayerRowOf(s.A, r, layers);
      const std::string name = layer ? s.A(layer, kGeologyNameColumn) : std::string();
      const std::string second = layer ? s.A(layer, kGeologySecondNameColumn) : std::string();
      const std::string& got = t.A(row, kGeologyNameColumn);
      if (name.empty() && second.empty()) {
        ++nameless;
        EXPECT_EQ(got, "");
      } else {
        EXPECT_FALSE(got.empty());
        EXPECT_EQ((name.empty() ? second : name).compare(0, got.size(), got), 0) << got;
      }
    }
    EXPECT_EQ(t.A(row, kGeologyDepthColumn), "");
    // Samples and ages: both depths as read, or none.
    for (int r = 1; r <= CountSampleRows(s); ++r) {
      SCOPED_TRACE(plat::Format("sample %d", r));
      EXPECT_TRUE(SameNumberOrNone(s.E(r, kSampleTopColumn), t.E(r, kSampleTopColumn)));
      EXPECT_TRUE(SameNumberOrNone(s.E(r, kSampleBottomColumn), t.E(r, kSampleBottomColumn)));
    }
    for (int r = 1; r <= borlex::kAgeRows && StartsNumeric(s.N(r, kAgeTopColumn)); ++r) {
      SCOPED_TRACE(plat::Format("age %d", r));
      EXPECT_TRUE(SameNumberOrNone(s.N(r, kAgeTopColumn), t.N(r, kAgeTopColumn)));
      EXPECT_TRUE(SameNumberOrNone(s.N(r, kAgeBottomColumn), t.N(r, kAgeBottomColumn)));
    }
    // Water readings: the level as read, or none; never one at the ground
    // the log did not give. A level the log does not mark has no place in
    // the .bor (named when it is written) and comes back as none.
    for (int r = 1; r <= std::min(borlex::kWaterLevelRows, CountWaterReadings(s)); ++r) {
      SCOPED_TRACE(plat::Format("water reading %d", r));
      const bool marked = borlex::ReadCellInteger(s.W(r, kWaterFlagsColumn)) % 2 != 0;
      EXPECT_TRUE(SameNumberOrNone(marked ? s.W(r, kWaterLevelColumn) : std::string(), t.W(r, kWaterLevelColumn)));
    }
    // Nowhere a 9999 our writers put for none.
    for (const auto& [letter, table] :
         {std::pair{'A', &t.A}, {'E', &t.E}, {'N', &t.N}, {'J', &t.J}, {'W', &t.W}, {'G', &t.G}, {'C', &t.C}})
      for (int r = 1; r <= table->RowLimit(); ++r)
        for (int c = 1; c < table->Cols(); ++c)
          EXPECT_EQ((*table)(r, c).find("9999"), std::string::npos) << letter << " " << r << "," << c;
    for (int cell = 1; cell <= 60; ++cell) EXPECT_EQ(t.Z[cell].find("9999"), std::string::npos) << "Z " << cell;
  }
}

// A reading with its date and no level (a day the hole held no water): the
// .bor keeps it as its own none with the date, and a drawing of that .bor,
// which has no level to mark it at, names it by its date after the open.
TEST_F(OwnFilesRoundTripTest, ADatedReadingWithoutALevelIsNamedByTheDrawingOfTheBor) {
  std::string log = DravixFixture("real_slide.zqw");
  const std::size_t from = log.find("$$W\r\n");
  log.replace(from, log.find("$$w\r\n") - from,
              "$$W\r\n-2.85,4/10,水位,3,,,,\r\n,4/12,水位,3,,,,\r\n-3.10,4/13,水位,3,,,,\r\n");
  WriteIn("dry.zqw", log);
  for (int kind : {kIdKindLogDxf, kIdKindSoil}) {
    SCOPED_TRACE(kind);
    Run([&](ui::Dialog&) {
      ui::ClickControl(kIdKindStelvoFile);
      Open("C:\\in\\dry.zqw");
      SaveAs("C:\\in\\dry.bor");
    });
    std::string bor;
    plat::fs::ReadWholeFile("C:\\in\\dry.bor", bor);
    EXPECT_NE(bor.find("\r\n1200 2.85 4 10\r\n1200 9999.0 4 12\r\n1200 3.10 4 13\r\n"), std::string::npos) << bor;
    fe.Reset();
    Run([&](ui::Dialog&) {
      ui::ClickControl(kind);
      Open("C:\\in\\dry.bor");
      SaveAs(plat::Format("C:\\in\\dry%d.dxf", kind));
    });
    std::string said;
    for (const auto& m : fe.Messages()) said += m.text;
    EXPECT_NE(said.find("孔内水位 月日 4/12"), std::string::npos) << plat::Cp932ToUtf8(said);
    EXPECT_EQ(said.find("4/10"), std::string::npos) << plat::Cp932ToUtf8(said);
  }
}
