// The one place where an outside file's bytes become the program's text.
// An XML file is read in the encoding its byte-order mark or declaration
// names (UTF-8, UTF-16, Shift_JIS/CP932 under any usual name, or another
// encoding iconv knows), checked against the bytes: a file declaring one of
// UTF-8 and Shift_JIS while holding the other is read as what it holds. The
// text comes out as CP932 with its declaration saying so; a character CP932
// lacks becomes "〓". A file in CP932 comes out byte for byte as it was.
// A text that is no XML (another program's log) is told from its bytes alike
// (a byte-order mark, or bytes that can only be UTF-8) and converted with
// nothing else changed; the note then says it was not Shift_JIS.
#pragma once

#include <string>
#include <string_view>

#include "common/open_account.h"

namespace borlex {

struct OutsideText {
  std::string text;  // CP932
  std::string note;  // what the reading found, for one message; empty when nothing to say
};

OutsideText DecodeOutsideText(std::string_view bytes);

// Reads and decodes a file; false when it cannot be read.
bool ReadOutsideFile(const std::string& winPath, OutsideText& out);

// The note of the reading into the account of the open, as a sentence of
// its own: told in the one message after the open.
void EnterOutsideTextNote(OpenAccount& account, const OutsideText& read);

}  // namespace borlex
