// A program that imports VERSION.DLL by name, as the medium checker once did:
// run from a folder that holds a planted copy, it loads the plant at start-up.
#include <windows.h>

int main() {
  // Only here to make the import; the load at start-up is what counts.
  DWORD handle = 0;
  GetFileVersionInfoSizeA("version_importer.exe", &handle);
  return 0;
}
