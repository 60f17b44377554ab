/*
 * Turns a failed open into a reason and a message. UnreadFileReason picks the reason from the kind
 * of the path. UnrecognisedFileReason tests the read bytes in a fixed order: blank first, then
 * binary, then the format code, and only then names the expected kind. ShowOpenFailure hands
 * everything to ShowSaveFailure, so both failures show in one form.
 */
#include "common/open_failure.h"

#include <algorithm>

#include "common/save_failure.h"
#include "platform/fs.h"

namespace borlex {

std::string UnreadFileReason(const std::string& winPath) {
  switch (plat::fs::KindOfPath(winPath)) {
    case plat::fs::PathKind::Missing: return "ファイルがありません";
    case plat::fs::PathKind::Folder: return "フォルダです";
    case plat::fs::PathKind::File: return "読み取りが許可されていないか、読み取り中にエラーが起きました";
    default: return "通常のファイルではありません";
  }
}

namespace {
// A file that is no text: a NUL byte, or many control bytes other than tab,
// CR, LF and EOF near its beginning.
bool LooksBinary(std::string_view bytes) {
  const std::size_t n = std::min<std::size_t>(bytes.size(), 4096);
  std::size_t controls = 0;
  for (std::size_t i = 0; i < n; ++i) {
    const unsigned char c = static_cast<unsigned char>(bytes[i]);
    if (c == 0) return true;
    if (c < 0x20 && c != '\t' && c != '\r' && c != '\n' && c != 0x1A) ++controls;
  }
  // More than one control byte in twenty counts as binary: of 4096 bytes, 205 controls give 4100 >
  // 4096, while 204 do not.
  return controls * 20 > n;
}
}  // namespace

std::string UnrecognisedFileReason(std::string_view bytes, int code, std::string_view expected) {
  if (bytes.find_first_not_of(" \t\r\n\x1A") == std::string_view::npos) return "ファイルが空です";
  if (LooksBinary(bytes)) return "文字のファイルではありません（画像などのファイルです）";
  if (code >= 110 && code <= 209) return "ボーリング交換用データ（XML）です. ここでは読み込めません";
  if (code >= 1) return "この種類のファイルはここでは読み込めません";
  return std::string(expected) + "の形式ではありません";
}

void ShowOpenFailure(int messageId, const std::string& path, const std::string& reason) {
  ShowSaveFailure(messageId, path, reason);
}

}  // namespace borlex
