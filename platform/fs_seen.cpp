// What an operation has seen of the file system, and the file layer's system
// calls, counted for the test hook.
//
// While an operation runs, each folder is listed at most once and its
// listing answers every later question about its names (exact or in another
// case, there or not); a stat is made once per file; the bytes of a file read
// or written whole are kept (within a budget), so reading it again costs
// nothing. This process's own changes (files created, replaced, renamed,
// removed, folders made) are applied to what was seen, which so stays exact.
// Outside an operation nothing is kept: every question goes to the file
// system, a folder is listed only on a miss, as each question needs.
//
// The bytes of a file this process wrote whole while an operation ran are kept
// beyond that operation, with the stat of the file as written: a later
// operation takes them again when one stat finds that very file (the same
// device, inode, size and modification time), which a change by someone else
// does not leave (where file times are as coarse as a clock tick, a change in
// place to as many bytes within the tick of the write would be missed: no
// person acts that fast). So the save reads nothing of what the open wrote.
#include <dirent.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <unordered_map>

#include "platform/fs_internal.h"

namespace plat::fs {

namespace {

CallHook g_callHook = nullptr;

void Tell(Call call, const std::string& host) {
  if (g_callHook != nullptr) g_callHook(call, host);
}

char UpperAscii(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }

// Host names are UTF-8, where every byte of a non-ASCII character is 0x80 or
// above, so folding ASCII letters byte by byte is safe.
std::string Folded(std::string_view s) {
  std::string out(s);
  for (char& c : out) c = UpperAscii(c);
  return out;
}

// A listed folder: its names, and for each name folded to upper case the
// names that fold to it.
struct Folder {
  std::unordered_map<std::string, unsigned char> names;
  std::unordered_map<std::string, std::vector<std::string>> folded;

  void Add(const std::string& name, unsigned char type) {
    if (names.insert_or_assign(name, type).second) folded[Folded(name)].push_back(name);
  }
  void Remove(const std::string& name) {
    if (names.erase(name) == 0) return;
    auto it = folded.find(Folded(name));
    if (it == folded.end()) return;
    auto& v = it->second;
    v.erase(std::remove(v.begin(), v.end(), name), v.end());
    if (v.empty()) folded.erase(it);
  }
  // The name as it exists: exactly, else the smallest name equal without
  // regard to ASCII case; empty when none.
  std::string Find(const std::string& name) const {
    if (names.count(name) != 0) return name;
    auto it = folded.find(Folded(name));
    if (it == folded.end() || it->second.empty()) return std::string();
    return *std::min_element(it->second.begin(), it->second.end());
  }
};

// What is known of one host path.
struct Facts {
  bool missing = false;
  bool statted = false;
  struct stat st {};
  std::shared_ptr<const std::string> bytes;
};

struct Seen {
  std::unordered_map<std::string, Folder> folders;  // listed host folders
  std::unordered_map<std::string, Facts> files;     // host path -> facts
  // Folders found in another case than written: as written -> host path.
  std::unordered_map<std::string, std::string> aliases;
  std::size_t bytesKept = 0;

  void Clear() {
    folders.clear();
    aliases.clear();
    files.clear();
    bytesKept = 0;
  }
  Folder* Listed(const std::string& folder) {
    auto it = folders.find(folder);
    return it == folders.end() ? nullptr : &it->second;
  }
  // Lists folder now; null when it cannot be listed (no folder).
  Folder* List(const std::string& folder) {
    std::vector<internal::Entry> entries;
    if (!internal::ListHost(folder, entries)) return nullptr;
    Folder& f = folders[folder];
    for (const internal::Entry& e : entries) f.Add(e.name, e.type);
    return &f;
  }
  void DropBytes(Facts& f) {
    if (f.bytes) bytesKept -= f.bytes->size();
    f.bytes.reset();
  }
};

// Bytes are kept up to these sizes: a larger file (an exchange file being
// opened) is read once anyway, and keeping it would only cost memory.
constexpr std::size_t kKeptFileLimit = 1u << 20;
constexpr std::size_t kKeptTotalLimit = 32u << 20;

int g_depth = 0;
Seen g_seen;

// A file this process wrote whole: the stat of the file as written, and its
// bytes once they are told (within the same budget as an operation's).
struct Written {
  struct stat st {};
  std::shared_ptr<const std::string> bytes;
};
std::unordered_map<std::string, Written> g_written;
std::size_t g_writtenBytes = 0;

void DropWritten(const std::string& host) {
  auto it = g_written.find(host);
  if (it == g_written.end()) return;
  if (it->second.bytes) g_writtenBytes -= it->second.bytes->size();
  g_written.erase(it);
}

bool SameFile(const struct stat& a, const struct stat& b) {
  return a.st_dev == b.st_dev && a.st_ino == b.st_ino && a.st_size == b.st_size &&
         a.st_mtim.tv_sec == b.st_mtim.tv_sec && a.st_mtim.tv_nsec == b.st_mtim.tv_nsec &&
         S_ISREG(a.st_mode) && S_ISREG(b.st_mode);
}

}  // namespace

// A nested operation is part of the one that runs: it keeps what was seen.
Operation::Operation() {
  if (g_depth++ == 0) g_seen.Clear();
}

Operation::~Operation() {
  if (--g_depth == 0) g_seen.Clear();
}

void ForgetSeen() { g_seen.Clear(); }

void SetCallHook(CallHook hook) { g_callHook = hook; }

namespace internal {

int Lstat(const std::string& host, struct stat& st) {
  Tell(Call::kStat, host);
  return lstat(host.c_str(), &st);
}

int Stat(const std::string& host, struct stat& st) {
  Tell(Call::kStat, host);
  return stat(host.c_str(), &st);
}

int Open(const std::string& host, int flags, mode_t mode) {
  Tell(Call::kOpen, host);
  return open(host.c_str(), flags | O_CLOEXEC, mode);
}

int Fstat(int fd, const std::string& host, struct stat& st) {
  Tell(Call::kStat, host);
  return fstat(fd, &st);
}

ssize_t Read(int fd, const std::string& host, char* buf, std::size_t n) {
  for (;;) {
    Tell(Call::kRead, host);
    const ssize_t got = read(fd, buf, n);
    if (got >= 0 || errno != EINTR) return got;
  }
}

bool WriteAll(int fd, const std::string& host, std::string_view bytes) {
  while (!bytes.empty()) {
    Tell(Call::kWrite, host);
    const ssize_t n = write(fd, bytes.data(), bytes.size());
    if (n < 0 && errno == EINTR) continue;
    if (n == 0) errno = EIO;  // nothing written and no error told: errno would be an earlier call's
    if (n <= 0) return false;
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
  return true;
}

int Close(int fd, const std::string& host) {
  Tell(Call::kClose, host);
  return close(fd);
}

int Unlink(const std::string& host) {
  Tell(Call::kRemove, host);
  return unlink(host.c_str());
}

int RenameHost(const std::string& from, const std::string& to, bool noReplace) {
  Tell(Call::kRename, to);
  if (noReplace) return renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE);
  return rename(from.c_str(), to.c_str());
}

int MakeFolder(const std::string& host) {
  Tell(Call::kMakeFolder, host);
  return mkdir(host.c_str(), 0777);
}

bool ListHost(const std::string& folder, std::vector<Entry>& out) {
  Tell(Call::kList, folder);
  DIR* dir = opendir(folder.c_str());
  if (dir == nullptr) return false;
  while (const dirent* e = readdir(dir)) {
    const std::string_view name(e->d_name);
    if (name != "." && name != "..") out.push_back({std::string(name), e->d_type});
  }
  closedir(dir);
  return true;
}

std::string JoinOne(const std::string& folder, const std::string& name) {
  return folder == "/" ? "/" + name : folder + "/" + name;
}

std::string ParentOf(const std::string& host) {
  const std::size_t slash = host.rfind('/');
  return slash == 0 || slash == std::string::npos ? "/" : host.substr(0, slash);
}

bool Seeing() { return g_depth > 0; }

std::shared_ptr<const std::string> KnownBytes(const std::string& host) {
  if (!Seeing()) return nullptr;
  auto it = g_seen.files.find(host);
  return it == g_seen.files.end() ? nullptr : it->second.bytes;
}

bool KnownMissing(const std::string& host) {
  if (!Seeing()) return false;
  auto it = g_seen.files.find(host);
  if (it != g_seen.files.end()) return it->second.missing;
  // A name its listed folder does not hold.
  const Folder* f = g_seen.Listed(ParentOf(host));
  return f != nullptr && f->names.count(host.substr(host.rfind('/') + 1)) == 0;
}

const struct stat* KnownStat(const std::string& host) {
  if (!Seeing()) return nullptr;
  auto it = g_seen.files.find(host);
  return it != g_seen.files.end() && it->second.statted ? &it->second.st : nullptr;
}

void NoteStat(const std::string& host, const struct stat& st) {
  if (!Seeing()) return;
  Facts& f = g_seen.files[host];
  f.missing = false;
  f.statted = true;
  f.st = st;
}

void NoteMissing(const std::string& host) {
  if (!Seeing()) return;
  DropWritten(host);
  Facts& f = g_seen.files[host];
  g_seen.DropBytes(f);
  f = Facts{};
  f.missing = true;
}

void NoteBytes(const std::string& host, std::shared_ptr<const std::string> bytes) {
  if (!Seeing()) return;
  Facts& f = g_seen.files[host];
  f.missing = false;
  g_seen.DropBytes(f);
  if (!bytes || bytes->size() > kKeptFileLimit) return;
  // The file this process has just written: its bytes go with its stat.
  if (auto w = g_written.find(host); w != g_written.end() && !w->second.bytes) {
    if (g_writtenBytes + bytes->size() > kKeptTotalLimit) {
      // Over the budget: what older operations wrote goes first.
      const struct stat st = w->second.st;
      g_written.clear();
      g_writtenBytes = 0;
      w = g_written.emplace(host, Written{st, nullptr}).first;
    }
    g_writtenBytes += bytes->size();
    w->second.bytes = bytes;
  }
  if (g_seen.bytesKept + bytes->size() > kKeptTotalLimit) return;
  g_seen.bytesKept += bytes->size();
  f.bytes = std::move(bytes);
}

void NoteWritten(const std::string& host, const struct stat& st) {
  if (!Seeing()) return;
  DropWritten(host);
  g_written[host].st = st;
}

bool WrittenBefore(const std::string& host) {
  if (!Seeing()) return false;
  auto it = g_written.find(host);
  return it != g_written.end() && it->second.bytes;
}

std::shared_ptr<const std::string> WrittenBytes(const std::string& host, const struct stat& st) {
  if (!Seeing()) return nullptr;
  auto it = g_written.find(host);
  if (it == g_written.end()) return nullptr;
  if (!SameFile(it->second.st, st)) {
    // Changed since: by someone else, as this process notes its own changes.
    DropWritten(host);
    return nullptr;
  }
  return it->second.bytes;
}

void NoteCreated(const std::string& host, bool folder) {
  if (!Seeing()) return;
  DropWritten(host);
  Facts& f = g_seen.files[host];
  g_seen.DropBytes(f);
  f = Facts{};
  if (Folder* parent = g_seen.Listed(ParentOf(host)))
    parent->Add(host.substr(host.rfind('/') + 1), folder ? DT_DIR : DT_REG);
  // A folder just made is empty: known without listing it.
  if (folder) {
    g_seen.folders[host];
    g_seen.aliases.clear();
  }
}

void NoteRemoved(const std::string& host) {
  if (!Seeing()) return;
  if (Folder* parent = g_seen.Listed(ParentOf(host))) parent->Remove(host.substr(host.rfind('/') + 1));
  NoteMissing(host);
}

namespace {

// Whether path exists (as lstat sees it), from what is known or with one stat.
bool ExistsSeen(Seen& seen, const std::string& path) {
  auto known = seen.files.find(path);
  if (known != seen.files.end()) return !known->second.missing;
  struct stat st;
  Facts& f = seen.files[path];
  if (Lstat(path, st) != 0) {
    f.missing = true;
    return false;
  }
  // Kept as a stat only where it is one (a link is followed by later calls).
  if (!S_ISLNK(st.st_mode)) {
    f.statted = true;
    f.st = st;
  }
  return true;
}

}  // namespace

// Where nothing is known the path as written is tried first with one stat,
// then each component; a folder is listed where a component is missing as
// written. While an operation runs, a folder's listing then answers for every
// name in it, and a folder resolved once is found again from the way it was
// written.
std::string Resolve(const std::string& root, const std::vector<std::string>& parts) {
  Seen local;
  Seen& seen = Seeing() ? g_seen : local;
  if (parts.empty()) return root;
  std::string written = root;
  for (std::size_t k = 0; k + 1 < parts.size(); ++k) written = JoinOne(written, parts[k]);
  auto alias = seen.aliases.find(written);
  const std::string& folderHost = alias != seen.aliases.end() ? alias->second : written;
  if (const Folder* folder = seen.Listed(folderHost)) {
    const std::string name = folder->Find(parts.back());
    return JoinOne(folderHost, name.empty() ? parts.back() : name);
  }
  // A folder found in another case before: the name is tried in it first.
  if (alias != seen.aliases.end()) {
    const std::string inFolder = JoinOne(folderHost, parts.back());
    if (ExistsSeen(seen, inFolder)) return inFolder;
  }
  std::string cur = root;
  written = root;
  for (std::size_t i = 0; i < parts.size(); ++i) {
    Folder* folder = seen.Listed(cur);
    if (folder == nullptr) {
      std::string rest = cur;
      for (std::size_t k = i; k < parts.size(); ++k) rest = JoinOne(rest, parts[k]);
      if (ExistsSeen(seen, rest)) return rest;
      const std::string next = JoinOne(cur, parts[i]);
      if (i + 1 < parts.size() && ExistsSeen(seen, next)) {
        cur = next;
        written = JoinOne(written, parts[i]);
        continue;
      }
      folder = seen.List(cur);
      if (folder == nullptr) return rest;
    }
    const std::string name = folder->Find(parts[i]);
    if (name.empty()) {
      for (std::size_t k = i; k < parts.size(); ++k) cur = JoinOne(cur, parts[k]);
      return cur;
    }
    cur = JoinOne(cur, name);
    written = JoinOne(written, parts[i]);
    if (cur != written) seen.aliases[written] = cur;
  }
  return cur;
}

}  // namespace internal

}  // namespace plat::fs
