// Rows the log readers cannot place are named, by record kind and count, and
// nothing else: records without a table, header lines past their count or
// cut short, notes past the table's rows. A comma inside a sounding or cone
// depth whose row ends with empty fields looks like a row with trailing
// commas; its depth, the integer part, is named when it lies above the row
// before.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "common/log_account.h"
#include "common/log_readers.h"
#include "common/open_account.h"
#include "common/swedish_reader.h"
#include "common/table_cells.h"

using namespace borlex;

namespace {

using Reader = std::function<void(const std::string&, ExchangeTables&)>;

const Reader kJacic = [](const std::string& l, ExchangeTables& t) { ParseJacicLine(l, 0, t); };
const Reader kTivra = [](const std::string& l, ExchangeTables& t) { ImportTivraLine(l, t); };
const Reader kKind75 = [](const std::string& l, ExchangeTables& t) { ParseKind75Line(l, t); };
const Reader kSwedishJ = [](const std::string& l, ExchangeTables& t) { ParseSwedishLine(l, 'J', t); };
const Reader kBorlexSwedish = [](const std::string& l, ExchangeTables& t) { ImportSwedishLine(l, t); };
const Reader kCone = [](const std::string& l, ExchangeTables& t) { ParseConeLine(l, t); };

struct Entry {
  std::string heading, item;
  int line, count;
  bool operator==(const Entry&) const = default;
};

std::ostream& operator<<(std::ostream& o, const Entry& e) {
  return o << "{" << e.heading << " | " << e.item << " | " << e.line << " | " << e.count << "}";
}

// Reads lines (numbered from 1) into fresh tables with fresh readers; the
// account's entries afterwards, counts summed by heading and item.
std::vector<Entry> Read(const Reader& reader, const std::vector<std::string>& lines, ExchangeTables& t) {
  ImportReaders() = {};
  CurrentOpenAccount().Clear();
  for (std::size_t n = 0; n < lines.size(); ++n) {
    LogSourceLine() = static_cast<int>(n + 1);
    reader(lines[n], t);
  }
  std::vector<Entry> out;
  for (const AccountEntry& e : CurrentOpenAccount().Entries()) {
    bool merged = false;
    for (Entry& o : out)
      if (o.heading == e.heading && o.item == e.item) o.count += e.count, merged = true;
    if (!merged) out.push_back({e.heading, e.item, e.line, e.count});
  }
  return out;
}

std::vector<std::string> operator+(std::vector<std::string> a, const std::vector<std::string>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// count lines "H1".."Hcount" after a "$$Z" marker.
std::vector<std::string> Header(int count) {
  std::vector<std::string> lines{"$$Z"};
  for (int i = 1; i <= count; ++i) lines.push_back("H" + std::to_string(i));
  return lines;
}

// count notes of record K, each closed by end (BEL or "@").
std::vector<std::string> Notes(int count, const std::string& end) {
  std::vector<std::string> lines{"$$K"};
  for (int i = 1; i <= count; ++i) lines = lines + std::vector<std::string>{"0.50", "1.00", "記事", "本文", end, "0"};
  return lines;
}

}  // namespace

TEST(LogReadersSweep, WhatARowCannotBePlacedInIsNamedAndNothingElse) {
  const std::string bell(1, '\x07');
  struct Case {
    const char* what;
    Reader reader;
    std::vector<std::string> lines;
    std::vector<Entry> expected;
  } cases[] = {
      // JACIC logs: records the reader has no table for.
      {"jacic drawing records",
       kJacic,
       {"$$_JPAWLG5", "$$X", "1021,作図", "", ",,", "$$z", "様式", "$$t", "1", "2", "$$A", "1.00,砂"},
       {{kAccountNoPlace, "作図項目", 3, 1}, {kAccountNoPlace, "作図様式", 7, 1}, {kAccountNoPlace, "凡例", 9, 2}}},
      {"jacic records of the editor log",
       kJacic,
       {"$$_JPAWLG5", "$$e", "1.00,2.00,緩い", "$$Y", "1.00,記事,,", "$$I", "1.00,A"},
       {{kAccountNoPlace, "相対密度・相対稠度", 3, 1}, {kAccountNoPlace, "記事", 5, 1},
        {kAccountNoPlace, "土質区分", 7, 1}}},
      {"jacic lines after the signature, a \"$$$\" record, an end record",
       kJacic,
       {"$$_JPAWLG5", "version 5", "$$Z", "題", "$$$", "x", "$$A", "1.00,砂", "$$@END"},
       {{kAccountNoPlace, "記録 _", 2, 1}, {kAccountNoPlace, "記録 $", 6, 1}}},
      {"jacic clean", kJacic, {"$$_JPAWLG5", "$$Z", "題", "$$A", "1.00,砂", "$$$", "$$X", "", "$$S", "1.00,灰"}, {}},
      // Sounding borings of a cross section: Z, A and C only.
      {"kind 75 other records",
       kKind75,
       {"$$Z", "題", "$$A", "1.00,砂", "$$W", "-2.30,水位", "$$E", "", "1.00,1.50,T-1"},
       {{kAccountNoPlace, "孔内水位", 6, 1}, {kAccountNoPlace, "試料採取", 9, 1}}},
      // Header lines past the header's count, by its kind.
      {"sounding header of 35 lines", kSwedishJ, Header(35) + std::vector<std::string>{"$$A"},
       {{kAccountOverLimit, "標題 (上限 34行)", 36, 1}}},
      {"sounding header of 34 lines", kSwedishJ, Header(34) + std::vector<std::string>{"", "$$A"}, {}},
      // Where Borlex reads, the header's test date (lines 7 to 9, "H7" a
      // year of Heisei, "H8" no month) is judged: left out, named.
      {"Borlex's sounding header of 34 lines", kBorlexSwedish, Header(34) + std::vector<std::string>{"$$A"},
       {{kAccountNotDate, "標題 試験年月日 月", 9, 1}, {kAccountOverLimit, "標題 (上限 32行)", 34, 2}}},
      {"cone header of 35 lines", kCone, Header(35) + std::vector<std::string>{"$$A"},
       {{kAccountOverLimit, "標題 (上限 33行)", 35, 2}}},
      // A header cut short by the next marker fills nothing: its lines named.
      {"short sounding header", kSwedishJ, Header(20) + std::vector<std::string>{"", "$$A", "1.00,0,0.25,0,12"},
       {{kAccountValueMissing, "標題 (34行に満たない)", 23, 20}}},
      {"short cone header", kCone, Header(2) + std::vector<std::string>{"$$c", "0.10,3,"},
       {{kAccountValueMissing, "標題 (33行に満たない)", 4, 2}}},
      // A comma inside a sounding depth whose row ends with empty fields.
      {"sounding comma",
       kSwedishJ,
       {"$$A", "1.00,0,0.25,0,12,,,,,,", "1.00,0,0,50,0,24,,,,,,", "1.00,0,0.75,0,8,,,,,,x"},
       {{kAccountOutOfRange, "サウンディング 深度", 3, 1}}},
      {"Borlex's sounding comma",
       kBorlexSwedish,
       {"$$A", "1.00,0,0.25,0,12,,,,,,", "1.00,0,0,50,0,24,,,,,,", "1.00,0,0.75,0,8,,,,,,,"},
       {{kAccountOutOfRange, "サウンディング 深度", 3, 1}}},
      {"sounding rows with fewer fields or a closing comma", kSwedishJ,
       {"$$A", "1.00,0,0.25,0,12", "1.00,0,0.50", "1.00,0,0.75,0,8,,,,,,x,"}, {}},
      {"cone comma",
       kCone,
       {"$$c", "0.10,3,", "0,20,,", "0.30,5", "0.40,,"},
       {{kAccountOutOfRange, "サウンディング 深度", 3, 1}}},
      // Notes past the table's rows: one entry a note, closed or not.
      {"201 notes", kJacic, Notes(201, "@"), {{kAccountOverLimit, "観察記事 (上限 200行)", 1202, 1}}},
      {"201 notes, the last never closed",
       kJacic,
       Notes(200, "@") + std::vector<std::string>{"0.50", "1.00", "記事", "本文", "$$A", "1.00,砂"},
       {{kAccountOverLimit, "観察記事 (上限 200行)", 1202, 1}}},
      {"201 notes in the editor log, the last never closed",
       kTivra,
       Notes(200, bell) + std::vector<std::string>{"", "0.50", "1.00", "$$A", "1.00,砂"},
       {{kAccountOverLimit, "観察記事 (上限 200行)", 1203, 1}}},
      {"202 notes in the editor log", kTivra, Notes(202, bell), {{kAccountOverLimit, "観察記事 (上限 200行)", 1202, 2}}},
      {"past the notes, blank lines only", kJacic, Notes(200, "@") + std::vector<std::string>{"", ""}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto t = std::make_unique<ExchangeTables>();
    EXPECT_EQ(Read(c.reader, c.lines, *t), c.expected);
  }
}

TEST(LogReadersSweep, ANoteThatNeverClosesKeepsItsTextAndTheNextRecordIsRead) {
  for (const auto& [reader, name] : {std::pair{kJacic, "jacic"}, std::pair{kTivra, "editor"}}) {
    SCOPED_TRACE(name);
    auto t = std::make_unique<ExchangeTables>();
    const std::vector<Entry> entries =
        Read(reader, {"$$K", "0.50", "1.00", "記事", "一行目", "二行目", "$$A", "1.00,砂"}, *t);
    EXPECT_TRUE(entries.empty());
    EXPECT_EQ(t->K(1, 3), "記事");
    EXPECT_EQ(t->K(1, kNoteTextColumn), "一行目\r\n二行目\r\n");
    EXPECT_EQ(t->K(1, kNoteFrameColumn), "");
    EXPECT_EQ(t->A(1, 2), "砂");
  }
}

TEST(LogReadersSweep, AShiftedSoundingRowIsNotPlacedAndTheRowsAroundItAre) {
  auto t = std::make_unique<ExchangeTables>();
  Read(kSwedishJ, {"$$A", "1.00,0,0.25,0,12,,,,,,", "1.00,0,0,50,0,24,,,,,,", "1.00,0,0.75,0,8,,,,,,"}, *t);
  EXPECT_EQ(t->c(1, kSoundingDepthColumn), "0.25");
  EXPECT_EQ(t->c(2, kSoundingDepthColumn), "0.75");
  EXPECT_EQ(t->c(3, kSoundingDepthColumn), "");
}

TEST(LogReadersSweep, AShortHeaderFillsNoTitleCellAndLeavesNoLine) {
  auto t = std::make_unique<ExchangeTables>();
  Read(kSwedishJ, Header(33) + std::vector<std::string>{"$$A"}, *t);
  EXPECT_EQ(t->Z[1], "");
  EXPECT_EQ(t->A(1, 1), "");
  // A full header afterwards is read whole.
  Read(kSwedishJ, Header(34), *t);
  EXPECT_EQ(t->Z[1], "H1H2");
  EXPECT_TRUE(CurrentOpenAccount().Empty());
}
