// Machine-dependent characters in the XML files we write. Our files declare
// Shift_JIS and hold CP932 bytes, as the delivery expects; CP932's own
// extensions (the NEC special row 0x8740-0x879C, the NEC-selected IBM rows
// 0xED40-0xEEFC, the IBM rows 0xFA40-0xFC4B) and the user-defined area
// (0xF040-0xF9FC) are no Shift_JIS: a strict reader stops at them and the
// delivery check counts them. A value holding one is written as the user has
// it; the save names each element and character afterwards.
#pragma once

#include <cstddef>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace borlex {

// The length of the character at pos (2) when it is machine-dependent, else 0.
// pos must be a character boundary; a lone lead byte is no character.
std::size_t MachineDependentCharAt(std::string_view s, std::size_t pos);

// One element holding machine-dependent characters: its name as the message
// writes it ("調査基本情報/調査名"; "(n)" after a step that has same-named
// siblings) and each distinct character once with its count, in the order
// first met.
struct MachineDependentElement {
  std::string name;
  std::vector<std::pair<std::string, int>> chars;
};

// Walks an XML text we are about to write, in parts that end between tags
// (a work file at a time), and keeps the elements whose values, attributes
// or text hold machine-dependent characters. What lies outside every element
// (a comment, the document type) is kept under the name kOutsideElements.
class MachineDependentFinder {
 public:
  static constexpr const char* kOutsideElements = "（要素の外）";

  void Add(std::string_view xml);
  bool Found() const { return !hits_.empty(); }
  std::vector<MachineDependentElement> Elements() const;
  // The message after the save: the first kListed elements, then "他 n 件";
  // "" when nothing was found.
  std::string Message() const;

  static constexpr std::size_t kListed = 10;
  static constexpr std::size_t kCharsListed = 8;

 private:
  // A step of an element's name: its parent's sibling group and its index in it.
  struct Step {
    long group = -1;  // the parent element's id (-1: top level)
    std::string name;
    int index = 0;
  };
  struct Hit {
    std::vector<Step> steps;  // the parent (when there is one) and the element
    std::vector<std::pair<std::string, int>> chars;
  };
  struct Frame {
    long id;
    Step step;
    std::map<std::string, int, std::less<>> children;
  };
  // Counts a child named name of the innermost open element; its index.
  int CountChild(std::string_view name);
  Step ChildStep(std::string_view name);
  // Closes the open elements from depth on.
  void Close(std::size_t depth);
  // How many children named name the element of id group (-1: the top) has.
  int GroupSize(long group, const std::string& name) const;
  void Count(std::string_view text, std::vector<std::pair<std::string, int>>& chars, int& total);
  void Record(std::vector<Step> steps, std::vector<std::pair<std::string, int>> chars);

  std::vector<Frame> open_;
  std::map<std::string, int, std::less<>> topLevel_;
  std::map<std::pair<long, std::string>, int> groupSizes_;  // of closed elements in wanted_
  std::set<long> wanted_;  // the groups the hits' steps belong to
  std::vector<Hit> hits_;
  long nextId_ = 0;
};

// The message for an XML text written whole; "" when it holds no
// machine-dependent character.
std::string MachineDependentMessage(std::string_view xml);

// Shows that message after a save, when there is one.
void NameMachineDependentChars(std::string_view xml);

}  // namespace borlex
