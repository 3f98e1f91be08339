// TOLVANEK_CheckIfNetworkPresent: how the networking layer's answer maps to 1 or 0,
// with MPR's entries replaced, where MPR is taken from, and its handle hygiene
// against Wine's real MPR.
#include <gtest/gtest.h>
#include <windows.h>
#include <winnetwk.h>

#include <memory>
#include <string>
#include <vector>

#include "handle_count.h"
#include "import_patch.h"
#include "system_library_doubles.h"
#include "tolvanek_library.h"

namespace {

HANDLE const kEnumeration = reinterpret_cast<HANDLE>(0x4e4e);

struct OpenCall {
  DWORD scope;
  DWORD type;
  DWORD usage;
  LPNETRESOURCEA container;
  bool handleGiven;
};

struct MprScript {
  DWORD openResult;
  DWORD openLastError;
  DWORD closeResult;
};

MprScript g_script;
std::vector<OpenCall> g_opens;
std::vector<HANDLE> g_closes;

DWORD WINAPI ScriptedWNetOpenEnumA(DWORD scope, DWORD type, DWORD usage, LPNETRESOURCEA container, LPHANDLE handle) {
  g_opens.push_back({scope, type, usage, container, handle != nullptr});
  if (g_script.openResult == NO_ERROR) {
    *handle = kEnumeration;
  } else {
    SetLastError(g_script.openLastError);
  }
  return g_script.openResult;
}

DWORD WINAPI ScriptedWNetCloseEnum(HANDLE handle) {
  g_closes.push_back(handle);
  return g_script.closeResult;
}

}  // namespace

TEST_F(TolvanekTest, PresenceFollowsTheLastErrorOfTheOpenAndClosesWhatItOpened) {
  const struct {
    const char* name;
    MprScript script;
    int expected;
    size_t expectedCloses;
  } cases[] = {
      /* 0 */ {"open succeeds", {NO_ERROR, 0, NO_ERROR}, 1, 1},
      /* 1 */ {"open succeeds, close fails", {NO_ERROR, 0, ERROR_INVALID_HANDLE}, 1, 1},
      /* 2 */ {"no network", {ERROR_NO_NETWORK, ERROR_NO_NETWORK, NO_ERROR}, 0, 0},
      /* 3 */ {"access denied", {ERROR_ACCESS_DENIED, ERROR_ACCESS_DENIED, NO_ERROR}, 1, 0},
      /* 4 */ {"provider's own error", {ERROR_EXTENDED_ERROR, ERROR_EXTENDED_ERROR, NO_ERROR}, 1, 0},
      /* 5 */ {"bad parameter", {ERROR_INVALID_PARAMETER, ERROR_INVALID_PARAMETER, NO_ERROR}, 1, 0},
      /* 6 */ {"result says no network, last error does not", {ERROR_NO_NETWORK, ERROR_ACCESS_DENIED, NO_ERROR}, 1, 0},
      /* 7 */ {"last error says no network", {ERROR_EXTENDED_ERROR, ERROR_NO_NETWORK, NO_ERROR}, 0, 0},
  };
  SystemLibraryDoubles libraries(tolvanek_);
  libraries.Replace("MPR.DLL", "WNetOpenEnumA", AsReplacement(&ScriptedWNetOpenEnumA));
  libraries.Replace("MPR.DLL", "WNetCloseEnum", AsReplacement(&ScriptedWNetCloseEnum));
  for (const auto& row : cases) {
    SCOPED_TRACE(row.name);
    g_script = row.script;
    g_opens.clear();
    g_closes.clear();
    EXPECT_EQ(checkIfNetworkPresent_(), row.expected);
    EXPECT_EQ(g_opens.size(), 1u);
    if (g_opens.size() != 1u) continue;
    EXPECT_EQ(g_opens[0].scope, static_cast<DWORD>(RESOURCE_GLOBALNET));
    EXPECT_EQ(g_opens[0].type, static_cast<DWORD>(RESOURCETYPE_ANY));
    EXPECT_EQ(g_opens[0].usage, 0u);
    EXPECT_EQ(g_opens[0].container, nullptr) << "not opened at the root of the network";
    EXPECT_TRUE(g_opens[0].handleGiven);
    EXPECT_EQ(g_closes.size(), row.expectedCloses);
    if (!g_closes.empty()) {
      EXPECT_EQ(g_closes[0], kEnumeration);
    }
  }
}

TEST_F(TolvanekTest, PresenceSetsNoLastErrorOfItsOwn) {
  // The loader double leaves kLoaderResidue behind every load, entry and free.
  const struct {
    const char* name;
    MprScript script;
    DWORD refusedWith;  // MPR.DLL can't be had (0: it can)
    DWORD expected;
  } cases[] = {
      /* 0 */ {"open succeeds", {NO_ERROR, 0, NO_ERROR}, 0, 0xdeadbeef},
      /* 1 */ {"open succeeds, close fails", {NO_ERROR, 0, ERROR_INVALID_HANDLE}, 0, 0xdeadbeef},
      /* 2 */ {"open fails: its reason stays", {ERROR_NO_NETWORK, ERROR_NO_NETWORK, NO_ERROR}, 0, ERROR_NO_NETWORK},
      /* 3 */ {"MPR can't be had", {NO_ERROR, 0, NO_ERROR}, ERROR_MOD_NOT_FOUND, 0xdeadbeef},
  };
  SystemLibraryDoubles libraries(tolvanek_);
  libraries.Replace("MPR.DLL", "WNetOpenEnumA", AsReplacement(&ScriptedWNetOpenEnumA));
  libraries.Replace("MPR.DLL", "WNetCloseEnum", AsReplacement(&ScriptedWNetCloseEnum));
  for (const auto& row : cases) {
    SCOPED_TRACE(row.name);
    g_script = row.script;
    libraries.Refuse("MPR.DLL", row.refusedWith);
    SetLastError(0xdeadbeef);
    checkIfNetworkPresent_();
    EXPECT_EQ(GetLastError(), row.expected);
  }
}

namespace {

char g_systemFolder[MAX_PATH];

UINT WINAPI LongSystemFolder(LPSTR buffer, UINT size) {
  const UINT length = lstrlenA(g_systemFolder);
  if (length >= size) return length + 1;
  lstrcpyA(buffer, g_systemFolder);
  return length;
}

}  // namespace

TEST_F(TolvanekTest, PresenceTakesMprFromTheSystemFolderAloneAndFreesIt) {
  char systemFolder[MAX_PATH];
  ASSERT_NE(GetSystemDirectoryA(systemFolder, MAX_PATH), 0u);
  const std::string fullPath = std::string(systemFolder) + "\\MPR.DLL";
  const std::string folderOf255(255, 'f');
  const struct {
    const char* name;
    DWORD refusedWith;         // MPR.DLL can't be had (0: it can)
    bool searchFlagRefused;    // as before Windows 8's loader update
    const char* missingEntry;  // null: both are there
    const char* systemFolder;  // what GetSystemDirectoryA answers (null: the real one)
    int expected;
    std::vector<LibraryLoad> loads;
    size_t opens;
  } cases[] = {
      /* 0 */ {"by the flag", 0, false, nullptr, nullptr, 0, {{"MPR.DLL", LOAD_LIBRARY_SEARCH_SYSTEM32, true}}, 1},
      /* 1 */
      {"flag unknown: by its full path",
       0,
       true,
       nullptr,
       nullptr,
       0,
       {{"MPR.DLL", LOAD_LIBRARY_SEARCH_SYSTEM32, false}, {fullPath, LOAD_WITH_ALTERED_SEARCH_PATH, true}},
       1},
      /* 2 */
      {"flag unknown, the full path too long: no cut path is loaded",
       0,
       true,
       nullptr,
       folderOf255.c_str(),
       1,
       {{"MPR.DLL", LOAD_LIBRARY_SEARCH_SYSTEM32, false}},
       0},
      /* 3 */
      {"MPR can't be had",
       ERROR_MOD_NOT_FOUND,
       false,
       nullptr,
       nullptr,
       1,
       {{"MPR.DLL", LOAD_LIBRARY_SEARCH_SYSTEM32, false}},
       0},
      /* 4 */
      {"no WNetOpenEnumA", 0, false, "WNetOpenEnumA", nullptr, 1, {{"MPR.DLL", LOAD_LIBRARY_SEARCH_SYSTEM32, true}}, 0},
      /* 5 */
      {"no WNetCloseEnum: nothing opened that could not be closed",
       0,
       false,
       "WNetCloseEnum",
       nullptr,
       1,
       {{"MPR.DLL", LOAD_LIBRARY_SEARCH_SYSTEM32, true}},
       0},
  };
  for (const auto& row : cases) {
    SCOPED_TRACE(row.name);
    SystemLibraryDoubles libraries(tolvanek_);
    libraries.Replace("MPR.DLL", "WNetOpenEnumA", AsReplacement(&ScriptedWNetOpenEnumA));
    libraries.Replace("MPR.DLL", "WNetCloseEnum", AsReplacement(&ScriptedWNetCloseEnum));
    if (row.missingEntry != nullptr) libraries.Replace("MPR.DLL", row.missingEntry, nullptr);
    libraries.Refuse("MPR.DLL", row.refusedWith);
    libraries.RefuseSearchFlag(row.searchFlagRefused);
    std::unique_ptr<ImportPatch> folder;
    if (row.systemFolder != nullptr) {
      lstrcpyA(g_systemFolder, row.systemFolder);
      folder = std::make_unique<ImportPatch>(tolvanek_, "kernel32.dll", "GetSystemDirectoryA",
                                             AsReplacement(&LongSystemFolder));
    }
    g_script = {ERROR_NO_NETWORK, ERROR_NO_NETWORK, NO_ERROR};
    g_opens.clear();

    EXPECT_EQ(checkIfNetworkPresent_(), row.expected);
    EXPECT_EQ(g_opens.size(), row.opens);
    EXPECT_EQ(libraries.Held(), 0) << "MPR left loaded";
    const std::vector<LibraryLoad>& loads = libraries.Loads();
    EXPECT_EQ(loads.size(), row.loads.size());
    for (size_t i = 0; i < loads.size() && i < row.loads.size(); ++i) {
      SCOPED_TRACE(i);
      EXPECT_EQ(lstrcmpiA(loads[i].name.c_str(), row.loads[i].name.c_str()), 0)
          << loads[i].name << " against " << row.loads[i].name;
      EXPECT_EQ(loads[i].flags, row.loads[i].flags);
      EXPECT_EQ(loads[i].loaded, row.loads[i].loaded);
    }
  }
}

namespace {

DWORD(WINAPI* g_realOpen)(DWORD, DWORD, DWORD, LPNETRESOURCEA, LPHANDLE);
DWORD(WINAPI* g_realClose)(HANDLE);
std::vector<HANDLE> g_realOpened;
std::vector<HANDLE> g_realClosed;

DWORD WINAPI CountingWNetOpenEnumA(DWORD scope, DWORD type, DWORD usage, LPNETRESOURCEA container, LPHANDLE handle) {
  const DWORD result = g_realOpen(scope, type, usage, container, handle);
  if (result == NO_ERROR) g_realOpened.push_back(*handle);
  return result;
}

DWORD WINAPI CountingWNetCloseEnum(HANDLE handle) {
  g_realClosed.push_back(handle);
  return g_realClose(handle);
}

}  // namespace

TEST(HandleCount, SeesAHandleOpenedAndClosed) {
  const ULONG before = HandlesOfThisProcess();
  HANDLE event = CreateEventA(nullptr, TRUE, FALSE, nullptr);
  ASSERT_NE(event, nullptr);
  EXPECT_EQ(HandlesOfThisProcess(), before + 1);
  CloseHandle(event);
  EXPECT_EQ(HandlesOfThisProcess(), before);
}

TEST_F(TolvanekTest, AThousandChecksAgainstTheRealMprLeaveTheHandleCountUnchanged) {
  const int first = checkIfNetworkPresent_();
  const ULONG before = HandlesOfThisProcess();
  for (int i = 0; i < 1000; ++i) ASSERT_EQ(checkIfNetworkPresent_(), first) << "call " << i;
  EXPECT_EQ(HandlesOfThisProcess(), before);
}

TEST_F(TolvanekTest, EveryEnumerationTheRealMprOpensIsClosedOnce) {
  SystemLibraryDoubles libraries(tolvanek_);
  libraries.Replace("MPR.DLL", "WNetOpenEnumA", AsReplacement(&CountingWNetOpenEnumA));
  libraries.Replace("MPR.DLL", "WNetCloseEnum", AsReplacement(&CountingWNetCloseEnum));
  g_realOpen = libraries.Real<decltype(g_realOpen)>("MPR.DLL", "WNetOpenEnumA");
  g_realClose = libraries.Real<decltype(g_realClose)>("MPR.DLL", "WNetCloseEnum");
  g_realOpened.clear();
  g_realClosed.clear();
  int answer = 0;
  for (int i = 0; i < 1000; ++i) answer = checkIfNetworkPresent_();
  EXPECT_EQ(g_realClosed, g_realOpened);
  // Wine without a network provider reports no network; with one, every open succeeds.
  EXPECT_EQ(answer, g_realOpened.empty() ? 0 : 1);
}
