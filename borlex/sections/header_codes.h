// The lists of codes the header (基礎情報) and the title (標題情報) offer: an
// element and the items of its list, each "code description" as the pages'
// combos show them. One table for the pages' lists, the save's code check
// and the open's account, so that what a page offers is what the checks
// take.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace borlex {

struct HeaderCodeList {
  const char* element;             // the element that holds the code
  std::vector<std::string> items;  // "01 道路": the code up to the first blank
};

// Every list: 公開フラグ_コード, 調査目的, 調査対象, 取得方法コード,
// 読取精度コード, 測地系, 柱状図様式, 試錐機_方法, 櫓種類コード.
const std::vector<HeaderCodeList>& HeaderCodeLists();

// The items of element's list (empty for an element without one).
const std::vector<std::string>& HeaderCodeItems(std::string_view element);

// Whether element holds a code of a list.
bool IsHeaderCodeElement(std::string_view element);

// Whether value is a code of element's list: one of its codes as written,
// or in digits with the same number ("1" for "01"), outer blanks aside. An
// empty value and an element without a list are not judged here (true).
bool IsListedHeaderCode(std::string_view element, std::string_view value);

}  // namespace borlex
