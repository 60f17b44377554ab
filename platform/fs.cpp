#include "platform/fs.h"

#include <dirent.h>
#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <map>
#include <mutex>
#include <string_view>

#include "platform/fs_internal.h"
#include "platform/text.h"

namespace plat::fs {

namespace {

bool IsSeparator(char c) { return c == '\\' || c == '/'; }

char UpperAscii(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }

bool IsAsciiLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

// Host names are UTF-8, where every byte of a non-ASCII character is 0x80 or
// above, so folding ASCII letters byte by byte is safe.
bool EqualsIgnoringAsciiCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (UpperAscii(a[i]) != UpperAscii(b[i])) return false;
  return true;
}

// Components of a Windows path (CP932); a 0x5C trail byte is not a separator.
std::vector<std::string> SplitWindowsPath(std::string_view s) {
  std::vector<std::string> parts;
  std::size_t start = 0;
  for (std::size_t p = 0; p < s.size();) {
    const std::size_t len = CharLength(s, p);
    if (len == 1 && IsSeparator(s[p])) {
      if (p > start) parts.emplace_back(s.substr(start, p - start));
      start = p + 1;
    }
    p += len;
  }
  if (s.size() > start) parts.emplace_back(s.substr(start));
  return parts;
}

// Applies one component to a stack of components: "." stays, ".." goes up but
// never above the root.
void Push(std::vector<std::string>& parts, std::string part) {
  if (part.empty() || part == ".") return;
  if (part == "..") {
    if (!parts.empty()) parts.pop_back();
    return;
  }
  parts.push_back(std::move(part));
}

// Components of an absolute host path, "." and ".." applied.
std::vector<std::string> HostParts(std::string_view path) {
  std::vector<std::string> parts;
  std::size_t p = 0;
  while (p <= path.size()) {
    std::size_t slash = path.find('/', p);
    if (slash == std::string_view::npos) slash = path.size();
    Push(parts, std::string(path.substr(p, slash - p)));
    p = slash + 1;
  }
  return parts;
}

std::string JoinHost(const std::vector<std::string>& parts) {
  std::string out;
  for (const std::string& part : parts) out += "/" + part;
  return out.empty() ? "/" : out;
}

std::string CurrentHostFolder() {
  char* cwd = getcwd(nullptr, 0);
  if (cwd == nullptr) return std::string();
  std::string out(cwd);
  std::free(cwd);
  return out;
}

// hostPath made absolute against the process's folder; empty when that fails.
std::string AbsoluteHost(const std::string& hostPath) {
  if (!hostPath.empty() && hostPath[0] == '/') return hostPath;
  const std::string cwd = CurrentHostFolder();
  if (cwd.empty()) return std::string();
  return hostPath.empty() ? cwd : cwd + "/" + hostPath;
}

// A host place seen from the Windows side: a drive and the UTF-8 components
// below its root.
struct Location {
  char drive = 0;
  std::vector<std::string> parts;
};

bool StartsWith(const std::vector<std::string>& parts, const std::vector<std::string>& prefix) {
  return parts.size() >= prefix.size() && std::equal(prefix.begin(), prefix.end(), parts.begin());
}

std::string Canonical(const std::string& path) {
  std::error_code ec;
  const std::filesystem::path p = std::filesystem::weakly_canonical(path, ec);
  return ec ? path : p.string();
}

// Drive C when the path lies under its root, written as given or with links
// resolved on both sides; drive Z otherwise.
Location Locate(const std::string& absHost) {
  const std::vector<std::string> parts = HostParts(absHost);
  const std::string root = DriveCRoot();
  std::vector<std::string> rootParts = HostParts(root);
  if (StartsWith(parts, rootParts))
    return {'C', std::vector<std::string>(parts.begin() + static_cast<std::ptrdiff_t>(rootParts.size()), parts.end())};
  const std::vector<std::string> realParts = HostParts(Canonical(JoinHost(parts)));
  rootParts = HostParts(Canonical(root));
  if (StartsWith(realParts, rootParts))
    return {'C', std::vector<std::string>(realParts.begin() + static_cast<std::ptrdiff_t>(rootParts.size()),
                                          realParts.end())};
  return {'Z', parts};
}

std::string ToWindows(const Location& loc) {
  std::string out{loc.drive, ':', '\\'};
  for (std::size_t i = 0; i < loc.parts.size(); ++i) {
    if (i > 0) out += '\\';
    out += Utf8ToCp932Replacing(loc.parts[i]);
  }
  return out;
}

bool CurrentLocation(Location& loc) {
  const std::string cwd = CurrentHostFolder();
  if (cwd.empty()) return false;
  loc = Locate(cwd);
  return true;
}

std::string DriveRoot(char drive) {
  if (drive == 'C') return DriveCRoot();
  if (drive == 'Z') return "/";
  return std::string();
}

std::string JoinOne(const std::string& folder, const std::string& name) {
  return folder == "/" ? "/" + name : folder + "/" + name;
}

// Folders listed to match a name in another case, kept while the folder's
// modification time stays the same. A listing is trusted only when the folder
// had not changed just before it was taken: file systems stamp changes with a
// coarse clock, so a change right after the listing could keep the same time.
// This process's own changes drop every listing.
struct Listing {
  timespec modified{};
  bool trusted = false;
  std::vector<std::string> names;
};

std::mutex g_listingsMutex;
std::map<std::string, Listing> g_listings;

void ForgetListings() {
  const std::lock_guard<std::mutex> lock(g_listingsMutex);
  g_listings.clear();
}

bool SameTime(const timespec& a, const timespec& b) { return a.tv_sec == b.tv_sec && a.tv_nsec == b.tv_nsec; }

// The entry of folder whose name equals name without regard to ASCII case;
// the smallest such name when there are several, empty when none.
std::string FindIgnoringCase(const std::string& folder, const std::string& name) {
  struct stat st;
  if (stat(folder.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) return std::string();
  const std::lock_guard<std::mutex> lock(g_listingsMutex);
  auto it = g_listings.find(folder);
  if (it == g_listings.end() || !it->second.trusted || !SameTime(it->second.modified, st.st_mtim)) {
    Listing listing;
    listing.modified = st.st_mtim;
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    constexpr long kCoarseNs = 100'000'000;  // well above any file system's clock step
    const long long age = (static_cast<long long>(now.tv_sec) - st.st_mtim.tv_sec) * 1'000'000'000LL +
                          (now.tv_nsec - st.st_mtim.tv_nsec);
    listing.trusted = age > kCoarseNs;
    DIR* dir = opendir(folder.c_str());
    if (dir == nullptr) return std::string();
    while (const dirent* e = readdir(dir)) {
      const std::string_view entry(e->d_name);
      if (entry != "." && entry != "..") listing.names.emplace_back(entry);
    }
    closedir(dir);
    if (g_listings.size() >= 64) g_listings.clear();
    it = g_listings.insert_or_assign(folder, std::move(listing)).first;
  }
  std::string best;
  for (const std::string& entry : it->second.names)
    if (EqualsIgnoringAsciiCase(entry, name) && (best.empty() || entry < best)) best = entry;
  return best;
}

// root + parts, each component taken as it exists, else as it exists in
// another case, else as written (from there on nothing below can exist). The
// path as written is tried first; folders are listed only on a miss.
std::string Resolve(const std::string& root, const std::vector<std::string>& parts) {
  std::string exact = root;
  for (const std::string& part : parts) {
    if (exact != "/") exact += '/';
    exact += part;
  }
  struct stat exactSt;
  if (lstat(exact.c_str(), &exactSt) == 0) return exact;
  std::string cur = root;
  bool exists = true;
  for (const std::string& part : parts) {
    if (exists) {
      struct stat st;
      if (lstat(JoinOne(cur, part).c_str(), &st) != 0) {
        const std::string match = FindIgnoringCase(cur, part);
        if (!match.empty()) {
          cur = JoinOne(cur, match);
          continue;
        }
        exists = false;
      }
    }
    cur = JoinOne(cur, part);
  }
  return cur;
}

bool StatHost(const std::string& host, struct stat& st) {
  return !host.empty() && stat(host.c_str(), &st) == 0;
}

// A pattern piece's characters; single-byte ones compare without regard to
// ASCII case, double-byte ones exactly (their trail byte may look like a
// letter).
std::vector<std::string_view> Chars(std::string_view s) {
  std::vector<std::string_view> out;
  for (std::size_t p = 0; p < s.size();) {
    const std::size_t len = CharLength(s, p);
    out.push_back(s.substr(p, len));
    p += len;
  }
  return out;
}

bool SameChar(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  if (a.size() == 1) return UpperAscii(a[0]) == UpperAscii(b[0]);
  return a == b;
}

bool MatchPiece(std::string_view name, std::string_view piece) {
  if (piece == "*.*") return true;  // as on Windows, also names without a dot
  const std::vector<std::string_view> n = Chars(name);
  const std::vector<std::string_view> p = Chars(piece);
  std::size_t i = 0, j = 0;
  std::size_t star = std::string_view::npos, mark = 0;
  while (i < n.size()) {
    if (j < p.size() && p[j] == "*") {
      star = j++;
      mark = i;
    } else if (j < p.size() && (p[j] == "?" || SameChar(p[j], n[i]))) {
      ++i;
      ++j;
    } else if (star != std::string_view::npos) {
      j = star + 1;
      i = ++mark;
    } else {
      return false;
    }
  }
  while (j < p.size() && p[j] == "*") ++j;
  return j == p.size();
}

// Sort key: single-byte letters upper-cased (the order Windows lists in).
std::string SortKey(std::string_view s) {
  std::string key;
  for (std::size_t p = 0; p < s.size();) {
    const std::size_t len = CharLength(s, p);
    if (len == 1)
      key += UpperAscii(s[p]);
    else
      key.append(s.substr(p, len));
    p += len;
  }
  return key;
}

}  // namespace

std::string DriveCRoot() {
  // Every path is mapped through here: an absolute root named by the
  // environment is normalised once for as long as it stays the same.
  static std::mutex cacheMutex;
  static std::string cachedEnv, cachedRoot;
  if (const char* env = std::getenv("BORLEX_DRIVE_C"); env != nullptr && env[0] == '/') {
    const std::lock_guard<std::mutex> lock(cacheMutex);
    if (cachedEnv != env) {
      cachedEnv = env;
      cachedRoot = JoinHost(HostParts(env));
    }
    return cachedRoot;
  }
  std::string root;
  if (const char* env = std::getenv("BORLEX_DRIVE_C"); env != nullptr && *env != '\0') {
    root = env;
  } else {
    std::string home;
    if (const char* h = std::getenv("HOME"); h != nullptr && *h != '\0') {
      home = h;
    } else if (const passwd* pw = getpwuid(getuid()); pw != nullptr && pw->pw_dir != nullptr) {
      home = pw->pw_dir;
    } else {
      home = "/tmp";
    }
    root = home + "/.local/share/borlex/drive_c";
  }
  const std::string abs = AbsoluteHost(root);
  return JoinHost(HostParts(abs.empty() ? root : abs));
}

std::string ToHostPath(const std::string& winPath) {
  if (winPath.empty() || winPath.find('\0') != std::string::npos) return std::string();
  Location loc;
  std::string_view rest = winPath;
  if (winPath.size() >= 2 && IsAsciiLetter(winPath[0]) && winPath[1] == ':') {
    loc.drive = UpperAscii(winPath[0]);
    rest.remove_prefix(2);
    // "C:name" is relative to the current folder when that is on drive C.
    Location cur;
    if ((rest.empty() || !IsSeparator(rest[0])) && CurrentLocation(cur) && cur.drive == loc.drive)
      loc.parts = cur.parts;
  } else if (IsSeparator(winPath[0])) {
    if (winPath.size() >= 2 && IsSeparator(winPath[1])) return std::string();  // network names
    Location cur;
    if (!CurrentLocation(cur)) return std::string();
    loc.drive = cur.drive;
  } else if (!CurrentLocation(loc)) {
    return std::string();
  }
  const std::string root = DriveRoot(loc.drive);
  if (root.empty()) return std::string();
  for (const std::string& part : SplitWindowsPath(rest)) Push(loc.parts, Cp932ToUtf8(part));
  return Resolve(root, loc.parts);
}

std::string ToWindowsPath(const std::string& hostPath) {
  if (hostPath.empty() || hostPath.find('\0') != std::string::npos) return std::string();
  const std::string abs = AbsoluteHost(hostPath);
  if (abs.empty()) return std::string();
  return ToWindows(Locate(abs));
}

std::string CurrentFolder() {
  Location loc;
  return CurrentLocation(loc) ? ToWindows(loc) : std::string();
}

bool SetCurrentFolder(const std::string& winPath) {
  const std::string host = ToHostPath(winPath);
  return !host.empty() && chdir(host.c_str()) == 0;
}

std::string WindowsFolder() { return "C:\\WINDOWS"; }

bool Exists(const std::string& winPath) {
  struct stat st;
  return StatHost(ToHostPath(winPath), st);
}

bool IsFolder(const std::string& winPath) {
  struct stat st;
  return StatHost(ToHostPath(winPath), st) && S_ISDIR(st.st_mode);
}

bool Remove(const std::string& winPath) {
  const std::string host = ToHostPath(winPath);
  struct stat st;
  if (host.empty() || lstat(host.c_str(), &st) != 0 || S_ISDIR(st.st_mode)) return false;
  ForgetListings();
  return unlink(host.c_str()) == 0;
}

bool Rename(const std::string& from, const std::string& to) {
  const std::string hostFrom = ToHostPath(from);
  const std::string hostTo = ToHostPath(to);
  struct stat st;
  if (hostFrom.empty() || hostTo.empty() || lstat(hostFrom.c_str(), &st) != 0) return false;
  if (hostFrom == hostTo) return true;  // the same entry, perhaps written in another case
  ForgetListings();
  if (renameat2(AT_FDCWD, hostFrom.c_str(), AT_FDCWD, hostTo.c_str(), RENAME_NOREPLACE) == 0) return true;
  if (errno != EINVAL && errno != ENOSYS) return false;
  // A file system without no-replace renames.
  if (lstat(hostTo.c_str(), &st) == 0) return false;
  return rename(hostFrom.c_str(), hostTo.c_str()) == 0;
}

bool MakeFolders(const std::string& winPath) {
  const std::string host = ToHostPath(winPath);
  if (host.empty()) return false;
  std::string cur;
  for (const std::string& part : HostParts(host)) {
    cur += "/" + part;
    struct stat st;
    if (stat(cur.c_str(), &st) == 0) {
      if (!S_ISDIR(st.st_mode)) return false;
      continue;
    }
    ForgetListings();
    if (mkdir(cur.c_str(), 0777) != 0 && errno != EEXIST) return false;
  }
  struct stat st;
  return StatHost(host, st) && S_ISDIR(st.st_mode);
}

bool MatchPattern(const std::string& name, const std::string& pattern) {
  // ';' and blanks are below 0x40 and so never trail bytes.
  std::size_t p = 0;
  while (p <= pattern.size()) {
    std::size_t end = pattern.find(';', p);
    if (end == std::string::npos) end = pattern.size();
    std::string_view piece(pattern.data() + p, end - p);
    while (!piece.empty() && piece.front() == ' ') piece.remove_prefix(1);
    while (!piece.empty() && piece.back() == ' ') piece.remove_suffix(1);
    if (!piece.empty() && MatchPiece(name, piece)) return true;
    p = end + 1;
  }
  return false;
}

// Names that CP932 cannot hold are left out: no Windows path could reach them.
std::vector<std::string> ListFolder(const std::string& winFolder, const std::string& pattern,
                                    bool withFolders) {
  std::vector<std::string> names;
  const std::string host = ToHostPath(winFolder);
  if (host.empty()) return names;
  DIR* dir = opendir(host.c_str());
  if (dir == nullptr) return names;
  while (const dirent* e = readdir(dir)) {
    const std::string entry(e->d_name);
    if (entry == "." || entry == "..") continue;
    std::string name;
    if (!Utf8ToCp932(entry, name) || !MatchPattern(name, pattern)) continue;
    struct stat st;
    if (stat(JoinOne(host, entry).c_str(), &st) != 0) continue;
    if (S_ISDIR(st.st_mode) && !withFolders) continue;
    names.push_back(std::move(name));
  }
  closedir(dir);
  std::sort(names.begin(), names.end(), [](const std::string& a, const std::string& b) {
    const std::string ka = SortKey(a), kb = SortKey(b);
    return ka != kb ? ka < kb : a < b;
  });
  return names;
}

namespace {

// Opens a file for reading; folders are refused (fopen would accept them).
std::FILE* OpenForReading(const std::string& winPath) {
  const std::string host = ToHostPath(winPath);
  if (host.empty()) return nullptr;
  std::FILE* f = std::fopen(host.c_str(), "rb");
  if (f == nullptr) return nullptr;
  struct stat st;
  if (fstat(fileno(f), &st) != 0 || S_ISDIR(st.st_mode)) {
    std::fclose(f);
    return nullptr;
  }
  return f;
}

}  // namespace

// In blocks straight from the descriptor: the size known from fstat is read
// in one go, and a file that grows meanwhile is read to its end.
bool ReadWholeFile(const std::string& winPath, std::string& out) {
  const std::string host = ToHostPath(winPath);
  if (host.empty()) return false;
  const int fd = open(host.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return false;
  struct stat st;
  if (fstat(fd, &st) != 0 || S_ISDIR(st.st_mode)) {
    close(fd);
    return false;
  }
  std::string bytes;
  std::size_t size = S_ISREG(st.st_mode) && st.st_size > 0 ? static_cast<std::size_t>(st.st_size) : 0;
  bytes.resize(size + 1);  // one byte more: the end is seen without another call
  std::size_t used = 0;
  bool ok = true;
  while (true) {
    if (used == bytes.size()) bytes.resize(bytes.size() < 65536 ? 65536 : bytes.size() * 2);
    const ssize_t n = read(fd, bytes.data() + used, bytes.size() - used);
    if (n < 0) {
      if (errno == EINTR) continue;
      ok = false;
      break;
    }
    if (n == 0) break;
    used += static_cast<std::size_t>(n);
  }
  close(fd);
  if (!ok) return false;
  bytes.resize(used);
  out = std::move(bytes);
  return true;
}

// Through FileWriter: written beside the target and renamed over it only when
// complete, so a failure leaves the old file whole.
bool WriteWholeFile(const std::string& winPath, const std::string& bytes) {
  FileWriter w;
  if (!w.Create(winPath)) return false;
  w.Write(bytes);
  return w.Close();
}

namespace {
bool Faulted(const std::string& winPath, WriteStage stage);
}  // namespace

bool WriteWholeFileIfDifferent(const std::string& winPath, std::string_view bytes) {
  const std::string host = ToHostPath(winPath);
  struct stat st;
  // A write the test hook fails is never skipped.
  const bool faulted = Faulted(winPath, WriteStage::kCreate) || Faulted(winPath, WriteStage::kWrite);
  if (!host.empty() && !faulted && stat(host.c_str(), &st) == 0 && S_ISREG(st.st_mode) &&
      static_cast<std::size_t>(st.st_size) == bytes.size()) {
    if (bytes.empty()) return true;
    std::string old;
    if (ReadWholeFile(winPath, old) && old == bytes) return true;
  }
  FileWriter w;
  if (!w.Create(winPath)) return false;
  w.Write(bytes);
  return w.Close();
}

LineReader::~LineReader() { Close(); }

bool LineReader::Open(const std::string& winPath, Mode mode) {
  Close();
  file_ = OpenForReading(winPath);
  mode_ = mode;
  return file_ != nullptr;
}

void LineReader::Close() {
  if (file_ != nullptr) std::fclose(file_);
  file_ = nullptr;
}

// One reader per file and thread: the unlocked calls save a lock per byte.
int LineReader::Get() {
  const int c = getc_unlocked(file_);
  if (c == '\r' && mode_ == kText) {
    const int next = getc_unlocked(file_);
    if (next == '\n') return '\n';
    if (next != EOF) std::ungetc(next, file_);
  }
  return c;
}

bool LineReader::ReadString(std::string& out, std::size_t bufferSize) {
  out.clear();
  if (file_ == nullptr) return false;
  const std::size_t limit = bufferSize < 2 ? 1 : bufferSize - 1;
  while (out.size() < limit) {
    const int c = Get();
    if (c == EOF) break;
    out += static_cast<char>(c);
    if (c == '\n') break;
  }
  return !out.empty();
}

bool LineReader::ReadLine(std::string& out) {
  out.clear();
  if (file_ == nullptr) return false;
  bool any = false;
  for (int c; (c = Get()) != EOF;) {
    any = true;
    if (c == '\n') {
      // Text mode has already made CR LF a single '\n'.
      if (mode_ == kBinary && !out.empty() && out.back() == '\r') out.pop_back();
      return true;
    }
    out += static_cast<char>(c);
  }
  return any;
}

namespace {

WriteFault g_writeFault = nullptr;

bool Faulted(const std::string& winPath, WriteStage stage) {
  return g_writeFault != nullptr && g_writeFault(winPath, stage);
}

// A name beside the target that no other writer of this process or another
// one uses: ".NAME.~PID-N".
std::string TemporaryBeside(const std::string& host) {
  static unsigned counter = 0;
  const std::size_t slash = host.rfind('/');
  const std::string folder = host.substr(0, slash + 1);
  const std::string name = host.substr(slash + 1);
  return folder + "." + name + ".~" + std::to_string(getpid()) + "-" + std::to_string(++counter);
}

}  // namespace

void SetWriteFault(WriteFault fault) { g_writeFault = fault; }

FileWriter::~FileWriter() { Close(); }

bool FileWriter::Create(const std::string& winPath) {
  Discard();
  winPath_ = winPath;
  target_ = ToHostPath(winPath);
  if (target_.empty() || target_.back() == '/' || Faulted(winPath, WriteStage::kCreate)) return false;
  struct stat st;
  const bool exists = stat(target_.c_str(), &st) == 0;
  if (exists && S_ISDIR(st.st_mode)) return false;
  if (exists && !S_ISREG(st.st_mode)) {
    // A device or pipe is written in place; it cannot be replaced.
    file_ = std::fopen(target_.c_str(), "wb");
  } else {
    // The folder must exist, as for a direct create (it does when the target does).
    const std::string folder = target_.substr(0, target_.rfind('/') + 1);
    struct stat fst;
    if (!exists && (stat(folder.c_str(), &fst) != 0 || !S_ISDIR(fst.st_mode))) return false;
    for (int attempt = 0; attempt < 100 && file_ == nullptr; ++attempt) {
      temp_ = TemporaryBeside(target_);
      const int fd = open(temp_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, exists ? (st.st_mode & 07777) : 0666);
      if (fd < 0) {
        if (errno == EEXIST) continue;
        break;
      }
      file_ = fdopen(fd, "wb");
      if (file_ == nullptr) {
        close(fd);
        unlink(temp_.c_str());
        break;
      }
    }
    if (file_ == nullptr) temp_.clear();
  }
  ok_ = file_ != nullptr;
  return ok_;
}

bool FileWriter::Write(std::string_view bytes) {
  if (file_ == nullptr) return false;
  if (Faulted(winPath_, WriteStage::kWrite)) {
    std::fwrite(bytes.data(), 1, bytes.size() / 2, file_);
    ok_ = false;
  }
  if (ok_ && std::fwrite(bytes.data(), 1, bytes.size(), file_) != bytes.size()) ok_ = false;
  return ok_;
}

bool FileWriter::Close() {
  if (file_ == nullptr) return false;
  bool ok = ok_ && std::fflush(file_) == 0;
  ok = std::fclose(file_) == 0 && ok;
  file_ = nullptr;
  ok_ = false;
  if (!temp_.empty()) {
    ForgetListings();
    if (ok) ok = std::rename(temp_.c_str(), target_.c_str()) == 0;
    if (!ok) unlink(temp_.c_str());
    temp_.clear();
  }
  return ok;
}

void FileWriter::Discard() {
  if (file_ != nullptr) std::fclose(file_);
  file_ = nullptr;
  ok_ = false;
  if (!temp_.empty()) unlink(temp_.c_str());
  temp_.clear();
}

}  // namespace plat::fs

namespace plat::fs::internal {

void ForgetListings() { fs::ForgetListings(); }
bool Faulted(const std::string& winPath, WriteStage stage) { return fs::Faulted(winPath, stage); }
std::string TemporaryBeside(const std::string& host) { return fs::TemporaryBeside(host); }

}  // namespace plat::fs::internal
