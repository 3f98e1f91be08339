// TOLVANEK_LookForNetworkPrinters with Wine's real shell32 on the X server: the
// browse dialog and the failure box that follows a cancel, looked at,
// photographed and answered with the mouse.
#include <gtest/gtest.h>
#include <shlobj.h>
#include <windows.h>

#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "built_files.h"
#include "message_box_view.h"
#include "tolvanek_library.h"
#include "window_watch.h"
#include "x_screen.h"

namespace {

// The first window of a test program takes long under emulation.
constexpr DWORD kWindowShows = 90000;

std::string Listing(const std::vector<ChildWindow>& children) {
  std::string listing;
  for (const ChildWindow& child : children) {
    char line[512];
    std::snprintf(line, sizeof line, "  %s id %d style %08lx %s \"%s\"\n", child.className.c_str(), child.id,
                  static_cast<unsigned long>(child.style), child.visible ? "visible" : "hidden", child.text.c_str());
    listing += line;
  }
  return listing;
}

// The controls of the shell's browse dialog template.
constexpr int kTreeControl = 0x3741;
constexpr int kTitleControl = 0x3742;
constexpr int kStatusControl = 0x3743;

struct SeenDialog {
  bool shown = false;
  std::string strayCaption;  // a dialog that showed instead
  std::vector<ChildWindow> children;
  std::string rootItem;
  int treeItems = -1;
  Screenshot picture;
  std::string answerFailure;
};

struct SeenBox {
  bool shown = false;
  std::string strayCaption;
  MessageBoxView view;
  Screenshot picture;
  std::string answerFailure;
};

const ChildWindow* Control(const std::vector<ChildWindow>& children, int id) {
  for (const ChildWindow& child : children) {
    if (child.id == id) return &child;
  }
  return nullptr;
}

// The tree's root item (the dialog runs in this process, so the item's text
// can be read through a pointer) and how many items the tree holds.
void LookAtTheTree(HWND tree, SeenDialog& seen) {
  const auto root = static_cast<HTREEITEM>(reinterpret_cast<void*>(SendMessageA(tree, TVM_GETNEXTITEM, TVGN_ROOT, 0)));
  if (root == nullptr) return;
  char text[MAX_PATH] = "";
  TVITEMA item = {};
  item.mask = TVIF_TEXT;
  item.hItem = root;
  item.pszText = text;
  item.cchTextMax = sizeof text;
  SendMessageA(tree, TVM_GETITEMA, 0, reinterpret_cast<LPARAM>(&item));
  seen.rootItem = text;
  seen.treeItems = static_cast<int>(SendMessageA(tree, TVM_GETCOUNT, 0, 0));
}

// What the shell lists in the Network folder, asked directly; -1 when it
// could not be asked.
int ItemsInTheNetworkFolder() {
  IMalloc* allocator = nullptr;
  IShellFolder* desktop = nullptr;
  LPITEMIDLIST network = nullptr;
  IShellFolder* folder = nullptr;
  IEnumIDList* items = nullptr;
  int count = -1;
  if (SUCCEEDED(SHGetMalloc(&allocator)) && SUCCEEDED(SHGetDesktopFolder(&desktop)) &&
      SUCCEEDED(SHGetSpecialFolderLocation(nullptr, CSIDL_NETWORK, &network)) &&
      SUCCEEDED(desktop->BindToObject(network, nullptr, IID_IShellFolder, reinterpret_cast<void**>(&folder))) &&
      folder->EnumObjects(nullptr, SHCONTF_FOLDERS | SHCONTF_NONFOLDERS, &items) == S_OK) {
    count = 0;
    LPITEMIDLIST child = nullptr;
    while (items->Next(1, &child, nullptr) == S_OK) {
      ++count;
      allocator->Free(child);
    }
  } else if (folder != nullptr) {
    count = 0;  // S_FALSE: nothing to list
  }
  if (items != nullptr) items->Release();
  if (folder != nullptr) folder->Release();
  if (network != nullptr) allocator->Free(network);
  if (desktop != nullptr) desktop->Release();
  if (allocator != nullptr) allocator->Release();
  return count;
}

class BrowseDialogOnScreen : public TolvanekTest {
 protected:
  void SetUp() override {
    const std::string why = WhyNoXServer();
    if (!why.empty()) GTEST_SKIP() << why;
    TolvanekTest::SetUp();
  }
};

}  // namespace

// Wine has no network provider here: its Network folder lists nothing, so the
// user can only cancel; no printer is put into it for the test.
TEST_F(BrowseDialogOnScreen, OverWinesEmptyNetworkFolderACancelShowsTheFailureBoxThenMinus2AndUntouchedBuffers) {
  SeenDialog dialog;
  SeenBox box;
  Watcher watcher([&] {
    HWND browse = WaitForWindow("#32770", "Browse for Folder", kWindowShows);
    if (browse == nullptr) {
      dialog.strayCaption = CloseStrayDialog();
      return;
    }
    dialog.shown = true;
    dialog.children = ChildWindowsOf(browse);
    if (const ChildWindow* tree = Control(dialog.children, kTreeControl)) LookAtTheTree(tree->handle, dialog);
    dialog.picture = SaveScreenshot("browse_dialog", browse);
    dialog.answerFailure = AnswerWithTheMouse(browse, IDCANCEL);
    HWND failure = WaitForWindow("#32770", "TOLVANEK", kWindowShows);
    if (failure == nullptr) {
      box.strayCaption = CloseStrayDialog();
      return;
    }
    box.shown = true;
    box.view = ViewOfMessageBox(failure);
    box.picture = SaveScreenshot("browse_failure", failure);
    box.answerFailure = AnswerWithTheMouse(failure, IDOK);
  });
  char server[MAX_PATH];
  char port[MAX_PATH];
  std::memset(server, 0xcc, sizeof server);
  std::memset(port, 0xcc, sizeof port);

  const int result = lookForNetworkPrinters_(nullptr, server, port);
  watcher.Join();

  ASSERT_TRUE(dialog.shown) << "no browse dialog showed; instead: \"" << dialog.strayCaption << "\"";
  const ChildWindow* title = Control(dialog.children, kTitleControl);
  const ChildWindow* status = Control(dialog.children, kStatusControl);
  ASSERT_NE(title, nullptr) << Listing(dialog.children);
  ASSERT_NE(status, nullptr) << Listing(dialog.children);
  EXPECT_TRUE(title->visible);
  EXPECT_EQ(title->text, " ");
  EXPECT_TRUE(status->visible) << "the status line is hidden";
  EXPECT_EQ(status->text, "") << "the Network folder itself is no printer";
  EXPECT_EQ(dialog.rootItem, "My Network Places");
  EXPECT_EQ(dialog.treeItems, 1) << "the tree shows more than its root";
  EXPECT_EQ(ItemsInTheNetworkFolder(), 0) << "Wine's Network folder lists something after all";
  ExpectPicture(dialog.picture);
  EXPECT_EQ(dialog.answerFailure, "");

  ASSERT_TRUE(box.shown) << "no message box captioned TOLVANEK showed after the cancel; instead: \"" << box.strayCaption
                         << "\"";
  EXPECT_EQ(box.view.text, "SHGetPathFromIDList Failure");
  EXPECT_EQ(box.view.buttons, (std::vector<std::pair<int, std::string>>{{IDOK, "OK"}}));
  EXPECT_EQ(box.view.icon, nullptr);
  EXPECT_EQ(box.view.owner, nullptr);
  ExpectPicture(box.picture);
  EXPECT_EQ(box.answerFailure, "");

  EXPECT_EQ(result, -2);
  for (std::size_t i = 0; i < sizeof server; ++i) {
    if (static_cast<unsigned char>(server[i]) != 0xcc || static_cast<unsigned char>(port[i]) != 0xcc) {
      ADD_FAILURE() << "a buffer was written at " << i;
      break;
    }
  }
}
