#include "temp_folder.h"

#include <gtest/gtest.h>
#include <windows.h>

namespace {

void RemoveTree(const std::string& path) {
  WIN32_FIND_DATAA data;
  HANDLE search = FindFirstFileA((path + "\\*").c_str(), &data);
  if (search != INVALID_HANDLE_VALUE) {
    do {
      const std::string name = data.cFileName;
      if (name == "." || name == "..") continue;
      const std::string child = path + "\\" + name;
      if (data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) {
        RemoveTree(child);
      } else {
        SetFileAttributesA(child.c_str(), FILE_ATTRIBUTE_NORMAL);
        DeleteFileA(child.c_str());
      }
    } while (FindNextFileA(search, &data));
    FindClose(search);
  }
  RemoveDirectoryA(path.c_str());
}

}  // namespace

TempFolder::TempFolder() {
  static unsigned counter;
  char temp[MAX_PATH];
  const DWORD length = GetTempPathA(sizeof temp, temp);
  EXPECT_GT(length, 2u);
  std::string base(temp, length);
  if (!base.empty() && base.back() == '\\') base.pop_back();
  if (!base.empty()) base[0] = static_cast<char>(toupper(static_cast<unsigned char>(base[0])));
  do {
    path_ = base + "\\mv" + std::to_string(GetCurrentProcessId()) + "_" + std::to_string(counter++);
  } while (!CreateDirectoryA(path_.c_str(), nullptr) && GetLastError() == ERROR_ALREADY_EXISTS);
}

TempFolder::~TempFolder() {
  // The process may still stand in the folder; step out so that it can go.
  SetCurrentDirectoryA("C:\\");
  RemoveTree(path_);
}

std::string TempFolder::Join(const std::string& relative) const { return path_ + "\\" + relative; }
