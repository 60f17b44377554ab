#include "common/element_order.h"

#include <gtest/gtest.h>

#include <string>

#include "common/element_reader.h"

namespace borlex {
namespace {

// r lists a, b, c under r in that order; nothing else is ordered.
int Rank(std::string_view parent, std::string_view child) {
  if (parent != "r") return -1;
  if (child == "a") return 0;
  if (child == "b") return 1;
  if (child == "c") return 2;
  return -1;
}

// The names of the start and whole elements of a text, in order, each with
// the source line the order maps it back to.
std::string Walked(const ListedOrder& order) {
  ElementReader reader(order.Text());
  XmlToken t;
  std::string out;
  while (reader.Next(t))
    if (t.kind == XmlToken::Kind::Start || t.kind == XmlToken::Kind::Element)
      out += std::string(t.name) + "@" + std::to_string(order.SourceLine(reader.Line())) + " ";
  return out;
}

std::string MovedOf(const ListedOrder& order) {
  std::string out;
  for (const ListedOrder::Moved& m : order.MovedBlocks()) out += m.name + "@" + std::to_string(m.line) + " ";
  return out;
}

TEST(ListedOrder, ChildrenAreReadInTheirListedOrderWithTheirSourceLines) {
  struct Case {
    const char* name;
    const char* text;
    const char* walked;  // names read, each at its source line
    const char* moved;   // blocks named as out of order
  } cases[] = {
      {"in order: the text itself", "<r>\r\n<a>1</a>\r\n<b>2</b>\r\n</r>\r\n", "r@1 a@2 b@3 ", ""},
      {"a block after a later one", "<r>\r\n<b>2</b>\r\n<a>1</a>\r\n</r>\r\n", "r@1 a@3 b@2 ", "a@3 "},
      {"a run of records is one block, its inner elements with it",
       "<r>\n<c><x>1</x></c>\n<a>1</a>\n<a>\n<y>2</y>\n</a>\n<b>3</b>\n</r>\n",
       "r@1 a@3 a@4 y@5 b@7 c@2 x@2 ", "a@3 b@7 "},
      {"an unlisted child stays behind the one before it",
       "<r><c>3</c><z>9</z><a>1</a></r>", "r@1 a@1 c@1 z@1 ", "a@1 "},
      {"only the listed parent's children move", "<q><b>2</b><a>1</a></q>", "q@1 b@1 a@1 ", ""},
      {"an unclosed element runs to the end", "<r>\n<b>\n<v>2</v>\n<a>1</a>", "r@1 b@2 v@3 a@4 ", ""},
      {"a stray end tag stands alone", "<r>\n<c>3</c>\n</x>\n<a>1</a>\n</r>", "r@1 a@4 c@2 ", "a@4 "},
      {"a stray end tag of a listed name is no block of it", "<r>\n<b>2</b>\n</a>\n</r>", "r@1 b@2 ", ""},
      {"blocks inside the root too", "<?xml version=\"1.0\"?>\r\n<r>\r\n  <c>3</c>\r\n  <b>2</b>\r\n</r>\r\n",
       "r@2 b@4 c@3 ", "b@4 "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const ListedOrder order(c.text, Rank);
    EXPECT_EQ(Walked(order), c.walked);
    EXPECT_EQ(MovedOf(order), c.moved);
    if (std::string(c.moved).empty()) {
      EXPECT_EQ(order.Text().data(), c.text);
    }
  }
}

// Whatever the depth of a text, the order is found without a stack of
// calls, and a text of many blocks is read in time linear in it.
TEST(ListedOrder, DeepAndLongTextsAreRead) {
  std::string deep = "<r><b>2</b>";
  for (int i = 0; i < 200000; ++i) deep += "<r>";
  deep += "<a>1</a>";
  const ListedOrder nested(deep, Rank);
  EXPECT_EQ(nested.MovedBlocks().size(), 0u);

  std::string many = "<r>";
  for (int i = 0; i < 50000; ++i) many += "<c>3</c>\n<a>1</a>\n";
  many += "</r>";
  const ListedOrder order(many, Rank);
  // Each a after a c is a block of its own.
  EXPECT_EQ(order.MovedBlocks().size(), 50000u);
  EXPECT_EQ(order.SourceLine(2), 2);
}

}  // namespace
}  // namespace borlex
