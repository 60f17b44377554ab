// Whether an exchange file's tags balance: a start tag without its end tag,
// an end tag that closes nothing, a broken tag, or a file that ends inside an
// element. The readers read what they can of such a file; the open says that
// it is damaged and where reading went wrong, so that nothing is saved from
// a structure misread in silence.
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
  };
  Kind kind = Kind::kNone;
  std::string element;  // the element where reading went wrong
  int line = 0;         // its line, from 1
  explicit operator bool() const { return kind != Kind::kNone; }
};

// The first place where the file's structure breaks; kNone for a file whose
// tags balance.
FileDamage FindFileDamage(std::string_view text);

// The open's message for a damaged file.
std::string FileDamageMessage(const FileDamage& damage);

}  // namespace borlex
