#include "spooler.h"

#include "system_library.h"

bool LoadSpooler(Spooler& spooler) {
  spooler.library = LoadSystemLibrary("WINSPOOL.DRV");
  spooler.openPrinter = SystemEntry<decltype(spooler.openPrinter)>(spooler.library, "OpenPrinterA");
  spooler.closePrinter = SystemEntry<decltype(spooler.closePrinter)>(spooler.library, "ClosePrinter");
  spooler.getPrinter = SystemEntry<decltype(spooler.getPrinter)>(spooler.library, "GetPrinterA");
  spooler.getPrinterDriver = SystemEntry<decltype(spooler.getPrinterDriver)>(spooler.library, "GetPrinterDriverA");
  if (spooler.openPrinter != nullptr && spooler.closePrinter != nullptr && spooler.getPrinter != nullptr &&
      spooler.getPrinterDriver != nullptr) {
    return true;
  }
  FreeSpooler(spooler);
  return false;
}

void FreeSpooler(Spooler& spooler) {
  if (spooler.library != nullptr) FreeLibrary(spooler.library);
  spooler.library = nullptr;
}
