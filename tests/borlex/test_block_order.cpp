// Exchange files whose blocks stand in another order than their DTD's are
// read as the same file in order: every version (1.10 to 5.00) opened with
// the hub's 開く and saved gives the bytes its file in order gives, and
// the open names each block that stood out of order, at its line.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "common/open_account.h"
#include "tests/borlex/hub_open_save.h"

namespace {

std::string ReadFixture(const std::string& name) {
  std::ifstream in(std::string(TEST_SOURCE_DIR) + "/borlex/import/fixtures/" + name, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

// The children of the element whose content is text[from, to), each with
// the blanks before it: found here by counting start and end tags (the
// fixtures hold no comments or CDATA inside these blocks).
struct Child {
  std::string name, text;
};

std::vector<Child> Children(const std::string& text, std::size_t from, std::size_t to) {
  std::vector<Child> out;
  std::size_t at = from;
  while (at < to) {
    const std::size_t lt = text.find('<', at);
    if (lt == std::string::npos || lt >= to) break;
    const std::size_t gt = text.find('>', lt);
    std::string tag = text.substr(lt + 1, gt - lt - 1);
    const std::string name = tag.substr(0, tag.find_first_of(" /"));
    // The child runs to the end tag of its name at its own depth.
    std::size_t end = gt + 1;
    if (tag.back() != '/') {
      int depth = 1;
      std::size_t p = gt + 1;
      while (depth > 0) {
        const std::size_t l = text.find('<', p);
        const std::size_t g = text.find('>', l);
        const std::string inner = text.substr(l + 1, g - l - 1);
        const bool closing = inner.starts_with('/');
        const std::string n = inner.substr(closing ? 1 : 0, inner.find_first_of(" /", closing ? 1 : 0) - (closing ? 1 : 0));
        if (n == name && !inner.ends_with('/')) depth += closing ? -1 : 1;
        p = g + 1;
      }
      end = p;
    }
    out.push_back({name, text.substr(at, end - at)});
    at = end;
  }
  return out;
}

// The runs of children of one name put in another order, each run as it
// stood: reversed, or drawn at random when a generator is given.
std::string RunsMoved(const std::vector<Child>& children, std::mt19937* draw) {
  std::vector<std::string> runs;
  std::string last;
  for (const Child& c : children) {
    if (runs.empty() || c.name != last) runs.emplace_back();
    runs.back() += c.text;
    last = c.name;
  }
  if (draw)
    std::shuffle(runs.begin(), runs.end(), *draw);
  else
    std::reverse(runs.begin(), runs.end());
  std::string out;
  for (const std::string& r : runs) out += r;
  return out;
}

// The file with the root's blocks and the sections in コア情報 in another
// order of their runs (reversed: 基礎情報 last, the title after the sections).
std::string Shuffled(const std::string& file, std::mt19937* draw = nullptr) {
  const std::size_t rootOpen = file.find('>', file.find("<ボーリング情報")) + 1;
  const std::size_t rootClose = file.rfind("</ボーリング情報>");
  std::vector<Child> blocks = Children(file, rootOpen, rootClose);
  for (Child& b : blocks) {
    if (b.name != "コア情報") continue;
    const std::size_t open = b.text.find("<コア情報>") + std::string("<コア情報>").size();
    const std::size_t close = b.text.rfind("</コア情報>");
    b.text = b.text.substr(0, open) + RunsMoved(Children(b.text, open, close), draw) + b.text.substr(close);
  }
  if (draw)
    std::shuffle(blocks.begin(), blocks.end(), *draw);
  else
    std::reverse(blocks.begin(), blocks.end());
  std::string out = file.substr(0, rootOpen);
  for (const Child& b : blocks) out += b.text;
  return out + file.substr(rootClose);
}

class BlockOrderTest : public HubOpenSaveTest {
 protected:
  struct Opened {
    std::string saved;
    std::vector<std::pair<std::string, std::string>> said;  // (heading, item) but the order's
    int moved = 0;
  };
  Opened Open(const std::string& bytes) {
    Opened o;
    o.saved = OpenAndSave(bytes);
    for (const borlex::AccountEntry& e : openEntries) {
      if (e.heading == borlex::kAccountOutOfOrder)
        ++o.moved;
      else
        o.said.emplace_back(e.heading, e.item);
    }
    std::sort(o.said.begin(), o.said.end());
    return o;
  }
};

TEST_F(BlockOrderTest, EveryVersionInAnotherOrderSavesTheBytesOfItsFileInOrder) {
  std::string current;  // a file of the current version: one we wrote
  for (const char* name : {"bed/BED0110.XML", "bed/BED0210.XML", "bed/BED0300.XML",
                           "bed/DELIVERY_3.00_rock_drilling_water.XML", "current"}) {
    SCOPED_TRACE(name);
    const std::string file = std::string(name) == "current" ? current : ReadFixture(name);
    ASSERT_FALSE(file.empty());
    const std::string shuffled = Shuffled(file);
    ASSERT_NE(shuffled, file);
    const Opened inOrder = Open(file);
    const Opened otherwise = Open(shuffled);
    ASSERT_FALSE(inOrder.saved.empty());
    EXPECT_EQ(inOrder.moved, 0);
    EXPECT_GE(otherwise.moved, 3);  // the title, the header or a section, sections
    EXPECT_TRUE(otherwise.saved == inOrder.saved);
    EXPECT_EQ(otherwise.said, inOrder.said);
    if (current.empty()) current = inOrder.saved;
  }
}

// Orders drawn at random: whatever the order, the bytes of the file in order.
TEST_F(BlockOrderTest, OrdersDrawnAtRandomSaveTheSameBytes) {
  std::mt19937 draw(20261214);
  for (const char* name : {"bed/BED0210.XML", "bed/BED0300.XML", "bed/DELIVERY_3.00_rock_drilling_water.XML",
                           "older-real-more/BOREHOLE_FUKUI_18000231451200697-BED0002.xml"}) {
    const std::string file = ReadFixture(name);
    const Opened inOrder = Open(file);
    for (int n = 0; n < 3; ++n) {
      SCOPED_TRACE(std::string(name) + " draw " + std::to_string(n));
      const Opened otherwise = Open(Shuffled(file, &draw));
      EXPECT_TRUE(otherwise.saved == inOrder.saved);
      EXPECT_EQ(otherwise.said, inOrder.said);
    }
  }
}

}  // namespace
