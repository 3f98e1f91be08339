// The print spooler's entries, taken from WINSPOOL.DRV in the system folder for
// one lookup and given back before it ends.
#pragma once

#include <windows.h>

struct Spooler {
  HMODULE library;
  BOOL(WINAPI* openPrinter)(LPSTR, LPHANDLE, LPPRINTER_DEFAULTSA);
  BOOL(WINAPI* closePrinter)(HANDLE);
  BOOL(WINAPI* getPrinter)(HANDLE, DWORD, LPBYTE, DWORD, LPDWORD);
  BOOL(WINAPI* getPrinterDriver)(HANDLE, LPSTR, DWORD, LPBYTE, DWORD, LPDWORD);
};

// True with every entry found; false with nothing held when the spooler can't
// be had, which its callers take as a printer that does not open.
bool LoadSpooler(Spooler& spooler);
void FreeSpooler(Spooler& spooler);
