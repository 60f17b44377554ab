// The test data of a data sheet put in its DTD's order: the content models of
// every public data-sheet DTD (data_sheet_tables.h) read once, and the body
// read into its elements, each record's elements ordered, an element with no
// place where it stands moved to one that has or named as lost.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "common/open_account.h"

namespace borlex {

// The heading under which an open names an element the DTD does not allow
// where it stood, moved to a place it has.
extern const char* const kDataSheetMovedHeading;
// The heading under which it names an element whose name differs from one
// the DTD allows there only in the case of its letters, read as that one.
extern const char* const kDataSheetRenamedHeading;

// One child of a content model: its name and whether it may repeat ("*", "+").
struct DataSheetChild {
  std::string name;
  bool repeats = false;
};

// The content models of one DTD: each element that holds elements, with its
// children in order. root is the document element.
struct DataSheetModels {
  std::string root;
  std::map<std::string, std::vector<DataSheetChild>, std::less<>> children;
};

// The models of the DTD a sheet names (its system identifier, "A1204_04.DTD",
// any case); without one we hold, those of the kind whose root element is
// root in version ("04"). Null when neither is known.
const DataSheetModels* FindDataSheetModels(std::string_view dtdFile, std::string_view root, std::string_view version);

// A body (from 試験情報 to the end of the document, its root's end tag
// included) with:
// - the children of each element that models knows in the order its model
//   gives; elements of one name (the rows of a test) keep their order
//   among themselves, and each keeps the bytes before it (its indentation);
// - an element whose name the model has there but for the case of its ASCII
//   letters written with the model's name, named under
//   kDataSheetRenamedHeading;
// - an element the model does not allow where it stands (an unknown name, or
//   a second one where one is allowed) moved to the nearest element that
//   allows it and has room (the first in the body within the innermost
//   element around it that holds one), among the rows of its name where it
//   stood, named under kDataSheetMovedHeading, or, with no
//   such place, left out and each value it held named under
//   kNotCarriedHeading with its line;
// - a value of only blanks and line breaks made empty ("<a></a>").
// Lines are told from firstLine (the body's first line in the file). With no
// models only the values of blanks are made empty; a body whose tags do not
// balance, or that holds a name that is no XML name, is left as it is (the
// check before the save names it).
std::string BodyElementsPlaced(std::string_view body, const DataSheetModels* models, int firstLine,
                               OpenAccount& account);

}  // namespace borlex
