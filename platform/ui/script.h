// Scripted runs: a program started with --script FILE plays the commands of
// FILE (UTF-8, one a line) against the window model through the headless
// front end, prints the transcript on standard output and exits.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace ui {

struct ScriptCommand {
  int line = 0;
  std::vector<std::string> args;  // args[0] is the command; UTF-8
  bool unclosedQuote = false;     // reported as an error when its turn comes
};

// Splits a script into commands: blanks separate arguments, double quotes
// group them (\" and \\ inside), blank lines and "#" lines are skipped.
// A line with an unclosed quote gives bad = its line number.
std::vector<ScriptCommand> ParseScript(const std::string& text, std::vector<int>* badLines = nullptr);

// Runs program (which opens the main window or main dialog) with the script at
// hostPath as its input; returns the exit status: 0, or 2 when an error line
// was written.
int RunScript(const std::string& hostPath, const std::function<void()>& program);

// Finds "--script FILE" in the command line; true with path set when present.
bool ScriptArgument(int argc, char** argv, std::string& path);

}  // namespace ui
