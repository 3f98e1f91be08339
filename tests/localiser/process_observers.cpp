#include "process_observers.h"

std::string CurrentDirectory() {
  char buffer[MAX_PATH];
  const DWORD length = GetCurrentDirectoryA(sizeof buffer, buffer);
  return std::string(buffer, length < sizeof buffer ? length : 0);
}

std::string Environment(const char* name) {
  char buffer[MAX_PATH];
  const DWORD length = GetEnvironmentVariableA(name, buffer, sizeof buffer);
  if (length == 0) return "<unset>";
  return std::string(buffer, length < sizeof buffer ? length : 0);
}

LoadLibraryLog::LoadLibraryLog(HMODULE localiser)
    : patch_(localiser, "kernel32.dll", "LoadLibraryA", AsReplacement(&Record)) {
  paths_.clear();
  real_ = patch_.original<decltype(real_)>();
}

HMODULE WINAPI LoadLibraryLog::Record(LPCSTR path) {
  paths_.push_back(path);
  return real_(path);
}
