// The elements of an exchange file of DTD version 1.10 as version 2.00 names
// them, so that the reader of the later versions reads it with their mapping:
// sections and fields renamed in 2.00 (採取試料 is 試料採取, 地層区分 is
// 地層岩体区分, 断層区分 is 断層破砕帯区分, 色調_状態 is 色調_色調名 ...) and the
// dates it keeps as year, month and day elements joined into one
// "yyyy-mm-dd" element. Elements 2.00 has no place for get an empty name
// beside their own (the reader names them after the open).
#pragma once

#include <string>
#include <string_view>

#include "borlex/import/old_bed_mapping.h"
#include "common/element_reader.h"

namespace borlex {

// Whether a file's root element declares version 1.10 (and so is read by
// Bed110Tokens), looked at in its first tokens.
bool IsBed110File(std::string_view text);

// The 2.00 name of a 1.10 element; "" when 2.00 has no place for it; the
// name itself when it kept it.
std::string_view Bed200NameOf110(std::string_view element);

class Bed110Tokens {
 public:
  // Takes the next token of the file and calls emit(const XmlToken&) for the
  // tokens 2.00 holds in its place: a date part waits for the rest of its
  // date, whose element then stands for the whole date. A value 2.00 has no
  // place for is entered at place under its own name instead.
  template <class Emit>
  void Put(const XmlToken& t, const ReadPlace& place, Emit emit) {
    int part = -1;
    if (const std::string_view date = DateOf(t, part); !date.empty()) {
      if (!date_.empty() && (date_ != date || seen_[part])) Flush(emit);
      date_ = date;
      seen_[part] = true;
      // A date part is a number: in full-width digits read as its number,
      // and named.
      ValueRepair repair;
      parts_[part] = t.kind == XmlToken::Kind::Element ? OutsideValueText(t.value, repair, ValueKind::Number) : std::string();
      EnterValueRepair(*place.account, repair, t.name, place.line);
      if (part == 2) Flush(emit);
      return;
    }
    Flush(emit);
    if (t.kind == XmlToken::Kind::Special || t.kind == XmlToken::Kind::Text) return emit(t);
    XmlToken renamed = t;
    renamed.name = Bed200NameOf110(t.name);
    if (renamed.name.empty()) {
      if (t.kind == XmlToken::Kind::Element && XmlValueText(t.value).find_first_not_of(" \t") != std::string::npos)
        place.NoPlace(t.name);
      return;
    }
    emit(renamed);
  }
  // After the last token: a date still waiting.
  template <class Emit>
  void Finish(Emit emit) {
    Flush(emit);
  }

 private:
  // The 2.00 element of the date a token is a part of, and which part
  // (0 year, 1 month, 2 day); "" for any other token.
  static std::string_view DateOf(const XmlToken& t, int& part);
  template <class Emit>
  void Flush(Emit emit) {
    if (date_.empty()) return;
    XmlToken joined;
    joined.kind = XmlToken::Kind::Element;
    value_ = JoinedDate();
    joined.name = date_;
    joined.value = value_;
    joined.whole = value_;
    joined.raw = value_;
    date_ = {};
    for (int i = 0; i < 3; ++i) {
      parts_[i].clear();
      seen_[i] = false;
    }
    emit(joined);
  }
  std::string JoinedDate() const;

  std::string_view date_;  // the 2.00 element of the date being gathered
  std::string parts_[3];   // year, month, day as the file gave them
  bool seen_[3] = {};
  std::string value_;
};

}  // namespace borlex
