// Exchange files whose blocks stand in another order than their DTD's are
// read as the same file in order: every version (1.10 to 5.00) opened with
// the hub's 開く and saved gives the bytes its file in order gives, and
// the open names each block that stood out of order, at its line.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "common/open_account.h"
#include "platform/text.h"
#include "tests/borlex/hub_open_save.h"
#include "tests/common/source_fixture.h"

namespace {

std::string ReadFixture(const std::string& name) { return ReadSourceFixture("borlex/import/fixtures/" + name); }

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
        if (l >= to || g >= to) {  // no end tag: the rest is one child
          p = to;
          break;
        }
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
// A published file may be UTF-8 whatever it declares: the tags are found
// as the file spells them.
std::string Spelled(const std::string& file, const std::string& cp932) {
  return file.find(cp932) != std::string::npos ? cp932 : plat::Cp932ToUtf8(cp932);
}

std::string Shuffled(const std::string& file, std::mt19937* draw = nullptr) {
  const std::string root = Spelled(file, "ボーリング情報"), core = Spelled(file, "コア情報");
  const std::size_t rootStart = file.find("<" + root), rootClose = file.rfind("</" + root + ">");
  if (rootStart == std::string::npos || rootClose == std::string::npos) return file;
  const std::size_t rootOpen = file.find('>', rootStart) + 1;
  std::vector<Child> blocks = Children(file, rootOpen, rootClose);
  for (Child& b : blocks) {
    if (b.name != core) continue;
    const std::size_t open = b.text.find("<" + core + ">") + core.size() + 2;
    const std::size_t close = b.text.rfind("</" + core + ">");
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
      const std::string shuffled = Shuffled(file, &draw);
      ASSERT_NE(shuffled, file);
      const Opened otherwise = Open(shuffled);
      EXPECT_TRUE(otherwise.saved == inOrder.saved);
      EXPECT_EQ(otherwise.said, inOrder.said);
    }
  }
}

}  // namespace
