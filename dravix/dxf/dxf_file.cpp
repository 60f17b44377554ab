#include "dravix/dxf/dxf_file.h"

#include "common/message_ids.h"
#include "dravix/dxf/entity_writer.h"
#include "platform/ui/msgbox.h"

namespace dravix {

namespace {

constexpr int kShownHeaderLines = 16;

// Copies the lines of a template, each ended by CR LF, through the one that
// holds "ENDSEC"; line gives what a read line becomes. False when it cannot
// be opened. The first 16 lines read are kept in shown when it is given.
template <typename Line>
bool CopyTemplate(plat::fs::FileWriter& out, const std::string& path, Line line, std::string* shown = nullptr) {
  plat::fs::LineReader in;
  if (!in.Open(path, plat::fs::LineReader::kBinary)) return false;
  std::string text;
  for (int n = 0; in.ReadLine(text); ++n) {
    if (shown && n < kShownHeaderLines) *shown += text + "\r\n";
    out.Write(line(text));
    if (text.find("ENDSEC") != std::string::npos) break;
  }
  return true;
}

std::string WithLineEnd(const std::string& line) { return line + "\r\n"; }

}  // namespace

void WriteEmptyEntitiesSection(plat::fs::FileWriter& out) {
  out.Write("  0\r\nSECTION\r\n  2\r\nENTITIES\r\n  0\r\nENDSEC\r\n");
}

std::string WriteDxfFile(plat::fs::FileWriter& out, const std::string& folder, double extentX, double extentY,
                         const std::function<void()>& writeEntities) {
  return WriteDxfFile(out, folder, SheetExtents{0.0, 0.0, extentX, extentY}, writeEntities);
}

std::string WriteDxfFile(plat::fs::FileWriter& out, const std::string& folder, const SheetExtents& extents,
                         const std::function<void()>& writeEntities) {
  std::string shown;
  const bool header = CopyTemplate(
      out, folder + "\\Hdr.ndx", [&](const std::string& l) { return ReplaceHeaderExtents(l, extents); }, &shown);
  if (!header) {
    ui::MessageBoxId(borlex::kMsgDxFileNotFound, ui::MbButtons::Ok, "DxfSystem");
    shown = ui::FormatString1(borlex::kMsgDxFileNotFound, "DxfSystem");
  }
  for (const char* name : {"\\Cls.ndx", "\\Tbl.ndx", "\\Blk.ndx"}) CopyTemplate(out, folder + name, WithLineEnd);
  writeEntities();
  CopyTemplate(out, folder + "\\Obj.ndx", WithLineEnd);
  out.Write("  0\r\nEOF\r\n");
  return shown;
}

}  // namespace dravix
