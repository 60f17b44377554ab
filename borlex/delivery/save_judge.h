// The judge of a file before it is written. The open of the file's own kind
// reads the bytes the save is about to write; whatever that open would name,
// drop or change (its account), and any place where the file composed again
// from what it read differs from the bytes, is named while the user can
// still mend it. One judge for both roads: the save asks the reader, so the
// two cannot disagree.
#pragma once

#include <string>
#include <string_view>

#include "borlex/delivery/mgmt_file.h"
#include "common/open_account.h"

namespace borlex {

// The closing words of every question a save asks before it writes: はい
// (the default) stops the save with everything as typed, いいえ writes.
extern const char* const kStopTheSaveQuestion;

// The heading under which the save names a place where the file read back
// and written again would differ from the one about to be written.
extern const char* const kRewriteDiffersHeading;

// Enters in findings where bytes and again first differ: the element of the
// line of bytes (or the line itself) and its line number. Nothing when equal.
void AccountRewriteDiffers(std::string_view bytes, std::string_view again, OpenAccount& findings);

// What the open of bytes would not take as written: read(bytes) gives a
// read whose account the open would show; compose(read) the file written
// from it again.
template <class Read, class Compose>
OpenAccount ReopenFindings(const std::string& bytes, Read read, Compose compose) {
  auto back = read(std::string_view(bytes));
  OpenAccount findings = back.account;
  AccountRewriteDiffers(bytes, compose(back), findings);
  return findings;
}

// A file composed for a save, with what that save is to name.
struct JudgedFile {
  std::string bytes;
  OpenAccount findings;
};

// The bytes compose() gives, and findings(bytes) (what the open of them would
// not take as written) followed by every value compose() wrote without the
// blanks typed at its ends (EndBlanksCuts): the readers trim them, so the
// save names the cut rather than write what would read back otherwise.
template <class Compose, class Findings>
JudgedFile ComposeJudged(Compose compose, Findings findings) {
  JudgedFile out;
  OpenAccount cut;
  {
    EndBlanksCuts cuts;
    out.bytes = compose();
    cut = cuts.Cuts();
  }
  out.findings = findings(out.bytes);
  out.findings.Append(cut);
  return out;
}

// The findings with the lines of the file the user opened (opened: the
// account its open showed, null when the dialog opened none): each entry
// takes the line of the same entry (heading and item, the n-th of its kind
// for the n-th) of that open; one the open did not name (a value typed, a
// place where the rewrite differs) names no line, since the lines of bytes
// not yet written mean nothing to the user.
OpenAccount FindingsAtOpenedLines(const OpenAccount& findings, const OpenAccount* opened);

// Asks before a file of kind ("COREPIC.XML") is written that its open would
// not take whole: what findings holds, under headings that say what the
// open would do, then, as the hub's save asks, whether to stop the save.
// True when findings is empty or the answer is no (save as it is); yes (the
// first answer) keeps the dialog open to mend the values named.
bool ConfirmSaveFindings(const char* kind, const OpenAccount& findings, const OpenAccount* opened = nullptr);

// The text of that question (the box shows its capped list, Ctrl+C copies
// the whole one), findings as they are given.
std::string SaveFindingsQuestion(const char* kind, const OpenAccount& findings, bool whole = false);

}  // namespace borlex
