// The shell's "open" verb.
#pragma once

#include <functional>
#include <string>

namespace plat::shell {

// Performs "open" on file: a program (a bare name, or a name ending in ".exe",
// ".sh" or without extension that is executable) is looked up in workFolder,
// then on PATH, and started without waiting; any other file is a document and
// is opened with the desktop's opener (xdg-open). Paths are Windows paths.
// Result: greater than 32 on success, 32 or less on failure (2: not found,
// 31: no program to open the document with).
int Open(const std::string& file, const std::string& params, const std::string& workFolder);

// Tests and the script front end can stand in for the real start.
using OpenHandler = std::function<int(const std::string& file, const std::string& params,
                                      const std::string& workFolder)>;
void SetOpenHandler(OpenHandler handler);  // empty: the real start
// Observer told of every Open with its result (the script transcript).
using OpenObserver = std::function<void(const std::string& file, const std::string& params,
                                        const std::string& workFolder, int result)>;
void SetOpenObserver(OpenObserver observer);

}  // namespace plat::shell
