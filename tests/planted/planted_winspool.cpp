// A planted WINSPOOL.DRV: it says in the process environment that its DllMain
// ran and that its entries were called, and opens every printer as one of its
// own, with its own server, port and driver names.
#include <windows.h>

#include <cstring>

namespace {

char kServer[] = "\\\\PLANTED";
char kPort[] = "PLANTED:";
char kDriver[] = "Planted Driver";

}  // namespace

BOOL WINAPI DllMain(HINSTANCE /*instance*/, DWORD reason, LPVOID /*reserved*/) {
  if (reason == DLL_PROCESS_ATTACH) SetEnvironmentVariableA("PLANTED_WINSPOOL_DLLMAIN", "ran");
  return TRUE;
}

extern "C" BOOL WINAPI PlantedOpenPrinterA(LPSTR, LPHANDLE printer, LPPRINTER_DEFAULTSA) {
  SetEnvironmentVariableA("PLANTED_WINSPOOL_CALLED", "OpenPrinterA");
  *printer = reinterpret_cast<HANDLE>(1);
  return TRUE;
}

extern "C" BOOL WINAPI PlantedClosePrinter(HANDLE) { return TRUE; }

extern "C" BOOL WINAPI PlantedGetPrinterA(HANDLE, DWORD, LPBYTE buffer, DWORD size, LPDWORD needed) {
  *needed = sizeof(PRINTER_INFO_2A);
  if (buffer == nullptr || size < sizeof(PRINTER_INFO_2A)) {
    SetLastError(ERROR_INSUFFICIENT_BUFFER);
    return FALSE;
  }
  PRINTER_INFO_2A information{};
  information.pServerName = kServer;
  information.pPortName = kPort;
  std::memcpy(buffer, &information, sizeof information);
  return TRUE;
}

extern "C" BOOL WINAPI PlantedGetPrinterDriverA(HANDLE, LPSTR, DWORD, LPBYTE buffer, DWORD size, LPDWORD needed) {
  *needed = sizeof(DRIVER_INFO_2A);
  if (buffer == nullptr || size < sizeof(DRIVER_INFO_2A)) {
    SetLastError(ERROR_INSUFFICIENT_BUFFER);
    return FALSE;
  }
  DRIVER_INFO_2A information{};
  information.pName = kDriver;
  std::memcpy(buffer, &information, sizeof information);
  return TRUE;
}
