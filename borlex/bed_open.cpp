#include "borlex/bed_open.h"

#include <algorithm>
#include <utility>

#include "common/message_ids.h"
#include "borlex/bed_save.h"
#include "borlex/exchange_hub.h"
#include "common/format_detect.h"
#include "common/index_file.h"
#include "common/log_account.h"
#include "common/line_breaks.h"
#include "common/number_text.h"
#include "common/open_account.h"
#include "common/open_failure.h"
#include "common/outside_text.h"
#include "common/record_tables.h"
#include "common/strings.h"
#include "borlex/sections/header_codes.h"
#include "borlex/sections/record_codec.h"
#include "borlex/sections/record_formats.h"
#include "borlex/sections/token_lines.h"
#include "borlex/import/exchange_order.h"
#include "borlex/import/exchange_version.h"
#include "borlex/import/exchange_vocabulary.h"
#include "borlex/import/file_damage.h"
#include "borlex/import/file_standards.h"
#include "borlex/import/import_dispatch.h"
#include "borlex/import/old_bed_reader.h"
#include "common/element_reader.h"
#include "common/log_readers.h"
#include "common/log_text.h"
#include "common/open_account.h"
#include "borlex/import/section_writer.h"
#include "borlex/settings/options.h"
#include "borlex/sections/work_files.h"
#include "platform/fs.h"
#include "platform/text.h"
#include "platform/ui/filedialog.h"
#include "platform/ui/frontend.h"
#include "platform/ui/msgbox.h"

namespace borlex {

namespace {

constexpr const char* kBedFilter = "交換用ﾃﾞｰﾀﾌｧｲﾙ(BED*.XML)|*.xml|すべて(*.*)|*.*||";
constexpr const char* kLogFilter =
    "Tivra柱状図(.zqw)|*.zqw|JACIC版 岩盤 地すべり 港湾 柱状図(.jdw .gdw .bdw .hdw)|*.jdw;*.gdw;*.bdw;*.hdw;|"
    "すべて(*.*)|*.*||";

bool IsLogCode(int code) {
  return code == kFormatJacicRock || code == kFormatJacicLandslide || code == kFormatJacicSoil ||
         code == kFormatTivra || code == kFormatJacicHarbour;
}

// An exchange file of an earlier (or unknown) version, read by the import.
bool IsOlderExchangeFile(int code) { return code >= 110 && code <= 209 && code != kFormatBed500; }

// What the file dialog gave: the path, the name, the folder before the name.
struct Chosen {
  std::string path, name, folder, title;
};

bool ChooseFile(const char* defaultExt, const char* filter, const std::string& indexFile, Chosen& c) {
  ui::FileDialog dlg(true, defaultExt, "", filter);
  dlg.SetInitialFolder(ReadIndexFile(DataFolder() + indexFile));
  if (dlg.DoModal() != ui::IDOK) return false;
  c.path = dlg.GetPathName();
  c.name = dlg.GetFileName();
  c.title = dlg.GetFileTitle();
  c.folder = dlg.GetFolderPath();
  return true;
}

// A code of the title's lists (調査目的, 調査対象 ...) that is none of its
// list, as the split reads it (full-width digits as their number): named
// with its line; the value is kept as written.
void EnterUnlistedCodeValue(OpenAccount& account, std::string_view name, std::string_view raw, int line) {
  if (!IsHeaderCodeElement(name)) return;
  // Decoded as a parser reads it: references, comments and CDATA sections.
  std::string value = TrimBlanks(DecodeXmlValue(raw));
  if (ReadNumberText(value) == NumberRead::Repaired) value = NormalizeNumberText(value);
  if (!IsListedHeaderCode(name, value)) account.Add(kAccountUnlistedCode, ElementItem({}, name) + " " + value, line);
}

void EnterUnlistedCode(OpenAccount& account, const XmlToken& t, int line) {
  EnterUnlistedCodeValue(account, t.name, t.value, line);
}

// The title's codes of an older file, as its import wrote them into the
// title's work file: one that is none of its current list (an older
// 柱状図様式 or 調査対象) is kept as written and named, as the save names it.
void EnterUnlistedTitleCodes(OpenAccount& account) {
  std::string bytes;
  if (!plat::fs::ReadWholeFile(SectionWorkFilePath(10), bytes)) return;
  for (const std::string& line : SplitLinesKeepingEnds(bytes))
    EnterUnlistedCodeValue(account, GetElementText(line, "<", ">"), GetElementText(line, ">", "<"), 0);
}

}  // namespace

int DetectExchangeFile(std::string_view bytes, std::string* note) {
  ExchangeVersion v = ReadExchangeVersion(bytes);
  if (note && !v.note.empty()) {
    if (!note->empty() && note->back() != '\n') *note += "\n";
    *note += v.note;
  }
  return v.code;
}

namespace {

// Reads the chosen file and detects its format: an exchange file by its root
// element, other files on their first lines. The code is -1 when the file
// cannot be read, 0 when nothing carried a signature; from is where the line
// that carried it begins. The file is read in the encoding it declares; note
// says what the reading found (shown after the open).
int ReadAndDetect(const std::string& path, std::size_t detectLines, std::string& bytes, std::size_t& from,
                  std::string& note) {
  OutsideText source;
  if (!ReadOutsideFile(path, source)) return -1;
  bytes = std::move(source.text);
  note = std::move(source.note);
  from = 0;
  if (const int code = DetectExchangeFile(bytes, &note); code >= 1) return code;
  int code = 0;
  std::size_t start = 0;
  for (std::size_t i = 0; i < detectLines && start < bytes.size() && code < 1; ++i) {
    std::size_t end = bytes.find_first_of("\r\n", start);
    end = end == std::string::npos ? bytes.size() : end + 1;
    if (end < bytes.size() && bytes[end - 1] == '\r' && bytes[end] == '\n') ++end;
    code = DetectDataFileFormat(bytes.substr(start, std::min<std::size_t>(end - start, 128)));
    from = start;
    start = end;
  }
  return code;
}

// Reads the file's bytes from its signature line (at from) into the tables
// and writes them out as the work files of every section; false when a work
// file could not be written. A log's lines before its signature are in no
// record: each is named with its line.
bool ImportText(int code, std::string_view bytes, std::size_t from) {
  const std::vector<std::string> before = SplitLogLines(bytes.substr(0, from));
  if (IsLogCode(code)) NameLinesBeforeSignature(before);
  ImportParseText(code, bytes.substr(from), static_cast<int>(before.size()) + 1);
  ImportPostProcess(code);
  NameDensityRowsUnused();
  TruncateLongObservations(1600);
  return WriteAllSectionFiles(
      [](int n) { return ComposeImportedSection(n, BoringTables(), DensityConsistencyKind()); });
}

}  // namespace

std::vector<std::string> SplitLinesKeepingEnds(const std::string& bytes) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start < bytes.size()) {
    std::size_t nl = bytes.find('\n', start);
    std::size_t end = nl == std::string::npos ? bytes.size() : nl + 1;
    lines.push_back(bytes.substr(start, end - start));
    start = end;
  }
  return lines;
}

bool HasImportReader(int code) { return (code >= 110 && code <= 209) || IsLogCode(code); }

namespace {

// The field that follows an element on its line in a section's format (the
// title's regional grid codes stand on one line); "" when it ends its line.
std::string_view JoinedNextField(const RecordFormat* format, std::string_view name) {
  if (!format) return {};
  const std::vector<RecordLine>& lines = format->Lines();
  for (std::size_t i = 0; i + 1 < lines.size(); ++i)
    if (lines[i].IsField() && lines[i].joinNext && name == lines[i].text) return lines[i + 1].text;
  return {};
}

// Whether a token is the section name key: compared by a start tag's name,
// by "/name" for an end tag ("</コア情報>" ends the sections). Text and
// nameless tags match nothing (section 3's placeholder has no tag name).
bool IsSectionKey(const XmlToken& t, std::string_view key) {
  switch (t.kind) {
    case XmlToken::Kind::Start:
    case XmlToken::Kind::Element:
    case XmlToken::Kind::Empty: return !t.name.empty() && t.name == key;
    case XmlToken::Kind::End:
      return key.size() == t.name.size() + 1 && key.front() == '/' && key.substr(1) == t.name;
    default: return false;
  }
}

}  // namespace

bool SplitCurrentBedFile(std::string_view text, OpenAccount* account) {
  const std::string* names = TheSectionNames().names;
  const std::string& coreInfo = TheSectionNames().coreInfo;
  bool opened[kSectionCount + 2] = {};
  int j = 1;
  int current = 0;  // the section whose work file takes the elements; 0 none
  // Every work file is written once, at the end: a section the file does not
  // hold as a reset leaves it.
  std::string contents[kSectionCount + 1];
  std::string out;
  // The element the open line waits for (after the first regional grid code).
  std::string_view joining;
  auto endJoinedLine = [&] {
    if (!joining.empty()) out += "\r\n";
    joining = {};
  };
  // The tags are written balanced, whatever the file's: a mistaken end tag
  // never makes the saved file unreadable.
  TagBalance balance;
  auto flush = [&] {
    endJoinedLine();
    if (current > 0) contents[current] = std::move(out) + balance.CloseAll();
    balance.Clear();
    current = 0;
    out.clear();
  };
  // The sections are split in their listed order wherever the file has
  // them; what stood elsewhere is named.
  const ListedOrder order(text, ExchangeChildRanks(kFormatBed500));
  if (account != nullptr) EnterMovedBlocks(*account, order);
  ElementReader reader(order.Text());
  // A field holding text and an element is one value, the element named;
  // the free information's inner elements are its text.
  const auto freeText = [&current](std::string_view name) { return current == kSectionCount || IsFreeTextName(name); };
  reader.ReadMixedValues(
      [freeText](std::string_view name) {
        return freeText(name) || IsSectionFieldName(name) || IsFileStandardName(name);
      },
      freeText);
  XmlToken t;
  // A second copy of コア情報 is named whole; the first is the file's.
  RootBlockCopies copies;
  std::size_t depth = 0;  // the elements open around the token
  int skipped = 0;        // the elements of the copy open
  while (reader.Next(t)) {
    const int line = account != nullptr ? order.SourceLine(reader.Line()) : 0;
    if (skipped > 0) {
      if (t.kind == XmlToken::Kind::Start) ++skipped;
      if (t.kind == XmlToken::Kind::End) --skipped;
      continue;
    }
    if (t.kind == XmlToken::Kind::Start && copies.SecondCopy(t.name, depth)) {
      if (account != nullptr) account->Add(kAccountSecondBlock, ElementItem({}, t.name), line);
      skipped = 1;
      continue;
    }
    if (t.kind == XmlToken::Kind::Start) ++depth;
    if (t.kind == XmlToken::Kind::End && depth > 0) --depth;
    if (account != nullptr) {
      // Attributes have no place in the sections; the root's version is read.
      if (t.kind == XmlToken::Kind::Special)
        EnterDeclaredAttributeDefaults(*account, t.name, line);
      else if (t.kind != XmlToken::Kind::Text && t.kind != XmlToken::Kind::End)
        EnterAttributes(*account, "<" + CleanEnteringText(t.name, false) + ">", t.attributes, line,
                        t.name == "ボーリング情報" ? "DTD_version" : "");
      EnterMixedChildren(*account, t.name, SourceLines(reader.MixedChildren(), order), freeText(t.name));
    }
    int match = 0;
    if (j <= kSectionCount + 1) {
      if (IsSectionKey(t, names[j])) {
        match = j;
      } else {
        for (int k = j + 1; k <= kSectionCount + 1 && !match; ++k)
          if (IsSectionKey(t, names[k])) match = k;
      }
    }
    if (match) {
      flush();
      j = match;
      if (j == kSectionCount + 1 || opened[j]) {
        // The end of コア情報, or a section met a second time: dropped until
        // a later section starts.
        j = j == kSectionCount + 1 ? kSectionCount + 2 : j;
      } else {
        opened[j] = true;
        current = j;
        if (j == 2) out += std::string(kCoreInfoStartTag) + "\r\n";
        ++j;
      }
    }
    if (j <= 2 && t.kind == XmlToken::Kind::Start && t.name == coreInfo) continue;
    if (current == 0) {
      // Outside the sections only the header's elements are read (by
      // TakeHeaderFromFile): a value of an element no version defines is named.
      if (account != nullptr && t.kind == XmlToken::Kind::Element && !IsKnownExchangeElement(t.name) &&
          XmlValueText(t.value).find_first_not_of(" \t") != std::string::npos)
        account->Add(kAccountNoPlace, "<" + CleanEnteringText(t.name, false) + ">", line);
      continue;
    }
    // A tag whose name we cannot write again is left out with its value,
    // and named after the open.
    if (t.kind != XmlToken::Kind::Text && t.kind != XmlToken::Kind::Special && !IsCleanTagName(t.name)) {
      if (account != nullptr && t.kind != XmlToken::Kind::End)
        account->Add(kSplitUnwritableName, "<" + CleanEnteringText(t.name, false) + ">", line);
      continue;
    }
    const bool element = t.kind == XmlToken::Kind::Element || t.kind == XmlToken::Kind::Empty;
    if (!(element && t.name == joining)) endJoinedLine();
    if (t.kind == XmlToken::Kind::End) {
      out += balance.End(t.name);
      continue;
    }
    if (t.kind == XmlToken::Kind::Start) {
      // A record begins while one is open: the file lost an end tag. The
      // open record ends here, the new one is not nested in it.
      if (balance.AnyOpen() && IsSectionTagName(t.name)) out += balance.CloseAll();
      balance.Start(t.name);
    }
    ValueRepair repair;
    ValueRepair* repairs = account != nullptr ? &repair : nullptr;
    const ValueKind kind = ExchangeFieldKind(t.name);
    // A judgement table's text keeps its commas: its work file is XML, which
    // holds them as written.
    AppendTokenLines(out, t, {}, {}, repairs, kind);
    if (account != nullptr) EnterValueRepair(*account, repair, ElementItem({}, t.name), line);
    if (account != nullptr && current == 1 && t.kind == XmlToken::Kind::Element) EnterUnlistedCode(*account, t, line);
    // The section's own line layout: an element that shares its line with
    // the next one waits for it.
    joining = element ? JoinedNextField(SectionTable[current].format, t.name) : std::string_view();
    if (!joining.empty() && out.size() >= 2) out.resize(out.size() - 2);
  }
  flush();
  // A file without a title is opened without one: the reset's empty title
  // would be saved as a block the file never held.
  return WriteAllSectionFiles([&](int k) {
    return opened[k] ? std::move(contents[k]) : k == 1 ? std::string() : ResetSectionContent(k);
  });
}

bool TakeHeaderFromFile(std::string_view text, bool named) {
  // The publication flag of the file's 基礎情報 block; the header's fields
  // are the first elements of their names in the file.
  RecordValues values = ParseSingleRecord(HeaderFragmentLines, text);
  for (std::size_t i = 0; i < values.size(); ++i) {
    std::string& v = values[i];
    v = CleanEnteringText(v);
    if (static_cast<int>(i) >= HeaderFragmentLines.FieldCount()) continue;
    // A code in full-width digits is read as its number, and named; a remark
    // keeps what was typed.
    const char* field = HeaderFragmentLines.FieldAt(static_cast<int>(i) + 1).text;
    if (IsNumericExchangeField(field) && ReadNumberText(v) == NumberRead::Repaired) {
      v = NormalizeNumberText(v);
      if (!named) CurrentOpenAccount().Add(kAccountFullWidthNumber, ElementItem({}, field));
    }
  }
  if (!IsListedHeaderCode(HeaderFragmentLines.FieldAt(1).text, values[0]))
    CurrentOpenAccount().Add(kAccountUnlistedCode,
                             ElementItem({}, HeaderFragmentLines.FieldAt(1).text) + " " + TrimBlanks(values[0]));
  // What the format needs and the file does not give is filled in, and the
  // user told what, and where it is changed.
  if (values[0].empty()) {
    values[0] = "1";
    CurrentOpenAccount().Add(kAccountFilledFlag, ElementItem({}, HeaderFragmentLines.FieldAt(1).text) + " 1 (公開可)");
  }
  bool stated = false;
  const std::string header = WithFileStandards(ComposeRecord(HeaderFragmentLines, values), text, &stated);
  if (!stated)
    for (std::size_t p = header.find("<適用規格>"); p != std::string::npos; p = header.find("<適用規格>", p + 1))
      CurrentOpenAccount().Add(kAccountFilledStandards, "<適用規格> " + GetElementText(header.substr(p), ">", "<"));
  return WriteSectionFile(0, header);
}

namespace {

// The kinds of file each button reads, named when a file is none of them.
constexpr const char* kExpectedExchange = "ボーリング交換用データ（BED*.XML）や柱状図ファイル";
constexpr const char* kExpectedLog = "柱状図ファイル（Tivra、JACIC版）";

// Work files that hold an edit no saved file holds are replaced only when the
// user says so.
bool MayReplaceWorkFiles() {
  return !WorkFilesEdited() || ui::MessageBoxId(kMsgUnsavedReplace, ui::MbButtons::YesNo) == ui::IDYES;
}

// The hub shows what the open wrote before any message is up; the data
// belong to the file now, for 保存 and for a later run that resumes them.
void ShowOpened(CBoringExchangeDlg& hub, const std::string& path) {
  ClearWorkFilesEdited();
  if (!SetWorkSourcePath(path)) ClearWorkSourcePath();
  hub.SetDlgItemText(1006, path);
  hub.UpdateAllSectionCounts();
  ui::CurrentFrontEnd().Invalidate(hub);
}

}  // namespace

void OpenBoringExchangeFile(CBoringExchangeDlg& hub) {
  if (!MayReplaceWorkFiles()) return;
  Chosen c;
  if (!ChooseFile("xml", kBedFilter, "\\FileBed.ndx", c)) return;
  std::string bytes, note;
  std::size_t from = 0;
  // One account of the open, from the reading of the bytes to the last value.
  CurrentOpenAccount().Clear();
  CurrentOpenAccount().SetSource(c.path);
  int code = ReadAndDetect(c.path, 10, bytes, from, note);
  // Only a file that was read and recognised replaces the borehole being
  // entered; when its work files cannot be written (all stay as they were)
  // it is not shown as opened and the borehole keeps its name and path.
  auto failed = [&] { ui::MessageBoxId(kMsgCannotSave); };
  // A damaged exchange file is read as far as it can be, and said to be
  // damaged after the open.
  const FileDamage damage = code >= 110 && code <= 209 ? FindFileDamage(bytes) : FileDamage{};
  // What the reading of the bytes found comes first in the account.
  if (code >= 1 && HasImportReader(code)) {
    CurrentOpenAccount().AddSentence(FileDamageMessage(damage));
    CurrentOpenAccount().AddSentence(note);
  }
  if (code == kFormatBed500) {
    ClearExchangeTables(BoringTables());
    ClearBoringTable_X(BoringTables());
    // The split writes every section's work file, those the file lacks reset.
    if (!SplitCurrentBedFile(bytes, &CurrentOpenAccount()) || !TakeHeaderFromFile(bytes)) return failed();
    WriteIndexFile(DataFolder() + "\\FileBed.ndx", c.folder, c.name);
    ShowOpened(hub, c.path);
    ShowOpenAccount();
  } else if (code >= 1 && HasImportReader(code)) {
    ClearExchangeTables(BoringTables());
    ClearBoringTable_X(BoringTables());
    // The import writes every section's work file: no reset before it. An
    // older exchange file's header (publication flag, standards) is kept.
    if (!ImportText(code, bytes, from)) return failed();
    if (IsOlderExchangeFile(code) && !TakeHeaderFromFile(bytes, true)) return failed();
    if (IsOlderExchangeFile(code)) EnterUnlistedTitleCodes(CurrentOpenAccount());
    ShowOpened(hub, c.path);
    if (code == kFormatBedOther) ui::MessageBoxId(kMsgUnknownDtdVersion);
    else if (IsLogCode(code)) ui::MessageBoxId(kMsgLogFileNotExchange);
    else ui::MessageBoxId(kMsgOldDtdVersion);
    ShowOpenAccount();
  } else if (code == -1) {
    ShowOpenFailure(kMsgFileNotFound, c.path, UnreadFileReason(c.path));
  } else {
    ShowOpenFailure(kMsgUnreadableFile, c.path, UnrecognisedFileReason(bytes, code, kExpectedExchange));
  }
}

void OpenLogFile(CBoringExchangeDlg& hub) {
  if (!MayReplaceWorkFiles()) return;
  Chosen c;
  if (!ChooseFile("zqw", kLogFilter, "\\FileBtk.ndx", c)) return;
  // A folder, a pipe or a device is refused before it is opened: a pipe
  // would wait for a writer for good.
  if (const std::string refusal = RefusalOfPath(c.path); !refusal.empty()) {
    ui::MessageBoxText(refusal, ui::MbButtons::Ok);
    return;
  }
  std::string bytes, note;
  std::size_t from = 0;
  CurrentOpenAccount().Clear();
  CurrentOpenAccount().SetSource(c.path);
  int code = ReadAndDetect(c.path, 7, bytes, from, note);
  bool imported = code >= 10 && HasImportReader(code);
  if (imported) {
    DensityConsistencyKind() = 0;
    ClearExchangeTables(BoringTables());
    ClearBoringTable_X(BoringTables());
    if (!ImportText(code, bytes, from)) {
      ui::MessageBoxId(kMsgCannotSave);
      return;
    }
    ShowOpened(hub, c.path);
    CurrentOpenAccount().AddSentence(note);
    ShowOpenAccount();
  }
  // Every log kind's folder is remembered, one that no reader takes too.
  if (code >= 480 && code <= 699) WriteIndexFile(DataFolder() + "\\FileBtk.ndx", c.folder, c.name);
  if (imported) {
    if (code == kFormatBed500)
      ui::MessageBoxId(kMsgNotAFileOf, ui::MbButtons::Ok, "ボーリング交換用XMLファイルです.\n柱状図");
    else if (code >= 110 && code <= 204)
      ui::MessageBoxId(kMsgOldDtdVersion);
    else if (!IsLogCode(code))
      ui::MessageBoxId(kMsgUnreadableFile);  // an exchange file of an unknown version, read all the same
  } else if (code == -1) {
    ShowOpenFailure(kMsgFileNotFound, c.path, UnreadFileReason(c.path));
  } else {
    // Also a log kind no reader takes: its folder is remembered, the work
    // files, the path and the name stay as they were.
    ShowOpenFailure(kMsgUnreadableFile, c.path, UnrecognisedFileReason(bytes, code, kExpectedLog));
  }
}

}  // namespace borlex
