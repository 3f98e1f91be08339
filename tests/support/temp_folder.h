// A fresh folder below the Wine prefix's temporary folder, removed with all its
// contents when it goes out of scope.
#pragma once

#include <string>

class TempFolder {
 public:
  TempFolder();
  ~TempFolder();
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  // The folder's path, with an upper-case drive letter and no closing backslash.
  const std::string& path() const { return path_; }
  // path() + "\" + relative
  std::string Join(const std::string& relative) const;

 private:
  std::string path_;
};
