// The work files of the notes and free-information pages are outside files
// too: whatever bytes they hold, the pages open them, and what they write
// once reads back to the same file.
#include <random>

#include "borlex/pages/free_info_page.h"
#include "borlex/pages/obs_notes_page.h"
#include "platform/ui/input.h"
#include "tests/borlex/borlex_fixture.h"

using namespace borlex;

namespace {
// Each step adds one piece until the string holds at least n bytes, so the last piece may run past
// n: a pick of 0 or 1 (2 in 8) adds one raw byte, 2 to 4 (3 in 8) a markup, escape or line-break
// fragment, and 5 to 7 (3 in 8) a whole field element.
std::string RandomBytes(std::mt19937& rng, std::size_t n) {
  static const std::string pieces[] = {"<", ">", "</", "/>", "\r\n", "\n", "\r", "&amp;", "&lt;", "&", "\\n",
                                       "<観察記事>", "</観察記事>", "<備考>", "</備考>", "<フリー情報>",
                                       "</フリー情報>", "<フリー情報/>", "1.50", "-", "\x95", "\x5C", " ", ","};
  static const char* const fields[] = {"観察記事_上端深度", "観察記事_下端深度", "観察記事_記事", "備考_タイトル",
                                       "備考_上端深度", "備考_下端深度", "備考_備考内容"};
  std::string s;
  while (s.size() < n) {
    const unsigned pick = rng() % 8;
    if (pick < 2) {
      s += static_cast<char>(rng() % 256);
    } else if (pick < 5) {
      s += pieces[rng() % (sizeof pieces / sizeof pieces[0])];
    } else {
      // A field element around a value of a few pieces, numbers among them.
      const std::string name = fields[rng() % (sizeof fields / sizeof fields[0])];
      // Half the time the value opens with a number built from two random parts, such as 1234 and
      // 7 giving "1234.7", since the fraction is not zero-padded; otherwise it opens empty.
      std::string value = rng() % 2 ? std::to_string(rng() % 3000) + "." + std::to_string(rng() % 100) : "";
      // Zero to three more fragments follow, so a field can hold a number mixed with stray tags,
      // escapes or line breaks.
      for (unsigned k = rng() % 4; k > 0; --k) value += pieces[rng() % (sizeof pieces / sizeof pieces[0])];
      s += "<" + name + ">" + value + "</" + name + ">\r\n";
    }
  }
  return s;
}
}  // namespace

class NotesPagesFuzzTest : public BorlexTest {
 protected:
  void SetUp() override {
    BorlexTest::SetUp();
    WriteData("Scs.ndx", "610\r\n");
    InitFoldersAndOptions();
  }
  // The page lives in an inner scope, so it is destroyed before CloseEndedModeless runs; the
  // function returns the bytes the page saved, read back from the work file.
  template <typename Page>
  std::string OpenAndSave(int code) {
    {
      Page page(code);
      page.Create();
      ui::ClickControl(ui::IDOK);
      EXPECT_TRUE(page.IsEnded()) << code;
    }
    ui::CloseEndedModeless();
    return ReadData(plat::Format("Ztmp%d.tmp", code));
  }
};

TEST_F(NotesPagesFuzzTest, AnyBytesOpenAndWhatIsSavedReadsBackTheSame) {
  // A fixed seed draws the same inputs on every run, so a failing round can be reproduced by its
  // number.
  std::mt19937 rng(20260523);
  for (int round = 0; round < 60; ++round) {
    // Every fifth round (0, 5, 10 …) may be up to 5000 bytes long and the rest up to 500; the
    // added 1 keeps n at least 1.
    const std::size_t n = 1 + rng() % (round % 5 == 0 ? 5000 : 500);
    for (int code : {50, 530, 540}) {
      WriteData(plat::Format("Ztmp%d.tmp", code), RandomBytes(rng, n));
      fe.Reset();
      if (code == 540) {
        const std::string once = OpenAndSave<CFreeInfoPageDlg>(code);
        // The first save turns the random bytes into the page's own form, and saving that again
        // must change nothing.
        EXPECT_EQ(OpenAndSave<CFreeInfoPageDlg>(code), once) << round;
      } else {
        const std::string once = OpenAndSave<CObsNotesPageDlg>(code);
        EXPECT_EQ(OpenAndSave<CObsNotesPageDlg>(code), once) << round << " " << code;
      }
      // Neither opening nor saving may report anything, whatever the input held.
      EXPECT_TRUE(fe.Messages().empty()) << round << " " << code;
    }
  }
}
