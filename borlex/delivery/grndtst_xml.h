// GRNDTST.XML, the management file of soil tests and ground surveys: its
// line templates, the test records of a site (SiteTestRecords, the text the
// grid row holds), the work file Ysj.tmp that hands them to the test
// information dialog, the writer and the reader.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "common/open_account.h"
#include <vector>

namespace borlex {

// Values of a site: grid columns 1..14 (地点名 .. 位置情報コメント).
constexpr int kGrndTstSiteValues = 14;
constexpr int kGrndTstSiteLimit = 200;
// The 25 fields of one test record (電子データシートファイル名 .. 各種試験コメント).
constexpr int kTestRecordFields = 25;
// The column of 標高 among the site values (from 1).
constexpr int kElevationColumn = 13;

// The 68 line templates, indexes 0..67 (0 and 67 empty, never written).
const std::vector<std::string>& GrndTstTemplates();
// Per template: 0 a fixed line, -1 a value line of the head (適用要領基準),
// else the running number of the value lines from template 7 on: 1..14 the
// site values, 15..39 the record fields (number - 14), 40 コメント,
// 41 ソフトメーカ用TAG.
const std::vector<int>& GrndTstFieldMap();

// A test record as its fields ("$" and the separators removed).
using TestRecord = std::vector<std::string>;

// "$" and every field followed by ",". A value holding ",", '"' or "$" is
// quoted (doubled quotes inside), so that it keeps its field and its record.
std::string JoinTestRecord(const TestRecord& fields);
// The records of a SiteTestRecords text, in order: a "$" outside a quoted
// value starts a record, a "," outside one ends a field.
std::vector<TestRecord> SplitSiteTestRecords(std::string_view text);
// Field n (from 1) of a record; "" when it has fewer.
std::string TestRecordField(const TestRecord& record, int n);
// A field holds a value (a record without file names is one too).
bool IsPresentRecord(const TestRecord& record);
// The records GRNDTST.XML writes of a site and Ysj.tmp carries: the first
// always, each further one that is present, in order, at most limit records.
std::vector<TestRecord> WrittenRecords(std::string_view siteText, std::size_t limit);

struct GrndTstSite {
  std::array<std::string, kGrndTstSiteValues> values;  // grid columns 1..14
  std::string records;                                 // SiteTestRecords
};

struct GrndTstFile {
  std::string guideline;  // 適用要領基準
  std::string comment;    // コメント
  std::vector<GrndTstSite> sites;
};

// 標高 as written: "%.2f" of what the number rule reads as a number, anything
// else as typed.
std::string ElevationText(const std::string& value);

// The whole file (CP932, CR LF, values XML-escaped): the given sites in
// order, a site with no value and no record skipped, every value line also
// when empty; a record's fields after the 25th are further photos, written
// after the fourth.
std::string ComposeGrndTst(const GrndTstFile& file);

struct GrndTstRead {
  GrndTstFile file;
  bool marker = false;   // GRNDTEST with its DTD_version attribute was seen
  int sitesDropped = 0;  // sites after the 200th
  // The values the forward search found no place for, numbers repaired or
  // kept as no number, with where they stood.
  OpenAccount account;
};

// Reads a file of any layout: each element by forward search from the last
// matched template, a photo's values by the photo block they stand in (the
// photos after the fourth follow the record's 25 fields, a pair each); each
// <試験情報> starts with empty values; reading ends after コメント (the ones
// that follow it read too). Repeated 位置情報コメント, 各種試験コメント and
// コメント are held in their one field (JoinRepeated) and written back one
// element each.
GrndTstRead ReadGrndTst(std::string_view text);

// Ysj.tmp from a site's records: each record written (WrittenRecords, at
// most 399) as "$" + fields + CR LF.
std::string ComposeTestInfoTempFromSite(std::string_view siteText);
// The text a site takes back from Ysj.tmp: its lines joined, line ends removed.
std::string SiteTextFromTestInfoTemp(std::string_view fileText);

// What the open of bytes (a file of this kind about to be written) would
// name, drop or change: the save names it before writing (save_judge.h).
OpenAccount GrndTstSaveFindings(const std::string& bytes);

}  // namespace borlex
