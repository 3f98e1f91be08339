// A planted MPR.DLL: it says in the process environment that its DllMain ran and
// that its entries were called, and answers that a network is present.
#include <windows.h>

BOOL WINAPI DllMain(HINSTANCE /*instance*/, DWORD reason, LPVOID /*reserved*/) {
  if (reason == DLL_PROCESS_ATTACH) SetEnvironmentVariableA("PLANTED_MPR_DLLMAIN", "ran");
  return TRUE;
}

extern "C" DWORD WINAPI PlantedWNetOpenEnumA(DWORD, DWORD, DWORD, void*, HANDLE* enumeration) {
  SetEnvironmentVariableA("PLANTED_MPR_CALLED", "WNetOpenEnumA");
  *enumeration = reinterpret_cast<HANDLE>(1);
  return NO_ERROR;
}

extern "C" DWORD WINAPI PlantedWNetCloseEnum(HANDLE) { return NO_ERROR; }
