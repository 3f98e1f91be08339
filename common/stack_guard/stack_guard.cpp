#include "stack_guard.h"

#include <windows.h>

#include <cstdint>

namespace {

// The value before seeding; a seed that comes out equal to it is moved off it,
// so a seeded guard always differs from what the file holds.
constexpr std::uint32_t kUnseededGuard = 0xBB40E64E;

// Spreads every bit of the value over the whole state, so that values that
// differ only in their low bits (two clock readings) give unrelated guards.
std::uint32_t Mix(std::uint32_t state, std::uint32_t value) {
  state ^= value;
  state *= 0x85EBCA6Bu;
  state ^= state >> 13;
  state *= 0xC2B2AE35u;
  return state ^ (state >> 16);
}

}  // namespace

// The names and types GCC's -fstack-protector code expects.
extern "C" {

std::uint32_t __stack_chk_guard = kUnseededGuard;

// A guarded function found its frame overwritten: nothing of the process may
// run on (no exception handler, no exit routine, no DLL's detach), so it ends
// here with the status Visual C++'s check gives it.
[[noreturn]] void __stack_chk_fail() {
  TerminateProcess(GetCurrentProcess(), STATUS_STACK_BUFFER_OVERRUN);
  __builtin_trap();
}
}

void SeedStackGuard() {
  // The sources Visual C++'s own cookie is seeded from, and where the stack lies.
  FILETIME now;
  GetSystemTimeAsFileTime(&now);
  LARGE_INTEGER counter;
  QueryPerformanceCounter(&counter);
  std::uint32_t seed = 0;
  const std::uint32_t sources[] = {now.dwLowDateTime,
                                   now.dwHighDateTime,
                                   GetCurrentProcessId(),
                                   GetCurrentThreadId(),
                                   GetTickCount(),
                                   counter.LowPart,
                                   static_cast<std::uint32_t>(counter.HighPart),
                                   static_cast<std::uint32_t>(reinterpret_cast<std::uintptr_t>(&now))};
  for (const std::uint32_t source : sources) seed = Mix(seed, source);
  __stack_chk_guard = seed == kUnseededGuard ? seed + 1 : seed;
}
