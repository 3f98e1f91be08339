// The driver name of a printer, looked up afresh through the spooler.
#pragma once

#include <windows.h>

// Fills lpszDriverName with the driver name of the printer opened under
// lpszPrinterName, or "" when none is found; a name longer than the buffer is
// cut, as it is only shown. Returns lpszDriverName and leaves the thread's
// last-error code at 0 on every path.
char* GetPrinterDriverName(const char* lpszPrinterName, char (&lpszDriverName)[MAX_PATH]);
