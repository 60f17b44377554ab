// Full-width digits in the real exchange files of every version, one leaf at
// a time, opened with the hub's 開く and saved: a leaf of a numeric field
// (a depth, a measurement, a count, a code, a 1.10 date part) written in
// full-width forms saves exactly what the plain file saves and is named once;
// a leaf of a text field (a name, a note, a symbol, a sample's number) with
// its digits in full-width forms saves as typed and is not named. A date of
// digits counts as numeric: it reads as its date.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <set>
#include <string>
#include <vector>

#include "borlex/import/bed110_tokens.h"
#include "borlex/import/exchange_vocabulary.h"
#include "borlex/import/old_bed_mapping.h"
#include "common/format_detect.h"
#include "common/number_text.h"
#include "common/open_account.h"
#include "tests/borlex/hub_open_save.h"
#include "tests/common/source_fixture.h"

using namespace borlex;

namespace {

// The digits, point and signs of a text in full-width forms, written here by
// hand: ０ is 0x82 0x4F, ．0x81 0x44, －0x81 0x7C, ＋0x81 0x7B. Only the
// single-byte characters are looked at; a double-byte one is copied whole.
std::string FullWidth(const std::string& text) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    const auto u = static_cast<unsigned char>(c);
    if ((u >= 0x81 && u <= 0x9F) || (u >= 0xE0 && u <= 0xFC)) {
      out += c;
      if (i + 1 < text.size()) out += text[++i];
    } else if (c >= '0' && c <= '9') {
      out += {'\x82', static_cast<char>(0x4F + (c - '0'))};
    } else if (c == '.') {
      out += "\x81\x44";
    } else if (c == '-') {
      out += "\x81\x7C";
    } else if (c == '+') {
      out += "\x81\x7B";
    } else {
      out += c;
    }
  }
  return out;
}

bool HoldsDigit(const std::string& v) { return v.find_first_of("0123456789") != std::string::npos; }

// A leaf of the source: its element and where its value stands.
struct Leaf {
  std::string name, value;
  std::size_t at, end;
};

// The first leaf of each element name that holds a digit.
std::vector<Leaf> FirstLeavesWithDigits(const std::string& text) {
  std::vector<Leaf> leaves;
  std::set<std::string> seen;
  ElementReader in(text);
  XmlToken t;
  while (in.Next(t)) {
    if (t.kind != XmlToken::Kind::Element || t.name == "フリー情報") continue;
    const std::string value(t.value);
    // Values with references or markup are left to the other tests.
    if (!HoldsDigit(value) || value.find_first_of("&<") != std::string::npos) continue;
    if (!seen.insert(std::string(t.name)).second) continue;
    const std::size_t at = static_cast<std::size_t>(t.value.data() - text.data());
    leaves.push_back({std::string(t.name), value, at, at + value.size()});
  }
  return leaves;
}

struct Seed {
  const char* file;  // under the exchange fixtures; "" for the current file
  int code;          // the version's format code
};

struct Entry {
  std::string heading, item;
  int line;
  bool operator==(const Entry&) const = default;
};

std::vector<Entry> EntriesOf(const OpenAccount& a) {
  std::vector<Entry> out;
  for (const AccountEntry& e : a.Entries()) out.push_back({e.heading, e.item, e.line});
  return out;
}

class BedFullWidthFieldsTest : public HubOpenSaveTest {};

}  // namespace

TEST_F(BedFullWidthFieldsTest, NumericLeavesReadAsTheirValueTextLeavesKeptAsTyped) {
  const Seed seeds[] = {
      {"BED0110.XML", kFormatBedOther}, {"BED0210.XML", kFormatBed210},
      {"BED0300.XML", kFormatBed300},   {"DELIVERY_3.00_rock_judgement_tables.XML", kFormatBed300},
      {"BED0400.XML", kFormatBed400},   {"", kFormatBed500},
  };
  int numeric = 0, text = 0, notCarried = 0, noPlace = 0;
  for (const Seed& seed : seeds) {
    // The current file: the 4.00 example opened and saved.
    const std::string source = *seed.file ? ReadSourceFixture(std::string("borlex/import/fixtures/bed/") + seed.file)
                                          : OpenAndSave(ReadSourceFixture("borlex/import/fixtures/bed/BED0400.XML"));
    SCOPED_TRACE(*seed.file ? seed.file : "BED0400.XML saved as 5.00");
    ASSERT_FALSE(source.empty());
    const std::string plain = OpenAndSave(source);
    const std::vector<Entry> plainEntries = EntriesOf(CurrentOpenAccount());
    const ElementValues plainValues = ElementValuesOf(plain);
    const bool v110 = IsBed110File(source);
    ASSERT_EQ(v110, seed.code == kFormatBedOther);
    // The leaves at a stride, every 12th numeric one and every 3rd text
    // (all of them with BORLEX_HUNT_ALL=1), so that the run stays short.
    const std::vector<Leaf> leaves = FirstLeavesWithDigits(source);
    const bool all = std::getenv("BORLEX_HUNT_ALL") != nullptr;
    std::size_t numericSeen = 0, textSeen = 0;
    for (const Leaf& l : leaves) {
      // The field the leaf fills: its current element (1.10 through its 2.00
      // name); a 1.10 date part (year, month, day elements) is a number.
      std::string_view field = l.name;
      const bool datePart110 = v110 && !l.name.ends_with("年月日") &&
                               (l.name.ends_with("年") || l.name.ends_with("月") || l.name.ends_with("日"));
      if (v110 && !datePart110) field = Bed200NameOf110(field);
      if (!field.empty()) field = CurrentElementOf(v110 ? kFormatBed200 : seed.code, field);
      if (field.empty() && !datePart110) {
        ++noPlace;  // named as a value without a place, whatever its digits
        continue;
      }
      const std::string value = XmlValueText(l.value);
      // A date of digits reads as its date as a number as its value.
      const bool date = ExchangeFieldKind(field) == ValueKind::Date && value.find_first_not_of("0123456789-/") == std::string::npos;
      const bool number =
          date || ((datePart110 || IsNumericExchangeField(field)) && ReadNumberText(value) == NumberRead::Plain);
      if (!all && (number ? numericSeen++ % 12 : textSeen++ % 3) != 0) continue;
      const std::string wide = FullWidth(l.value);
      SCOPED_TRACE(plat::Cp932ToUtf8(l.name) + " " + plat::Cp932ToUtf8(wide));
      const std::string saved = OpenAndSave(source.substr(0, l.at) + wide + source.substr(l.end));
      std::vector<Entry> entries = EntriesOf(CurrentOpenAccount());
      if (number) {
        ++numeric;
        // The plain file's bytes, and one entry more: this leaf's repair.
        EXPECT_EQ(saved, plain);
        const auto repair = std::find_if(entries.begin(), entries.end(),
                                         [](const Entry& e) { return e.heading == kAccountFullWidthNumber; });
        ASSERT_NE(repair, entries.end());
        // By the element's name in the file, its current name, or (1.10) its
        // name in the version the file is read as.
        // The account names an element "<name>" (a long name cut to fit a line).
        auto named = [](std::string_view name) { return ElementItem({}, name); };
        EXPECT_TRUE(repair->item == named(l.name) || repair->item == named(field) ||
                    (v110 && repair->item == named(Bed200NameOf110(l.name))))
            << plat::Cp932ToUtf8(repair->item);
        entries.erase(repair);
        EXPECT_EQ(entries, plainEntries);
      } else {
        ++text;
        // Nothing entered; the value saved with its digits as typed.
        EXPECT_EQ(entries, plainEntries);
        ElementValues gone = plainValues, added = ElementValuesOf(saved);
        for (auto it = gone.begin(); it != gone.end();) {
          if (const auto same = added.find(*it); same != added.end()) {
            added.erase(same);
            it = gone.erase(it);
          } else {
            ++it;
          }
        }
        if (gone.empty() && added.empty()) {
          ++notCarried;  // a value the plain file does not save either
          continue;
        }
        ASSERT_EQ(gone.size(), 1u);
        ASSERT_EQ(added.size(), 1u);
        EXPECT_EQ(added.begin()->first, gone.begin()->first);
        EXPECT_EQ(added.begin()->second, FullWidth(gone.begin()->second));
        EXPECT_NE(added.begin()->second, gone.begin()->second);
      }
    }
  }
  std::printf("full-width leaves: %d numeric (read as their value, named once), %d text (kept as typed: %d not "
              "carried by the plain file either), %d without a place\n",
              numeric, text, notCarried, noPlace);
  EXPECT_GT(numeric, 50);
  EXPECT_GT(text, 20);
}
