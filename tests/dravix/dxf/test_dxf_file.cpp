/*
 * Composes whole DXF files through WriteDxfFile and checks them. Templates from the data folder
 * are copied in the order Hdr, Cls, Tbl, then whatever the entities callback writes, then Obj,
 * then a closing 0/EOF pair, with the header's extent markers replaced. The tests compare the
 * bytes, the header text the writer reports back, the messages raised when a template is missing,
 * and the verdict of CheckDxf, which audits the file, counts its entities by layer and renders it.
 */
#include <string>

#include "dravix/dxf/dxf_file.h"
#include "dravix/dxf/entity_writer.h"
#include "tests/dravix/dxf/dxf_file_fixture.h"
#include "tests/dravix/dxf/dxf_test_file.h"

using namespace dravix;

class DxfFileTest : public DxfFileFixture {
 protected:
  // The file around the entities write gives (an empty section when none),
  // with the extents given, into "C:\out.dxf"; returns its bytes.
  std::string Compose(double extentX, double extentY, std::string* shown = nullptr,
                      const std::function<void(plat::fs::FileWriter&)>& entities = WriteEmptyEntitiesSection) {
    return Save([&](plat::fs::FileWriter& out) {
      // The entities callback gets the same writer, so whatever it writes lands between the Tbl
      // and Obj templates; the default writes an empty ENTITIES section.
      return WriteDxfFile(out, ProgramState().paths.dataFolder, extentX, extentY, [&] { entities(out); });
    }, shown);
  }
};

TEST_F(DxfFileTest, TemplatesAreCopiedThroughTheirFirstEndsecLine) {
  // Each marker line becomes an extent: the EXTMAX lines give 260.0 and 140.0, and both LIMMAX
  // lines give 420.0. The line "&LIMMAX10 x" shows that the whole line is replaced, not only the
  // marker. Copying stops after the first ENDSEC, so the trailing SECTION pair never appears.
  WriteData("Hdr.ndx", Lines({"  0", "SECTION", " 10", "&EXTMAX10", " 20", "&EXTMAX20", "&LIMMAX10 x", "&LIMMAX20",
                              "  0", "ENDSEC", "  0", "SECTION"}));
  // Lone LF and CR LF endings both come out as CR LF, the last line gets one added, and a line
  // holding only "0" does not end the copy.
  WriteData("Cls.ndx", "a\r\n0\r\n\r\nb\nlast without line end");  // no ENDSEC: copied whole
  // Everything after Tbl's first ENDSEC is dropped, the second section included.
  WriteData("Tbl.ndx", Lines({"t", "  0", "ENDSEC", "  0", "SECTION", "  2", "MORE", "  0", "ENDSEC"}));
  // ENDSEC followed by more text still ends the copy: "ENDSEC extra" is written and "after" is
  // not.
  WriteData("Obj.ndx", "o\nENDSEC extra\nafter\n");
  std::string shown;
  const std::string bytes = Compose(260, 140, &shown);
  EXPECT_EQ(bytes, Lines({"  0", "SECTION", " 10", "260.0", " 20", "140.0", "420.0", "420.0", "  0", "ENDSEC",  //
                          "a", "0", "", "b", "last without line end",                                         //
                          "t", "  0", "ENDSEC",                                                                //
                          "  0", "SECTION", "  2", "ENTITIES", "  0", "ENDSEC",                                //
                          "o", "ENDSEC extra",                                                                 //
                          "  0", "EOF"}));
  // The shown text is the header as read, with its markers unreplaced and stopping at its ENDSEC.
  EXPECT_EQ(shown, Lines({"  0", "SECTION", " 10", "&EXTMAX10", " 20", "&EXTMAX20", "&LIMMAX10 x", "&LIMMAX20", "  0",
                          "ENDSEC"}));
  EXPECT_TRUE(fe.Messages().empty());
}

// Only the header's absence is reported: Cls and Obj are missing too, yet there is one message and
// they add nothing to the bytes.
TEST_F(DxfFileTest, AMissingHeaderIsSaidAndTheRestIsWritten) {
  WriteData("Tbl.ndx", Lines({"  0", "ENDSEC"}));
  std::string shown;
  const std::string bytes = Compose(260, 60, &shown);
  EXPECT_EQ(bytes, Lines({"  0", "ENDSEC", "  0", "SECTION", "  2", "ENTITIES", "  0", "ENDSEC", "  0", "EOF"}));
  ASSERT_EQ(fe.Messages().size(), 1u);
  EXPECT_EQ(fe.Messages()[0].id, 401);
  EXPECT_EQ(fe.Messages()[0].text, "ファイルが見つかりません.\n( DxfSystem )");
  // With no header, the shown text is the message itself.
  EXPECT_EQ(shown, "ファイルが見つかりません.\n( DxfSystem )");
}

// With the shipped header the shown text is its first sixteen lines, ending on the $INSUNITS
// value.
TEST_F(DxfFileTest, TheShownTextIsTheFirstSixteenHeaderLines) {
  WriteShippedDxfTemplates();
  std::string shown;
  Compose(260, 110, &shown);
  EXPECT_EQ(shown, Lines({"  0", "SECTION", "  2", "HEADER", "  9", "$ACADVER", "  1", "AC1015", "  9",
                          "$DWGCODEPAGE", "  3", "ANSI_932", "  9", "$INSUNITS", " 70", "     4"}));
}

// Every kind of entity in one file with the shipped templates: ezdxf reads
// it, its audit finds nothing, the counts are those written, the Japanese
// text reads back, and the drawing renders.
TEST_F(DxfFileTest, AComposedDrawingAuditsCleanAndRenders) {
  WriteShippedDxfTemplates();
  const std::string kanji = "地質柱状図 ａ";
  Compose(260, 210, nullptr, [&](plat::fs::FileWriter& out) {
    out.Write("  0\r\nSECTION\r\n  2\r\nENTITIES\r\n");
    const std::string frame = "S-BGD-BRG", text = "S-BGD-BRG-HTXT", grid = "S-TTL-GRD";
    int h = kFirstEntityHandle;
    // Expected totals built from the comments below: S-BGD-BRG LINEs are 7 + 5 = 12, and S-TTL-GRD
    // LINEs are 20 + 5 + the dotted line = 26. Adding one CIRCLE, one ARC, one ELLIPSE and three
    // TEXTs gives 44 entities.
    h = WriteDxfDividedBox(out, frame, h, 10, 0, 90, 200, 4);        // 7 LINEs
    h = WriteDxfDiagonalHatch(out, frame, h, 10, 150, 30, 190);      // w 20, 40 high: 5 LINEs
    // A horizontal run at y 100 from x 0 to 100. A dash of 3 plus a gap of 2 is a period of 5, so
    // 100 / 5 gives 20 dashes.
    h = WriteDxfDashedLineH(out, grid, h, 0, 100, 100, 0, 3, 2);     // 20 LINEs
    // A vertical run at x 95 from y 0 to 50 with dash 5 and gap 5, so 50 / 10 gives 5 dashes.
    h = WriteDxfDashedLineV(out, grid, h, 95, 0, 0, 50, 5, 5);       // 5 LINEs
    out.Write(DxfDotLine(grid, h++, 0, 120, 100, 120));
    out.Write(DxfCircle(frame, h++, 50, 60, 8));
    out.Write(DxfArc(frame, h++, 50, 30, 10, 0, 180));
    out.Write(DxfEllipse(frame, h++, 70, 60, 10, 0, 0.5));  // major axis relative to the centre
    out.Write(DxfText(text, h++, 12, 205, 12, 205, 5, kanji, 0, 1, 0, 0));
    out.Write(DxfText(text, h++, 40, 80, 40, 80, 3.5, "N=12", 0, 1, 1, 2));  // between the box's dividers
    out.Write(DxfText(text, h++, 5, 20, 5, 20, 3, "GL-2.00m", 90, 0.8, 0, 0));
    out.Write("  0\r\nENDSEC\r\n");
  });
  const std::filesystem::path png = root / "composed.png";
  const DxfCheck check = CheckDxf(OutPath(), png);
  EXPECT_EQ(check.status, 0) << check.report;
  EXPECT_TRUE(check.Has("audit clean")) << check.report;
  EXPECT_TRUE(check.Has("entities 44")) << check.report;
  EXPECT_TRUE(check.Has("count LINE S-BGD-BRG 12")) << check.report;
  EXPECT_TRUE(check.Has("count LINE S-TTL-GRD 26")) << check.report;
  EXPECT_TRUE(check.Has("count CIRCLE S-BGD-BRG 1")) << check.report;
  EXPECT_TRUE(check.Has("count ARC S-BGD-BRG 1")) << check.report;
  EXPECT_TRUE(check.Has("count ELLIPSE S-BGD-BRG 1")) << check.report;
  EXPECT_TRUE(check.Has("count TEXT S-BGD-BRG-HTXT 3")) << check.report;
  EXPECT_TRUE(check.Has("text S-BGD-BRG-HTXT " + plat::Cp932ToUtf8(kanji))) << check.report;
  // A PNG over 1000 bytes is taken as a drawing that rendered; a PNG never written counts as size
  // 0 and fails.
  EXPECT_GT(std::filesystem::exists(png) ? std::filesystem::file_size(png) : 0, 1000u);
}

TEST_F(DxfFileTest, TheShippedTemplatesAloneAuditClean) {
  WriteShippedDxfTemplates();
  Compose(260, 160);
  const DxfCheck check = CheckDxf(OutPath());
  EXPECT_EQ(check.status, 0) << check.report;
  EXPECT_TRUE(check.Has("audit clean")) << check.report;
  EXPECT_TRUE(check.Has("entities 0")) << check.report;
}

// The checker fails a file whose audit has to mend something.
TEST_F(DxfFileTest, TheCheckerFailsAFileTheAuditMends) {
  WriteShippedDxfTemplates();
  Compose(260, 160, nullptr, [&](plat::fs::FileWriter& out) {
    // DxfLine writes the linetype CONTINUOUS; swapping those 10 characters for the 10 of
    // NOSUCHTYPE leaves the rest of the entity as it was.
    std::string line = DxfLine("0", kFirstEntityHandle, 0, 0, 1, 1);
    line.replace(line.find("CONTINUOUS"), 10, "NOSUCHTYPE");  // an undefined linetype
    out.Write("  0\r\nSECTION\r\n  2\r\nENTITIES\r\n" + line + "  0\r\nENDSEC\r\n");
  });
  const DxfCheck check = CheckDxf(OutPath());
  // Status 1 is the checker's verdict that its audit had to change the file.
  EXPECT_EQ(check.status, 1) << check.report;
  EXPECT_FALSE(check.Has("audit clean")) << check.report;
}
