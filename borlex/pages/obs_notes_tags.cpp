/*
 * Defines the twelve record lines declared in the header, six per mode; each field line wraps one
 * %s between its element's open and close tags.
 */
#include "borlex/pages/obs_notes_tags.h"

namespace borlex {

const char* const ObsNotesTagTable[kObsNotesTagCount] = {
    "<観察記事>",
    "<観察記事_上端深度>%s</観察記事_上端深度>",
    "<観察記事_下端深度>%s</観察記事_下端深度>",
    "<観察記事_記事>%s</観察記事_記事>",
    "</観察記事>",
    "",
    "<備考>",
    "<備考_タイトル>%s</備考_タイトル>",
    "<備考_上端深度>%s</備考_上端深度>",
    "<備考_下端深度>%s</備考_下端深度>",
    "<備考_備考内容>%s</備考_備考内容>",
    "</備考>",
};

}  // namespace borlex
