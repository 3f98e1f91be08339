// The browse dialog's callback: shows the selected printer's driver name in the
// dialog's status line.
#pragma once

#include <windows.h>

// A BFFCALLBACK; returns 0 for every notification.
int CALLBACK BrowseCallback(HWND dialog, UINT notification, LPARAM selection, LPARAM applicationValue);
