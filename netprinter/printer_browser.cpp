#include <shlobj.h>
#include <windows.h>

#include "browse_callback.h"
#include "chosen_printer.h"
#include "item_path.h"
#include "tolvanek.h"

namespace {

constexpr UINT kPrintersWithStatusLine = BIF_BROWSEFORPRINTER | BIF_STATUSTEXT;

// The installer's buffers as what the interface promises them to be.
CallerText& AsCallerText(char* buffer) { return *reinterpret_cast<CallerText*>(buffer); }

// The dialog, on a thread that has a single-threaded apartment.
int BrowseForPrinter(HWND hwndOwner, CallerText& serverName, CallerText& portName) {
  IMalloc* allocator = nullptr;
  if (FAILED(SHGetMalloc(&allocator))) return TOLVANEK_DIALOG_NOT_SHOWN;

  BROWSEINFOA description;
  ZeroMemory(&description, sizeof description);
  // Without the Network folder the dialog starts at the top of the namespace.
  LPITEMIDLIST root = nullptr;
  SHGetSpecialFolderLocation(hwndOwner, CSIDL_NETWORK, &root);

  char displayName[MAX_PATH];
  description.hwndOwner = hwndOwner;
  description.pidlRoot = root;
  description.pszDisplayName = displayName;
  description.lpszTitle = " ";
  description.ulFlags = kPrintersWithStatusLine;
  description.lpfn = BrowseCallback;
  description.lParam = 0;

  int result = TOLVANEK_NOTHING_CHOSEN;
  // Cleared on purpose: a last-error code read after the dialog is then the
  // dialog's own, not that of an earlier call.
  SetLastError(ERROR_SUCCESS);
  LPITEMIDLIST chosen = SHBrowseForFolderA(&description);
  char printerPath[MAX_PATH];
  if (chosen != nullptr && PathOfItem(chosen, printerPath)) result = TOLVANEK_PRINTER_CHOSEN;

  if (result == TOLVANEK_NOTHING_CHOSEN) {
    // After a cancel too, on purpose: installers know every -2 by this box.
    MessageBoxA(nullptr, "SHGetPathFromIDList Failure", "TOLVANEK", MB_OK);
  } else {
    result = ReadChosenPrinter(printerPath, serverName, portName);
  }

  // Free allows a null list, as after a cancel.
  allocator->Free(root);
  allocator->Free(chosen);
  allocator->Release();
  return result;
}

}  // namespace

int __cdecl TOLVANEK_LookForNetworkPrinters(HWND hwndOwner, char* lpszServerName, char* lpszPortName) {
  // Refused before the dialog: the user's choice would have nowhere to go.
  if (lpszServerName == nullptr || lpszPortName == nullptr) return TOLVANEK_DIALOG_NOT_SHOWN;
  // The shell's dialog needs a single-threaded apartment. A thread of the
  // multithreaded one can't change (RPC_E_CHANGED_MODE), and the library starts
  // no thread of its own to show the dialog on, so that thread is refused.
  if (FAILED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED))) return TOLVANEK_DIALOG_NOT_SHOWN;
  const int result = BrowseForPrinter(hwndOwner, AsCallerText(lpszServerName), AsCallerText(lpszPortName));
  // Balances this call's own initialisation, also where the caller's apartment
  // was there before (S_FALSE), which then stays as the caller left it.
  CoUninitialize();
  return result;
}
