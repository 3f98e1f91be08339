// A second process that extracts one member with our DUNZIP32.DLL and stops
// half-way, so that a test can kill it there (as Task Manager, a crash or a
// power cut do) or run an extraction of its own beside it:
//   paused_extraction ARCHIVE MEMBER FOLDER write|move PAUSED_EVENT GO_EVENT
// It pauses after the first write of the member's data ("write") or just
// before the move into place ("move"), signals PAUSED_EVENT, waits for
// GO_EVENT and ends with dunzip's result; 100 when it could not run.
#include <windows.h>

#include <cstring>

#include "built_files.h"
#include "import_patch.h"
#include "proc_address.h"
#include "unzip_command.h"

namespace {

constexpr int kCouldNotRun = 100;

HANDLE g_paused = nullptr;
HANDLE g_go = nullptr;
decltype(&WriteFile) g_realWriteFile;
decltype(&MoveFileExW) g_realMoveFileExW;
bool g_hasPaused = false;

void Pause() {
  if (g_hasPaused) return;
  g_hasPaused = true;
  SetEvent(g_paused);
  WaitForSingleObject(g_go, INFINITE);
}

BOOL WINAPI WriteFileThenPause(HANDLE file, LPCVOID data, DWORD length, LPDWORD written, LPOVERLAPPED overlapped) {
  const BOOL wrote = g_realWriteFile(file, data, length, written, overlapped);
  Pause();
  return wrote;
}

BOOL WINAPI PauseThenMoveFileExW(LPCWSTR source, LPCWSTR target, DWORD flags) {
  Pause();
  return g_realMoveFileExW(source, target, flags);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 7) return kCouldNotRun;
  g_paused = OpenEventA(EVENT_MODIFY_STATE, FALSE, argv[5]);
  g_go = OpenEventA(SYNCHRONIZE, FALSE, argv[6]);
  const HMODULE library = LoadLibraryA(WinePathOf(DUNZIP32_DLL).c_str());
  const auto dunzip = ProcAddress<DunzipEntry>(library, "dunzip");
  if (g_paused == nullptr || g_go == nullptr || dunzip == nullptr) return kCouldNotRun;
  const bool atMove = std::strcmp(argv[4], "move") == 0;
  ImportPatch patch(library, "kernel32.dll", atMove ? "MoveFileExW" : "WriteFile",
                    atMove ? AsReplacement(&PauseThenMoveFileExW) : AsReplacement(&WriteFileThenPause));
  g_realWriteFile = patch.original<decltype(&WriteFile)>();
  g_realMoveFileExW = patch.original<decltype(&MoveFileExW)>();
  if (g_realWriteFile == nullptr) return kCouldNotRun;  // the import was not found

  UnzipCommand command{};
  command.recordLength = sizeof command;
  command.archivePath = argv[1];
  command.memberPath = argv[2];
  command.destinationFolder = argv[3];
  return dunzip(&command);
}
