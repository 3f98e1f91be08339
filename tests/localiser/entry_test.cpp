// StartLocaliser's entry: the working environment it leaves and the binding of
// the unzip library.
#include <gtest/gtest.h>
#include <windows.h>

#include "import_patch.h"
#include "localiser_fixture.h"

namespace {

std::string CurrentDirectory() {
  char buffer[MAX_PATH];
  const DWORD length = GetCurrentDirectoryA(sizeof buffer, buffer);
  return std::string(buffer, length < sizeof buffer ? length : 0);
}

std::string Environment(const char* name) {
  char buffer[MAX_PATH];
  SetLastError(0xdeadbeef);
  const DWORD length = GetEnvironmentVariableA(name, buffer, sizeof buffer);
  if (length == 0) return "<unset>";
  return std::string(buffer, length < sizeof buffer ? length : 0);
}

std::vector<std::string> g_loadedLibraries;
HMODULE(WINAPI* g_realLoadLibraryA)(LPCSTR);

HMODULE WINAPI RecordingLoadLibraryA(LPCSTR path) {
  g_loadedLibraries.push_back(path);
  return g_realLoadLibraryA(path);
}

}  // namespace

TEST_F(LocaliserTest, DunzipAbsentGivesMinusOne) {
  WriteScript("[S]\nf.txt=a.zip,NULL,NULL,ENG,INSTALLDIR,1,Disk 1,1,Disk 1\n");
  EXPECT_EQ(Run(Arguments("S")), -1);
}

TEST_F(LocaliserTest, DunzipWithoutEntryIsLoadedFreedAndGivesMinusOne) {
  InstallDoubleWithoutEntry();
  g_loadedLibraries.clear();
  ImportPatch load(meravint_, "kernel32.dll", "LoadLibraryA", AsReplacement(&RecordingLoadLibraryA));
  g_realLoadLibraryA = load.original<decltype(g_realLoadLibraryA)>();
  EXPECT_EQ(Run(Arguments("S")), -1);
  ASSERT_EQ(g_loadedLibraries.size(), 1u);
  EXPECT_EQ(g_loadedLibraries[0], scriptFolder_ + "\\DUNZIP32.DLL");
  EXPECT_EQ(GetModuleHandleA((scriptFolder_ + "\\DUNZIP32.DLL").c_str()), nullptr) << "left loaded";
}

TEST_F(LocaliserTest, LibraryPathHasNoDoubledBackslash) {
  InstallDouble();
  g_loadedLibraries.clear();
  ImportPatch load(meravint_, "kernel32.dll", "LoadLibraryA", AsReplacement(&RecordingLoadLibraryA));
  g_realLoadLibraryA = load.original<decltype(g_realLoadLibraryA)>();
  EXPECT_EQ(Run("S," + scriptFolder_ + "\\," + archiveFolder_ + "," + installationFolder_), 0);
  ASSERT_EQ(g_loadedLibraries.size(), 1u);
  EXPECT_EQ(g_loadedLibraries[0], scriptFolder_ + "\\DUNZIP32.DLL");
}

TEST_F(LocaliserTest, LeavesTheScriptFolderCurrentAndRecordedForItsDrive) {
  InstallDouble();
  SetCurrentDirectoryA("C:\\");
  EXPECT_EQ(Run(Arguments("S")), 0);
  EXPECT_EQ(CurrentDirectory(), scriptFolder_);
  EXPECT_EQ(Environment("=C:"), scriptFolder_);
}
