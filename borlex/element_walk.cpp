#include "borlex/element_walk.h"

#include <algorithm>

#include "common/strings.h"
#include "platform/fs.h"
#include "platform/text.h"

namespace borlex {

namespace {
bool IsField(const char* tag) { return std::string(tag).find("%s") != std::string::npos; }

// Moves rest past its first element: past the tag name, then past "/>" (an
// empty element) or past ">", the end tag's name and its ">". False when a
// step finds nothing: the rest of the line is dropped.
bool SkipElement(std::string& rest, const std::string& name) {
  if (name.empty()) return false;
  std::size_t p = plat::FindText(rest, name);
  if (p == std::string::npos) return false;
  rest.erase(0, p + name.size());
  std::size_t close = plat::FindChar(rest, '>');
  std::size_t empty = plat::FindText(rest, "/>");
  if (empty != std::string::npos && (close == std::string::npos || empty < close)) {
    rest.erase(0, empty + 2);
    return true;
  }
  if (close == std::string::npos) return false;
  rest.erase(0, close + 1);
  p = plat::FindText(rest, name);
  if (p == std::string::npos) return false;
  rest.erase(0, p + name.size());
  close = plat::FindChar(rest, '>');
  if (close == std::string::npos) return false;
  rest.erase(0, close + 1);
  return true;
}
}  // namespace

int CountElementFields(const char* const* tags) {
  int n = 0;
  for (int k = 1; tags[k][0] != '\0'; ++k)
    if (IsField(tags[k])) ++n;
  return n;
}

bool ReadElementFields(const std::string& path, const char* const* tags, std::vector<std::string>& values) {
  std::string text;
  if (!plat::fs::ReadWholeFile(path, text)) {
    values.assign(CountElementFields(tags) + 1, std::string());
    return false;
  }
  ParseElementFields(text, tags, values);
  return true;
}

void ParseElementFields(const std::string& text, const char* const* tags, std::vector<std::string>& values) {
  values.assign(CountElementFields(tags) + 1, std::string());
  int last = 0;  // the table line matched last in the file
  // Whole lines: an over-long value is not cut into two elements.
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t nl = text.find('\n', start);
    std::size_t end = nl == std::string::npos ? text.size() : nl;
    std::string line = text.substr(start, end - start);
    start = end + 1;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    std::string rest = line;
    while (rest.size() > 1) {
      std::string tag = GetElementText(rest, "<", ">");
      std::string emptyTag = GetElementText(rest, "<", "/>");
      int field = 0;
      for (int k = 1; tags[k][0] != '\0'; ++k) {
        if (!IsField(tags[k])) continue;
        ++field;
        if (k <= last) continue;
        std::string name = GetElementText(tags[k], "<", ">");
        if (name == tag) {
          values[field] = plat::XmlUnescape(GetElementText(rest, ">", "<"));
        } else if (name == emptyTag) {
          values[field].clear();
        } else {
          continue;
        }
        last = k;
        break;
      }
      // "<a/>" reads as the tag "a/": an empty element is skipped by its name.
      bool isEmpty = !tag.empty() && tag.back() == '/';
      if (!SkipElement(rest, isEmpty ? emptyTag : tag)) break;
    }
  }
}

std::string ComposeElementFields(const char* const* tags, const std::vector<std::string>& values,
                                 const std::vector<int>& sameLine) {
  std::string out;
  int field = 0;
  for (int k = 1; tags[k][0] != '\0'; ++k) {
    if (!IsField(tags[k])) {
      out += std::string(tags[k]) + "\r\n";
      continue;
    }
    ++field;
    std::string value = field < static_cast<int>(values.size()) ? values[field] : std::string();
    out += StrReplaceAll(tags[k], "%s", plat::XmlEscape(value));
    if (std::find(sameLine.begin(), sameLine.end(), field) == sameLine.end()) out += "\r\n";
  }
  return out;
}

bool WriteElementFields(const std::string& path, const char* const* tags, const std::vector<std::string>& values) {
  plat::fs::FileWriter w;
  if (!w.Create(path)) return false;
  w.Write(ComposeElementFields(tags, values));
  return w.Close();
}

}  // namespace borlex
