#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>

#include "browse_world.h"

namespace {

World* g_world = nullptr;
HGLOBAL(WINAPI* g_realGlobalAlloc)(UINT, SIZE_T);
HGLOBAL(WINAPI* g_realGlobalFree)(HGLOBAL);
void*(__cdecl* g_realMalloc)(size_t);
void(__cdecl* g_realFree)(void*);
HGLOBAL g_lastBlock = nullptr;
void* g_lastDriverBlock = nullptr;

HWND const kDialogWindow = reinterpret_cast<HWND>(0xd1a1);
constexpr UINT_PTR kFirstPrinterHandle = 0x5000;

struct FakeList {
  BYTE bytes[8];
};
FakeList g_root;
FakeList g_items[8];

FakePrinter* PrinterOf(HANDLE handle) {
  const UINT_PTR index = reinterpret_cast<UINT_PTR>(handle) - kFirstPrinterHandle;
  return index < g_world->printers.size() ? &g_world->printers[index] : nullptr;
}

std::string NameOf(HANDLE handle) {
  const FakePrinter* printer = PrinterOf(handle);
  return printer != nullptr ? printer->name : "?";
}

std::string NameOfList(const void* list) {
  if (list == nullptr) return "null";
  if (list == &g_root) return "root";
  if (list == g_world->chosen) return "chosen";
  return "?";
}

// The shell allocator, recording what it frees and its release.
struct FakeAllocator : IMalloc {
  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID, void** object) override {
    *object = nullptr;
    return E_NOINTERFACE;
  }
  ULONG STDMETHODCALLTYPE AddRef() override { return 2; }
  ULONG STDMETHODCALLTYPE Release() override {
    g_world->trace.push_back("Release");
    return 1;
  }
  void* STDMETHODCALLTYPE Alloc(SIZE_T) override {
    g_world->trace.push_back("Alloc");
    return nullptr;
  }
  void* STDMETHODCALLTYPE Realloc(void*, SIZE_T) override {
    g_world->trace.push_back("Realloc");
    return nullptr;
  }
  void STDMETHODCALLTYPE Free(void* block) override { g_world->trace.push_back("Free(" + NameOfList(block) + ")"); }
  SIZE_T STDMETHODCALLTYPE GetSize(void*) override { return 0; }
  int STDMETHODCALLTYPE DidAlloc(void*) override { return -1; }
  void STDMETHODCALLTYPE HeapMinimize() override {}
};
FakeAllocator g_allocator;

HRESULT WINAPI FakeSHGetMalloc(IMalloc** allocator) {
  if (!g_world->allocatorAvailable) return E_FAIL;
  *allocator = &g_allocator;
  return S_OK;
}

HRESULT WINAPI FakeSHGetSpecialFolderLocation(HWND owner, int folder, LPITEMIDLIST* list) {
  g_world->folderOwners.push_back(owner);
  g_world->folderIds.push_back(folder);
  // A failed lookup leaves the list alone: the caller's initial value shows.
  if (!g_world->networkFolderFound || folder != CSIDL_NETWORK) return E_FAIL;
  *list = reinterpret_cast<LPITEMIDLIST>(&g_root);
  return S_OK;
}

LPITEMIDLIST WINAPI FakeSHBrowseForFolderA(LPBROWSEINFOA description) {
  const DWORD lastError = GetLastError();
  APTTYPE apartment = APTTYPE_CURRENT;
  APTTYPEQUALIFIER qualifier = APTTYPEQUALIFIER_NONE;
  const HRESULT apartmentQuery = CoGetApartmentType(&apartment, &qualifier);
  g_world->trace.push_back("Dialog");
  g_world->dialogs.push_back({lastError, apartmentQuery, apartment, description->hwndOwner, description->pidlRoot,
                              description->pszDisplayName != nullptr,
                              description->lpszTitle != nullptr ? description->lpszTitle : "<null>",
                              description->ulFlags, description->lpfn, description->lParam, description->iImage});
  for (const Notification& notification : g_world->notifications) {
    SetLastError(0xdeadbeef);
    g_world->callbackResults.push_back(
        description->lpfn(kDialogWindow, notification.code, notification.value, description->lParam));
  }
  if (g_world->chosen != nullptr && description->pszDisplayName != nullptr) {
    std::strcpy(description->pszDisplayName, "Chosen printer");
  }
  return g_world->chosen;
}

BOOL WINAPI FakeSHGetPathFromIDListA(LPCITEMIDLIST list, LPSTR path) {
  const auto found = g_world->paths.find(list);
  if (found == g_world->paths.end()) return FALSE;
  // A path that fills the whole buffer arrives without its terminator.
  const size_t length = found->second.size();
  std::memcpy(path, found->second.c_str(), length < MAX_PATH ? length + 1 : MAX_PATH);
  return TRUE;
}

BOOL WINAPI FakeOpenPrinterA(LPSTR name, LPHANDLE handle, LPPRINTER_DEFAULTSA defaults) {
  g_world->openedWithDefaults.push_back(defaults != nullptr);
  for (size_t i = 0; i < g_world->printers.size(); ++i) {
    if (g_world->printers[i].name == name && g_world->printers[i].opens) {
      g_world->trace.push_back("OpenPrinter(" + g_world->printers[i].name + ")");
      *handle = reinterpret_cast<HANDLE>(kFirstPrinterHandle + i);
      return TRUE;
    }
  }
  g_world->trace.push_back(std::string("OpenPrinter(") + name + ") refused");
  SetLastError(ERROR_INVALID_PRINTER_NAME);
  return FALSE;
}

BOOL WINAPI FakeClosePrinter(HANDLE handle) {
  g_world->trace.push_back("ClosePrinter(" + NameOf(handle) + ")");
  return TRUE;
}

BOOL WINAPI FakeGetPrinterA(HANDLE handle, DWORD level, LPBYTE buffer, DWORD size, LPDWORD needed) {
  g_world->printerQueries.push_back({level, buffer, size, true});
  const FakePrinter* printer = PrinterOf(handle);
  if (printer == nullptr || level != 2) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return FALSE;
  }
  *needed = printer->informationSize;
  if (buffer == nullptr || size < printer->informationSize) {
    SetLastError(ERROR_INSUFFICIENT_BUFFER);
    return FALSE;
  }
  if (printer->informationFails) {
    SetLastError(ERROR_NOT_ENOUGH_MEMORY);
    return FALSE;
  }
  if (size < sizeof(PRINTER_INFO_2A)) {
    ADD_FAILURE() << "the script gives a printer information smaller than PRINTER_INFO_2";
    return FALSE;
  }
  PRINTER_INFO_2A information{};
  information.pServerName = const_cast<char*>(printer->serverName);
  information.pPrinterName = const_cast<char*>(printer->name.c_str());
  information.pPortName = const_cast<char*>(printer->portName);
  std::memcpy(buffer, &information, sizeof information);
  return TRUE;
}

BOOL WINAPI FakeGetPrinterDriverA(HANDLE handle, LPSTR environment, DWORD level, LPBYTE buffer, DWORD size,
                                  LPDWORD needed) {
  g_world->driverQueries.push_back({level, buffer, size, environment == nullptr});
  const FakePrinter* printer = PrinterOf(handle);
  if (printer == nullptr || level != 2) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return FALSE;
  }
  // The name lies in the block behind the record, as the spooler puts it.
  const DWORD required = static_cast<DWORD>(sizeof(DRIVER_INFO_2A) + printer->driverName.size() + 1);
  *needed = required;
  if (buffer == nullptr || size < required) {
    SetLastError(printer->driverSizeError);
    return FALSE;
  }
  if (printer->driverFails) {
    SetLastError(ERROR_INVALID_DATA);
    return FALSE;
  }
  char* name = reinterpret_cast<char*>(buffer) + sizeof(DRIVER_INFO_2A);
  std::memcpy(name, printer->driverName.c_str(), printer->driverName.size() + 1);
  DRIVER_INFO_2A information{};
  information.cVersion = 3;
  information.pName = printer->driverNameNull ? nullptr : name;
  std::memcpy(buffer, &information, sizeof information);
  return TRUE;
}

HGLOBAL WINAPI RecordingGlobalAlloc(UINT flags, SIZE_T size) {
  g_lastBlock = g_realGlobalAlloc(flags, size);
  g_world->globalBlocks.push_back({flags, size, g_lastBlock});
  g_world->trace.push_back(g_lastBlock != nullptr ? "GlobalAlloc" : "GlobalAlloc refused");
  return g_lastBlock;
}

HGLOBAL WINAPI RecordingGlobalFree(HGLOBAL block) {
  g_world->trace.push_back(block == g_lastBlock && block != nullptr ? "GlobalFree" : "GlobalFree(?)");
  return g_realGlobalFree(block);
}

void* __cdecl RecordingMalloc(size_t size) {
  if (g_world->failingMallocSize != 0 && size == g_world->failingMallocSize) {
    g_world->driverBlocks.push_back({0, size, nullptr});
    g_world->trace.push_back("malloc refused");
    return nullptr;
  }
  g_lastDriverBlock = g_realMalloc(size);
  g_world->driverBlocks.push_back({0, size, g_lastDriverBlock});
  g_world->trace.push_back("malloc");
  return g_lastDriverBlock;
}

void __cdecl RecordingFree(void* block) {
  g_world->trace.push_back(block == g_lastDriverBlock && block != nullptr ? "free" : "free(?)");
  g_realFree(block);
}

int WINAPI FakeMessageBoxA(HWND owner, LPCSTR text, LPCSTR caption, UINT type) {
  g_world->trace.push_back("MessageBox");
  g_world->messageBoxes.push_back(
      {owner, text != nullptr ? text : "<null>", caption != nullptr ? caption : "<null>", type});
  return IDOK;
}

LRESULT WINAPI FakeSendMessageA(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  const DWORD lastError = GetLastError();
  g_world->trace.push_back("StatusText");
  g_world->statusTexts.push_back(
      {window, message, wParam, lParam != 0 ? reinterpret_cast<const char*>(lParam) : "<null>", lastError});
  return 0;
}

}  // namespace

HWND DialogWindow() { return kDialogWindow; }
LPITEMIDLIST NetworkRootList() { return reinterpret_cast<LPITEMIDLIST>(&g_root); }
LPITEMIDLIST ItemList(int index) { return reinterpret_cast<LPITEMIDLIST>(&g_items[index]); }

BrowseDoubles::BrowseDoubles(HMODULE module, World& world) : libraries_(module) {
  g_world = &world;
  libraries_.Replace("WINSPOOL.DRV", "OpenPrinterA", AsReplacement(&FakeOpenPrinterA));
  libraries_.Replace("WINSPOOL.DRV", "ClosePrinter", AsReplacement(&FakeClosePrinter));
  libraries_.Replace("WINSPOOL.DRV", "GetPrinterA", AsReplacement(&FakeGetPrinterA));
  libraries_.Replace("WINSPOOL.DRV", "GetPrinterDriverA", AsReplacement(&FakeGetPrinterDriverA));
  const struct {
    const char* dll;
    const char* function;
    void* replacement;
  } doubles[] = {
      {"shell32.dll", "SHGetMalloc", AsReplacement(&FakeSHGetMalloc)},
      {"shell32.dll", "SHGetSpecialFolderLocation", AsReplacement(&FakeSHGetSpecialFolderLocation)},
      {"shell32.dll", "SHBrowseForFolderA", AsReplacement(&FakeSHBrowseForFolderA)},
      {"shell32.dll", "SHGetPathFromIDListA", AsReplacement(&FakeSHGetPathFromIDListA)},
      {"user32.dll", "MessageBoxA", AsReplacement(&FakeMessageBoxA)},
      {"user32.dll", "SendMessageA", AsReplacement(&FakeSendMessageA)},
      {"kernel32.dll", "GlobalAlloc", AsReplacement(&RecordingGlobalAlloc)},
      {"kernel32.dll", "GlobalFree", AsReplacement(&RecordingGlobalFree)},
      {"msvcrt.dll", "malloc", AsReplacement(&RecordingMalloc)},
      {"msvcrt.dll", "free", AsReplacement(&RecordingFree)},
  };
  for (const auto& entry : doubles) {
    patches_.push_back(std::make_unique<ImportPatch>(module, entry.dll, entry.function, entry.replacement));
    const std::string function = entry.function;
    if (function == "GlobalAlloc") g_realGlobalAlloc = patches_.back()->original<decltype(g_realGlobalAlloc)>();
    if (function == "GlobalFree") g_realGlobalFree = patches_.back()->original<decltype(g_realGlobalFree)>();
    if (function == "malloc") g_realMalloc = patches_.back()->original<decltype(g_realMalloc)>();
    if (function == "free") g_realFree = patches_.back()->original<decltype(g_realFree)>();
  }
}

BrowseDoubles::~BrowseDoubles() {
  patches_.clear();
  g_world = nullptr;
}

void BrowseTest::SetUp() {
  TolvanekTest::SetUp();
  if (tolvanek_ != nullptr) doubles_ = std::make_unique<BrowseDoubles>(tolvanek_, world_);
}

SystemLibraryDoubles& BrowseDoubles::libraries() { return libraries_; }

SystemLibraryDoubles& BrowseTest::libraries() { return doubles_->libraries(); }

void BrowseTest::TearDown() {
  doubles_.reset();
  TolvanekTest::TearDown();
}
