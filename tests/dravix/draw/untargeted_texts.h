// The texts of a drawing whose drawer named nothing they label (no
// NoteLabelTarget): the frame's texts (title block, headings, scales,
// legends) and whatever label a drawer forgot to note. A test keeps the
// share of a real drawing's texts without a target at the judged list, so
// that a labelling drawer that stops noting is seen.
#pragma once

#include <set>
#include <string>
#include <vector>

#include "dravix/draw/label_targets.h"
#include "platform/text.h"
#include "tests/dravix/draw/drawing_text_check.h"
#include "tests/dravix/draw/dxf_entities.h"

namespace drawing_check {

// Every TEXT of the drawing's entities that shows something and carries no
// target, turned at any angle (the check measures only the quarter turns).
inline std::vector<DrawnEntity> UntargetedTexts(const std::string& bytes,
                                                const std::vector<dravix::LabelTarget>& targets) {
  std::set<std::string> noted;
  for (const dravix::LabelTarget& t : targets) noted.insert(HandleText(t.text));
  const std::size_t section = bytes.find("\r\nENTITIES\r\n");
  std::vector<DrawnEntity> out;
  if (section == std::string::npos) return out;
  for (const DrawnEntity& e : ReadDrawnEntities(bytes.substr(section + 12)))
    if (e.type == "TEXT" && e.text.find_first_not_of(' ') != std::string::npos && !noted.count(e.handle))
      out.push_back(e);
  return out;
}

// The texts as a readable list (UTF-8), one per line with its place.
inline std::string ListTexts(const std::vector<DrawnEntity>& texts) {
  std::string s;
  for (const DrawnEntity& e : texts) {
    char buf[96];
    std::snprintf(buf, sizeof buf, " [%s] at %.2f,%.2f\n", e.handle.c_str(), e.x, e.y);
    s += "  \"" + plat::Cp932ToUtf8(e.text) + "\"" + buf;
  }
  return s;
}

}  // namespace drawing_check
