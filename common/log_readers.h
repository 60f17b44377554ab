// Line readers of the borehole-log files: the editor's own log (.zqw) and the
// JACIC editions (.jdw, .gdw, .bdw, .hdw). They are state machines over lines
// without their line end: a marker line ("$$" at its start, 3 bytes or more) names the
// record letter of the lines that follow, and each letter's lines fill its
// record table row by row up to the table's row limit. A row past the limit,
// one with more values than its record holds, one whose depth is no number,
// beyond reach or out of order, or one of a record without a table, is not
// placed and is named in the account of the open (common/log_account.h).
#pragma once

#include <array>
#include <string>

#include "common/log_fields.h"
#include "common/record_tables.h"

namespace borlex {

// The state of one log reader, kept from line to line for the whole run;
// only a marker line resets row, column and the free-information flag.
struct LogReaderState {
  char letter = 0;
  int row = 1;
  int column = 1;
  bool freeHeadRead = false;
  int densityCandidate = 0;  // editor log only: the density/consistency layout found so far
  // The layers may come in any order: the post-processing of the JACIC rock
  // and landslide logs merges more into them and sorts them by depth.
  bool layersInAnyOrder = false;
  // The rows are read for Borlex's sections, which end at an interval
  // without its lower depth; Dravix draws an interval from its top. Both
  // keep a water reading without a level (its date): Dravix writes it in its
  // data files and draws no mark for it.
  bool forSections = false;
  int format = 0;  // the file's DataFileFormatCode where the rows are read for sections
  bool noteNamed = false;  // the note being read lies past the table's rows and is named
  bool noteRefused = false;  // the note being read has a depth that is no number: named, not placed
  // The records met in the file being read and the row after the last of
  // each: a record that comes again goes on from there.
  RecordPlaces<int> records;
  bool repeatedRecord = false;
  int titleLine = 0;  // the line of the title's first line (its cells stand a line each)
};

// The sounding and cone readers: p counts the lines of a record, q the
// geology rows of a sounding record; the header lines wait in header until
// all of them (32 in Borlex's profile, at most kMaxHeaderLines) have come.
struct SwedishReaderState {
  static constexpr int kHeaderLines = 32;
  static constexpr int kMaxHeaderLines = 34;
  // Where a record stands: its line counter, its geology rows, the depth of
  // its sounding row before.
  struct Place {
    int p = 1;
    int q = 1;
    std::string lastDepth;
  };
  char letter = 0;
  Place at;
  RecordPlaces<Place> records;
  bool repeatedRecord = false;
  std::array<std::string, kMaxHeaderLines + 1> header;
};

// The header readers of the field-data programs' test files (permeability,
// load, portable cone): the record letter and the line within it.
struct FieldTestReaderState {
  char letter = 0;
  int row = 1;
};

struct ImportReaderStates {
  LogReaderState tivra;
  LogReaderState jacic;
  LogReaderState kind75;
  SwedishReaderState swedish;
  SwedishReaderState cone;
  FieldTestReaderState permeabilityTest;
  FieldTestReaderState loadTest;
  FieldTestReaderState coneTest;
};

// The program-wide reader states.
ImportReaderStates& ImportReaders();

// Where Borlex reads a log (formatCode: the editor's or a JACIC log) for its
// sections, enters in the account what its title gives in another form than
// its elements hold, once the title is whole: a survey year read in the era
// the title states or from another form (H20, full-width digits, 平成33, a
// year 0), one that is no year; an elevation, the drilled length or a
// coordinate's part in full-width digits or
// with its unit or prefix (6.63m, T.P.6.63, GL-5.45) read as its number, one
// that is no number left out; a date that names no day of the calendar
// (平成25年2月29日) as typed. Each with its line. The coordinates first taken
// from their lines where the title leaves their cells blank
// (TakeCoordinateLines).
void TakeLogTitle(int formatCode, RecordTables& t);

// The layout (1 or 2) in which section 11 is written from the tables; 0 while
// none is known.
int& DensityConsistencyKind();

// Where a program keeps what only the editor log holds, and how much of it:
// the style header (the first lines of the z record, row 0) and the X rows,
// the legend rows of the t record, and the casing rows of T.
struct TivraTargets {
  RecordTables& tables;
  TextTable& styleItems;
  int styleRows;    // X rows stored from row 1 (every X line up to 50 is looked at for the layout)
  int styleFields;  // fields of an X row
  TextTable& legend;
  int legendRows;
  int legendFields;
  int casingRows;
  int styleHeadLines = 1;  // lines of the z record kept in row 0, columns 1..n
  // Whether the program draws: one that does names the drawing's rows past
  // its tables' limits, one that does not names every row it does not keep
  // as having no place.
  bool keepsDrawing = true;
  // Whether the rows are read for Borlex's sections (LogReaderState).
  bool forSections = false;
};

// Borlex's targets: z line 1, X row 1 column 1, t row 1 column 1, 20 casing
// rows; the rest of the drawing's records named as having no place; the
// rows read for its sections.
TivraTargets BorlexTivraTargets(ExchangeTables& tables);

// One line of an editor log (without its line end); returns the
// density/consistency layout found in the file so far (0 while none is
// known). The signature line of a file ("$$_...") and the first line of the z
// record start that search afresh. With patternUpdate set, every named
// geology layer takes the code and composed name of its name (the file's own
// are replaced) and a second name gives the second code.
int ParseTivraLine(const std::string& line, int patternUpdate, const TivraTargets& to);
// The geology-code step of the readers on layer row of t: a layer with a name
// gets its code (when column 5 holds none) and its composed name (when
// column 8 is empty). With patternUpdate set the name decides both, and a
// second name (column 3) its second code.
void NameGeologyLayer(RecordTables& t, int row, int patternUpdate);
// A geology line whose name field holds a number (a depth written with a
// decimal comma, "3,00,砂礫") is named, with the line being read, and true:
// the layer is not placed at a depth the log does not give.
bool NameGeologyDepthWithComma(const std::string& line);
// A text where layer row's code stands (a colour moved there by a comma the
// field rule did not protect) that the code step will write over is named,
// never lost silently: with the line being read, or, when depth is given (a
// step after the reading), by the text and the layer's depth.
void NameCodeOverText(const RecordTables& t, int row, const std::string& depth = {});
// Title cells 51..56 from the latitude and longitude lines (cells 14, 15).
void SplitCoordinateLines(RecordTables& t);
// Once the title is whole: a coordinate whose three cells (51..53 or 54..56)
// are blank takes them from its line (14 or 15). A log may give its
// coordinates on those lines alone, its later lines 51..56 empty; the cells
// the lines are written from are then never left blank over them.
void TakeCoordinateLines(RecordTables& t);
// Borlex's use: into its tables, the file's own codes kept.
int ImportTivraLine(const std::string& line, ExchangeTables& tables);
// One line of a JACIC-edition log (or of a boring of its cross-section
// files). The casing rows kept are those the tables' casing table holds; with
// patternUpdate set the geology layers take the codes of their names, as in
// the editor log. forSections as in LogReaderState; format is the file's code
// (rows read for sections name what no section of that format's rows holds).
void ParseJacicLine(const std::string& line, int patternUpdate, RecordTables& tables,
                    bool forSections = false, int format = 0);
// Borlex's use: the file's own codes kept, intervals with both depths.
void ImportJacicLine(const std::string& line, RecordTables& tables);
// One line of a Swedish weight sounding boring of a cross section: the title
// lines as in the editor log, the geology layers with their codes from their
// names, the penetration rows, copied to the sounding rows up to 150.
void ParseKind75Line(const std::string& line, RecordTables& tables);

}  // namespace borlex
