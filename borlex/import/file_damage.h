// Whether an XML file we read (an exchange file, a management file, a
// soil-test list, a data sheet) is whole: a start tag without its end tag, an
// end tag that closes nothing, a broken tag, a file that ends inside an
// element, text or a second element outside the root, or no element at all.
// The readers read what they can of such a file; the open says that it is
// damaged and where reading went wrong, so that nothing is saved from a
// structure misread in silence. One pass, linear in the text.
#pragma once

#include <string>
#include <string_view>

namespace borlex {

struct FileDamage {
  enum class Kind : unsigned char {
    kNone,
    kMissingEndTag,  // element's end tag is missing (another element's end came first)
    kStrayEndTag,    // an end tag of element that closes nothing open
    kBrokenTag,      // a "<" that does not make a tag
    kEndsInside,     // the text ends inside element
    kTextOutside,    // text (element: its first bytes) before or after the root
    kSecondRoot,     // element starts after the root has closed
    kNoElement,      // the file holds no element at all (a plain-text file)
  };
  Kind kind = Kind::kNone;
  std::string element;  // the element where reading went wrong
  int line = 0;         // its line, from 1
  explicit operator bool() const { return kind != Kind::kNone; }
};

// The first place where the file's structure breaks; kNone for a file whose
// tags balance.
FileDamage FindFileDamage(std::string_view text);

// Where the damage is, one line: "3行目の <a> に終了タグがありません." style.
std::string FileDamagePlace(const FileDamage& damage);

// The open's message for a damaged file: that it is damaged, the place, and
// that what could be read was read.
std::string FileDamageMessage(const FileDamage& damage);

}  // namespace borlex
