// Writing the section work files from the record tables after an import, so
// that the section pages and Save read the imported data like their own. Each
// section is written through its page's tag table; values are XML-escaped.
#pragma once

#include <array>
#include <string>

#include "borlex/sections/import_writer.h"
#include "common/record_tables.h"
#include "common/table_cells.h"

namespace borlex {

// The writers of the sections, named in the section table.
namespace import_writers {
void WriteTitle(WorkFile& out, const ImportSource& source);
void WriteEngGeoNames(WorkFile& out, const ImportSource& source);
void WriteColours(WorkFile& out, const ImportSource& source);
void WriteObservations(WorkFile& out, const ImportSource& source);
void WriteObservationFrames(WorkFile& out, const ImportSource& source);
void WriteSpt(WorkFile& out, const ImportSource& source);
void WriteLugeon(WorkFile& out, const ImportSource& source);
void WriteLugeonDetail(WorkFile& out, const ImportSource& source);
void WriteDensityConsistency(WorkFile& out, const ImportSource& source);
void WriteClassification(WorkFile& out, const ImportSource& source);
void WriteCrushDegree(WorkFile& out, const ImportSource& source);
void WriteOtherTests(WorkFile& out, const ImportSource& source);
void WriteSamples(WorkFile& out, const ImportSource& source);
void WriteSoilClasses(WorkFile& out, const ImportSource& source);
void WriteGeologicAges(WorkFile& out, const ImportSource& source);
void WriteStrata(WorkFile& out, const ImportSource& source);
void WriteWaterLevels(WorkFile& out, const ImportSource& source);
void WriteDrillingProcess(WorkFile& out, const ImportSource& source);
void WriteHoleDiameters(WorkFile& out, const ImportSource& source);
void WriteDepthValues(WorkFile& out, const ImportSource& source);
void WriteCoreTubes(WorkFile& out, const ImportSource& source);
void WriteWaterFeed(WorkFile& out, const ImportSource& source);
void WriteFaultZones(WorkFile& out, const ImportSource& source);
void WriteCoreMasses(WorkFile& out, const ImportSource& source);
void WriteCasing(WorkFile& out, const ImportSource& source);
void WriteInstruments(WorkFile& out, const ImportSource& source);
void WriteTracerLogging(WorkFile& out, const ImportSource& source);
void WriteTracerDetail(WorkFile& out, const ImportSource& source);
void WriteTracerResults(WorkFile& out, const ImportSource& source);
void WriteRemarks(WorkFile& out, const ImportSource& source);
void WriteFreeInfo(WorkFile& out, const ImportSource& source);
}  // namespace import_writers

// Rewrites the work file "\Ztmp<section x 10>.tmp" of a section 1..54 from
// BoringTables(), section 11 in the layout DensityConsistencyKind(). Sections
// without a writer (and numbers from 55 up) get an empty file. Below 1 no
// file is touched (0 is the header fragment). Returns false when no file was
// written, so that the caller can report a work file it could not create.
bool WriteImportedSection(int section);
bool WriteImportedSection(int section, const ExchangeTables& tables, int densityConsistencyKind);

// The bytes of a section's work file (CP932, CR LF lines).
std::string ComposeImportedSection(int section, const ExchangeTables& tables, int densityConsistencyKind);


// Looks a geology name up in the engineering-geology code list (rows 1..400 of
// name, code, symbol, in groups opened by marker rows "[g]"). Returns the
// group of the first row named exactly so (code and symbol copied out), 0 when
// none is, -1 for an empty name; code and symbol are "" unless found.
int LookupGeologyNameCode(const std::string& name, std::string& code, std::string& symbol);
int LookupGeologyNameCode(const TextTable& codeTable, const std::string& name, std::string& code,
                          std::string& symbol);

// The relative density and consistency classes that the standard penetration
// tests give, per geology layer, for section 11 in layout 2.
struct DepthClassEntry {
  double depth = -1.0;
  int cls = -1;
};
struct DepthRelation {
  static constexpr int kEntries = 300;
  static constexpr int kGeologyRows = 200;
  // Entries from 1; the entry behind the last one has the depth -99.9 (when
  // there is room for it).
  std::array<DepthClassEntry, kEntries + 1> density{};
  std::array<DepthClassEntry, kEntries + 1> consistency{};
  // Per geology row: 1 density applies, 2 consistency, 3 both (the first
  // decimal digit of the name code in column 5).
  std::array<int, kGeologyRows + 1> geologyKind{};
};

// Relates the tests of C to the layers of A (rows up to geologyRowLimit):
// within one layer, a run of tests of one class gives one entry at the mid
// depth of the run's last test. Returns the number of test rows.
int RelateGeologyToSpt(const RecordTables& tables, int geologyRowLimit, DepthRelation& relation);

}  // namespace borlex
