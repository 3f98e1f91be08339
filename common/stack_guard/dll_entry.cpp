// The entry point of every DLL we build: the stack guard is seeded before the
// C runtime starts, and so before any guarded function of ours runs.
#include <windows.h>

#include "stack_guard.h"

extern "C" BOOL WINAPI DllMainCRTStartup(HANDLE instance, DWORD reason, LPVOID reserved);

extern "C" BOOL WINAPI SeededDllEntry(HANDLE instance, DWORD reason, LPVOID reserved) {
  if (reason == DLL_PROCESS_ATTACH) SeedStackGuard();
  return DllMainCRTStartup(instance, reason, reserved);
}
