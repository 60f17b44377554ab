// Data-sheet tests: a sheet read and saved with the head of a real one, and
// the account of the open as rows.
#pragma once

#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "borlex/delivery/data_sheet_files.h"
#include "tests/borlex/delivery/delivery_xml_check.h"

// Where an element of source stands: from its start tag's "<" to its end
// tag's ">".
inline std::pair<std::size_t, std::size_t> ElementSpan(const std::string& source, const Leaf& leaf) {
  const std::size_t begin = source.rfind('<', leaf.valueBegin - 1);
  return {begin, source.find('>', leaf.valueEnd) + 1};
}

// The entries of an account as (heading, item, line).
inline std::vector<std::tuple<std::string, std::string, int>> AccountRows(const borlex::OpenAccount& account) {
  std::vector<std::tuple<std::string, std::string, int>> out;
  for (const auto& e : account.Entries()) out.emplace_back(e.heading, e.item, e.line);
  return out;
}

// A sheet read and saved with the head of source (its lines before
// 標題情報, the document type line left: xmllint is given the DTD): the
// bytes written and the open's account.
inline std::pair<std::string, borlex::OpenAccount> ReadAndSaveWithHead(const std::string& source,
                                                                       const std::string& text) {
  std::string head = source.substr(0, source.rfind('\n', source.find("<標題情報")) + 1);
  const std::size_t doctype = head.find("<!DOCTYPE");
  if (doctype != std::string::npos) head.erase(doctype, head.find('\n', doctype) + 1 - doctype);
  const borlex::DataSheetRead read = borlex::ReadDataSheetXml(text);
  return {borlex::ComposeDataSheetXml(&head, read.fields, &read.body, read.version), read.account};
}
