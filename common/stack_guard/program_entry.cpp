// The entry point of every console program we build: the stack guard is seeded
// before the C runtime starts, and so before any guarded function of ours runs.
#include "stack_guard.h"

extern "C" int mainCRTStartup();

extern "C" int SeededProgramEntry() {
  SeedStackGuard();
  return mainCRTStartup();
}
