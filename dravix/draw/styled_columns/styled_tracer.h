// The tracer logging columns of the styled log.
#pragma once

#include <string>

namespace dravix {

// The kind of a judgement text from its first 8 bytes, the first mark found
// deciding: "→" 1, "↑" 2, "↓" 3, "■" 4, "上" 2, "下" 3, "流" 1, "非" 4,
// "そ" 9; 0 when none.
int TracerJudgementKind(const std::string& judgement);

}  // namespace dravix
