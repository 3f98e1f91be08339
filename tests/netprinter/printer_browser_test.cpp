// TOLVANEK_LookForNetworkPrinters through the shipped DLL: results, outputs, the
// order in which it gives back what it took, the block sizes and the dialog's
// description.
#include <gtest/gtest.h>
#include <windows.h>

#include <cstring>
#include <string>
#include <vector>

#include "browse_world.h"

namespace {

const std::string kPath = "\\\\SRV\\P1";
const std::string kServerTooLong = "\\\\" + std::string(258, 's');
const std::string kServerLongest = "\\\\" + std::string(257, 's');
const std::string kPortTooLong(260, 'p');
const std::string kPathUnterminated = "\\\\SRV\\" + std::string(254, 'u');

// A caller's output buffer of MAX_PATH characters with guard bytes behind it.
struct Output {
  char text[MAX_PATH];
  unsigned char guard[16];

  explicit Output(const char* previous) {
    std::memset(this, 0xcc, sizeof *this);
    std::strcpy(text, previous);
  }
  // This buffer as it must look after a call that wrote written (or nothing).
  Output After(const std::string* written) const {
    Output expected = *this;
    if (written != nullptr) std::memcpy(expected.text, written->c_str(), written->size() + 1);
    return expected;
  }
  bool operator==(const Output& other) const { return std::memcmp(this, &other, sizeof *this) == 0; }
};

FakePrinter GoodPrinter() {
  FakePrinter printer;
  printer.name = kPath;
  return printer;
}

std::vector<std::string> Trace(std::initializer_list<std::string> middle, const char* chosen = "chosen") {
  std::vector<std::string> trace = {"Dialog"};
  trace.insert(trace.end(), middle);
  trace.insert(trace.end(), {"Free(root)", std::string("Free(") + chosen + ")", "Release"});
  return trace;
}

const std::vector<std::string> kReadTrace =
    Trace({"OpenPrinter(" + kPath + ")", "GlobalAlloc", "ClosePrinter(" + kPath + ")", "GlobalFree"});

}  // namespace

TEST_F(BrowseTest, ResultsOutputsMessageAndReleaseOrder) {
  const std::string empty;
  const std::string lpt1 = "LPT1:";
  const std::string server = "\\\\SRV";
  const struct {
    const char* name;
    bool allocatorAvailable;
    bool chosen;
    const std::string* path;  // null: the chosen list gives no path
    FakePrinter printer;
    int expected;
    const std::string* serverName;  // null: unchanged
    const std::string* portName;    // null: unchanged
    bool messageBox;
    std::vector<std::string> trace;
    DWORD spoolerRefusedWith = 0;  // WINSPOOL.DRV can't be had (0: it can)
  } cases[] = {
      /* 0 */ {"allocator missing", false, true, &kPath, GoodPrinter(), -1, nullptr, nullptr, false, {}},
      /* 1 */
      {"cancel", true, false, nullptr, GoodPrinter(), -2, nullptr, nullptr, true, Trace({"MessageBox"}, "null")},
      /* 2 */
      {"list without a path", true, true, nullptr, GoodPrinter(), -2, nullptr, nullptr, true, Trace({"MessageBox"})},
      /* 3 */
      {"path without its terminator", true, true, &kPathUnterminated, GoodPrinter(), -2, nullptr, nullptr, true,
       Trace({"MessageBox"})},
      /* 4 */
      {"open refused", true, true, &kPath, With(GoodPrinter(), &FakePrinter::opens, false), -3, &empty, &kPath, false,
       Trace({"OpenPrinter(" + kPath + ") refused"})},
      /* 5 */
      {"level-2 query failing", true, true, &kPath, With(GoodPrinter(), &FakePrinter::informationFails, true), -4,
       nullptr, nullptr, false, kReadTrace},
      /* 6 */
      {"block not allocated", true, true, &kPath, With(GoodPrinter(), &FakePrinter::informationSize, 0x55555555u), -4,
       nullptr, nullptr, false,
       Trace({"OpenPrinter(" + kPath + ")", "GlobalAlloc refused", "ClosePrinter(" + kPath + ")"})},
      /* 7 */
      {"three times the size overflows", true, true, &kPath,
       With(GoodPrinter(), &FakePrinter::informationSize, 0x55555556u), -4, nullptr, nullptr, false,
       Trace({"OpenPrinter(" + kPath + ")", "ClosePrinter(" + kPath + ")"})},
      /* 8 */ {"success with a port name", true, true, &kPath, GoodPrinter(), 0, &server, &lpt1, false, kReadTrace},
      /* 9 */
      {"success, port name null", true, true, &kPath, With(GoodPrinter(), &FakePrinter::portName, nullptr), 0, &server,
       &kPath, false, kReadTrace},
      /* 10 */
      {"success, port name empty", true, true, &kPath, With(GoodPrinter(), &FakePrinter::portName, ""), 0, &server,
       &kPath, false, kReadTrace},
      /* 11 */
      {"success, server name null", true, true, &kPath, With(GoodPrinter(), &FakePrinter::serverName, nullptr), 0,
       &empty, &lpt1, false, kReadTrace},
      /* 12 */
      {"server name of 259 characters", true, true, &kPath,
       With(GoodPrinter(), &FakePrinter::serverName, kServerLongest.c_str()), 0, &kServerLongest, &lpt1, false,
       kReadTrace},
      /* 13 */
      {"server name too long", true, true, &kPath,
       With(GoodPrinter(), &FakePrinter::serverName, kServerTooLong.c_str()), -4, nullptr, nullptr, false, kReadTrace},
      /* 14 */
      {"port name too long", true, true, &kPath, With(GoodPrinter(), &FakePrinter::portName, kPortTooLong.c_str()), -4,
       nullptr, nullptr, false, kReadTrace},
      /* 15 */
      {"spooler can't be had: as a printer that does not open", true, true, &kPath, GoodPrinter(), -3, &empty, &kPath,
       false, Trace({}), ERROR_MOD_NOT_FOUND},
  };
  for (const auto& row : cases) {
    SCOPED_TRACE(row.name);
    world_ = World();
    world_.allocatorAvailable = row.allocatorAvailable;
    world_.chosen = row.chosen ? ItemList(0) : nullptr;
    if (row.path != nullptr) world_.paths[ItemList(0)] = *row.path;
    world_.printers = {row.printer};
    libraries().Refuse("WINSPOOL.DRV", row.spoolerRefusedWith);
    libraries().ClearLoads();
    Output serverName("previous server");
    Output portName("previous port");
    const Output serverBefore = serverName;
    const Output portBefore = portName;

    EXPECT_EQ(lookForNetworkPrinters_(nullptr, serverName.text, portName.text), row.expected);
    EXPECT_TRUE(serverName == serverBefore.After(row.serverName)) << "server name: \"" << serverName.text << "\"";
    EXPECT_TRUE(portName == portBefore.After(row.portName)) << "port name: \"" << portName.text << "\"";
    EXPECT_EQ(world_.trace, row.trace);
    EXPECT_EQ(world_.messageBoxes.size(), row.messageBox ? 1u : 0u);
    if (row.messageBox && !world_.messageBoxes.empty()) {
      EXPECT_EQ(world_.messageBoxes[0].owner, nullptr);
      EXPECT_EQ(world_.messageBoxes[0].text, "SHGetPathFromIDList Failure");
      EXPECT_EQ(world_.messageBoxes[0].caption, "TOLVANEK");
      EXPECT_EQ(world_.messageBoxes[0].type, static_cast<UINT>(MB_OK));
    }
    for (bool withDefaults : world_.openedWithDefaults) EXPECT_FALSE(withDefaults) << "opened with defaults";
    // The spooler only for a chosen path, from the system folder, given back.
    const bool pathChosen = row.expected != -1 && row.expected != -2;
    EXPECT_EQ(libraries().Loads().size(), pathChosen ? 1u : 0u);
    for (const LibraryLoad& load : libraries().Loads()) {
      EXPECT_EQ(load.name, "WINSPOOL.DRV");
      EXPECT_EQ(load.flags, static_cast<DWORD>(LOAD_LIBRARY_SEARCH_SYSTEM32));
    }
    EXPECT_EQ(libraries().Held(), 0) << "WINSPOOL.DRV left loaded";
  }
}

TEST_F(BrowseTest, BlockIsThreeTimesTheNeededSizeAndTheQueryDeclaresTheNeededSize) {
  const DWORD sizes[] = {sizeof(PRINTER_INFO_2A), 400, 65536};
  for (DWORD needed : sizes) {
    SCOPED_TRACE(needed);
    world_ = World();
    world_.chosen = ItemList(0);
    world_.paths[ItemList(0)] = kPath;
    world_.printers = {GoodPrinter()};
    world_.printers[0].informationSize = needed;
    char serverName[MAX_PATH];
    char portName[MAX_PATH];

    EXPECT_EQ(lookForNetworkPrinters_(nullptr, serverName, portName), 0);
    EXPECT_EQ(world_.globalBlocks.size(), 1u);
    EXPECT_EQ(world_.printerQueries.size(), 2u);
    if (world_.globalBlocks.size() != 1u || world_.printerQueries.size() != 2u) continue;
    EXPECT_EQ(world_.globalBlocks[0].flags, static_cast<UINT>(GMEM_ZEROINIT)) << "not a fixed zero-filled block";
    EXPECT_EQ(world_.globalBlocks[0].size, 3 * needed);
    EXPECT_EQ(world_.printerQueries[0].level, 2u);
    EXPECT_EQ(world_.printerQueries[0].size, 0u);
    EXPECT_EQ(world_.printerQueries[1].level, 2u);
    EXPECT_EQ(world_.printerQueries[1].size, needed);
    EXPECT_EQ(world_.printerQueries[1].buffer, world_.globalBlocks[0].address) << "not the locked block";
  }
}

TEST_F(BrowseTest, DialogIsDescribedForPrintersWithAStatusLineBelowTheNetworkFolder) {
  HWND const owner = reinterpret_cast<HWND>(0x0e0e);
  char serverName[MAX_PATH];
  char portName[MAX_PATH];
  SetLastError(0xdeadbeef);
  EXPECT_EQ(lookForNetworkPrinters_(owner, serverName, portName), -2);

  ASSERT_EQ(world_.folderIds.size(), 1u);
  EXPECT_EQ(world_.folderIds[0], CSIDL_NETWORK);
  EXPECT_EQ(world_.folderOwners[0], owner);
  ASSERT_EQ(world_.dialogs.size(), 1u);
  const BrowseCapture& dialog = world_.dialogs[0];
  EXPECT_EQ(dialog.lastError, 0u) << "last-error code not cleared before the dialog";
  EXPECT_EQ(dialog.owner, owner);
  EXPECT_EQ(dialog.root, NetworkRootList());
  EXPECT_TRUE(dialog.displayNameGiven);
  EXPECT_EQ(dialog.title, " ");
  EXPECT_EQ(dialog.flags, 0x2004u);
  EXPECT_EQ(dialog.flags, static_cast<UINT>(BIF_BROWSEFORPRINTER | BIF_STATUSTEXT));
  EXPECT_NE(dialog.callback, nullptr);
  EXPECT_EQ(dialog.applicationValue, 0);
  EXPECT_EQ(dialog.image, 0);
  ASSERT_EQ(world_.messageBoxes.size(), 1u);
  EXPECT_EQ(world_.messageBoxes[0].owner, nullptr) << "the message box must not use the owner";
}

TEST_F(BrowseTest, WithoutTheNetworkFolderTheDialogStartsAtTheTopAndTheNullRootIsFreed) {
  world_.networkFolderFound = false;
  char serverName[MAX_PATH];
  char portName[MAX_PATH];
  EXPECT_EQ(lookForNetworkPrinters_(nullptr, serverName, portName), -2);
  ASSERT_EQ(world_.dialogs.size(), 1u);
  EXPECT_EQ(world_.dialogs[0].root, nullptr);
  EXPECT_EQ(world_.trace, (std::vector<std::string>{"Dialog", "MessageBox", "Free(null)", "Free(null)", "Release"}));
}

TEST_F(BrowseTest, ANullBufferIsRefusedBeforeTheDialog) {
  const struct {
    const char* name;
    bool serverNameNull;
    bool portNameNull;
  } cases[] = {
      /* 0 */ {"server name null", true, false},
      /* 1 */ {"port name null", false, true},
      /* 2 */ {"both null", true, true},
  };
  for (const auto& row : cases) {
    SCOPED_TRACE(row.name);
    // The user would choose a printer that opens: the buffers would be written.
    world_ = World();
    world_.chosen = ItemList(0);
    world_.paths[ItemList(0)] = kPath;
    world_.printers = {GoodPrinter()};
    libraries().ClearLoads();
    Output serverName("previous server");
    Output portName("previous port");
    const Output serverBefore = serverName;
    const Output portBefore = portName;

    EXPECT_EQ(lookForNetworkPrinters_(nullptr, row.serverNameNull ? nullptr : serverName.text,
                                      row.portNameNull ? nullptr : portName.text),
              TOLVANEK_DIALOG_NOT_SHOWN);
    EXPECT_TRUE(serverName == serverBefore) << "server name: \"" << serverName.text << "\"";
    EXPECT_TRUE(portName == portBefore) << "port name: \"" << portName.text << "\"";
    EXPECT_TRUE(world_.dialogs.empty()) << "the dialog was shown";
    EXPECT_TRUE(world_.messageBoxes.empty()) << "the failure box was shown";
    EXPECT_TRUE(world_.folderIds.empty()) << "the Network folder was looked up";
    EXPECT_EQ(world_.trace, std::vector<std::string>{});
    EXPECT_TRUE(libraries().Loads().empty()) << "the spooler was loaded";
  }
}
