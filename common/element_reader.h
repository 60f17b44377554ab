// One walk over the elements of an XML text, whatever its line layout: CR LF,
// LF or CR line ends, indentation, several elements on a line, an empty
// element over two lines. Linear in the text; never reads past its end.
// Texts are CP932: "<" and ">" are never trail bytes, so a byte search for
// them is safe.
#pragma once

#include <cstddef>
#include <string_view>

namespace borlex {

struct XmlToken {
  enum class Kind : unsigned char {
    Element,   // "<a>value</a>": name and raw value (trailing blanks removed)
    Empty,     // "<a/>"
    Start,     // "<a>" not followed by its value and end tag
    End,       // "</a>"
    Special,   // "<?...?>", "<!...>"
    Text,      // text outside any element that is not only white space
  };
  Kind kind = Kind::Text;
  std::string_view name;   // tag name, trailing blanks removed (Text: empty)
  std::string_view value;  // Element: the raw value; Text: the text
};

class ElementReader {
 public:
  explicit ElementReader(std::string_view text) : text_(text) {}
  // The next token; false at the end of the text.
  bool Next(XmlToken& token);

 private:
  std::string_view text_;
  std::size_t pos_ = 0;
};

}  // namespace borlex
