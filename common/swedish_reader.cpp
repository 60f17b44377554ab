#include "common/swedish_reader.h"

#include <vector>

#include "common/log_fields.h"
#include "common/log_readers.h"

namespace borlex {

namespace {

constexpr int kSoundingRows = 200;  // lines of a sounding record, and geology rows
constexpr int kSoundingTableRows = 150;
constexpr int kPenetrationRows = 300;

// The title cells taken from the header lines once all 32 have come.
void FillHeaderCells(SwedishReaderState& s, RecordTables& t) {
  const auto& h = s.header;
  t.Z[1] = h[1] + h[2];
  t.Z[5] = h[5];
  t.Z[6] = h[7];
  t.Z[7] = h[8];
  t.Z[8] = h[9];
  t.Z[9] = h[7];
  t.Z[10] = h[8];
  t.Z[11] = h[9];
  for (int n = 12; n <= 15; ++n) t.Z[n] = h[n];
  t.Z[39] = h[29];
  t.Z[45] = h[32];
  s.header.fill({});
}

void StoreSoundingLine(SwedishReaderState& s, RecordTables& t, const std::string& line) {
  if (s.p > kSoundingRows || s.q > kSoundingRows) return;
  const std::vector<std::string> f = LogLineFields(line, 11);
  for (int c = 1; c <= 11; ++c) t.A(0, c) = f[c];
  if (s.p <= kSoundingTableRows) {
    t.c(s.p, 1) = f[3];
    t.c(s.p, 2) = f[1];
    t.c(s.p, 3) = f[5];
    t.c(s.p, 4) = f[11];
  }
  if (!f[9].empty()) {
    t.A(s.q, 1) = f[3];
    t.A(s.q, 2) = f[9];
    t.A(s.q, 5) = f[10];
    t.A(s.q, 7) = "4";
    ++s.q;
  }
  t.A(0, 1).clear();
  ++s.p;
}

}  // namespace

void ImportSwedishLine(const std::string& rawLine, RecordTables& t) {
  const std::string line = WithoutLineEnd(rawLine);
  SwedishReaderState& s = ImportReaders().swedish;
  if (line.find("$$") != std::string::npos) {
    if (line.size() >= 3) {
      s.letter = line[2];
      s.p = 1;
      s.q = 1;
    }
    return;
  }
  switch (s.letter) {
    case 'Z':
      // The header lines wait outside the tables, so a short header never
      // leaves its lines behind as geology rows.
      if (s.p > SwedishReaderState::kHeaderLines) return;
      s.header[s.p] = line;
      if (s.p == SwedishReaderState::kHeaderLines) FillHeaderCells(s, t);
      ++s.p;
      return;
    case 'A': StoreSoundingLine(s, t, line); return;
    case 'C':
      if (s.p > kPenetrationRows) return;
      {
        const std::vector<std::string> f = LogLineFields(line, 3);
        for (int c = 1; c <= 3; ++c) t.C(s.p, c) = f[c];
      }
      ++s.p;
      return;
    default: return;
  }
}

}  // namespace borlex
