// The reference dictionary "\CommonDic.txt" of the data folder: the word lists
// that fill the drop-down lists of the pages and dialogs, edited by its own
// dialog and rewritten by every page that learns the words typed there.
//
// The file: CP932 lines ended by CR LF. A line that begins with "[" heads an
// item ("[item]"); the item's words are the lines after it up to the next line
// that begins with "[", one word a line, an empty line being an empty word.
// Lines that begin with "//" are comments. "[END]" is the last line: lines
// after it are not read and not written back.
//
// Every line is read whole and kept, however many there are; a dictionary that
// could not be read is never rewritten; the file is replaced atomically.
#pragma once

#include <string>
#include <vector>

namespace ui {
class Dialog;
}

namespace borlex {

// DataFolder + "\CommonDic.txt".
std::string ReferenceDictionaryPath();

class ReferenceDictionary {
 public:
  // Reads the file. False when it cannot be opened: no lines, and Save refuses.
  bool Load(const std::string& path);
  bool IsLoaded() const { return loaded_; }
  const std::string& Path() const { return path_; }
  const std::vector<std::string>& Lines() const { return lines_; }

  // The names of the item headings in file order ("[END]" and lines holding
  // "//" are none).
  std::vector<std::string> ItemNames() const;
  bool HasItem(const std::string& item) const;
  // The words of an item: the lines of its sections that are no comments, in
  // file order (every section headed by the item, when there are several).
  std::vector<std::string> Words(const std::string& item) const;
  // The item's words become words: its first section holds them and loses its
  // old lines (comments too), later sections of the item keep only their
  // heading. False, nothing changed, when no line heads the item: a list is
  // never created.
  bool SetWords(const std::string& item, const std::vector<std::string>& words);
  // The learning of the pages: word goes first in the item's list, its other
  // words follow in their order (a word equal to it once only).
  bool PutWordFirst(const std::string& item, const std::string& word);

  // The file's bytes: every line with CR LF, ending with the "[END]" line
  // (added when the file had none).
  std::string Compose() const;
  // Rewrites the file that was read. False when it was not read or could not
  // be written (the old file then stays whole).
  bool Save() const;
  // After a reading that found no file at the path: writes the file the pages
  // and the BORING dialog write then, 200 empty lines and "[END]". Something
  // that is there but could not be read is left alone. False when it could
  // not be written.
  bool CreateIfMissing() const;

 private:
  // The index of the line heading the first (n-th) section of item at or
  // after from; lines_.size() when none.
  std::size_t FindHeading(const std::string& item, std::size_t from) const;
  std::size_t SectionEnd(std::size_t heading) const;

  std::string path_;
  std::vector<std::string> lines_;
  bool loaded_ = false;
};

// word, then the entries of words that differ from it, in their order.
std::vector<std::string> WithWordFirst(const std::string& word, const std::vector<std::string>& words);

// The pages' reading: loads the dictionary of the data folder; message 4006
// with its path when it cannot be opened.
bool LoadReferenceDictionary(ReferenceDictionary& dictionary);
// Adds the item's words to the list of combo comboId; message 4001 and no more
// when the combo refuses one. Returns the number added.
int FillDictionaryCombo(ui::Dialog& dlg, int comboId, const ReferenceDictionary& dictionary, const std::string& item);
// What OK does with the lists a page offers: the text of each combo goes first
// in its item (an empty text changes nothing), and the file is rewritten. A
// dictionary that was not read is left alone, or, with Create, made when there
// was no file at all (CreateIfMissing; a failure there is silent: it held
// nothing typed); one that cannot be rewritten gives message 4005 and false.
struct DictionaryCombo {
  int comboId;
  const char* item;
};
enum class MissingDictionary { Leave, Create };
bool SaveDictionaryCombos(ui::Dialog& dlg, ReferenceDictionary& dictionary, const std::vector<DictionaryCombo>& combos,
                          MissingDictionary missing = MissingDictionary::Leave);
// Loads the dictionary (message 4006 with its path when it cannot be read)
// and fills each combo with its item's words (message 4001 when one is full).
void FillDictionaryCombos(ui::Dialog& dlg, ReferenceDictionary& dictionary, const std::vector<DictionaryCombo>& combos);

}  // namespace borlex
