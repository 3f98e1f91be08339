// The printer the user chose: opened through the spooler, its server name and
// port name handed to the installer.
#pragma once

#include <windows.h>

// The installer's output buffers; the interface promises MAX_PATH characters.
using CallerText = char[MAX_PATH];

// printerPath is terminated within its buffer. Results as for
// TOLVANEK_LookForNetworkPrinters: 0 and -3 write both outputs, -4 neither.
int ReadChosenPrinter(const char (&printerPath)[MAX_PATH], CallerText& serverName, CallerText& portName);
