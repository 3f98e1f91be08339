// netprinter.exe: tries the network printer library on a machine the way an
// installer calls it: TOLVANEK.DLL loaded from this program's own folder, its
// exports found by name.
//   netprinter check    whether a network is present (exit status 0 present, 1 absent)
//   netprinter browse   the printer browse dialog; the chosen printer's server and
//                       port names (exit status 0), or the result and its meaning (1)
// Exit status 2: wrong usage, or the library or one of its exports not found.
#include <windows.h>

#include <cstdio>
#include <cstring>

#include "bounded_text.h"
#include "netprinter/tolvanek.h"

namespace {

constexpr int kExitYes = 0;
constexpr int kExitNo = 1;
// Wrong usage, or no library or export to try.
constexpr int kExitNotTried = 2;

// TOLVANEK.DLL in the folder of this program; false when the path does not fit.
bool LibraryBesideThisProgram(char (&path)[MAX_PATH]) {
  const DWORD length = GetModuleFileNameA(nullptr, path, MAX_PATH);
  if (length == 0 || length >= MAX_PATH) return false;
  char* lastBackslash = std::strrchr(path, '\\');
  if (lastBackslash == nullptr) return false;
  lastBackslash[1] = '\0';
  return AppendText(path, "TOLVANEK.DLL");
}

const char* MeaningOf(int result) {
  switch (result) {
    case TOLVANEK_DIALOG_NOT_SHOWN:
      return "no dialog was shown: a multithreaded apartment, or no shell allocator";
    case TOLVANEK_NOTHING_CHOSEN:
      return "nothing was chosen, or the choice gave no path";
    case TOLVANEK_PRINTER_NOT_OPENED:
      return "the chosen printer did not open";
    case TOLVANEK_INFORMATION_NOT_OBTAINED:
      return "the printer's information was not obtained";
    default:
      return "not a result of the library";
  }
}

FARPROC Export(HMODULE library, const char* path, const char* name) {
  FARPROC function = GetProcAddress(library, name);
  if (function == nullptr) std::fprintf(stderr, "netprinter: %s has no export %s\n", path, name);
  return function;
}

int Check(HMODULE library, const char* path) {
  const auto check = reinterpret_cast<TOLVANEK_CheckIfNetworkPresentFn>(
      reinterpret_cast<void*>(Export(library, path, "TOLVANEK_CheckIfNetworkPresent")));
  if (check == nullptr) return kExitNotTried;
  if (check() != 0) {
    std::printf("network present\n");
    return kExitYes;
  }
  std::printf("no network\n");
  return kExitNo;
}

int Browse(HMODULE library, const char* path) {
  const auto browse = reinterpret_cast<TOLVANEK_LookForNetworkPrintersFn>(
      reinterpret_cast<void*>(Export(library, path, "TOLVANEK_LookForNetworkPrinters")));
  if (browse == nullptr) return kExitNotTried;
  char serverName[MAX_PATH] = "";
  char portName[MAX_PATH] = "";
  // A console has no window of its own to own the dialog.
  const int result = browse(nullptr, serverName, portName);
  if (result == TOLVANEK_PRINTER_CHOSEN) {
    std::printf("server: %s\nport: %s\n", serverName, portName);
    return kExitYes;
  }
  std::printf("result %d: %s\n", result, MeaningOf(result));
  if (result == TOLVANEK_PRINTER_NOT_OPENED) std::printf("printer path: %s\n", portName);
  return kExitNo;
}

}  // namespace

int main(int argc, char** argv) {
  const bool check = argc == 2 && std::strcmp(argv[1], "check") == 0;
  const bool browse = argc == 2 && std::strcmp(argv[1], "browse") == 0;
  if (!check && !browse) {
    std::fprintf(stderr, "usage: netprinter check | browse\n");
    return kExitNotTried;
  }
  char path[MAX_PATH];
  if (!LibraryBesideThisProgram(path)) {
    std::fprintf(stderr, "netprinter: the path of TOLVANEK.DLL beside this program is too long\n");
    return kExitNotTried;
  }
  HMODULE library = LoadLibraryA(path);
  if (library == nullptr) {
    std::fprintf(stderr, "netprinter: cannot load %s (error %lu)\n", path, GetLastError());
    return kExitNotTried;
  }
  const int status = check ? Check(library, path) : Browse(library, path);
  FreeLibrary(library);
  return status;
}
