// TOLVANEK_CheckIfNetworkPresent: how the networking layer's answer maps to 1 or 0,
// with MPR replaced, and its handle hygiene against Wine's real MPR.
#include <gtest/gtest.h>
#include <windows.h>
#include <winnetwk.h>

#include <vector>

#include "handle_count.h"
#include "import_patch.h"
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
  ImportPatch open(tolvanek_, "mpr.dll", "WNetOpenEnumA", AsReplacement(&ScriptedWNetOpenEnumA));
  ImportPatch close(tolvanek_, "mpr.dll", "WNetCloseEnum", AsReplacement(&ScriptedWNetCloseEnum));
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
  ImportPatch open(tolvanek_, "mpr.dll", "WNetOpenEnumA", AsReplacement(&ScriptedWNetOpenEnumA));
  ImportPatch close(tolvanek_, "mpr.dll", "WNetCloseEnum", AsReplacement(&ScriptedWNetCloseEnum));
  g_script = {NO_ERROR, 0, NO_ERROR};
  SetLastError(0xdeadbeef);
  EXPECT_EQ(checkIfNetworkPresent_(), 1);
  EXPECT_EQ(GetLastError(), 0xdeadbeefu);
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
  ImportPatch open(tolvanek_, "mpr.dll", "WNetOpenEnumA", AsReplacement(&CountingWNetOpenEnumA));
  ImportPatch close(tolvanek_, "mpr.dll", "WNetCloseEnum", AsReplacement(&CountingWNetCloseEnum));
  g_realOpen = open.original<decltype(g_realOpen)>();
  g_realClose = close.original<decltype(g_realClose)>();
  g_realOpened.clear();
  g_realClosed.clear();
  int answer = 0;
  for (int i = 0; i < 1000; ++i) answer = checkIfNetworkPresent_();
  EXPECT_EQ(g_realClosed, g_realOpened);
  // Wine without a network provider reports no network; with one, every open succeeds.
  EXPECT_EQ(answer, g_realOpened.empty() ? 0 : 1);
}
