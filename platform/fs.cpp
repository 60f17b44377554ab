#include "platform/fs.h"

#include <dirent.h>
#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <filesystem>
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

namespace internal {

bool StatHost(const std::string& host, struct stat& st) {
  if (host.empty() || KnownMissing(host)) return false;
  if (const struct stat* known = KnownStat(host)) {
    st = *known;
    return true;
  }
  if (Stat(host, st) != 0) {
    NoteMissing(host);
    return false;
  }
  NoteStat(host, st);
  return true;
}

}  // namespace internal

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
  return internal::Resolve(root, loc.parts);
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
  return internal::StatHost(ToHostPath(winPath), st);
}

bool IsFolder(const std::string& winPath) {
  struct stat st;
  return internal::StatHost(ToHostPath(winPath), st) && S_ISDIR(st.st_mode);
}

PathKind KindOfPath(const std::string& winPath) {
  struct stat st;
  if (!internal::StatHost(ToHostPath(winPath), st)) return PathKind::Missing;
  if (S_ISREG(st.st_mode)) return PathKind::File;
  if (S_ISDIR(st.st_mode)) return PathKind::Folder;
  if (S_ISFIFO(st.st_mode)) return PathKind::Pipe;
  if (S_ISCHR(st.st_mode) || S_ISBLK(st.st_mode)) return PathKind::Device;
  return PathKind::Other;
}

bool CanRead(const std::string& winPath) {
  const std::string host = ToHostPath(winPath);
  if (internal::KnownBytes(host)) return true;
  struct stat st;
  if (!internal::StatHost(host, st) || S_ISDIR(st.st_mode)) return false;
  const int fd = internal::Open(host, O_RDONLY);
  if (fd < 0) return false;
  internal::Close(fd, host);
  return true;
}

bool Remove(const std::string& winPath) {
  const std::string host = ToHostPath(winPath);
  if (host.empty() || internal::KnownMissing(host)) return false;
  const struct stat* known = internal::KnownStat(host);
  struct stat st;
  if (known == nullptr && internal::Lstat(host, st) != 0) {
    internal::NoteMissing(host);
    return false;
  }
  if (S_ISDIR((known ? *known : st).st_mode)) return false;
  if (internal::Unlink(host) != 0) return false;
  // A link may lead to a folder: what was seen through it goes with it.
  if (known == nullptr && S_ISLNK(st.st_mode))
    ForgetSeen();
  else
    internal::NoteRemoved(host);
  return true;
}

bool Rename(const std::string& from, const std::string& to) {
  const std::string hostFrom = ToHostPath(from);
  const std::string hostTo = ToHostPath(to);
  struct stat st;
  if (hostFrom.empty() || hostTo.empty() || internal::Lstat(hostFrom, st) != 0) return false;
  if (hostFrom == hostTo) return true;  // the same entry, perhaps written in another case
  // A folder may move with everything below it: what was seen is dropped.
  ForgetSeen();
  if (internal::RenameHost(hostFrom, hostTo, true) == 0) return true;
  if (errno != EINVAL && errno != ENOSYS) return false;
  // A file system without no-replace renames.
  if (internal::Lstat(hostTo, st) == 0) return false;
  return internal::RenameHost(hostFrom, hostTo, false) == 0;
}

bool MakeFolders(const std::string& winPath) {
  const std::string host = ToHostPath(winPath);
  if (host.empty()) return false;
  std::string cur;
  for (const std::string& part : HostParts(host)) {
    cur += "/" + part;
    struct stat st;
    if (internal::StatHost(cur, st)) {
      if (!S_ISDIR(st.st_mode)) return false;
      continue;
    }
    if (internal::MakeFolder(cur) != 0 && errno != EEXIST) return false;
    internal::NoteCreated(cur, true);
  }
  struct stat st;
  return internal::StatHost(host, st) && S_ISDIR(st.st_mode);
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
// Always listed afresh: a listing shows the user what is there now.
std::vector<std::string> ListFolder(const std::string& winFolder, const std::string& pattern,
                                    bool withFolders) {
  std::vector<std::string> names;
  const std::string host = ToHostPath(winFolder);
  std::vector<internal::Entry> entries;
  if (host.empty() || !internal::ListHost(host, entries)) return names;
  for (const internal::Entry& e : entries) {
    std::string name;
    if (!Utf8ToCp932(e.name, name) || !MatchPattern(name, pattern)) continue;
    bool folder = e.type == DT_DIR;
    if (e.type != DT_REG && e.type != DT_DIR) {
      // A link or a file system that does not tell: what it leads to.
      struct stat st;
      if (internal::Stat(internal::JoinOne(host, e.name), st) != 0) continue;
      folder = S_ISDIR(st.st_mode);
    }
    if (folder && !withFolders) continue;
    names.push_back(std::move(name));
  }
  std::sort(names.begin(), names.end(), [](const std::string& a, const std::string& b) {
    const std::string ka = SortKey(a), kb = SortKey(b);
    return ka != kb ? ka < kb : a < b;
  });
  return names;
}

namespace internal {

// Read straight from the descriptor: the size known from a stat is read in one
// go; a file that grows meanwhile is read to its end.
std::shared_ptr<const std::string> ReadHost(const std::string& host) {
  if (host.empty() || internal::KnownMissing(host)) return nullptr;
  if (auto known = internal::KnownBytes(host)) return known;
  // A file this process wrote in an earlier operation: one stat says whether
  // it is still the file written.
  if (internal::WrittenBefore(host)) {
    struct stat st;
    if (!internal::StatHost(host, st)) return nullptr;
    if (auto written = internal::WrittenBytes(host, st)) {
      internal::NoteBytes(host, written);
      return written;
    }
  }
  const int fd = internal::Open(host, O_RDONLY);
  if (fd < 0) {
    if (errno == ENOENT) internal::NoteMissing(host);
    return nullptr;
  }
  // The stat that found the file, when one did in this operation.
  struct stat st;
  const struct stat* known = internal::KnownStat(host);
  if (known != nullptr) {
    st = *known;
  } else if (internal::Fstat(fd, host, st) != 0) {
    st.st_mode = S_IFDIR;
  }
  if (S_ISDIR(st.st_mode)) {
    internal::Close(fd, host);
    return nullptr;
  }
  const bool regular = S_ISREG(st.st_mode);
  std::string bytes;
  std::size_t size = regular && st.st_size > 0 ? static_cast<std::size_t>(st.st_size) : 0;
  bytes.resize(size + 1);  // one byte more: a file that grew is seen
  std::size_t used = 0;
  bool ok = true;
  while (true) {
    if (used == bytes.size()) bytes.resize(bytes.size() < 65536 ? 65536 : bytes.size() * 2);
    const ssize_t n = internal::Read(fd, host, bytes.data() + used, bytes.size() - used);
    if (n < 0) {
      ok = false;
      break;
    }
    used += static_cast<std::size_t>(n);
    // A regular file read short is at its end: no further call to hear so.
    if (n == 0 || (regular && used < bytes.size())) break;
  }
  internal::Close(fd, host);
  if (!ok) return nullptr;
  bytes.resize(used);
  // Made modifiable: a reader holding the only reference may take the bytes.
  std::shared_ptr<const std::string> read = std::make_shared<std::string>(std::move(bytes));
  if (regular) {
    if (known == nullptr) internal::NoteStat(host, st);
    internal::NoteBytes(host, read);
  }
  return read;
}

}  // namespace internal

bool ReadWholeFile(const std::string& winPath, std::string& out) {
  auto bytes = internal::ReadHost(ToHostPath(winPath));
  if (!bytes) return false;
  // Bytes the operation does not keep were made by ReadHost for this call
  // alone (as a modifiable string): they are taken, not copied.
  if (bytes.use_count() == 1)
    out = std::move(const_cast<std::string&>(*bytes));
  else
    out = *bytes;
  return true;
}

// Through FileWriter: written beside the target and renamed over it only when
// complete, so a failure leaves the old file whole.
bool WriteThroughWriter(const std::string& winPath, std::string_view bytes) {
  FileWriter w;
  w.noteWritten_ = internal::Seeing();
  if (!w.Create(winPath)) return false;
  w.Write(bytes);
  if (!w.Close()) return false;
  // The bytes are kept when the file was replaced: a replaced target is noted
  // as created, which drops its stat, while a device written in place keeps
  // the stat that found it.
  if (internal::Seeing() && internal::KnownStat(w.Target()) == nullptr)
    internal::NoteBytes(w.Target(), std::make_shared<const std::string>(bytes));
  return true;
}

bool WriteWholeFile(const std::string& winPath, const std::string& bytes) {
  return WriteThroughWriter(winPath, bytes);
}

bool WriteWholeFileIfDifferent(const std::string& winPath, std::string_view bytes) {
  const std::string host = ToHostPath(winPath);
  // A write the test hook fails is never skipped.
  const bool faulted = internal::Faulted(winPath, WriteStage::kCreate) || internal::Faulted(winPath, WriteStage::kWrite);
  struct stat st;
  if (!host.empty() && !faulted && internal::StatHost(host, st) && S_ISREG(st.st_mode) &&
      static_cast<std::size_t>(st.st_size) == bytes.size()) {
    if (bytes.empty()) return true;
    auto old = internal::ReadHost(host);
    if (old && *old == bytes) return true;
  }
  return WriteThroughWriter(winPath, bytes);
}

LineReader::~LineReader() { Close(); }

bool LineReader::Open(const std::string& winPath, Mode mode) {
  Close();
  bytes_ = internal::ReadHost(ToHostPath(winPath));
  pos_ = 0;
  mode_ = mode;
  return bytes_ != nullptr;
}

void LineReader::Close() {
  bytes_.reset();
  pos_ = 0;
}

int LineReader::Get() {
  const std::string& b = *bytes_;
  if (pos_ >= b.size()) return EOF;
  const int c = static_cast<unsigned char>(b[pos_++]);
  if (c == '\r' && mode_ == kText && pos_ < b.size() && b[pos_] == '\n') {
    ++pos_;
    return '\n';
  }
  return c;
}

bool LineReader::ReadString(std::string& out, std::size_t bufferSize) {
  out.clear();
  if (!bytes_) return false;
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
  if (!bytes_) return false;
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
// one uses: ".NAME.~PID-N". The process id is asked once. A long name is
// shortened so that the temporary name is no longer than the target's own:
// it fits wherever the target fits (a 251-byte name under a 255-byte limit).
std::string TemporaryBeside(const std::string& host) {
  static const std::string pid = std::to_string(getpid());
  static unsigned counter = 0;
  const std::size_t slash = host.rfind('/');
  const std::string folder = host.substr(0, slash + 1);
  std::string name = host.substr(slash + 1);
  const std::string suffix = ".~" + pid + "-" + std::to_string(++counter);
  constexpr std::size_t kShort = 64;  // names this long stay whole
  const std::size_t limit = std::max(name.size(), kShort);
  if (1 + name.size() + suffix.size() > limit) {
    std::size_t keep = limit - 1 - suffix.size();
    // Cut at a character boundary of the host's UTF-8 name.
    while (keep > 0 && (static_cast<unsigned char>(name[keep]) & 0xC0) == 0x80) --keep;
    name.resize(keep);
  }
  return folder + "." + name + suffix;
}

}  // namespace

void SetWriteFault(WriteFault fault) { g_writeFault = fault; }

namespace {
int g_lastWriteError = 0;
// Keeps err as the last write error; false, for the failing step to return.
bool WriteFailed(int err) {
  g_lastWriteError = err != 0 ? err : EIO;
  return false;
}
}  // namespace

int LastWriteError() { return g_lastWriteError; }

FileWriter::~FileWriter() { Close(); }

// Writes are gathered up to this size before they go to the file.
constexpr std::size_t kWriterBuffer = 64 * 1024;

bool FileWriter::Create(const std::string& winPath) {
  Discard();
  g_lastWriteError = 0;  // a reason shown later is this write's, never an earlier one's
  winPath_ = winPath;
  target_ = ToHostPath(winPath);
  if (target_.empty()) return WriteFailed(ENOENT);  // no such drive
  if (target_.back() == '/') return WriteFailed(EISDIR);
  if (Faulted(winPath, WriteStage::kCreate)) return WriteFailed(EACCES);
  struct stat st;
  const bool exists = internal::StatHost(target_, st);
  if (exists && S_ISDIR(st.st_mode)) return WriteFailed(EISDIR);
  // A pipe or a device is refused: it cannot be replaced, and a write to a
  // pipe nobody reads would never return.
  if (exists && !S_ISREG(st.st_mode)) return WriteFailed(kNotRegularFile);
  {
    // The folder must exist, as for a direct create (it does when the target does).
    struct stat fst;
    if (!exists && !internal::StatHost(internal::ParentOf(target_), fst)) return WriteFailed(ENOENT);
    if (!exists && !S_ISDIR(fst.st_mode)) return WriteFailed(ENOTDIR);
    for (int attempt = 0; attempt < 100 && fd_ < 0; ++attempt) {
      temp_ = TemporaryBeside(target_);
      fd_ = internal::Open(temp_, O_WRONLY | O_CREAT | O_EXCL, exists ? (st.st_mode & 07777) : 0666);
      if (fd_ < 0 && errno != EEXIST) break;
    }
    if (fd_ < 0) temp_.clear();
  }
  ok_ = fd_ >= 0;
  return ok_ || WriteFailed(errno);
}

void FileWriter::CreateInMemory() {
  Discard();
  memory_ = true;
}

bool FileWriter::Flush() {
  if (ok_ && !internal::WriteAll(fd_, temp_, buffer_)) ok_ = WriteFailed(errno);
  buffer_.clear();
  return ok_;
}

bool FileWriter::Write(std::string_view bytes) {
  if (memory_) {
    buffer_.append(bytes);
    return true;
  }
  if (fd_ < 0) return false;
  if (Faulted(winPath_, WriteStage::kWrite)) {
    // A failed write stores half its bytes first, as a full disk would.
    buffer_.append(bytes.substr(0, bytes.size() / 2));
    Flush();
    ok_ = WriteFailed(ENOSPC);
  }
  if (!ok_) return false;
  if (buffer_.size() + bytes.size() <= kWriterBuffer) {
    buffer_.append(bytes);
    return true;
  }
  if (!Flush()) return false;
  if (bytes.size() >= kWriterBuffer) {
    if (!internal::WriteAll(fd_, temp_, bytes)) ok_ = WriteFailed(errno);
    return ok_;
  }
  buffer_.assign(bytes);
  return true;
}

bool FileWriter::Close() {
  if (memory_) return true;  // the bytes stay for Bytes()
  if (fd_ < 0) return false;
  // An open writer always writes its temporary file, renamed over the target.
  bool ok = Flush();
  // The file as written, for the bytes the whole-file writers keep.
  struct stat written;
  const bool statted = ok && noteWritten_ && internal::Fstat(fd_, temp_, written) == 0;
  if (internal::Close(fd_, temp_) != 0 && ok) ok = WriteFailed(errno);
  fd_ = -1;
  ok_ = false;
  if (ok && internal::RenameHost(temp_, target_, false) != 0) ok = WriteFailed(errno);
  if (ok) internal::NoteCreated(target_, false);
  if (ok && statted) internal::NoteWritten(target_, written);
  if (!ok) internal::Unlink(temp_);
  temp_.clear();
  return ok;
}

void FileWriter::Discard() {
  memory_ = false;
  if (fd_ >= 0) internal::Close(fd_, temp_);
  fd_ = -1;
  ok_ = false;
  buffer_.clear();
  if (!temp_.empty()) internal::Unlink(temp_);
  temp_.clear();
}

}  // namespace plat::fs

namespace plat::fs::internal {

bool Faulted(const std::string& winPath, WriteStage stage) { return fs::Faulted(winPath, stage); }
std::string TemporaryBeside(const std::string& host) { return fs::TemporaryBeside(host); }

}  // namespace plat::fs::internal
