#include "temp_folder.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <fstream>
#include <sstream>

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

void CreateFolders(const std::string& path) {
  for (std::size_t at = path.find('\\', 3); at != std::string::npos; at = path.find('\\', at + 1)) {
    CreateDirectoryA(path.substr(0, at).c_str(), nullptr);
  }
  CreateDirectoryA(path.c_str(), nullptr);
}

void WriteTextFile(const std::string& path, const std::string& text) {
  const std::size_t slash = path.rfind('\\');
  if (slash != std::string::npos) CreateFolders(path.substr(0, slash));
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << text;
  ASSERT_TRUE(out.good()) << "could not write " << path;
}

bool FileExists(const std::string& path) { return GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES; }

std::string ReadTextFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}
