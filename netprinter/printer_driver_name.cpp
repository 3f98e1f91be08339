#include "printer_driver_name.h"

#include <cstdlib>

#include "printer_text.h"

namespace {

void CopyDriverName(HANDLE printer, char (&driverName)[MAX_PATH]) {
  DWORD neededSize = 0;
  GetPrinterDriverA(printer, nullptr, 2, nullptr, 0, &neededSize);
  if (GetLastError() != ERROR_INSUFFICIENT_BUFFER) return;
  void* block = std::malloc(neededSize);
  if (block == nullptr) return;
  if (GetPrinterDriverA(printer, nullptr, 2, static_cast<BYTE*>(block), neededSize, &neededSize)) {
    const char* name = static_cast<const DRIVER_INFO_2A*>(block)->pName;
    if (name != nullptr) CopyTextForDisplay(driverName, name);
  }
  std::free(block);
}

}  // namespace

char* GetPrinterDriverName(const char* lpszPrinterName, char (&lpszDriverName)[MAX_PATH]) {
  lpszDriverName[0] = '\0';
  HANDLE printer = nullptr;
  if (OpenPrinterA(const_cast<char*>(lpszPrinterName), &printer, nullptr)) {
    CopyDriverName(printer, lpszDriverName);
    ClosePrinter(printer);
  }
  // No failure of the lookup is reported: an empty name says it all.
  SetLastError(ERROR_SUCCESS);
  return lpszDriverName;
}
