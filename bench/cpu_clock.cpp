/*
 * Reads processor time from Linux schedstat files through drive Z: and pairs it with the
 * performance counter. The constructor builds both paths once: the server's from its pid, the
 * thread's by searching /proc for the marker. Now reads each known file per call and gives 0 where
 * a path stayed empty.
 */
#include "cpu_clock.h"

#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

// The start of a small file of /proc, NUL bytes read as blanks; "" when unreadable.
template <std::size_t N>
void ReadProcFile(const char* path, char (&text)[N]) {
  text[0] = '\0';
  HANDLE file = CreateFileA(path, GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING, 0, nullptr);
  if (file == INVALID_HANDLE_VALUE) return;
  DWORD read = 0;
  // N - 1 leaves room for the closing NUL; a failed read counts as nothing read.
  if (!ReadFile(file, text, N - 1, &read, nullptr)) read = 0;
  CloseHandle(file);
  for (DWORD i = 0; i < read; ++i) {
    // cmdline separates arguments with NULs, so blanks let strstr search every argument.
    if (text[i] == '\0') text[i] = ' ';
  }
  text[read] = '\0';
}

// The first field of a schedstat file: nanoseconds on a processor.
double ScheduledMs(const char* path) {
  char text[128];
  ReadProcFile(path, text);
  // 2,500,000,000 ns gives 2,500 ms; unreadable text gives 0.
  return std::strtod(text, nullptr) / 1e6;
}

// The process whose command line holds marker; its first thread runs main().
int ProcessWithMarker(const char* marker) {
  WIN32_FIND_DATAA entry;
  HANDLE search = FindFirstFileA("Z:\\proc\\*", &entry);
  if (search == INVALID_HANDLE_VALUE) return 0;
  int found = 0;
  do {
    // Only numeric entries are processes.
    if (entry.cFileName[0] < '0' || entry.cFileName[0] > '9') continue;
    char path[MAX_PATH];
    std::snprintf(path, sizeof path, "Z:\\proc\\%s\\cmdline", entry.cFileName);
    char commandLine[4096];
    ReadProcFile(path, commandLine);
    if (std::strstr(commandLine, marker) != nullptr) found = std::atoi(entry.cFileName);
  } while (found == 0 && FindNextFileA(search, &entry));
  FindClose(search);
  return found;
}

}  // namespace

CpuClock::CpuClock(int serverPid, const char* marker) {
  LARGE_INTEGER frequency;
  QueryPerformanceFrequency(&frequency);
  // A frequency of 10,000,000 gives 10,000 ticks per ms.
  ticksPerMs_ = static_cast<double>(frequency.QuadPart) / 1000.0;
  if (serverPid > 0) std::snprintf(serverPath_, sizeof serverPath_, "Z:\\proc\\%d\\schedstat", serverPid);
  if (const int pid = ProcessWithMarker(marker); pid > 0) {
    std::snprintf(threadPath_, sizeof threadPath_, "Z:\\proc\\%d\\schedstat", pid);
  }
}

CpuReading CpuClock::Now() const {
  LARGE_INTEGER now;
  QueryPerformanceCounter(&now);
  return {static_cast<double>(now.QuadPart) / ticksPerMs_, seesThread() ? ScheduledMs(threadPath_) : 0.0,
          seesServer() ? ScheduledMs(serverPath_) : 0.0};
}
