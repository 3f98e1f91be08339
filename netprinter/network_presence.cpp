#include <windows.h>
#include <winnetwk.h>

#include "tolvanek.h"

int __cdecl TOLVANEK_CheckIfNetworkPresent(void) {
  HANDLE enumeration = nullptr;
  // Opening the root enumeration is enough: no entry is read, so an empty
  // network still counts as present.
  if (WNetOpenEnumA(RESOURCE_GLOBALNET, RESOURCETYPE_ANY, 0, nullptr, &enumeration) == NO_ERROR) {
    WNetCloseEnum(enumeration);
    return 1;
  }
  // Only an absent network answers no; any other refusal leaves it present.
  return GetLastError() == ERROR_NO_NETWORK ? 0 : 1;
}
