// Time spent on a processor by this program's main thread and by the Wine
// server, read from Linux's /proc through Wine's drive Z:. Under emulation these
// are far steadier than the wall clock. The server opens every file, so
// /proc/self would be the server: the program finds its own process by a marker
// in its command line.
#pragma once

#include <cstdint>

struct CpuReading {
  double wallMs;
  double threadMs;  // the main thread, emulation included
  double serverMs;  // the Wine server; 0 when its process is not known
};

class CpuClock {
 public:
  // serverPid: the Linux process id of the prefix's wineserver, or 0. marker: a
  // text that only this program's command line holds.
  CpuClock(int serverPid, const char* marker);
  CpuReading Now() const;
  bool seesServer() const { return serverPath_[0] != '\0'; }
  bool seesThread() const { return threadPath_[0] != '\0'; }

 private:
  char threadPath_[64] = "";
  char serverPath_[64] = "";
  double ticksPerMs_;
};
