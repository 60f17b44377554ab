// Opening and saving exchange files in this process, as the hub does it: 開く
// with the file, then 保存 under another name (the header page confirmed when
// the opened file had none).
#pragma once

#include <string>
#include <vector>

namespace bench {

// A drive C of its own under /tmp with the shipped data folder installed and
// the inputs in C:\in; removed by the destructor.
class BenchDrive {
 public:
  BenchDrive(const std::string& dataFolder);
  ~BenchDrive();
  BenchDrive(const BenchDrive&) = delete;
  BenchDrive& operator=(const BenchDrive&) = delete;
  const std::string& Root() const { return root_; }
  // Copies a host file into C:\in; returns its Windows path.
  std::string AddInput(const std::string& hostPath, const std::string& name);
  // Writes bytes as C:\in\name; returns its Windows path.
  std::string WriteInput(const std::string& name, const std::string& bytes);
  std::string HostOf(const std::string& name) const;  // host path of C:\in\name

 private:
  std::string root_;
};

// The program state, strings and options of a started Borlex, with a headless
// front end; call once after the drive exists.
void StartProgram();

struct OpenSaveTime {
  double openMs = 0, saveMs = 0;
  bool ok = false;  // opened (path shown) and saved
};

// One 開く of winIn and 保存 as winOut.
OpenSaveTime OpenAndSave(const std::string& winIn, const std::string& winOut);

// The records of a current-version file's core section repeated times times
// (each section's records in a row), for files of any size.
std::string ScaleBedFile(const std::string& bytes, int times);

}  // namespace bench
