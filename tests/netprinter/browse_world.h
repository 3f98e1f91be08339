// A scripted shell, spooler and window system for the printer browser: what the
// doubles answer and what they saw, including one trace of the calls whose
// order matters.
#pragma once

#include <shlobj.h>
#include <windows.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "import_patch.h"
#include "system_library_doubles.h"
#include "tolvanek_library.h"

// The window the dialog double passes to the callback.
HWND DialogWindow();

// Item lists the shell doubles hand out; only their addresses matter.
LPITEMIDLIST NetworkRootList();
LPITEMIDLIST ItemList(int index);

// A printer the spooler double knows under its name.
struct FakePrinter {
  std::string name;
  bool opens = true;
  DWORD informationSize = 400;  // needed size of the level-2 printer information
  bool informationFails = false;
  const char* serverName = "\\\\SRV";
  const char* portName = "LPT1:";
  DWORD driverSizeError = ERROR_INSUFFICIENT_BUFFER;  // last error of the driver size query
  bool driverFails = false;
  bool driverNameNull = false;  // the record's pName is null
  std::string driverName = "Fake Driver";
};

// A copy of the printer with one member changed, for a row of a table:
// With(printer, &FakePrinter::opens, false).
template <typename Member, typename Value>
FakePrinter With(FakePrinter printer, Member FakePrinter::*member, const Value& value) {
  printer.*member = value;
  return printer;
}

// A notification the dialog double sends to the callback while it is open.
struct Notification {
  UINT code;
  LPARAM value;
};

struct BrowseCapture {
  DWORD lastError;         // the thread's last-error code when the dialog was shown
  HRESULT apartmentQuery;  // CoGetApartmentType's answer on the dialog's thread
  APTTYPE apartment;
  HWND owner;
  LPCITEMIDLIST root;
  bool displayNameGiven;
  std::string title;
  UINT flags;
  BFFCALLBACK callback;
  LPARAM applicationValue;
  int image;
};

struct MessageBoxCall {
  HWND owner;
  std::string text;
  std::string caption;
  UINT type;
};

struct StatusText {
  HWND window;
  UINT message;
  WPARAM wParam;
  std::string text;
  DWORD lastError;  // the thread's last-error code when it was sent
};

struct QueryCall {
  DWORD level;
  const void* buffer;
  DWORD size;
  bool defaultEnvironment;
};

struct BlockCall {
  UINT flags;
  SIZE_T size;
  const void* address;
};

struct World {
  // The script.
  bool allocatorAvailable = true;
  bool networkFolderFound = true;
  std::map<LPCITEMIDLIST, std::string> paths;  // lists without an entry give no path
  std::vector<Notification> notifications;
  LPITEMIDLIST chosen = nullptr;
  std::vector<FakePrinter> printers;
  SIZE_T failingMallocSize = 0;  // a driver block of this size is refused (0: none)

  // What the doubles saw.
  std::vector<std::string> trace;
  std::vector<HWND> folderOwners;
  std::vector<int> folderIds;
  std::vector<BrowseCapture> dialogs;
  std::vector<int> callbackResults;
  std::vector<MessageBoxCall> messageBoxes;
  std::vector<StatusText> statusTexts;
  std::vector<bool> openedWithDefaults;
  std::vector<QueryCall> printerQueries;
  std::vector<QueryCall> driverQueries;
  std::vector<BlockCall> globalBlocks;
  std::vector<BlockCall> driverBlocks;
};

// Puts the doubles into the module's import table, and the spooler's into the
// entries it takes from WINSPOOL.DRV, for as long as it lives.
class BrowseDoubles {
 public:
  BrowseDoubles(HMODULE module, World& world);
  ~BrowseDoubles();
  BrowseDoubles(const BrowseDoubles&) = delete;
  BrowseDoubles& operator=(const BrowseDoubles&) = delete;

  SystemLibraryDoubles& libraries();

 private:
  SystemLibraryDoubles libraries_;
  std::vector<std::unique_ptr<ImportPatch>> patches_;
};

// The shipped DLL with every double in place, scripted through world_.
class BrowseTest : public TolvanekTest {
 protected:
  void SetUp() override;
  void TearDown() override;
  // Where the spooler comes from; valid between SetUp and TearDown.
  SystemLibraryDoubles& libraries();

  World world_;

 private:
  std::unique_ptr<BrowseDoubles> doubles_;
};
