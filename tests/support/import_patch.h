// Replaces one imported function of a loaded DLL by patching its import address
// table, and puts the original back when the patch goes out of scope.
#pragma once

#include <windows.h>

class ImportPatch {
 public:
  // dllName is compared without letter case ("KERNEL32.dll", "WINSPOOL.DRV").
  // A function the module does not import fails the current test.
  ImportPatch(HMODULE module, const char* dllName, const char* functionName, void* replacement);
  ~ImportPatch();
  ImportPatch(const ImportPatch&) = delete;
  ImportPatch& operator=(const ImportPatch&) = delete;

  // What the slot held before: the real function, for doubles that forward.
  template <typename Function>
  Function original() const {
    return reinterpret_cast<Function>(original_);
  }

 private:
  void** slot_;
  void* original_;
};

template <typename Function>
void* AsReplacement(Function* function) {
  return reinterpret_cast<void*>(function);
}
