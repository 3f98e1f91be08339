// A stand-in for the printer-driver installer: loads the localiser, hands it
// the four fields as the installer does and reports what came back.
//   SETUP.EXE LOCALISER_DLL "section,script folder,archive folder,installation folder"
#include <windows.h>

#include <cstdio>

#include "localiser/meravint.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: SETUP LOCALISER_DLL ARGUMENTS\n");
    return 2;
  }
  char language[20];
  GetProfileStringA("intl", "sLanguage", "eng", language, sizeof language);
  std::printf("installer: user language %s\n", language);

  HMODULE localiser = LoadLibraryA(argv[1]);
  if (localiser == nullptr) {
    std::printf("installer: cannot load %s (error %lu)\n", argv[1], GetLastError());
    return 1;
  }
  const auto startLocaliser =
      reinterpret_cast<StartLocaliserFn>(reinterpret_cast<void*>(GetProcAddress(localiser, "StartLocaliser")));
  if (startLocaliser == nullptr) {
    std::printf("installer: %s has no StartLocaliser\n", argv[1]);
    FreeLibrary(localiser);
    return 1;
  }
  std::printf("installer: StartLocaliser(\"%s\")\n", argv[2]);
  const int result = startLocaliser(argv[2]);
  std::printf("installer: StartLocaliser returned %d\n", result);
  FreeLibrary(localiser);
  return result == 0 ? 0 : 1;
}
