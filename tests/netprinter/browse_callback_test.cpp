// BrowseCallback through the shipped DLL: the dialog double sends it scripted
// notifications while TOLVANEK_LookForNetworkPrinters has the dialog open.
#include <gtest/gtest.h>
#include <windows.h>

#include <string>
#include <vector>

#include "browse_world.h"

namespace {

const std::string kPrinter = "\\\\SRV\\P1";
const std::string kShare = "\\\\SRV\\SHARE";
const std::string kDriverTooLong = std::string(200, 'd') + std::string(100, 'e');

constexpr int kPrinterItem = 0;
constexpr int kShareItem = 1;
constexpr int kItemWithoutPath = 2;
constexpr int kItemWithEmptyPath = 3;

Notification Selected(int item) { return {BFFM_SELCHANGED, reinterpret_cast<LPARAM>(ItemList(item))}; }

FakePrinter Printer() {
  FakePrinter printer;
  printer.name = kPrinter;
  return printer;
}

// What happened while the dialog was open.
std::vector<std::string> DuringDialog(const std::vector<std::string>& trace) {
  std::vector<std::string> during;
  bool open = false;
  for (const std::string& entry : trace) {
    if (entry == "MessageBox") break;
    if (open) during.push_back(entry);
    if (entry == "Dialog") open = true;
  }
  return during;
}

const std::string kOpen = "OpenPrinter(" + kPrinter + ")";
const std::string kClose = "ClosePrinter(" + kPrinter + ")";

}  // namespace

TEST_F(BrowseTest, CallbackSendsTheDriverNameOfEverySelection) {
  const struct {
    const char* name;
    std::vector<Notification> notifications;
    FakePrinter printer;
    std::vector<std::string> texts;  // status texts sent, in order
    bool lookup;                     // whether a spooler lookup ran
    std::vector<std::string> trace;  // while the dialog was open
    bool refuseDriverBlock = false;
    DWORD spoolerRefusedWith = 0;  // WINSPOOL.DRV can't be had (0: it can)
  } cases[] = {
      /* 0 */ {"initialised", {{BFFM_INITIALIZED, 0}}, Printer(), {}, false, {}},
      /* 1 */
      {"other notification with a list",
       {{BFFM_VALIDATEFAILEDA, reinterpret_cast<LPARAM>(ItemList(kPrinterItem))}},
       Printer(),
       {},
       false,
       {}},
      /* 2 */ {"selection without a list", {{BFFM_SELCHANGED, 0}}, Printer(), {}, false, {}},
      /* 3 */ {"selection without a path", {Selected(kItemWithoutPath)}, Printer(), {""}, false, {"StatusText"}},
      /* 4 */ {"selection with an empty path", {Selected(kItemWithEmptyPath)}, Printer(), {""}, false, {"StatusText"}},
      /* 5 */
      {"printer that does not open",
       {Selected(kPrinterItem)},
       With(Printer(), &FakePrinter::opens, false),
       {""},
       true,
       {kOpen + " refused", "StatusText"}},
      /* 6 */
      {"driver size query fails with another error",
       {Selected(kPrinterItem)},
       With(Printer(), &FakePrinter::driverSizeError, ERROR_UNKNOWN_PRINTER_DRIVER),
       {""},
       true,
       {kOpen, kClose, "StatusText"}},
      /* 7 */
      {"driver block not allocated",
       {Selected(kPrinterItem)},
       Printer(),
       {""},
       true,
       {kOpen, "malloc refused", kClose, "StatusText"},
       true},
      /* 8 */
      {"second driver query fails",
       {Selected(kPrinterItem)},
       With(Printer(), &FakePrinter::driverFails, true),
       {""},
       true,
       {kOpen, "malloc", "free", kClose, "StatusText"}},
      /* 9 */
      {"driver record without a name",
       {Selected(kPrinterItem)},
       With(Printer(), &FakePrinter::driverNameNull, true),
       {""},
       true,
       {kOpen, "malloc", "free", kClose, "StatusText"}},
      /* 10 */
      {"good printer",
       {Selected(kPrinterItem)},
       Printer(),
       {"Fake Driver"},
       true,
       {kOpen, "malloc", "free", kClose, "StatusText"}},
      /* 11 */
      {"driver name longer than the line",
       {Selected(kPrinterItem)},
       With(Printer(), &FakePrinter::driverName, kDriverTooLong),
       {kDriverTooLong.substr(0, MAX_PATH - 1)},
       true,
       {kOpen, "malloc", "free", kClose, "StatusText"}},
      /* 12 */
      {"from a printer to a share",
       {Selected(kPrinterItem), Selected(kShareItem)},
       Printer(),
       {"Fake Driver", ""},
       true,
       {kOpen, "malloc", "free", kClose, "StatusText", "OpenPrinter(" + kShare + ") refused", "StatusText"}},
      /* 13 */
      {"spooler can't be had",
       {Selected(kPrinterItem)},
       Printer(),
       {""},
       true,
       {"StatusText"},
       false,
       ERROR_MOD_NOT_FOUND},
  };
  for (const auto& row : cases) {
    SCOPED_TRACE(row.name);
    world_ = World();
    world_.paths[ItemList(kPrinterItem)] = kPrinter;
    world_.paths[ItemList(kShareItem)] = kShare;
    world_.paths[ItemList(kItemWithEmptyPath)] = "";
    world_.notifications = row.notifications;
    world_.printers = {row.printer};
    if (row.refuseDriverBlock) world_.failingMallocSize = sizeof(DRIVER_INFO_2A) + row.printer.driverName.size() + 1;
    libraries().Refuse("WINSPOOL.DRV", row.spoolerRefusedWith);
    char serverName[MAX_PATH];
    char portName[MAX_PATH];

    EXPECT_EQ(lookForNetworkPrinters_(nullptr, serverName, portName), -2);
    EXPECT_EQ(world_.callbackResults, std::vector<int>(row.notifications.size(), 0));
    EXPECT_EQ(DuringDialog(world_.trace), row.trace);
    EXPECT_EQ(world_.statusTexts.size(), row.texts.size());
    if (world_.statusTexts.size() != row.texts.size()) continue;
    for (size_t i = 0; i < row.texts.size(); ++i) {
      SCOPED_TRACE(i);
      const StatusText& sent = world_.statusTexts[i];
      EXPECT_EQ(sent.window, DialogWindow());
      EXPECT_EQ(sent.message, static_cast<UINT>(BFFM_SETSTATUSTEXTA));
      EXPECT_EQ(sent.message, 0x464u);
      EXPECT_EQ(sent.wParam, 0u);
      EXPECT_EQ(sent.text, row.texts[i]);
      if (row.lookup) {
        EXPECT_EQ(sent.lastError, 0u) << "last-error code not cleared after the lookup";
      }
    }
    EXPECT_EQ(libraries().Held(), 0) << "WINSPOOL.DRV left loaded after a lookup";
  }
}

TEST_F(BrowseTest, DriverBlockHasExactlyTheNeededSizeAndTheNameComesFromIt) {
  world_.paths[ItemList(kPrinterItem)] = kPrinter;
  world_.notifications = {Selected(kPrinterItem)};
  world_.printers = {Printer()};
  world_.printers[0].driverName = "Driver in the block";
  const DWORD needed = sizeof(DRIVER_INFO_2A) + world_.printers[0].driverName.size() + 1;
  char serverName[MAX_PATH];
  char portName[MAX_PATH];

  EXPECT_EQ(lookForNetworkPrinters_(nullptr, serverName, portName), -2);
  ASSERT_EQ(world_.driverBlocks.size(), 1u);
  EXPECT_EQ(world_.driverBlocks[0].size, needed);
  ASSERT_EQ(world_.driverQueries.size(), 2u);
  for (const QueryCall& query : world_.driverQueries) {
    EXPECT_EQ(query.level, 2u);
    EXPECT_TRUE(query.defaultEnvironment) << "not the current environment";
  }
  EXPECT_EQ(world_.driverQueries[0].buffer, nullptr);
  EXPECT_EQ(world_.driverQueries[0].size, 0u);
  EXPECT_EQ(world_.driverQueries[1].buffer, world_.driverBlocks[0].address);
  EXPECT_EQ(world_.driverQueries[1].size, needed);
  ASSERT_EQ(world_.statusTexts.size(), 1u);
  EXPECT_EQ(world_.statusTexts[0].text, "Driver in the block");
  for (bool withDefaults : world_.openedWithDefaults) EXPECT_FALSE(withDefaults) << "opened with defaults";
}
