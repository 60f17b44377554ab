#include "borlex/delivery/xml_parser_check.h"

#include <libxml/parser.h>
#include <libxml/valid.h>
#include <libxml/xmlerror.h>

#include <memory>

#include "common/strings.h"
#include "platform/fs.h"
#include "platform/text.h"

namespace borlex {

namespace {

// The first error the parser or the validator reports (the later ones
// follow from it), except that an element the DTD does not declare is the
// clearer word about a name and takes the place of a content error.
struct FirstError {
  bool set = false;
  int line = 0;
  int code = 0;
  std::string subject;  // the element or name the error is about (UTF-8)
  std::string message;  // the parser's own words (UTF-8)
  std::string held;     // a content error's: the element's children, "(a , b)" (UTF-8)
  std::string str2, str3;  // the error's further names and values (UTF-8)
};

// The names of the elements inside node, as the DTD's models write them.
std::string ChildNames(const xmlNode* node) {
  std::string names;
  for (const xmlNode* c = node ? node->children : nullptr; c; c = c->next) {
    if (c->type != XML_ELEMENT_NODE || !c->name) continue;
    names += (names.empty() ? "" : " , ") + std::string(reinterpret_cast<const char*>(c->name));
  }
  return "(" + names + ")";
}

void TakeFirst(void* user, xmlErrorPtr error) {
  auto* first = static_cast<FirstError*>(user);
  if (error == nullptr || error->level < XML_ERR_ERROR) return;
  if (first->set && (error->code != XML_DTD_UNKNOWN_ELEM || first->code == XML_DTD_UNKNOWN_ELEM)) return;
  *first = FirstError();
  first->set = true;
  first->line = error->line;
  first->code = error->code;
  if (error->str1) first->subject = reinterpret_cast<const char*>(error->str1);
  if (error->str2) first->str2 = reinterpret_cast<const char*>(error->str2);
  if (error->str3) first->str3 = reinterpret_cast<const char*>(error->str3);
  if (error->code == XML_DTD_CONTENT_MODEL && error->node)
    first->held = ChildNames(static_cast<const xmlNode*>(error->node));
  if (error->message) {
    first->message = error->message;
    while (!first->message.empty() && (first->message.back() == '\n' || first->message.back() == ' '))
      first->message.pop_back();
  }
}

// The parser's errors go to first while it lives; the handler is restored after.
class ErrorCapture {
 public:
  explicit ErrorCapture(FirstError& first) { xmlSetStructuredErrorFunc(&first, TakeFirst); }
  ~ErrorCapture() { xmlSetStructuredErrorFunc(nullptr, nullptr); }
  ErrorCapture(const ErrorCapture&) = delete;
  ErrorCapture& operator=(const ErrorCapture&) = delete;
};

struct DocFree {
  void operator()(xmlDoc* d) const { xmlFreeDoc(d); }
};
struct CtxtFree {
  void operator()(xmlParserCtxt* c) const { xmlFreeParserCtxt(c); }
};
using DocPtr = std::unique_ptr<xmlDoc, DocFree>;

// text parsed as the UTF-8 it converts to (the declaration's encoding set
// aside); null when it is not well-formed.
DocPtr Parse(std::string_view text, FirstError& first) {
  const std::string utf8 = plat::Cp932ToUtf8(text);
  std::unique_ptr<xmlParserCtxt, CtxtFree> ctxt(xmlNewParserCtxt());
  if (!ctxt) {
    first = {true, 0, 0, {}, "out of memory"};
    return nullptr;
  }
  ErrorCapture capture(first);
  DocPtr doc(xmlCtxtReadMemory(ctxt.get(), utf8.data(), static_cast<int>(utf8.size()), nullptr, "UTF-8",
                               XML_PARSE_NONET | XML_PARSE_IGNORE_ENC | XML_PARSE_NOWARNING));
  if (doc && !ctxt->wellFormed) doc.reset();
  if (!doc && !first.set) first = {true, 0, 0, {}, "not well-formed"};
  return doc;
}

// While it lives, entities (a DTD's parts) are loaded from files only.
class LocalFilesOnly {
 public:
  LocalFilesOnly() : previous_(xmlGetExternalEntityLoader()) {
    saved_ = previous_;
    xmlSetExternalEntityLoader(Load);
  }
  ~LocalFilesOnly() { xmlSetExternalEntityLoader(previous_); }
  LocalFilesOnly(const LocalFilesOnly&) = delete;
  LocalFilesOnly& operator=(const LocalFilesOnly&) = delete;

 private:
  static xmlParserInputPtr Load(const char* url, const char* id, xmlParserCtxtPtr ctxt) {
    const std::string_view u = url ? url : "";
    if (u.find("://") != std::string_view::npos && !u.starts_with("file://")) return nullptr;
    return saved_(url, id, ctxt);
  }
  static inline xmlExternalEntityLoader saved_ = nullptr;
  xmlExternalEntityLoader previous_;
};

// The validator's words on an element whose content breaks its model
// ("Element x content does not follow the DTD, expecting (a , b?), got (c)")
// in the user's: what the DTD asks for and the elements the file holds
// there.
std::string ContentModelWords(const FirstError& e) {
  const std::string& m = e.message;
  const std::size_t expecting = m.find(", expecting ");
  const std::size_t got = m.rfind(", got");
  if (expecting == std::string::npos || got == std::string::npos || got < expecting) return {};
  const std::string asked = m.substr(expecting + 12, got - expecting - 12);
  const std::string held = e.held.empty() || e.held == "()" ? std::string("(なし)") : plat::Utf8ToCp932Replacing(e.held);
  return "要素 <" + plat::Utf8ToCp932Replacing(e.subject) + "> の中身が DTD の定めに合いません. 定め: " +
         plat::Utf8ToCp932Replacing(asked) + "  ファイル: " + held;
}

// The validator's words on an attribute, in the user's. Its strings name
// the attribute, the element and a value in an order each error has its own.
std::string AttributeWords(const FirstError& e) {
  const auto cp = [](const std::string& s) { return plat::Utf8ToCp932Replacing(s); };
  const std::string& m = e.message;
  if (e.code == XML_DTD_ATTRIBUTE_DEFAULT)
    return "要素 <" + cp(e.str2) + "> の属性「" + cp(e.subject) + "」の値が DTD の定める値「" + cp(e.str3) + "」と違います";
  if (e.code == XML_DTD_ATTRIBUTE_VALUE) {
    if (m.starts_with("Value \""))
      return "要素 <" + cp(e.str3) + "> の属性「" + cp(e.str2) + "」の値「" + cp(e.subject) +
             "」は DTD が定める値のどれでもありません";
    if (m.find(" must be ") != std::string::npos)
      return "要素 <" + cp(e.str2) + "> の属性「" + cp(e.subject) + "」の値は DTD で「" + cp(e.str3) + "」と定められています";
    return "要素 <" + cp(e.str2) + "> の属性「" + cp(e.subject) + "」の値の書き方が DTD の定めに合いません";
  }
  if (e.code == XML_DTD_MISSING_ATTRIBUTE)
    return "要素 <" + cp(e.subject) + "> に DTD が求める属性「" + cp(e.str2) + "」がありません";
  if (e.code == XML_DTD_UNKNOWN_ATTRIBUTE) return "属性「" + cp(e.subject) + "」は DTD で宣言されていません";
  return {};
}

std::string Described(const FirstError& e) {
  const auto cp = [](const std::string& s) { return plat::Utf8ToCp932Replacing(s); };
  std::string what = AttributeWords(e);
  if (!what.empty()) {
  } else if (e.code == XML_DTD_UNKNOWN_ELEM) {
    what = "要素 <" + cp(e.subject) + "> は DTD で宣言されていません";
  } else if (e.code == XML_DTD_CONTENT_MODEL) {
    what = ContentModelWords(e);
    if (what.empty()) what = "要素 <" + cp(e.subject) + "> の中身が DTD の定めに合いません";
  } else if (e.code == XML_DTD_NOT_EMPTY) {
    what = "要素 <" + cp(e.subject) + "> は中身を持たないと定められていますが, 中身があります";
  } else if (e.code == XML_DTD_NOT_PCDATA) {
    what = "要素 <" + cp(e.subject) + "> には文字だけが書けますが, 要素が入っています";
  } else if (e.code == XML_DTD_INVALID_CHILD) {
    what = "要素 <" + cp(e.subject) + "> はその位置に書けません (DTD の定め)";
  } else if (e.code == XML_DTD_ROOT_NAME) {
    what = "最初の要素の名前が DTD の名前と違います";
  } else if (e.code >= XML_DTD_ATTRIBUTE_DEFAULT && e.code <= XML_DTD_DUP_TOKEN) {
    // A rarer validity error: said in our words, with the validator's own
    // after them for whoever mends the file.
    what = "DTD の定めに合いません (" + cp(e.message) + ")";
  } else {
    what = cp(e.message);
  }
  return e.line > 0 ? plat::Format("%d行目: %s", e.line, what.c_str()) : what;
}

}  // namespace

std::string XmlParserFault(std::string_view text) {
  FirstError first;
  const DocPtr doc = Parse(text, first);
  return doc ? std::string() : Described(first);
}

DtdCheck CheckAgainstDtd(std::string_view text, const std::vector<std::string>& folders) {
  DtdCheck check;
  FirstError parsed;
  const DocPtr doc = Parse(text, parsed);
  if (!doc || !doc->intSubset || !doc->intSubset->SystemID) return check;
  // Only the file name of the identifier: the DTD is looked for in our folders.
  std::string id = plat::Utf8ToCp932Replacing(reinterpret_cast<const char*>(doc->intSubset->SystemID));
  // "\\" can be a trail byte in CP932: searched for by whole characters.
  for (char separator : {'\\', '/'}) {
    const std::size_t at = plat::ReverseFindChar(id, separator);
    if (at != std::string::npos) id = id.substr(at + 1);
  }
  check.dtd = id;
  if (check.dtd.empty()) return check;
  std::string host;
  // The public DTDs' names are in capitals; a sheet may name one in small letters.
  for (const std::string& folder : folders) {
    for (const std::string& name : {check.dtd, ToUpperCp932(check.dtd)}) {
      const std::string path = folder + "\\" + name;
      if (host.empty() && plat::fs::CanRead(path)) host = plat::fs::ToHostPath(path);
    }
    if (!host.empty()) break;
  }
  if (host.empty()) return check;
  FirstError first;
  ErrorCapture capture(first);
  // Read from its file, so that the parts it names beside it are found; no
  // network.
  LocalFilesOnly local;
  xmlDtdPtr dtd = xmlParseDTD(nullptr, reinterpret_cast<const xmlChar*>(host.c_str()));
  if (!dtd) return check;
  check.read = true;
  first = FirstError();
  xmlValidCtxtPtr valid = xmlNewValidCtxt();
  const int ok = valid ? xmlValidateDtd(valid, doc.get(), dtd) : 1;
  xmlFreeValidCtxt(valid);
  xmlFreeDtd(dtd);
  if (!ok) check.fault = Described(first);
  return check;
}

}  // namespace borlex
