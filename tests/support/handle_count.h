// How many kernel handles this process holds, from the system's handle table
// (Wine's GetProcessHandleCount answers 0 whatever is open).
#pragma once

#include <windows.h>

// Fails the current test when the table cannot be read.
ULONG HandlesOfThisProcess();
