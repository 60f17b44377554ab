#include "common/save_failure.h"

#include <cerrno>
#include <cstring>

#include "platform/fs.h"
#include "platform/ui/msgbox.h"

namespace borlex {

std::string WriteErrorText(int err) {
  switch (err) {
    case EACCES:
    case EPERM:
      return "書き込みが許可されていません（読み取り専用のファイルかフォルダです）";
    case EROFS:
      return "読み取り専用のドライブです";
    case ENOENT:
      return "保存先のフォルダがありません";
    case ENOTDIR:
      return "保存先のフォルダがありません（同じ名前のファイルがあります）";
    case EISDIR:
      return "同じ名前のフォルダがあります";
    case ENOSPC:
    case EDQUOT:
      return "ディスクの空きが足りません";
    case ENAMETOOLONG:
      return "ファイル名が長すぎます";
    case EMFILE:
    case ENFILE:
      return "開いているファイルが多すぎます";
    case EBUSY:
    case ETXTBSY:
      return "ファイルが使用中です";
    case EIO:
      return "ディスクの読み書きでエラーが起きました";
    case EINVAL:
      return "このファイル名は使えません";
    case plat::fs::kNotRegularFile:
      return "ファイルではない物（パイプや装置）には保存できません";
    default:
      // strerror's text is ASCII in the programs' C locale.
      return "システムのエラー " + std::to_string(err) + "（" + std::strerror(err) + "）";
  }
}

std::string SaveFailureText(int messageId, const std::string& path) {
  const int err = plat::fs::LastWriteError();
  return SaveFailureText(messageId, path, err != 0 ? WriteErrorText(err) : std::string());
}

std::string SaveFailureText(int messageId, const std::string& path, const std::string& reason) {
  std::string text = ui::LoadString(messageId) + "\n（" + path + "）";
  if (!reason.empty()) text += "\n理由：" + reason;
  return text;
}

void ShowSaveFailure(int messageId, const std::string& path) {
  ui::MessageBoxIdText(messageId, SaveFailureText(messageId, path));
}

void ShowSaveFailure(int messageId, const std::string& path, const std::string& reason) {
  ui::MessageBoxIdText(messageId, SaveFailureText(messageId, path, reason));
}

std::string UnreadFileNotRewrittenText() {
  return "読み込めなかったファイルなので、内容を失わないよう書き換えません";
}

}  // namespace borlex
