#include "borlex/sections/value_blanks.h"

namespace borlex {

std::string_view ExchangeRawValue(const XmlToken& t) {
  if (t.kind != XmlToken::Kind::Element) return {};
  // The reader cuts every blank at the value's end; those on the value's own
  // line are given back.
  const std::string_view blanks = t.whole.substr(t.value.size());
  return blanks.find_first_of("\r\n") == std::string_view::npos ? t.whole : t.value;
}

std::string ExchangeValue(const XmlToken& t) { return DecodeXmlValue(ExchangeRawValue(t)); }

}  // namespace borlex
