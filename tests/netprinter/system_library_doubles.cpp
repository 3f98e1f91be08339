#include "system_library_doubles.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>

namespace {

struct State {
  std::map<std::string, std::map<std::string, void*>> replaced;  // by library, then function
  std::map<std::string, DWORD> refused;
  bool searchFlagRefused = false;
  std::vector<LibraryLoad> loads;
  std::map<HMODULE, std::string> libraries;  // what the DLL loaded, by its file name
  int held = 0;
  std::vector<HMODULE> realEntryLibraries;  // loaded for Real, freed at the end
};

State* g_state = nullptr;
HMODULE(WINAPI* g_realLoad)(LPCSTR, HANDLE, DWORD);
FARPROC(WINAPI* g_realEntry)(HMODULE, LPCSTR);
BOOL(WINAPI* g_realFree)(HMODULE);

// "c:\windows\system32\MPR.DLL" and "MPR.DLL" both as "mpr.dll".
std::string FileNameOf(const std::string& path) {
  const std::size_t slash = path.find_last_of("\\/");
  std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
  std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
  return name;
}

HMODULE WINAPI DoubleLoadLibraryExA(LPCSTR name, HANDLE file, DWORD flags) {
  const std::string fileName = FileNameOf(name);
  const auto refused = g_state->refused.find(fileName);
  DWORD error = refused != g_state->refused.end() ? refused->second : 0;
  if (error == 0 && g_state->searchFlagRefused && (flags & LOAD_LIBRARY_SEARCH_SYSTEM32) != 0) {
    error = ERROR_INVALID_PARAMETER;
  }
  HMODULE library = error == 0 ? g_realLoad(name, file, flags) : nullptr;
  g_state->loads.push_back({name, flags, library != nullptr});
  if (library == nullptr) {
    if (error != 0) SetLastError(error);
    return nullptr;
  }
  g_state->libraries[library] = fileName;
  ++g_state->held;
  SetLastError(kLoaderResidue);
  return library;
}

FARPROC WINAPI DoubleGetProcAddress(HMODULE library, LPCSTR function) {
  const auto loaded = g_state->libraries.find(library);
  // An ordinal is no name and passes through.
  if (loaded != g_state->libraries.end() && HIWORD(reinterpret_cast<UINT_PTR>(function)) != 0) {
    const auto& replaced = g_state->replaced[loaded->second];
    const auto found = replaced.find(function);
    if (found != replaced.end()) {
      if (found->second == nullptr) {
        SetLastError(ERROR_PROC_NOT_FOUND);
        return nullptr;
      }
      SetLastError(kLoaderResidue);
      return reinterpret_cast<FARPROC>(found->second);
    }
  }
  return g_realEntry(library, function);
}

BOOL WINAPI DoubleFreeLibrary(HMODULE library) {
  if (g_state->libraries.count(library) != 0) --g_state->held;
  const BOOL freed = g_realFree(library);
  SetLastError(kLoaderResidue);
  return freed;
}

}  // namespace

SystemLibraryDoubles::SystemLibraryDoubles(HMODULE module) {
  EXPECT_EQ(g_state, nullptr) << "two SystemLibraryDoubles at once";
  g_state = new State;
  patches_.push_back(
      std::make_unique<ImportPatch>(module, "kernel32.dll", "LoadLibraryExA", AsReplacement(&DoubleLoadLibraryExA)));
  g_realLoad = patches_.back()->original<decltype(g_realLoad)>();
  patches_.push_back(
      std::make_unique<ImportPatch>(module, "kernel32.dll", "GetProcAddress", AsReplacement(&DoubleGetProcAddress)));
  g_realEntry = patches_.back()->original<decltype(g_realEntry)>();
  patches_.push_back(
      std::make_unique<ImportPatch>(module, "kernel32.dll", "FreeLibrary", AsReplacement(&DoubleFreeLibrary)));
  g_realFree = patches_.back()->original<decltype(g_realFree)>();
}

SystemLibraryDoubles::~SystemLibraryDoubles() {
  patches_.clear();
  for (HMODULE library : g_state->realEntryLibraries) FreeLibrary(library);
  delete g_state;
  g_state = nullptr;
}

void SystemLibraryDoubles::Replace(const char* library, const char* function, void* replacement) {
  g_state->replaced[FileNameOf(library)][function] = replacement;
}

void* SystemLibraryDoubles::RealEntry(const char* library, const char* function) const {
  HMODULE loaded = LoadLibraryExA(library, nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32);
  EXPECT_NE(loaded, nullptr) << "cannot load " << library;
  if (loaded == nullptr) return nullptr;
  g_state->realEntryLibraries.push_back(loaded);
  return reinterpret_cast<void*>(GetProcAddress(loaded, function));
}

void SystemLibraryDoubles::Refuse(const char* library, DWORD error) { g_state->refused[FileNameOf(library)] = error; }

void SystemLibraryDoubles::RefuseSearchFlag(bool refused) { g_state->searchFlagRefused = refused; }

const std::vector<LibraryLoad>& SystemLibraryDoubles::Loads() const { return g_state->loads; }

void SystemLibraryDoubles::ClearLoads() { g_state->loads.clear(); }

int SystemLibraryDoubles::Held() const { return g_state->held; }
