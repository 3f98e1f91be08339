#include "printer_driver_name.h"

#include <cstdlib>

#include "printer_text.h"
#include "spooler.h"

namespace {

void CopyDriverName(const Spooler& spooler, HANDLE printer, char (&driverName)[MAX_PATH]) {
  DWORD neededSize = 0;
  spooler.getPrinterDriver(printer, nullptr, 2, nullptr, 0, &neededSize);
  if (GetLastError() != ERROR_INSUFFICIENT_BUFFER) return;
  void* block = std::malloc(neededSize);
  if (block == nullptr) return;
  if (spooler.getPrinterDriver(printer, nullptr, 2, static_cast<BYTE*>(block), neededSize, &neededSize)) {
    const char* name = static_cast<const DRIVER_INFO_2A*>(block)->pName;
    if (name != nullptr) CopyTextForDisplay(driverName, name);
  }
  std::free(block);
}

}  // namespace

char* GetPrinterDriverName(const char* lpszPrinterName, char (&lpszDriverName)[MAX_PATH]) {
  lpszDriverName[0] = '\0';
  Spooler spooler;
  if (LoadSpooler(spooler)) {
    HANDLE printer = nullptr;
    if (spooler.openPrinter(const_cast<char*>(lpszPrinterName), &printer, nullptr)) {
      CopyDriverName(spooler, printer, lpszDriverName);
      spooler.closePrinter(printer);
    }
    FreeSpooler(spooler);
  }
  // No failure of the lookup is reported: an empty name says it all.
  SetLastError(ERROR_SUCCESS);
  return lpszDriverName;
}
