// Whole runs of the program with a script, as a person's session costs: wall
// time, page faults, peak memory and system calls of the process, beside
// lxml's process parsing and writing the same file.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "bench/processes.h"

namespace bench {

struct ScriptCase {
  std::string label;
  std::string script;  // host path of the script
  std::string input;   // host path of the file it opens; empty when none
  int repeats = 0;
};

struct ScriptRun {
  std::string label;
  bool ok = true;
  Pair wall;            // ms
  double cpuMs = -1;    // user and system time, median
  long faults = -1;     // page faults, median
  long peakKb = -1;     // peak resident size, median
  SystemCalls calls;    // of one run under strace
  Pair lxml;            // lxml's process on the same file, wall ms
  double lxmlCpuMs = -1;  // and its user and system time, median
  std::string failure;  // output of the first failed run
};

// Runs program --script c.script c.repeats times (after one run not counted)
// and once under strace; with lxmlScript, also that many runs of lxml's
// process on c.input.
ScriptRun RunScriptCase(const std::string& program, const ScriptCase& c, const std::string& lxmlScript);

// A tab-separated line of the run, for --report, and the run read back from
// one (false when the fields are not such a line).
std::string ScriptReportLine(const ScriptRun& run);
bool ParseScriptReport(const std::vector<std::string>& fields, ScriptRun& run);

// The table of the runs, with the other build's runs (by label) beside them
// when given.
void PrintScriptRuns(const std::string& program, int repeats, const std::vector<ScriptRun>& runs,
                     const std::map<std::string, ScriptRun>* before);

}  // namespace bench
