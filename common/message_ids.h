// Ids of the messages of the string table that the code shows by id, named;
// the numbers are the string table's own.
#pragma once

namespace borlex {

enum MessageId : int {
  // Dravix's string table.
  kStrDxAboutMenu = 101,         // "データ変換Dravixのﾊﾞｰｼﾞｮﾝ情報(&A)" (system-menu item)
  kMsgDxOpenSectionFile = 394,   // "断面図ファイルを開いてください."
  kMsgDxWaterTextOverlap = 395,  // "水位表示文字が重なる可能性があります\n..."
  kMsgDxSwedishMaximum = 396,    // "スウェーデン最大値Nswは 200、 400、800 ..."
  kMsgDxGraphMaximum = 397,      // "グラフ最大値が[様式設定]のN値最大値より小です."
  kMsgDxFileNotFound = 401,      // "ファイルが見つかりません.\n( %1 )"
  kMsgDxUnreadableFile = 402,    // "読み込み出来ないファイルです"
  kMsgDxNoSourceData = 403,      // "変換元ファイルを開いて下さい. データが空です\n..."
  kMsgDxCannotSave = 404,        // "保存できませんでした."
  kMsgDxScaleNotOne = 406,       // "倍率は1が標準です."
  kMsgDxSaveItems = 800,         // "現在の作図項目の内容を保存します."
  // Borlex's string table.
  kMsgDataChanged = 130,         // "データが変更されましたが、終了してよいのですか？\n[はい] は保存せずに終了..."
  kMsgNotYetAdded = 132,         // "データ（ %1 ）が変更されましたが、...入力中のデータに戻りますか？..." Yes goes back
  kMsgEditWithButton = 133,      // "リスト表内では編集できません.\n%1 で編集してください."
  kMsgEditInField = 134,         // "エディットボックス内で編集してください\nリスト表内では編集できません."
  kMsgChangedSaveFirst = 135,    // "データが変更されました、保存するなら ... [保存] ボタンを..."
  kMsgFileNotFound = 201,        // "ファイルが見つかりません"
  kMsgLogFileNotExchange = 203,  // "柱状図ファイルです. ..."
  kMsgNotJudgeTable = 204,       // "判定表ファイルではありません"
  kMsgNotAFileOf = 205,          // "%1ファイルではありません"
  kMsgMillimetres = 209,         // "単位はmmです. 確認してください."
  kMsgMake9xxTable = 208,        // "[9xx判定表 編集]をクリックして下さい　" (the button as labelled)
  kMsgCannotAdd = 901,           // "追加できません."
  kMsgDeleteMarkedRow = 911,     // "反転データの行を削除します"
  kMsgRowLimit = 902,            // "最大行数です. 追加できません."
  kMsgNoOrBadData = 903,         // "データが無い、または不正です."
  kMsgCannotOverwrite = 904,     // "上書きできません."
  kMsgOverwriteOutOfRange = 905, // "上書きできません. 指定行が範囲外です."
  kMsgOverwriteRowUnknown = 906, // "上書きできません、行が不明でした."
  kMsgNoSameKey = 907,           // "上書きできません、同じ %1 がありません."
  kMsgSameKey = 908,             // "同じ %1データがあります. ..."
  kMsgFullWidthAlnum = 910,      // "全角英数文字があります."
  kMsgSameDepthAsk = 3998,       // "同じ深度データがあります。（%1） \n追加しますか？"
  kMsgTooMuchData = 4001,        // "これ以上データを扱えません"
  kMsgSameDataAsk = 4002,        // "%1同じデータがあります. ｢上書き｣を選択して下さい\n..." Yes/No
  kMsgSavedIncorrectly = 4004,   // "正しく保存できませんでした"
  kMsgCannotSave = 4005,         // "保存できませんでした"
  kMsgFileNotFoundPath = 4006,   // "ファイルが見つかりません\n（%1）"
  kMsgOldDtdVersion = 4007,      // "古いDTDバージョンのデータです. ..."
  kMsgUnreadableFile = 4008,     // "読み込み出来ないファイルです"
  kMsgUnknownDtdVersion = 4009,  // "XMLのDTDバージョンが未対応または不明です."
  kMsgBadDataNamed = 4010,      // "データがありません、または異常です\n[%1]"
  kMsgUnsuitableData = 4011,     // "入力データが不適当です"
  kMsgBadNumber = 4012,          // "数値が異常です"
  kMsgNoData = 4013,             // "データがありません"
  kMsgMantissaRange = 4016,      // "入力データ形式が不正です。\n仮数部の範囲は ..."
  kMsgNotExponentForm = 4017,    // "入力データ形式が不正です。\n x．xxE-x 形式 ..."
  kMsgBadFileName = 4019,        // "ファイル名が異常です。\n BEDnnnn.XML にして下さい"
  kMsgSerialFileMismatch = 4020, // "ボーリング連番 ( nnnn ) とファイル名 ( BEDnnnn.XML )が対応していません"
  kMsgNoSerialNumber = 4021,     // "通し番号（ボーリング連番）がありません。"
  kMsgSameName = 4014,           // "同じ登録名があります"
  kMsgSpecifyPosition = 4015,    // "データの位置を指定して下さい"
  kMsgDateFormat = 4023,         // "年月日は、yyyy-mm-dd 形式にして下さい"
  kMsgGraphScale = 4024,         // "グラフ目盛りが異常です"
  kMsgCannotSpecify = 4026,      // "指定できません"
  kMsgBadName = 4027,            // "ファイル名が異常です"
  kMsgCodeGroupMismatch = 4025,  // "コードと区分表が対応していません. 修正、編集しますか?\n..."
  kMsgProgramNotFound = 4028,    // "次のプログラムが見つかりません、または実行できません ..."
  kMsgDataSheetBusy = 4030,      // "現在データシート入力中です"
  kMsgUnsuitableName = 4031,     // "このファイル名は不適当です"
  kMsgCannotRun = 4032,          // "実行できませんでした"
  kMsgNotSoilChart = 4018,       // "土性図データではありません"
  kMsgReduceText = 4033,         // "文字数を減らして下さい ( %1 )"
  kMsgBadExtension = 4034,       // "拡張子が不適当です. "
  kMsgGroupPatternPlace = 4038,  // "このパターンNoは 「第1分類 岩石材料その他」 表土など\nの中に..."
  kMsgUnsavedExit = 5001,        // "保存していないデータがあります.\n終了してよいですか？ ..." Yes/No
  kMsgUnsavedReplace = 5002,     // "保存していないデータがあります.\nこのデータを捨てて ..." Yes/No
  kMsgUnsavedAtStart = 5003,     // "前回保存していないデータが残っています. ..." Yes/No
  kMsgNoCodeListFor = 5004,      // "コード表が無いため選べません: %1" (a page's note)
  kMsgNoFileTitle = 5005,        // "ファイル名がありません（拡張子だけです）. ..."
  kMsgBorlexRunning = 5021,      // "Borlexは既に起動しています（データフォルダ %1）. ..."
  kMsgSectionsGone = 5022,       // "次の項目の作業データが画面の件数より少なくなっています ..." Yes/No
  kMsgEntryNotAdded = 5023,      // "入力中の項目がまだ一覧に追加されていません. ..." Yes/No
};

}  // namespace borlex
