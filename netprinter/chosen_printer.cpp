#include "chosen_printer.h"

#include "information_block_size.h"
#include "printer_text.h"
#include "spooler.h"
#include "tolvanek.h"

namespace {

// Writes both names or, when either does not fit, neither.
bool WriteNames(const char* server, const char* port, CallerText& serverName, CallerText& portName) {
  if (!Fits<MAX_PATH>(server) || !Fits<MAX_PATH>(port)) return false;
  return CopyText(serverName, server) && CopyText(portName, port);
}

}  // namespace

// Open, size, block, read, then close the printer before the block is freed.
int ReadChosenPrinter(const char (&printerPath)[MAX_PATH], CallerText& serverName, CallerText& portName) {
  int result = TOLVANEK_PRINTER_NOT_OPENED;
  Spooler spooler;
  HANDLE printer = nullptr;
  HGLOBAL block = nullptr;
  // A spooler that can't be had is a printer that does not open.
  if (LoadSpooler(spooler) && spooler.openPrinter(const_cast<char*>(printerPath), &printer, nullptr)) {
    result = TOLVANEK_INFORMATION_NOT_OBTAINED;
    DWORD neededSize = 0;
    spooler.getPrinter(printer, 2, nullptr, 0, &neededSize);
    std::uint32_t blockSize = 0;
    if (InformationBlockSize(neededSize, blockSize)) block = GlobalAlloc(GMEM_ZEROINIT, blockSize);
    auto* information = block != nullptr ? static_cast<PRINTER_INFO_2A*>(GlobalLock(block)) : nullptr;
    // The spooler is told the size it asked for, not the size of the block.
    if (information != nullptr &&
        spooler.getPrinter(printer, 2, reinterpret_cast<BYTE*>(information), neededSize, &neededSize)) {
      const char* server = information->pServerName != nullptr ? information->pServerName : "";
      const bool hasPort = information->pPortName != nullptr && information->pPortName[0] != '\0';
      if (WriteNames(server, hasPort ? information->pPortName : printerPath, serverName, portName)) {
        result = TOLVANEK_PRINTER_CHOSEN;
      }
    }
    spooler.closePrinter(printer);
  } else {
    serverName[0] = '\0';
    CopyWholeText(portName, printerPath);
  }
  // A fixed block needs no unlock before it is freed.
  if (block != nullptr) GlobalFree(block);
  FreeSpooler(spooler);
  return result;
}
