#include "borlex/delivery/grndtst_xml.h"

#include "borlex/delivery/mgmt_file.h"
#include "borlex/delivery/save_judge.h"
#include "common/element_reader.h"
#include "common/strings.h"
#include "platform/text.h"

namespace borlex {

namespace {

constexpr int kFirstSiteTemplate = 7, kFirstRecordTemplate = 28, kLastRecordTemplate = 62;
constexpr int kSiteEndTemplate = 63, kCommentTemplate = 64, kTagTemplate = 65, kRootEndTemplate = 66;
constexpr int kFirstRecordNumber = 15, kCommentNumber = 40;
// The record fields of the photos: four pairs (file name, 写真内容) from
// field 17; the photos after the fourth follow the 25 fields, pair by pair.
constexpr int kFirstPhotoField = 17, kPhotoSlots = 4, kRecordCommentNumber = 39;
// The values a file may repeat: 位置情報コメント (a site value) besides those two.
constexpr int kSiteCommentNumber = 14;
const char* const kPhotoBlock = "試料供試体写真情報";
const char* const kPhotoName = "デジタル試料供試体写真ファイル名";
const char* const kPhotoContent = "写真内容";
const char* const kTestTop = "試験上端深度";
const char* const kTestBottom = "試験下端深度";
constexpr std::size_t kTempFileRecordLimit = 399;
const char* const kGrndTstMakerTag = "bx2026";
// The software maker's tags of a file read give way to ours.
const char* const kMakerTagElement = "ソフトメーカ用TAG";
// The site value (from 1) of 経度_度, the first of the position's six parts.
constexpr int kFirstPositionValue = 6;

std::vector<std::string> BuildTemplates() {
  std::vector<std::string> t = {
      "",
      kXmlDeclarationLine,
      "<!DOCTYPE GRNDTEST SYSTEM \"GTST0300.DTD\">",
      "<GRNDTEST DTD_version=\"3.00\">",
      "<基礎情報>",
      "<適用要領基準>%s</適用要領基準>",
      "</基礎情報>",
      "<試験情報>",
      "<地点名>%s</地点名>",
      "<フォルダ名>%s</フォルダ名>",
      "<ボーリング交換用データファイル名>%s</ボーリング交換用データファイル名>",
      "<電子土質試験結果一覧表ファイル名>%s</電子土質試験結果一覧表ファイル名>",
      "<土質試験結果一覧表データファイル名>%s</土質試験結果一覧表データファイル名>",
      "<位置情報>",
  };
  for (const char* line : kPositionLineTemplates) t.push_back(line);
  for (const char* line : {
           "<測地系>%s</測地系>",
           "<標高>%s</標高>",
           "<位置情報コメント>%s</位置情報コメント>",
           "</位置情報>",
           "<各種試験情報>",
           "<電子データシートファイル名>%s</電子データシートファイル名>",
           "<電子データシート作成ソフトウェア名>%s</電子データシート作成ソフトウェア名>",
           "<データシート交換用データファイル名>%s</データシート交換用データファイル名>",
           "<データシート交換用データ作成ソフトウェア名>%s</データシート交換用データ作成ソフトウェア名>",
           "<データ説明書ファイル名>%s</データ説明書ファイル名>",
           "<試験コード>%s</試験コード>",
           "<規格番号>%s</規格番号>",
           "<基準番号>%s</基準番号>",
           "<試験名称>%s</試験名称>",
           "<試料番号>%s</試料番号>",
           "<試料採取情報>%s</試料採取情報>",
           "<試験上端深度>%s</試験上端深度>",
           "<試験下端深度>%s</試験下端深度>",
           "<試験開始年月日>%s</試験開始年月日>",
           "<試験終了年月日>%s</試験終了年月日>",
           "<試験者>%s</試験者>",
       })
    t.push_back(line);
  for (int photo = 0; photo < 4; ++photo)
    for (const char* line : {"<試料供試体写真情報>",
                             "<デジタル試料供試体写真ファイル名>%s</デジタル試料供試体写真ファイル名>",
                             "<写真内容>%s</写真内容>", "</試料供試体写真情報>"})
      t.push_back(line);
  for (const char* line : {"<各種試験コメント>%s</各種試験コメント>", "</各種試験情報>", "</試験情報>",
                           "<コメント>%s</コメント>", "<ソフトメーカ用TAG>%s</ソフトメーカ用TAG>", "</GRNDTEST>", ""})
    t.push_back(line);
  return t;
}

std::vector<int> BuildFieldMap() {
  const auto& t = GrndTstTemplates();
  std::vector<int> map(t.size(), 0);
  int n = 0;
  for (std::size_t i = 0; i < t.size(); ++i) {
    if (GetElementText(t[i], ">", "<").find("%s") == std::string::npos) continue;
    map[i] = static_cast<int>(i) < kFirstSiteTemplate ? -1 : ++n;
  }
  return map;
}

std::string NameOf(const std::string& line) { return GetElementText(line, "<", ">"); }

bool NeedsQuotes(std::string_view v) { return v.find_first_of(",\"$") != std::string_view::npos; }

}  // namespace

const std::vector<std::string>& GrndTstTemplates() {
  static const std::vector<std::string> t = BuildTemplates();
  return t;
}

const std::vector<int>& GrndTstFieldMap() {
  static const std::vector<int> map = BuildFieldMap();
  return map;
}

std::string JoinTestRecord(const TestRecord& fields) {
  std::string out = "$";
  for (const std::string& f : fields) {
    if (NeedsQuotes(f)) out += "\"" + StrReplaceAll(f, "\"", "\"\"") + "\"";
    else out += f;
    out += ',';
  }
  return out;
}

// A "$" outside a quoted value starts a record; its fields are cut by the
// one field rule.
std::vector<TestRecord> SplitSiteTestRecords(std::string_view text) { return SplitCsvRecords(text, '$'); }

std::string TestRecordField(const TestRecord& record, int n) {
  if (n < 1 || n > static_cast<int>(record.size())) return {};
  return record[static_cast<std::size_t>(n - 1)];
}

bool IsPresentRecord(const TestRecord& record) { return HoldsAnyValue(record); }

std::vector<TestRecord> WrittenRecords(std::string_view siteText, std::size_t limit) {
  std::vector<TestRecord> all = SplitSiteTestRecords(siteText);
  std::vector<TestRecord> out;
  for (std::size_t i = 0; i < all.size() && out.size() < limit; ++i) {
    if (i > 0 && !IsPresentRecord(all[i])) continue;
    out.push_back(std::move(all[i]));
  }
  return out;
}

// The one number rule judges: "2,50" or a number past a double's range is
// written as typed, as the open said it was read, never by its first digits.
std::string ElevationText(const std::string& value) { return TwoDecimalsOrAsTyped(value); }

std::string ComposeGrndTst(const GrndTstFile& file) {
  const auto& t = GrndTstTemplates();
  const auto& map = GrndTstFieldMap();
  std::string out;
  for (int i = 1; i <= 6; ++i) out += TemplateLine(t[static_cast<std::size_t>(i)], file.guideline);
  for (const GrndTstSite& site : file.sites) {
    bool any = !site.records.empty();
    for (const std::string& v : site.values) any |= !v.empty();
    if (!any) continue;
    for (int i = kFirstSiteTemplate; i < kFirstRecordTemplate; ++i) {
      const int n = map[static_cast<std::size_t>(i)];
      std::string value;
      if (n >= 1) value = site.values[static_cast<std::size_t>(n - 1)];
      if (n == kElevationColumn) value = ElevationText(value);
      if (n == kSiteCommentNumber) out += RepeatedElementLines(NameOf(t[static_cast<std::size_t>(i)]), value);
      else out += TemplateLine(t[static_cast<std::size_t>(i)], value);
    }
    // A site without records has one empty block.
    std::vector<TestRecord> records = WrittenRecords(site.records, SIZE_MAX);
    if (records.empty()) records.emplace_back();
    for (const TestRecord& record : records)
      for (int i = kFirstRecordTemplate; i <= kLastRecordTemplate; ++i) {
        const int n = map[static_cast<std::size_t>(i)];
        if (n == kRecordCommentNumber)
          for (int f = kTestRecordFields + 1; f <= static_cast<int>(record.size()); f += 2) {
            out += TemplateLine(std::string("<") + kPhotoBlock + ">");
            out += ElementLine(kPhotoName, TestRecordField(record, f));
            out += ElementLine(kPhotoContent, TestRecordField(record, f + 1));
            out += TemplateLine(std::string("</") + kPhotoBlock + ">");
          }
        const std::string value = n >= kFirstRecordNumber ? TestRecordField(record, n - kFirstRecordNumber + 1) : "";
        if (n == kRecordCommentNumber) out += RepeatedElementLines(NameOf(t[static_cast<std::size_t>(i)]), value);
        else out += TemplateLine(t[static_cast<std::size_t>(i)], value);
      }
    out += TemplateLine(t[kSiteEndTemplate]);
  }
  out += RepeatedElementLines(NameOf(t[kCommentTemplate]), file.comment);
  out += TemplateLine(t[kTagTemplate], kGrndTstMakerTag);
  out += TemplateLine(t[kRootEndTemplate]);
  return out;
}

GrndTstRead ReadGrndTst(std::string_view text) {
  const auto& t = GrndTstTemplates();
  const auto& map = GrndTstFieldMap();
  GrndTstRead out;
  GrndTstSite site;
  TestRecord record, extraPhotos;
  int photo = 0;  // the photo blocks of the record met so far
  bool inRecord = false;
  int sites = 0;
  std::size_t position = 4;  // the search starts at 適用要領基準
  bool done = false;         // コメント was read: only more of it is
  ElementReader reader(text);
  // A value holding an element is read as its own text, the element named.
  ReadManagementMixedValues(reader);
  LineCounter lines(text);
  XmlToken tok;
  std::string attr;
  // A value repeated where the file may repeat it joins the values before it.
  auto append = [](std::string& held, std::string value) {
    held += kRepeatSeparator;
    held += value;
  };
  while (reader.Next(tok)) {
    using Kind = XmlToken::Kind;
    const bool holdsValue = tok.kind == Kind::Element || tok.kind == Kind::Empty;
    const int line = lines.LineOfPointer(tok.name.empty() ? tok.value.data() : tok.name.data());
    // A value with no place: named after the open, with its line.
    auto notTaken = [&](std::string_view name) { out.account.Add(kNotCarriedHeading, ElementNamed(name), line); };
    if (tok.kind == Kind::Element && HoldsDroppedMarkup(tok.value))
      out.account.Add(kAccountCommentInValue, ElementNamed(tok.name), line);
    AccountMixedChildren(out.account, "", tok.name, reader.MixedChildren());
    // The root's version is read; any other attribute has no place.
    if (tok.kind == Kind::Special)
      EnterDeclaredAttributeDefaults(out.account, tok.name, line);
    else if (tok.kind != Kind::Text && tok.kind != Kind::End)
      EnterAttributes(out.account, ElementNamed(tok.name), tok.attributes, line,
                      tok.name == "GRNDTEST" ? "DTD_version" : "");
    if (done) {
      if (holdsValue && tok.name == NameOf(t[kCommentTemplate]))
        append(out.file.comment, tok.kind == Kind::Element ? XmlValueText(tok.value) : std::string());
      // Whatever follows the comments but more of them is named.
      else if (tok.kind == Kind::Element && tok.name != kMakerTagElement && !XmlValueText(tok.value).empty())
        notTaken(tok.name);
      continue;
    }
    if (tok.name == "GRNDTEST" && tok.kind != Kind::End && XmlAttribute(tok.attributes, "DTD_version", attr))
      out.marker = true;
    if (tok.kind == Kind::Start && tok.name == "試験情報") {
      ++sites;
      site = GrndTstSite();
      continue;
    }
    if (tok.kind == Kind::Start && tok.name == "各種試験情報") {
      record.clear();
      extraPhotos.clear();
      photo = 0;
      inRecord = true;
      continue;
    }
    if (tok.kind == Kind::End && tok.name == "各種試験情報") {
      if (inRecord) {
        if (!extraPhotos.empty()) {
          record.resize(static_cast<std::size_t>(kTestRecordFields));
          record.insert(record.end(), extraPhotos.begin(), extraPhotos.end());
        }
        site.records += JoinTestRecord(record);
      }
      inRecord = false;
      position = 6;
      continue;
    }
    if (tok.kind == Kind::End && tok.name == "試験情報") {
      if (sites <= kGrndTstSiteLimit) out.file.sites.push_back(std::move(site));
      else ++out.sitesDropped;
      site = GrndTstSite();
      position = 6;
      continue;
    }
    if (tok.kind == Kind::Start && tok.name == kPhotoBlock && inRecord) {
      ++photo;
      continue;
    }
    if (!holdsValue) continue;
    // A photo's values go to the photo of their block, whichever is missing;
    // the photos after the fourth follow the record's fields.
    if (inRecord && photo > 0 && (tok.name == kPhotoName || tok.name == kPhotoContent)) {
      const int second = tok.name == kPhotoContent ? 1 : 0;
      std::string value = tok.kind == Kind::Element ? XmlValueText(tok.value) : std::string();
      if (photo > kPhotoSlots) {
        const std::size_t pairs = static_cast<std::size_t>(photo - kPhotoSlots);
        const std::size_t f = 2 * (pairs - 1) + static_cast<std::size_t>(second);
        if (extraPhotos.size() < 2 * pairs) extraPhotos.resize(2 * pairs);
        // A photo value its block gives twice keeps its first; the second is named.
        if (!extraPhotos[f].empty() && !value.empty()) notTaken(tok.name);
        else extraPhotos[f] = std::move(value);
        continue;
      }
      const int field = kFirstPhotoField + 2 * (photo - 1) + second;
      if (record.size() < static_cast<std::size_t>(field)) record.resize(static_cast<std::size_t>(field));
      std::string& held = record[static_cast<std::size_t>(field - 1)];
      if (!held.empty() && !value.empty()) notTaken(tok.name);
      else held = std::move(value);
      for (std::size_t i = 0; i < t.size(); ++i)
        if (map[i] == field + kFirstRecordNumber - 1) position = i;
      continue;
    }
    const int last = map[position];
    if (NameOf(t[position]) == tok.name && (last == kSiteCommentNumber || (last == kRecordCommentNumber && inRecord &&
                                                                       record.size() > static_cast<std::size_t>(last - kFirstRecordNumber)))) {
      std::string v = tok.kind == Kind::Element ? XmlValueText(tok.value) : std::string();
      if (last == kSiteCommentNumber) append(site.values[static_cast<std::size_t>(last - 1)], std::move(v));
      else append(record[static_cast<std::size_t>(last - kFirstRecordNumber)], std::move(v));
      continue;
    }
    bool matched = false;
    for (std::size_t i = position + 1; i < t.size(); ++i) {
      const int n = map[i];
      if (n == 0 || NameOf(t[i]) != tok.name) continue;
      position = i;
      matched = true;
      // 測地系 is a code: line breaks around it go, one inside is kept as typed, both named.
      std::string v = tok.kind != Kind::Element ? std::string()
                      : tok.name == "測地系"    ? CodeValueText(tok.value, ElementPath("位置情報", tok.name), line, out.account)
                                                : XmlValueText(tok.value);
      if (n == -1) {
        out.file.guideline = std::move(v);
      } else if (n <= kGrndTstSiteValues) {
        // The position's six parts and 標高 hold numbers.
        if ((n >= kFirstPositionValue && n < kFirstPositionValue + 6) || n == kElevationColumn)
          v = NumericFieldValue(v, ElementPath("試験情報", tok.name), line, out.account);
        site.values[static_cast<std::size_t>(n - 1)] = std::move(v);
      } else if (n < kCommentNumber) {
        // Every field skipped keeps its place, empty.
        const std::size_t field = static_cast<std::size_t>(n - kFirstRecordNumber + 1);
        if (record.size() < field) record.resize(field);
        // The test depths hold numbers; the other fields are names, codes and dates.
        if (tok.name == kTestTop || tok.name == kTestBottom)
          v = NumericFieldValue(v, ElementPath("各種試験情報", tok.name), line, out.account);
        if (IsDateElement(tok.name)) v = DateFieldValue(v, ElementPath("各種試験情報", tok.name), line, out.account);
        record[field - 1] = std::move(v);
      } else if (n == kCommentNumber) {
        out.file.comment = std::move(v);
        done = true;
      }
      break;
    }
    // An element out of the file's order, a second one of an element read
    // once, or one without a place: named after the open.
    if (!matched && tok.kind == Kind::Element && tok.name != kMakerTagElement && !XmlValueText(tok.value).empty())
      notTaken(tok.name);
  }
  return out;
}

std::string ComposeTestInfoTempFromSite(std::string_view siteText) {
  std::string out;
  for (const TestRecord& record : WrittenRecords(siteText, kTempFileRecordLimit)) {
    if (!IsPresentRecord(record)) continue;
    out += JoinTestRecord(record) + "\r\n";
  }
  return out;
}

std::string SiteTextFromTestInfoTemp(std::string_view fileText) {
  std::string out;
  for (char c : fileText)
    if (c != '\r' && c != '\n') out += c;
  return out;
}

OpenAccount GrndTstSaveFindings(const std::string& bytes) {
  return ReopenFindings(bytes, ReadGrndTst, [](const GrndTstRead& back) { return ComposeGrndTst(back.file); });
}

}  // namespace borlex
