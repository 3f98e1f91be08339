// A typed GetProcAddress: the function type is the caller's promise.
#pragma once

#include <windows.h>

template <typename Function>
Function ProcAddress(HMODULE module, const char* name) {
  return reinterpret_cast<Function>(reinterpret_cast<void*>(GetProcAddress(module, name)));
}
