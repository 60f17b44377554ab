#include "platform/shell.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <mutex>
#include <string_view>
#include <vector>

#include "platform/fs.h"
#include "platform/text.h"

namespace plat::shell {

namespace {

constexpr int kStarted = 42;
constexpr int kNotFound = 2;
constexpr int kNoOpener = 31;

std::mutex g_mutex;
OpenHandler g_handler;
OpenObserver g_observer;

char LowerAscii(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

std::string LowerAscii(std::string_view s) {
  std::string out(s);
  for (char& c : out) c = LowerAscii(c);
  return out;
}

bool StartsWithIgnoringCase(std::string_view s, std::string_view prefix) {
  return s.size() >= prefix.size() && LowerAscii(s.substr(0, prefix.size())) == prefix;
}

// The name after the last separator (a 0x5C trail byte is not one).
std::string_view FileName(std::string_view path) {
  std::size_t start = 0;
  for (std::size_t p = 0; p < path.size(); p += CharLength(path, p))
    if (path[p] == '\\' || path[p] == '/' || path[p] == ':') start = p + 1;
  return path.substr(start);
}

bool HasFolderPart(std::string_view path) { return FileName(path).size() != path.size(); }

// Extension without the dot, lower case; empty when the name has none.
std::string Extension(std::string_view name) {
  const std::size_t dot = ReverseFindChar(name, '.');
  return dot == std::string_view::npos ? std::string() : LowerAscii(name.substr(dot + 1));
}

bool IsExecutableFile(const std::string& host) {
  struct stat st;
  return !host.empty() && stat(host.c_str(), &st) == 0 && S_ISREG(st.st_mode) &&
         access(host.c_str(), X_OK) == 0;
}

// An executable called name (UTF-8) in a folder of PATH; empty when none.
std::string FindOnPath(const std::string& name) {
  const char* env = std::getenv("PATH");
  if (env == nullptr || name.empty()) return std::string();
  const std::string_view path(env);
  std::size_t p = 0;
  while (p <= path.size()) {
    std::size_t colon = path.find(':', p);
    if (colon == std::string_view::npos) colon = path.size();
    std::string folder(path.substr(p, colon - p));
    if (folder.empty()) folder = ".";
    const std::string candidate = folder + "/" + name;
    if (IsExecutableFile(candidate)) return candidate;
    p = colon + 1;
  }
  return std::string();
}

// Command-line words: split on blanks, double quotes group and are dropped.
// Blanks and '"' are below 0x40, never trail bytes, so bytes can be scanned.
std::vector<std::string> SplitParams(std::string_view params) {
  std::vector<std::string> words;
  std::string cur;
  bool inWord = false, quoted = false;
  for (char c : params) {
    if (c == '"') {
      quoted = !quoted;
      inWord = true;
    } else if ((c == ' ' || c == '\t') && !quoted) {
      if (inWord) words.push_back(Cp932ToUtf8(cur));
      cur.clear();
      inWord = false;
    } else {
      cur += c;
      inWord = true;
    }
  }
  if (inWord) words.push_back(Cp932ToUtf8(cur));
  return words;
}

void WriteError(int fd, int err) {
  while (write(fd, &err, sizeof err) < 0 && errno == EINTR) {
  }
}

// Starts program detached (double fork, own session, no zombie left behind),
// in folder when that is not empty, with stdin/stdout/stderr on /dev/null.
// True once exec succeeded, which the child reports through a pipe that
// closes on exec.
bool Start(const std::string& program, const std::vector<std::string>& args, const std::string& folder) {
  std::vector<char*> argv;
  argv.push_back(const_cast<char*>(program.c_str()));
  for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);

  int fds[2];
  if (pipe2(fds, O_CLOEXEC) != 0) return false;
  const int devNull = open("/dev/null", O_RDWR | O_CLOEXEC);

  const pid_t pid = fork();
  if (pid == 0) {
    // Only async-signal-safe calls from here on.
    setsid();
    const pid_t grandchild = fork();
    if (grandchild != 0) {
      if (grandchild < 0) WriteError(fds[1], errno);
      _exit(0);
    }
    if (!folder.empty() && chdir(folder.c_str()) != 0) {
      // Started in the inherited folder, as the work folder is only a hint.
    }
    if (devNull >= 0) {
      dup2(devNull, 0);
      dup2(devNull, 1);
      dup2(devNull, 2);
    }
    sigset_t none;
    sigemptyset(&none);
    sigprocmask(SIG_SETMASK, &none, nullptr);
    struct sigaction dfl = {};
    dfl.sa_handler = SIG_DFL;
    sigaction(SIGPIPE, &dfl, nullptr);
    execv(program.c_str(), argv.data());
    WriteError(fds[1], errno);
    _exit(127);
  }
  close(fds[1]);
  if (devNull >= 0) close(devNull);
  if (pid < 0) {
    close(fds[0]);
    return false;
  }
  while (waitpid(pid, nullptr, 0) < 0 && errno == EINTR) {
  }
  int err = 0;
  ssize_t n;
  while ((n = read(fds[0], &err, sizeof err)) < 0 && errno == EINTR) {
  }
  close(fds[0]);
  return n == 0;
}

// The host path of file, taken relative to workFolder unless it has a drive
// or starts at a root.
std::string ResolveInWorkFolder(const std::string& file, const std::string& workFolder) {
  const bool absolute = (file.size() >= 2 && file[1] == ':') || file[0] == '\\' || file[0] == '/';
  if (absolute || workFolder.empty()) return fs::ToHostPath(file);
  return fs::ToHostPath(workFolder + "\\" + file);
}

int RealOpen(const std::string& file, const std::string& params, const std::string& workFolder) {
  if (file.empty()) return kNotFound;
  const std::string workHost = workFolder.empty() ? std::string() : fs::ToHostPath(workFolder);

  if (StartsWithIgnoringCase(file, "http://") || StartsWithIgnoringCase(file, "https://") ||
      StartsWithIgnoringCase(file, "mailto:")) {
    const std::string opener = FindOnPath("xdg-open");
    if (opener.empty()) return kNoOpener;
    return Start(opener, {Cp932ToUtf8(file)}, workHost) ? kStarted : kNoOpener;
  }

  const std::string_view name = FileName(file);
  const std::string ext = Extension(name);
  const std::string host = ResolveInWorkFolder(file, workFolder);
  if (ext.empty() || ext == "exe" || ext == "sh") {
    std::string program;
    if (IsExecutableFile(host)) {
      program = host;
    } else if (!HasFolderPart(file)) {
      // On PATH programs go without ".exe" and are usually lower case.
      const std::string utf8 = Cp932ToUtf8(name);
      std::vector<std::string> candidates = {utf8};
      if (ext == "exe") candidates.push_back(utf8.substr(0, utf8.size() - 4));
      for (std::size_t i = 0, n = candidates.size(); i < n; ++i) candidates.push_back(LowerAscii(candidates[i]));
      for (const std::string& c : candidates)
        if (program.empty()) program = FindOnPath(c);
    }
    if (!program.empty()) return Start(program, SplitParams(params), workHost) ? kStarted : kNotFound;
    if (!ext.empty()) return kNotFound;
    // A name without extension that is no program may still be a document.
  }

  struct stat st;
  if (host.empty() || stat(host.c_str(), &st) != 0) return kNotFound;
  const std::string opener = FindOnPath("xdg-open");
  if (opener.empty()) return kNoOpener;
  return Start(opener, {host}, workHost) ? kStarted : kNoOpener;
}

}  // namespace

int Open(const std::string& file, const std::string& params, const std::string& workFolder) {
  OpenHandler handler;
  OpenObserver observer;
  {
    std::lock_guard<std::mutex> lock(g_mutex);
    handler = g_handler;
    observer = g_observer;
  }
  const int result = handler ? handler(file, params, workFolder) : RealOpen(file, params, workFolder);
  // What was started may change files from now on.
  fs::ForgetSeen();
  if (observer) observer(file, params, workFolder, result);
  return result;
}

void SetOpenHandler(OpenHandler handler) {
  std::lock_guard<std::mutex> lock(g_mutex);
  g_handler = std::move(handler);
}

void SetOpenObserver(OpenObserver observer) {
  std::lock_guard<std::mutex> lock(g_mutex);
  g_observer = std::move(observer);
}

}  // namespace plat::shell
