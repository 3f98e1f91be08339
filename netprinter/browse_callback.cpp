#include "browse_callback.h"

#include <shlobj.h>

#include "item_path.h"
#include "printer_driver_name.h"

int CALLBACK BrowseCallback(HWND dialog, UINT notification, LPARAM selection, LPARAM /*applicationValue*/) {
  if (notification != BFFM_SELCHANGED || selection == 0) return 0;
  char itemPath[MAX_PATH];
  char statusText[MAX_PATH];
  statusText[0] = '\0';
  if (PathOfItem(reinterpret_cast<LPCITEMIDLIST>(selection), itemPath) && itemPath[0] != '\0') {
    GetPrinterDriverName(itemPath, statusText);
  }
  // Sent even when empty, so that no name of an earlier selection stays shown.
  SendMessageA(dialog, BFFM_SETSTATUSTEXTA, 0, reinterpret_cast<LPARAM>(statusText));
  return 0;
}
