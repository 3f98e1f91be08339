// A DUNZIP32.DLL that loads but has no entry "dunzip".
#include <windows.h>

extern "C" __declspec(dllexport) int __cdecl unrelated() { return 0; }

BOOL WINAPI DllMain(HINSTANCE, DWORD, LPVOID) { return TRUE; }
