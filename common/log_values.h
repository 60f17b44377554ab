// The values of a log's rows read by the one date rule (common/date_text.h)
// and the one number rule (common/number_text.h), each value that is not
// read as it stands entered in the account of the open with its record and
// line: every reader of both programs takes its date and count fields here.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace borlex {

// Reads the date field of record's row: a date in any form the rule reads
// stays as typed (the writers read it by the same rule), one whose year was
// an era or two digits or that held full-width forms is named as read
// (kAccountDateRead); a text that is no date is named (kAccountNotDate)
// and emptied when emptyWhenNotDate is set (its row keeps its place).
// Returns false for a text that is no date.
bool TakeDateField(std::string& field, std::string_view record, std::string_view what, bool emptyWhenNotDate);

// Reads a standard penetration test's count field of record's row ("15/30",
// "５０／７"): kept as typed; one in full-width forms stored in its plain
// form, the repair named (kAccountFullWidthNumber); a count that is no count ("12x", "-") is named
// (kAccountNotNumber) and emptied where emptyWhenNotCount is set (Borlex's
// sections would take its first digits for the count), else kept as typed
// and not named (Dravix draws a text such as 自沈 in the test's column).
// Returns false for such a count.
bool TakeBlowCountField(std::string& field, std::string_view record, std::string_view what, bool emptyWhenNotCount);

// Reads a numeric field of record's row (a core recovery, a core length):
// a number in full-width forms is stored in its plain form and named
// (kAccountFullWidthNumber); a text that is no number is named
// (kAccountNotNumber) and emptied where emptyWhenNotNumber is set (Borlex's
// sections would write its first digits, or 0, as the value), else kept as
// typed and not named (Dravix draws the cell's text). Returns false for such
// a text.
bool TakeNumberField(std::string& field, std::string_view record, std::string_view what, bool emptyWhenNotNumber);

// A numeric field whose unit is "%" (a core recovery, an RQD): "95%" is read
// as 95 (ReadPercentText), otherwise as TakeNumberField reads a field.
bool TakePercentField(std::string& field, std::string_view record, std::string_view what, bool emptyWhenNotNumber);

// The counts of a standard penetration test row f (fields from 1; the
// whole test's count in field 2, the three 10 cm intervals' in 3 to 5, as
// many as the row has; the remark in 7): each read by TakeBlowCountField.
// With emptyWhenNotCount (Borlex's sections) a count that is no count is
// emptied, its text as typed appended to the remark (an interval's with its
// interval, "10-20cm 自沈"), and named (kAccountCountInRemark); the whole
// test's count so moved is also kept as typed in field kSptClassCountColumn,
// which the test is classed by; an empty whole-test count is named
// (kAccountKeptWithoutValue). Without it (Dravix) a count that is no count
// is kept as typed, not named.
void TakeSptCounts(std::vector<std::string>& f, std::string_view record, bool emptyWhenNotCount);

// The date of a test file's header: its year, month and day lines
// (date[0..2], the year at source line `line`), as the title cells take
// them, named in the account as item ("見出し 試験年月日"). The year is
// read as the logs write a title's (an era year of one or two digits, H20,
// 令和8, four digits), one in another form turned Western and named; a
// whole date typed on the year line with the month and day lines empty
// (令和8年4月6日, R8.4.6, H20/4/6, 08/4/6, 2026-04-06) is split into the three
// and named as read. The date is left out, and named, when its year is
// missing or no year (a month and day alone, "4/6"), or a month or day is
// no whole number, or a day stands without its month: written without them
// it would give another day. A month and day that are no day of their year
// (2015-02-29, 2011-13-01) are kept as typed and named.
void TakeHeaderDate(std::string (&date)[3], int line, std::string_view item);

}  // namespace borlex
