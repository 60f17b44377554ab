// The mapping of every older exchange-file version to the current one: the
// elements renamed since each version (from the public DTDs' revision notes),
// the value changes a rename brings (units, signs) and the elements the
// current version has no place for. Kept as data: the reader counts by it
// what it cannot carry, and the tests walk it against the files.
#pragma once

#include <map>
#include <span>
#include <string>
#include <string_view>

#include "common/element_reader.h"
#include "common/open_account.h"

namespace borlex {

// How a value changes on its way to the current element.
enum class ValueChange : unsigned char {
  kNone,
  kCentimetresToMillimetres,  // penetrations of the tests before 4.00
  kNegated,                   // a water level below the surface as a level
  kClassInTens,               // density and consistency classes 0..5 as 00..50
  kPartOfName,                // one of the two names joined into one
};

// The value as the current element holds it; a value the change does not
// apply to stays as it is. A class code is read as the number it spells
// (the number rule) before it is mapped; one that is no class of the older
// list and no code of the current one stays as typed with unmapped set, for
// the reader to name.
std::string ChangedValue(ValueChange change, const std::string& value, bool* unmapped = nullptr);

// The heading under which an older file's code that no list of the current
// version holds is named, with its element and value.
inline constexpr const char* kAccountUnmappedCode =
    "今の版のコードの一覧にない値があります. 書かれたまま読み込みました.";

// An element of the versions firstCode..lastCode (format codes: 200 = 2.00,
// 201 = 2.01, 202 = 2.10, 203 = 3.00, 204 = 4.00; a file of another version,
// code 209, is read as 2.00) and its current element;
// an empty current element: the current version has no place for it.
struct OldBedMapping {
  int firstCode;
  int lastCode;
  std::string_view element;
  std::string_view current;
  ValueChange change = ValueChange::kNone;
};

std::span<const OldBedMapping> OldBedMappings();

// The entry of an element in a file of formatCode; nullptr when the element
// keeps its name and value.
const OldBedMapping* FindOldBedMapping(int formatCode, std::string_view element);

// The current element of an element of formatCode ("" when it has no place).
std::string_view CurrentElementOf(int formatCode, std::string_view element);

// Where the reader of an older file enters what it does not place: the
// open's account, at the line of the token being read.
struct ReadPlace {
  OpenAccount* account = &CurrentOpenAccount();
  int line = 0;
  // A value the current version has no place for, by element.
  void NoPlace(std::string_view element) const { account->Add(kAccountNoPlace, ElementItem({}, element), line); }
};

// Enters at place a token of a file of formatCode that holds a value the
// current version has no place for.
void CountIfUnplaced(const XmlToken& t, int formatCode, const ReadPlace& place);

}  // namespace borlex
