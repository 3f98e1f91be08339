// TOLVANEK.DLL under Wine with native DLLs preferred, as Windows loads them (it
// has no built-in copies): fakes of MPR.DLL and WINSPOOL.DRV lie in this
// program's folder and in the current directory, the first places of the
// standard search. Neither may run: both exports answer from the system's own
// libraries. Only the modal dialog and the status line are doubles.
#include <gtest/gtest.h>
#include <shlobj.h>
#include <windows.h>
#include <winnetwk.h>

#include <string>
#include <vector>

#include "import_patch.h"
#include "temp_folder.h"
#include "tolvanek_library.h"

namespace {

const char* const kMarkers[] = {"PLANTED_MPR_DLLMAIN", "PLANTED_MPR_CALLED", "PLANTED_WINSPOOL_DLLMAIN",
                                "PLANTED_WINSPOOL_CALLED"};
const char* const kPlanted[] = {"mpr.dll", "winspool.drv"};

std::string Marker(const char* name) {
  char value[64];
  const DWORD length = GetEnvironmentVariableA(name, value, sizeof value);
  return length > 0 && length < sizeof value ? value : "";
}

std::string ThisProgramsFolder() {
  char path[MAX_PATH];
  const DWORD length = GetModuleFileNameA(nullptr, path, MAX_PATH);
  std::string folder(path, length);
  return folder.substr(0, folder.find_last_of('\\'));
}

void ExpectNoFakeRan() {
  for (const char* marker : kMarkers) EXPECT_EQ(Marker(marker), "") << marker;
}

// The planted copies beside this program, and copies of them in a fresh folder
// made the current directory.
class PlantedDllTest : public TolvanekTest {
 protected:
  void SetUp() override {
    for (const char* fake : kPlanted) {
      ASSERT_NE(GetFileAttributesA((ThisProgramsFolder() + "\\" + fake).c_str()), INVALID_FILE_ATTRIBUTES)
          << fake << " is not planted beside the test program";
      ASSERT_TRUE(CopyFileA((ThisProgramsFolder() + "\\" + fake).c_str(), current_.Join(fake).c_str(), FALSE));
    }
    ASSERT_NE(GetCurrentDirectoryA(MAX_PATH, previous_), 0u);
    ASSERT_TRUE(SetCurrentDirectoryA(current_.path().c_str()));
    for (const char* marker : kMarkers) SetEnvironmentVariableA(marker, nullptr);
    TolvanekTest::SetUp();
  }
  void TearDown() override {
    TolvanekTest::TearDown();
    SetCurrentDirectoryA(previous_);
  }

  TempFolder current_;
  char previous_[MAX_PATH] = "";
};

// The system's own MPR, asked as the presence check asks it.
int SystemAnswer() {
  HMODULE mpr = LoadLibraryExA("mpr.dll", nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32);
  EXPECT_NE(mpr, nullptr);
  if (mpr == nullptr) return -1;
  const auto open = reinterpret_cast<DWORD(WINAPI*)(DWORD, DWORD, DWORD, LPNETRESOURCEA, LPHANDLE)>(
      reinterpret_cast<void*>(GetProcAddress(mpr, "WNetOpenEnumA")));
  const auto close =
      reinterpret_cast<DWORD(WINAPI*)(HANDLE)>(reinterpret_cast<void*>(GetProcAddress(mpr, "WNetCloseEnum")));
  HANDLE enumeration = nullptr;
  int answer = 1;
  if (open(RESOURCE_GLOBALNET, RESOURCETYPE_ANY, 0, nullptr, &enumeration) == NO_ERROR) {
    close(enumeration);
  } else if (GetLastError() == ERROR_NO_NETWORK) {
    answer = 0;
  }
  FreeLibrary(mpr);
  return answer;
}

// The modal dialog, replaced: it selects one item and chooses it; the shell
// gives every list the path of a printer the system does not know.
const char kPrinterPath[] = "\\\\NOSUCHSERVER\\NOSUCHPRINTER";
std::vector<std::string> g_statusTexts;

LPITEMIDLIST ShellList() {
  LPITEMIDLIST list = nullptr;
  SHGetSpecialFolderLocation(nullptr, CSIDL_DRIVES, &list);
  return list;
}

LPITEMIDLIST WINAPI SelectingAndChoosing(LPBROWSEINFOA description) {
  LPITEMIDLIST selected = ShellList();
  description->lpfn(reinterpret_cast<HWND>(0xd1a1), BFFM_SELCHANGED, reinterpret_cast<LPARAM>(selected), 0);
  CoTaskMemFree(selected);
  // The library frees what the dialog returns through the shell allocator.
  return ShellList();
}

BOOL WINAPI PrinterPathOfEveryList(LPCITEMIDLIST, LPSTR path) {
  lstrcpyA(path, kPrinterPath);
  return TRUE;
}

LRESULT WINAPI RecordingStatusLine(HWND, UINT, WPARAM, LPARAM text) {
  g_statusTexts.push_back(reinterpret_cast<const char*>(text));
  return 0;
}

}  // namespace

TEST_F(PlantedDllTest, PresenceAnswersFromTheSystemsMpr) {
  const int expected = SystemAnswer();
  EXPECT_EQ(checkIfNetworkPresent_(), expected);
  ExpectNoFakeRan();
}

TEST_F(PlantedDllTest, BrowserAnswersFromTheSystemsSpooler) {
  ImportPatch dialog(tolvanek_, "shell32.dll", "SHBrowseForFolderA", AsReplacement(&SelectingAndChoosing));
  ImportPatch path(tolvanek_, "shell32.dll", "SHGetPathFromIDListA", AsReplacement(&PrinterPathOfEveryList));
  ImportPatch status(tolvanek_, "user32.dll", "SendMessageA", AsReplacement(&RecordingStatusLine));
  g_statusTexts.clear();
  char serverName[MAX_PATH] = "previous server";
  char portName[MAX_PATH] = "previous port";

  // The system's spooler knows no such printer; the planted one would open it
  // as its own and name its driver.
  EXPECT_EQ(lookForNetworkPrinters_(nullptr, serverName, portName), TOLVANEK_PRINTER_NOT_OPENED);
  EXPECT_STREQ(serverName, "");
  EXPECT_STREQ(portName, kPrinterPath);
  EXPECT_EQ(g_statusTexts, std::vector<std::string>{""});
  ExpectNoFakeRan();
}

// Last, since it loads the fakes into this process: under these overrides a
// load by bare name takes the planted copy, as it would on Windows.
TEST_F(PlantedDllTest, ALoadByBareNameWouldRunTheFakes) {
  for (const char* fake : kPlanted) {
    SCOPED_TRACE(fake);
    HMODULE library = LoadLibraryA(fake);
    ASSERT_NE(library, nullptr);
    char loadedFrom[MAX_PATH];
    GetModuleFileNameA(library, loadedFrom, MAX_PATH);
    EXPECT_EQ(lstrcmpiA(loadedFrom, (ThisProgramsFolder() + "\\" + fake).c_str()), 0) << loadedFrom;
    FreeLibrary(library);
  }
  EXPECT_EQ(Marker("PLANTED_MPR_DLLMAIN"), "ran");
  EXPECT_EQ(Marker("PLANTED_WINSPOOL_DLLMAIN"), "ran");
}
