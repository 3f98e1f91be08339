/* The public headers as an old C code base (C89) or a C++98 one includes them,
   alone or after windows.h, whose HWND the browser's owner must be. Compiled,
   never run. */
#ifdef WITH_WINDOWS_H
#include <windows.h>
#endif
#include "meravint.h"
#include "tolvanek.h"
/* Twice, as headers of a large code base include them. */
#include "meravint.h"
#include "tolvanek.h"

/* Callers written before -1 had more causes than the allocator keep its name. */
typedef char AllocatorNameKept[TOLVANEK_ALLOCATOR_NOT_OBTAINED == TOLVANEK_DIALOG_NOT_SHOWN ? 1 : -1];

int CallEveryExport(char* serverName, char* portName) {
#ifdef WITH_WINDOWS_H
  HWND owner = GetDesktopWindow();
#else
  struct HWND__* owner = 0;
#endif
  StartLocaliserFn start = StartLocaliser;
  TOLVANEK_CheckIfNetworkPresentFn check = TOLVANEK_CheckIfNetworkPresent;
  TOLVANEK_LookForNetworkPrintersFn browse = TOLVANEK_LookForNetworkPrinters;
  int result = browse(owner, serverName, portName);
  switch (result) {
    case TOLVANEK_PRINTER_CHOSEN:
    case TOLVANEK_PRINTER_NOT_OPENED:
      return start("Printer,A:\\,A:\\,C:\\DRIVER");
    case TOLVANEK_DIALOG_NOT_SHOWN:
    case TOLVANEK_NOTHING_CHOSEN:
    case TOLVANEK_INFORMATION_NOT_OBTAINED:
    default:
      return check();
  }
}
