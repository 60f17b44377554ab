// Files with Windows paths inside and host paths at the edge.
//
// A Windows path ("C:\PawlgGT\Borlex2026\Ztmp0.tmp") is CP932; it maps to a
// host path (UTF-8) like Wine does: drive C is the folder BORLEX_DRIVE_C
// (default ~/.local/share/borlex/drive_c), drive Z is the host root "/".
// Components that do not exist as written are matched without regard to case.
#pragma once

#include <cstdio>
#include <memory>
#include <cerrno>
#include <string>
#include <string_view>
#include <vector>

namespace plat::fs {

// Host folder standing for drive C.
std::string DriveCRoot();
// Windows path -> host path. A path without drive is taken relative to the
// current folder; one starting with "\" to the current drive's root. '/' is
// accepted as separator too. Empty result for a drive other than C or Z.
std::string ToHostPath(const std::string& winPath);
// Host path (absolute or relative to the process's folder) -> Windows path:
// under drive C's root it reads "C:\...", anywhere else "Z:\...".
std::string ToWindowsPath(const std::string& hostPath);

// The process's current folder as a Windows path ("Z:\home\..." or "C:\...").
std::string CurrentFolder();
bool SetCurrentFolder(const std::string& winPath);
// The Windows folder: "C:\WINDOWS".
std::string WindowsFolder();

bool Exists(const std::string& winPath);        // file or folder
bool IsFolder(const std::string& winPath);
// What stands at a path, told from its stat without opening it: opening a
// named pipe for reading waits for a writer, so a reader asks first.
enum class PathKind { Missing, File, Folder, Pipe, Device, Other };
PathKind KindOfPath(const std::string& winPath);
// Whether a reader could open the file (a folder it cannot): the file is
// opened and closed, not read.
bool CanRead(const std::string& winPath);
bool Remove(const std::string& winPath);        // a file; false on failure
bool Rename(const std::string& from, const std::string& to);  // false when to exists
bool MakeFolders(const std::string& winPath);   // with every missing parent

// Names (CP932) of the entries of a folder matching pattern: "*" and "?"
// wildcards, several patterns separated by ";", compared without regard to
// case. Folders are listed only when withFolders is set. Sorted by name.
std::vector<std::string> ListFolder(const std::string& winFolder, const std::string& pattern,
                                    bool withFolders = false);
bool MatchPattern(const std::string& name, const std::string& pattern);

// Whole-file access, bytes as they are. WriteWholeFile replaces the file
// atomically: on failure the old file stays as it was.
bool ReadWholeFile(const std::string& winPath, std::string& out);
bool WriteWholeFile(const std::string& winPath, const std::string& bytes);
// WriteWholeFile, except that a file already holding exactly these bytes is
// left as it is (no replacement: the rename over a file is what costs).
bool WriteWholeFileIfDifferent(const std::string& winPath, std::string_view bytes);

// A file opened for reading line by line, with the buffer semantics of the
// framework's text-file class: ReadString(out, n) returns at most n-1 bytes,
// up to and including the first '\n'; a longer line arrives in pieces. In text
// mode CR LF reads as the single character '\n'; in binary mode bytes are
// returned as they are.
class LineReader {
 public:
  enum Mode { kText, kBinary };
  LineReader() = default;
  ~LineReader();
  LineReader(const LineReader&) = delete;
  LineReader& operator=(const LineReader&) = delete;

  bool Open(const std::string& winPath, Mode mode);
  bool IsOpen() const { return bytes_ != nullptr; }
  void Close();
  // False at end of file when nothing was read. A bufferSize below 2 is taken
  // as 2: one byte per call, so a reading loop still moves on.
  bool ReadString(std::string& out, std::size_t bufferSize);
  // The whole line, whatever its length, without its line end (CR LF, LF or a
  // lone CR before LF). False at end of file when nothing was read.
  bool ReadLine(std::string& out);

 private:
  int Get();  // next character after text-mode translation, EOF at the end
  // The file is read whole when opened (it may be known already).
  std::shared_ptr<const std::string> bytes_;
  std::size_t pos_ = 0;
  Mode mode_ = kText;
};

// A file created whole ("create, write, binary"), replaced atomically: the
// bytes go to a temporary file in the target's folder, which is renamed over
// the target only when every write and the close succeeded. A failure leaves
// the old file whole and no temporary file behind. Write failures are kept and
// reported by Close, so a failed save is never taken for a good one. A target
// that is not a regular file (a pipe, a device) is refused with
// kNotRegularFile.
class FileWriter {
 public:
  FileWriter() = default;
  ~FileWriter();  // closes (commits) a writer still open
  FileWriter(const FileWriter&) = delete;
  FileWriter& operator=(const FileWriter&) = delete;

  bool Create(const std::string& winPath);
  // Keeps the bytes in memory (Bytes()) instead of a file: what must be
  // written whole before the part of a file that describes it.
  void CreateInMemory();
  const std::string& Bytes() const { return buffer_; }
  bool IsOpen() const { return fd_ >= 0 || memory_; }
  bool Write(std::string_view bytes);
  bool Close();    // true when every write, the close and the replacement succeeded
  void Discard();  // drops what was written; the target stays as it was
  const std::string& Target() const { return target_; }  // host path of the target

 private:
  bool Flush();
  // The whole-file writers keep the bytes they wrote: Close then notes the
  // stat of the file written.
  friend bool WriteThroughWriter(const std::string& winPath, std::string_view bytes);
  bool noteWritten_ = false;
  bool memory_ = false;
  int fd_ = -1;
  bool ok_ = false;
  std::string buffer_;      // bytes not yet written
  std::string winPath_;     // the target as the caller named it
  std::string target_;   // host path of the target
  std::string temp_;     // host path of the temporary file
};

// The error number a write reports for a target that exists but is no
// regular file (a pipe, a device, a socket).
constexpr int kNotRegularFile = ENODEV;

// The system's error number (errno) of the last step of a FileWriter (and so
// of WriteWholeFile) that failed in this process, for the message that says
// why a save failed; 0 before any failed. A step the write-fault hook fails
// reads as EACCES (create) or ENOSPC (write).
int LastWriteError();

// One operation of the user: a command from its input to the end of its
// handling (an open, a save, a page's OK). While one is open the file layer
// keeps what it has seen: each folder it listed, where each name resolved,
// what a stat found, the bytes of files it read or wrote whole. Its own
// changes keep that exact, so a folder is listed once and a file examined
// once per operation, and a name this process created is not looked up
// again. Outside an operation nothing is kept: a file created or removed by
// someone else between operations is always seen. An operation opened while
// one runs is part of it; ForgetSeen marks where the person may have acted.
class Operation {
 public:
  Operation();
  ~Operation();
  Operation(const Operation&) = delete;
  Operation& operator=(const Operation&) = delete;
};
// Forgets what the running operation has seen, when someone else may change
// files while it runs: the user works in a dialog, another program started.
void ForgetSeen();

// Counting hook of the file layer: called once for every system call it
// makes (a listing of a folder counts once), with the host path concerned.
// Null to remove.
enum class Call { kStat, kOpen, kRead, kWrite, kClose, kList, kRename, kRemove, kMakeFolder };
using CallHook = void (*)(Call call, const std::string& hostPath);
void SetCallHook(CallHook hook);

// Test hook of the file layer: called with the target's Windows path before a
// writer is created (stage kCreate) and before each write (stage kWrite);
// returning true makes that step fail (a failed write stores half its bytes
// first, as a full disk would). Null to remove.
enum class WriteStage { kCreate, kWrite };
using WriteFault = bool (*)(const std::string& winPath, WriteStage stage);
void SetWriteFault(WriteFault fault);

}  // namespace plat::fs
