// The one stored form of a multi-line note (observation notes, remarks,
// judgement-table descriptions): on one line of a work file or an exchange
// file, a line break is the two characters "\n" (backslash, n). A backslash
// the text itself holds before an "n" or before a line break is doubled, so
// that a typed backslash and n stay a backslash and n; every other backslash
// stands as it is (a path "C:\data" is stored unchanged).
#pragma once

#include <string>
#include <string_view>

namespace borlex {

// A typed text (line breaks CR LF, LF or CR) in its stored form.
std::string TextToStoredNote(std::string_view text);
// The typed text of a stored note, line breaks as CR LF.
std::string StoredNoteToText(std::string_view stored);
// A value read from a file, already in the stored form but perhaps written
// over several lines: each line break (CR LF, LF or CR) becomes the stored
// "\n"; the "\n" it holds stay line breaks.
std::string LineBreaksToStoredNote(std::string_view value);

// A free text of a file (an element's raw value, escaped, perhaps over
// several lines) as the lines of our files, the free information's work file
// among them: each line of its text cleaned and escaped, followed by CR LF,
// empty lines too; a blank first or last line (the tags' own lines) gives
// none.
std::string FreeTextLines(std::string_view raw);

// How a judgement-table value's line breaks stand in its page's cells.
enum class CellBreaks {
  Kept,    // as they are (a section's work-file lines, whose values are already on one line)
  Stored,  // CR LF and LF as the two characters "\n" (the master files; a lone CR stays)
};
// A judgement-table value as its page's comma-separated cells hold it: a ","
// would split the cell and becomes "、".
std::string JudgeTableCellText(std::string_view value, CellBreaks breaks);

// The first whole characters of a stored note within limit bytes, never
// ending inside a "\n" or a doubled backslash.
std::string CutStoredNote(const std::string& stored, std::size_t limit);

}  // namespace borlex
