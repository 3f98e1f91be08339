#include "chosen_printer.h"

#include "browse_results.h"
#include "information_block_size.h"
#include "printer_text.h"

namespace {

// Writes both names or, when either does not fit, neither.
bool WriteNames(const char* server, const char* port, CallerText& serverName, CallerText& portName) {
  if (!Fits<MAX_PATH>(server) || !Fits<MAX_PATH>(port)) return false;
  return CopyText(serverName, server) && CopyText(portName, port);
}

// Reads the level-2 information into a block of its own and writes the names;
// the printer is closed before the block is freed.
int ReadInformation(HANDLE printer, const char* printerPath, CallerText& serverName, CallerText& portName) {
  DWORD neededSize = 0;
  GetPrinterA(printer, 2, nullptr, 0, &neededSize);
  std::uint32_t blockSize = 0;
  if (!InformationBlockSize(neededSize, blockSize)) {
    ClosePrinter(printer);
    return kInformationNotObtained;
  }
  HGLOBAL block = GlobalAlloc(GMEM_ZEROINIT, blockSize);
  if (block == nullptr) {
    ClosePrinter(printer);
    return kInformationNotObtained;
  }
  auto* information = static_cast<PRINTER_INFO_2A*>(GlobalLock(block));
  int result = kInformationNotObtained;
  // The spooler is told the size it asked for, not the size of the block.
  if (information != nullptr &&
      GetPrinterA(printer, 2, reinterpret_cast<BYTE*>(information), neededSize, &neededSize)) {
    const char* server = information->pServerName != nullptr ? information->pServerName : "";
    const bool hasPort = information->pPortName != nullptr && information->pPortName[0] != '\0';
    if (WriteNames(server, hasPort ? information->pPortName : printerPath, serverName, portName))
      result = kPrinterChosen;
  }
  ClosePrinter(printer);
  GlobalFree(block);
  return result;
}

}  // namespace

int ReadChosenPrinter(const char (&printerPath)[MAX_PATH], CallerText& serverName, CallerText& portName) {
  HANDLE printer = nullptr;
  if (!OpenPrinterA(const_cast<char*>(printerPath), &printer, nullptr)) {
    serverName[0] = '\0';
    CopyWholeText(portName, printerPath);
    return kPrinterNotOpened;
  }
  return ReadInformation(printer, printerPath, serverName, portName);
}
