// A process of its own for one shipped DLL, started by the binary tests:
//   load_probe load DLL IMPORT...  loads the DLL's imports, then the DLL alone
//                                  between two marks on standard error, and
//                                  frees it: under WINEDEBUG=+loaddll Wine's
//                                  lines between the marks are what the load of
//                                  the DLL itself brought along
//   load_probe guard DLL RVA       prints the DLL's stack guard once loaded, the
//                                  DWORD at that RVA (hexadecimal)
//   load_probe smash DLL RVA       calls the DLL's export with one of its
//                                  imports doubled by one that overwrites the
//                                  canaries of the guarded frames above it, and
//                                  says so if the export returns
// Exit status 0 done, 2 wrong usage or the DLL not loaded, 3 the smash did not
// happen or went unnoticed.
#include "load_probe.h"

#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "import_patch.h"
#include "unzip_command.h"

namespace {

void Mark(const char* mark) {
  // Straight to the handle, in order with Wine's own lines on standard error.
  const std::string line = std::string(mark) + "\n";
  DWORD written = 0;
  WriteFile(GetStdHandle(STD_ERROR_HANDLE), line.data(), static_cast<DWORD>(line.size()), &written, nullptr);
}

int LoadBetweenMarks(const char* path, int importCount, char** imports) {
  for (int i = 0; i < importCount; ++i) {
    if (LoadLibraryA(imports[i]) == nullptr) return 2;
  }
  Mark(kLoadStartMark);
  HMODULE module = LoadLibraryA(path);
  Mark(kLoadEndMark);
  if (module == nullptr) return 2;
  FreeLibrary(module);
  return 0;
}

DWORD g_guard = 0;

// Every DWORD above this frame that holds the DLL's guard: the canaries of the
// DLL's guarded frames still running, and stale ones left in the buffers of
// those frames by calls that have returned (harmless to change).
void OverwriteCanaries() {
  auto* slot = static_cast<DWORD*>(__builtin_frame_address(0));
  // The stack's committed pages from here up end where the stack begins.
  MEMORY_BASIC_INFORMATION stack;
  VirtualQuery(slot, &stack, sizeof stack);
  auto* const top = reinterpret_cast<DWORD*>(static_cast<BYTE*>(stack.BaseAddress) + stack.RegionSize);
  bool overwritten = false;
  for (; slot < top; ++slot) {
    if (*slot != g_guard) continue;
    *slot ^= 1;
    overwritten = true;
  }
  Mark(overwritten ? kCanaryOverwrittenMark : "load_probe: no canary of the DLL's guard on the stack");
}

// Doubles that do the real work, then overwrite the canaries.
template <typename Function>
Function g_original = nullptr;

using GetWindowsDirectoryFn = UINT(WINAPI*)(LPSTR, UINT);
UINT WINAPI SmashingGetWindowsDirectoryA(LPSTR buffer, UINT size) {
  const UINT result = g_original<GetWindowsDirectoryFn>(buffer, size);
  OverwriteCanaries();
  return result;
}

using LoadLibraryExFn = HMODULE(WINAPI*)(LPCSTR, HANDLE, DWORD);
HMODULE WINAPI SmashingLoadLibraryExA(LPCSTR name, HANDLE file, DWORD flags) {
  const HMODULE result = g_original<LoadLibraryExFn>(name, file, flags);
  OverwriteCanaries();
  return result;
}

using CreateFileFn = HANDLE(WINAPI*)(LPCSTR, DWORD, DWORD, LPSECURITY_ATTRIBUTES, DWORD, DWORD, HANDLE);
HANDLE WINAPI SmashingCreateFileA(LPCSTR name, DWORD access, DWORD sharing, LPSECURITY_ATTRIBUTES security,
                                  DWORD disposition, DWORD attributes, HANDLE templateFile) {
  const HANDLE result =
      g_original<CreateFileFn>(name, access, sharing, security, disposition, attributes, templateFile);
  OverwriteCanaries();
  return result;
}

// Each DLL's export, called through one import it makes on the way.
template <typename Function>
bool CallWithDouble(HMODULE module, const char* importName, Function replacement, void (*call)(HMODULE)) {
  ImportPatch patch(module, "KERNEL32.dll", importName, AsReplacement(replacement));
  g_original<Function> = patch.original<Function>();
  if (g_original<Function> == nullptr) return false;
  call(module);
  return true;
}

void CallStartLocaliser(HMODULE module) {
  using StartLocaliserFn = int(__cdecl*)(const char*);
  reinterpret_cast<StartLocaliserFn>(reinterpret_cast<void*>(GetProcAddress(module, "StartLocaliser")))(
      "Empty,Z:\\,Z:\\,Z:\\");
}

void CallCheckIfNetworkPresent(HMODULE module) {
  using CheckFn = int(__cdecl*)();
  reinterpret_cast<CheckFn>(reinterpret_cast<void*>(GetProcAddress(module, "TOLVANEK_CheckIfNetworkPresent")))();
}

void CallDunzip(HMODULE module) {
  UnzipCommand command = {};
  command.recordLength = sizeof command;
  command.archivePath = "Z:\\no such folder\\NONE.ZIP";
  command.emptyText = "";
  command.memberPath = "NONE.TXT";
  command.destinationFolder = "Z:\\no such folder";
  reinterpret_cast<DunzipEntry>(reinterpret_cast<void*>(GetProcAddress(module, "dunzip")))(&command);
}

bool CallThroughDouble(HMODULE module) {
  if (GetProcAddress(module, "StartLocaliser") != nullptr) {
    return CallWithDouble(module, "GetWindowsDirectoryA", SmashingGetWindowsDirectoryA, CallStartLocaliser);
  }
  if (GetProcAddress(module, "TOLVANEK_CheckIfNetworkPresent") != nullptr) {
    return CallWithDouble(module, "LoadLibraryExA", SmashingLoadLibraryExA, CallCheckIfNetworkPresent);
  }
  return CallWithDouble(module, "CreateFileA", SmashingCreateFileA, CallDunzip);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc >= 3 && std::strcmp(argv[1], "load") == 0) return LoadBetweenMarks(argv[2], argc - 3, argv + 3);
  if (argc != 4) return 2;
  HMODULE module = LoadLibraryA(argv[2]);
  if (module == nullptr) return 2;
  const DWORD guard =
      *reinterpret_cast<const DWORD*>(reinterpret_cast<const BYTE*>(module) + std::strtoul(argv[3], nullptr, 16));
  if (std::strcmp(argv[1], "guard") == 0) {
    std::printf("%08lx\n", guard);
    return 0;
  }
  if (std::strcmp(argv[1], "smash") != 0) return 2;
  g_guard = guard;
  if (!CallThroughDouble(module)) return 3;
  Mark(kExportReturnedMark);
  return 3;
}
