// A planted VERSION.DLL: its DllMain leaves a file beside it (version.dll.ran),
// which a test in another process can see, and its entries find no version block.
#include <windows.h>

BOOL WINAPI DllMain(HINSTANCE instance, DWORD reason, LPVOID /*reserved*/) {
  if (reason != DLL_PROCESS_ATTACH) return TRUE;
  char mark[MAX_PATH + 8];
  const DWORD length = GetModuleFileNameA(instance, mark, MAX_PATH);
  if (length == 0 || length >= MAX_PATH) return TRUE;
  lstrcatA(mark, ".ran");
  HANDLE file = CreateFileA(mark, GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
  if (file != INVALID_HANDLE_VALUE) CloseHandle(file);
  return TRUE;
}

extern "C" DWORD WINAPI PlantedGetFileVersionInfoSizeA(LPCSTR, LPDWORD) { return 0; }

extern "C" BOOL WINAPI PlantedGetFileVersionInfoA(LPCSTR, DWORD, DWORD, LPVOID) { return FALSE; }

extern "C" BOOL WINAPI PlantedVerQueryValueA(LPCVOID, LPCSTR, LPVOID*, PUINT) { return FALSE; }
