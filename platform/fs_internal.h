// What the file layer's own sources share beyond fs.h: not for callers.
//
// Every system call of the file layer goes through the counted calls below,
// and every change it makes to a folder is told to what the running operation
// has seen (fs_seen.cpp), so that what an operation knows stays exact.
#pragma once

#include <sys/stat.h>
#include <sys/types.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/fs.h"

namespace plat::fs::internal {

// Whether the test hook fails this step.
bool Faulted(const std::string& winPath, WriteStage stage);
// A fresh name beside a host path for a file written before it is put there.
std::string TemporaryBeside(const std::string& host);

std::string ParentOf(const std::string& host);  // "/a/b" -> "/a"; "/a" -> "/"
std::string JoinOne(const std::string& folder, const std::string& name);  // folder + "/" + name

// The counted system calls (each tells the call hook once).
int Lstat(const std::string& host, struct stat& st);
int Stat(const std::string& host, struct stat& st);
int Open(const std::string& host, int flags, mode_t mode = 0);
int Fstat(int fd, const std::string& host, struct stat& st);
ssize_t Read(int fd, const std::string& host, char* buf, std::size_t n);
bool WriteAll(int fd, const std::string& host, std::string_view bytes);
int Close(int fd, const std::string& host);
int Unlink(const std::string& host);
int RenameHost(const std::string& from, const std::string& to, bool noReplace);
int MakeFolder(const std::string& host);
// The names of a host folder (without "." and ".."), each with its dirent
// type; false when it cannot be listed.
struct Entry {
  std::string name;
  unsigned char type = 0;  // DT_REG, DT_DIR, ... (DT_UNKNOWN when the file system does not say)
};
bool ListHost(const std::string& folder, std::vector<Entry>& out);

// What the running operation has seen; nothing is kept outside one.
bool Seeing();
// The bytes of host when the operation knows them (it wrote or read them).
std::shared_ptr<const std::string> KnownBytes(const std::string& host);
// Whether the operation knows that host does not exist.
bool KnownMissing(const std::string& host);
// The result of a stat of host when the operation made one; null otherwise.
const struct stat* KnownStat(const std::string& host);
void NoteStat(const std::string& host, const struct stat& st);
void NoteMissing(const std::string& host);
// A whole file read or written by this process (the bytes are kept while the
// operation runs, within a budget).
void NoteBytes(const std::string& host, std::shared_ptr<const std::string> bytes);
// A file this process has just put in place whole, with the stat of what it
// wrote (taken before the rename, which keeps inode and modification time);
// the bytes follow with NoteBytes. Kept beyond the operation.
void NoteWritten(const std::string& host, const struct stat& st);
// Whether this process wrote host whole in this or an earlier operation and
// keeps its bytes.
bool WrittenBefore(const std::string& host);
// Those bytes, when st (a stat made in this operation) finds the very file
// written; null otherwise.
std::shared_ptr<const std::string> WrittenBytes(const std::string& host, const struct stat& st);
// This process's own changes (a file created or replaced drops what was
// written before under its name: NoteWritten follows).
void NoteCreated(const std::string& host, bool folder);
void NoteRemoved(const std::string& host);  // a file, not a folder nor a link to one

// Whether a host path exists (following links), asked once per operation; st
// is what the stat found. False for an empty path.
bool StatHost(const std::string& host, struct stat& st);
// The bytes of a host file read whole, or as the running operation knows
// them; null when it cannot be read or is a folder.
std::shared_ptr<const std::string> ReadHost(const std::string& host);

// root + parts, each component taken as it exists, else as it exists in
// another case, else as written (from there on nothing below can exist).
std::string Resolve(const std::string& root, const std::vector<std::string>& parts);

}  // namespace plat::fs::internal
