// The import of one file's lines into Borlex's record tables: after the format
// has been detected, every line from the detecting line on goes to
// ImportParseLine, and after the last line ImportPostProcess tidies the tables.
#pragma once

#include <string>
#include <string_view>

namespace borlex {

// What the rows of a log are read for: the sections of an exchange file,
// which end at an interval without its lower depth (such a row is named and
// not placed), or the pick lists of the soil-test dialogs, which list a
// sample without its lower depth.
enum class LogRowUse { Sections, PickLists };

// Cuts the line end (CR LF, or LF) and hands the line to the reader of
// formatCode: 510 the editor's log, 480/490/500/600 the JACIC editions,
// 110..209 older exchange files; other codes are ignored.
void ImportParseLine(int formatCode, std::string line, LogRowUse use = LogRowUse::Sections);

// A file's text from the line that carried its signature: an older exchange
// file is read element by element, whatever its layout; a log file line by
// line through ImportParseLine, its lines ended by CR LF, LF or CR alike and
// counted from firstLine for what the readers name.
void ImportParseText(int formatCode, std::string_view text, int firstLine = 1,
                     LogRowUse use = LogRowUse::Sections);

// The post-processing of formatCode on Borlex's tables and layout kind.
void ImportPostProcess(int formatCode);

// The heading under which the relative density and consistency rows (e) of a
// log are named when its layout (its X list: 1021 or 1022) does not ask for
// them: the exchange file's section takes them in that layout alone.
inline constexpr const char* kAccountDensityRowsUnused =
    "作図項目に相対密度・相対稠度の記録を使う指定(1021, 1022)がないため読み込めなかったデータがあります.";

// Names in the account of the open each value of the e rows the sections
// will not write (the layout after the post-processing is not 1), by field
// and value.
void NameDensityRowsUnused();

}  // namespace borlex
