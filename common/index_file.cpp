#include "common/index_file.h"

#include "platform/fs.h"
#include "platform/text.h"

namespace borlex {

std::string ReadIndexFile(const std::string& winPath) {
  plat::fs::LineReader reader;
  if (!reader.Open(winPath, plat::fs::LineReader::kText)) return {};
  std::string line;
  if (!reader.ReadString(line, 510)) return {};
  // The last character is taken for the line end. A line read without one loses
  // its last whole character, never half of a double-byte one.
  if (line.back() == '\n')
    line.pop_back();
  else
    line.resize(plat::CharBoundaryAtOrBefore(line, line.size() - 1));
  // The second line (the file name) is not needed by anyone.
  return line;
}

void WriteIndexFile(const std::string& winPath, const std::string& folder, const std::string& fileName) {
  // Replaced whole; left alone when it already says the same.
  plat::fs::WriteWholeFileIfDifferent(winPath, folder + "\r\n" + fileName + "\r\n");
}

}  // namespace borlex
