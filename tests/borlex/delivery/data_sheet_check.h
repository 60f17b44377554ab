// Data-sheet tests: a sheet read and saved with the head of a real one, and
// the account of the open as rows.
#pragma once

#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "borlex/delivery/data_sheet_files.h"
#include "tests/borlex/delivery/delivery_xml_check.h"

// A public DTD (UTF-16LE with BOM) as UTF-8 text; name is under
// fixtures/dtd ("older/A1204_02.DTD").
inline std::string DtdText(const std::string& name) {
  const std::string bytes = ReadDeliveryFixture("dtd/" + name);
  std::string out;
  for (std::size_t i = 2; i + 1 < bytes.size(); i += 2) {
    unsigned long c = static_cast<unsigned char>(bytes[i]) | static_cast<unsigned char>(bytes[i + 1]) << 8;
    if (c >= 0xD800 && c < 0xDC00 && i + 3 < bytes.size()) {
      const unsigned long low = static_cast<unsigned char>(bytes[i + 2]) | static_cast<unsigned char>(bytes[i + 3]) << 8;
      c = 0x10000 + ((c - 0xD800) << 10) + (low - 0xDC00);
      i += 2;
    }
    if (c < 0x80) {
      out += static_cast<char>(c);
    } else if (c < 0x800) {
      out += static_cast<char>(0xC0 | c >> 6), out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
      out += static_cast<char>(0xE0 | c >> 12), out += static_cast<char>(0x80 | (c >> 6 & 0x3F));
      out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
      out += static_cast<char>(0xF0 | c >> 18), out += static_cast<char>(0x80 | (c >> 12 & 0x3F));
      out += static_cast<char>(0x80 | (c >> 6 & 0x3F)), out += static_cast<char>(0x80 | (c & 0x3F));
    }
  }
  return out;
}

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
