#include "borlex/reference_dictionary.h"

#include <algorithm>

#include "common/message_ids.h"
#include "borlex/settings/options.h"
#include "common/save_failure.h"
#include "platform/fs.h"
#include "platform/text.h"
#include "platform/ui/combo_box.h"
#include "platform/ui/dialog.h"
#include "platform/ui/msgbox.h"

namespace borlex {

namespace {

constexpr const char* kFileName = "\\CommonDic.txt";
constexpr const char* kEndLine = "[END]";
// The lines a page holds after reading no dictionary, written out as empty lines.
constexpr int kMissingDictionaryLines = 200;

bool StartsWith(const std::string& s, const char* prefix) { return s.rfind(prefix, 0) == 0; }
bool IsHeading(const std::string& line) { return StartsWith(line, "["); }
bool IsComment(const std::string& line) { return StartsWith(line, "//"); }
bool IsEnd(const std::string& line) { return StartsWith(line, kEndLine); }

// The text between "[" and "]" (to the end of the line when "]" is missing);
// "]" is looked for by characters, never inside a double-byte one.
std::string ItemName(const std::string& heading) {
  std::size_t close = plat::FindChar(heading, ']', 1);
  return heading.substr(1, close == std::string::npos ? std::string::npos : close - 1);
}

}  // namespace

std::string ReferenceDictionaryPath() { return DataFolder() + kFileName; }

bool ReferenceDictionary::Load(const std::string& path) {
  path_ = path;
  lines_.clear();
  loaded_ = false;
  plat::fs::LineReader in;
  if (!in.Open(path, plat::fs::LineReader::kText)) return false;
  std::string line;
  while (in.ReadLine(line)) {
    lines_.push_back(line);
    if (IsEnd(line)) break;
  }
  loaded_ = true;
  return true;
}

std::vector<std::string> ReferenceDictionary::ItemNames() const {
  std::vector<std::string> names;
  for (const std::string& line : lines_) {
    if (!IsHeading(line) || IsEnd(line) || plat::FindText(line, "//") != std::string::npos) continue;
    names.push_back(ItemName(line));
  }
  return names;
}

std::size_t ReferenceDictionary::FindHeading(const std::string& item, std::size_t from) const {
  for (std::size_t i = from; i < lines_.size(); ++i)
    if (IsHeading(lines_[i]) && !IsEnd(lines_[i]) && ItemName(lines_[i]) == item) return i;
  return lines_.size();
}

std::size_t ReferenceDictionary::SectionEnd(std::size_t heading) const {
  std::size_t i = heading + 1;
  while (i < lines_.size() && !IsHeading(lines_[i])) ++i;
  return i;
}

bool ReferenceDictionary::HasItem(const std::string& item) const { return FindHeading(item, 0) < lines_.size(); }

std::vector<std::string> ReferenceDictionary::Words(const std::string& item) const {
  std::vector<std::string> words;
  for (std::size_t h = FindHeading(item, 0); h < lines_.size(); h = FindHeading(item, h + 1)) {
    const std::size_t end = SectionEnd(h);
    for (std::size_t i = h + 1; i < end; ++i)
      if (!IsComment(lines_[i])) words.push_back(lines_[i]);
  }
  return words;
}

bool ReferenceDictionary::SetWords(const std::string& item, const std::vector<std::string>& words) {
  std::size_t h = FindHeading(item, 0);
  if (h >= lines_.size()) return false;
  std::vector<std::string> out(lines_.begin(), lines_.begin() + static_cast<std::ptrdiff_t>(h) + 1);
  out.insert(out.end(), words.begin(), words.end());
  std::size_t i = SectionEnd(h);
  while (i < lines_.size()) {
    const std::size_t next = FindHeading(item, i);
    out.insert(out.end(), lines_.begin() + static_cast<std::ptrdiff_t>(i),
               lines_.begin() + static_cast<std::ptrdiff_t>(std::min(next + 1, lines_.size())));
    if (next >= lines_.size()) break;
    i = SectionEnd(next);
  }
  lines_ = std::move(out);
  return true;
}

bool ReferenceDictionary::PutWordFirst(const std::string& item, const std::string& word) {
  if (!HasItem(item)) return false;
  return SetWords(item, WithWordFirst(word, Words(item)));
}

std::string ReferenceDictionary::Compose() const {
  std::string out;
  bool ended = false;
  for (const std::string& line : lines_) {
    out += line;
    out += "\r\n";
    if (IsEnd(line)) {
      ended = true;
      break;
    }
  }
  if (!ended) out += std::string(kEndLine) + "\r\n";
  return out;
}

bool ReferenceDictionary::Save() const { return loaded_ && plat::fs::WriteWholeFile(path_, Compose()); }

bool ReferenceDictionary::CreateIfMissing() const {
  if (loaded_ || path_.empty() || plat::fs::Exists(path_)) return true;
  std::string bytes;
  for (int i = 0; i < kMissingDictionaryLines; ++i) bytes += "\r\n";
  return plat::fs::WriteWholeFile(path_, bytes + kEndLine + "\r\n");
}

std::vector<std::string> WithWordFirst(const std::string& word, const std::vector<std::string>& words) {
  std::vector<std::string> out{word};
  for (const std::string& w : words)
    if (w != word) out.push_back(w);
  return out;
}

bool LoadReferenceDictionary(ReferenceDictionary& dictionary) {
  const std::string path = ReferenceDictionaryPath();
  if (dictionary.Load(path)) return true;
  ui::MessageBoxId(kMsgFileNotFoundPath, ui::MbButtons::Ok, path);
  return false;
}

int FillDictionaryCombo(ui::Dialog& dlg, int comboId, const ReferenceDictionary& dictionary, const std::string& item) {
  ui::ComboCtl* combo = dlg.Combo(comboId);
  if (!combo) return 0;
  int added = 0;
  for (const std::string& word : dictionary.Words(item)) {
    const int r = combo->AddString(word);
    if (r == ui::CB_ERR || r == ui::CB_ERRSPACE) {
      ui::MessageBoxId(kMsgTooMuchData);
      break;
    }
    ++added;
  }
  return added;
}

bool SaveDictionaryCombos(ui::Dialog& dlg, ReferenceDictionary& dictionary, const std::vector<DictionaryCombo>& combos,
                          MissingDictionary missing) {
  if (!dictionary.IsLoaded()) {
    if (missing == MissingDictionary::Create) dictionary.CreateIfMissing();
    return true;
  }
  for (const DictionaryCombo& c : combos) {
    const std::string word = dlg.GetDlgItemText(c.comboId);
    if (!word.empty()) dictionary.PutWordFirst(c.item, word);
  }
  if (dictionary.Save()) return true;
  ShowSaveFailure(kMsgCannotSave, dictionary.Path());
  return false;
}

void FillDictionaryCombos(ui::Dialog& dlg, ReferenceDictionary& dictionary, const std::vector<DictionaryCombo>& combos) {
  if (!LoadReferenceDictionary(dictionary)) return;
  for (const DictionaryCombo& c : combos) FillDictionaryCombo(dlg, c.comboId, dictionary, c.item);
}

}  // namespace borlex
