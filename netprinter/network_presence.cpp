#include <windows.h>
#include <winnetwk.h>

#include "system_library.h"
#include "tolvanek.h"

namespace {

using OpenEnumFn = DWORD(WINAPI*)(DWORD, DWORD, DWORD, LPNETRESOURCEA, LPHANDLE);
using CloseEnumFn = DWORD(WINAPI*)(HANDLE);

// Opening the root enumeration is enough: no entry is read, so an empty network
// still counts as present. Only an absent network answers no; any other refusal
// leaves it present. A failed open leaves its reason in openError.
int NetworkPresent(OpenEnumFn openEnum, CloseEnumFn closeEnum, DWORD& openError) {
  HANDLE enumeration = nullptr;
  if (openEnum(RESOURCE_GLOBALNET, RESOURCETYPE_ANY, 0, nullptr, &enumeration) == NO_ERROR) {
    closeEnum(enumeration);
    return 1;
  }
  openError = GetLastError();
  return openError == ERROR_NO_NETWORK ? 0 : 1;
}

}  // namespace

int __cdecl TOLVANEK_CheckIfNetworkPresent(void) {
  // The loading and freeing of MPR must not show in the thread's last-error
  // code: after an open the caller sees what it had, or the open's own reason.
  DWORD lastError = GetLastError();
  HMODULE mpr = LoadSystemLibrary("MPR.DLL");
  const auto openEnum = SystemEntry<OpenEnumFn>(mpr, "WNetOpenEnumA");
  const auto closeEnum = SystemEntry<CloseEnumFn>(mpr, "WNetCloseEnum");
  // Without MPR no open could fail for want of a network: present, as for any
  // other failure of the open.
  int present = 1;
  if (openEnum != nullptr && closeEnum != nullptr) {
    SetLastError(lastError);
    present = NetworkPresent(openEnum, closeEnum, lastError);
  }
  if (mpr != nullptr) FreeLibrary(mpr);
  SetLastError(lastError);
  return present;
}
