// The localiser's real disk prompt, Wine's own message box on the X server:
// found by its caption, looked at, photographed and answered with the mouse,
// with our DUNZIP32.DLL reporting the archive out of reach.
#include <gtest/gtest.h>
#include <windows.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "files.h"
#include "localiser_end_to_end.h"
#include "message_box_view.h"
#include "window_watch.h"
#include "x_screen.h"

namespace {

// The first window of a test program takes long under emulation.
constexpr DWORD kPromptShows = 90000;

// What the watcher saw of the prompt and how answering it went.
struct SeenPrompt {
  bool shown = false;
  std::string strayCaption;  // a dialog that showed instead
  MessageBoxView view;
  Screenshot picture;
  bool diskInserted = false;
  std::string answerFailure;
};

class DiskPromptOnScreen : public LocaliserEndToEndTest {
 protected:
  void SetUp() override {
    const std::string why = WhyNoXServer();
    if (!why.empty()) GTEST_SKIP() << why;
    LocaliserEndToEndTest::SetUp();
  }

  // Waits for the prompt captioned archive path, colon, member path, looks at
  // it, photographs it when a name is given, lets `beforeAnswer` do what the
  // user would, then clicks the button.
  void WatchForPrompt(const std::string& caption, const char* pictureName, int button,
                      std::function<bool()> beforeAnswer) {
    watcher_ = std::make_unique<Watcher>([this, caption, pictureName, button, beforeAnswer] {
      HWND box = WaitForWindow("#32770", caption, kPromptShows);
      if (box == nullptr) {
        seen_.strayCaption = CloseStrayDialog();
        return;
      }
      seen_.shown = true;
      seen_.view = ViewOfMessageBox(box);
      if (pictureName != nullptr) seen_.picture = SaveScreenshot(pictureName, box);
      seen_.diskInserted = beforeAnswer();
      seen_.answerFailure = AnswerWithTheMouse(box, button);
    });
  }

  void ExpectThePromptForDisk2(const std::string& caption) {
    watcher_->Join();
    ASSERT_TRUE(seen_.shown) << "no message box captioned " << caption << " showed; instead: \"" << seen_.strayCaption
                             << "\"";
    EXPECT_EQ(seen_.view.text, "Please insert Disk 2 in source drive");
    EXPECT_EQ(seen_.view.buttons, (std::vector<std::pair<int, std::string>>{{IDOK, "OK"}, {IDCANCEL, "Cancel"}}));
    EXPECT_NE(seen_.view.icon, nullptr);
    EXPECT_EQ(seen_.view.icon, LoadIconA(nullptr, IDI_INFORMATION)) << "not the information icon";
    EXPECT_EQ(seen_.view.owner, nullptr) << "the prompt has an owner window";
    EXPECT_EQ(seen_.answerFailure, "");
  }

  std::unique_ptr<Watcher> watcher_;
  SeenPrompt seen_;
};

// key=archive,alternative,subFolder,fallback,destination,disk,label,alternative disk,alternative label

}  // namespace

TEST_F(DiskPromptOnScreen, OkOnceTheDiskIsInPlaceInstallsTheFileAndTheRunGoesOn) {
  PutArchiveInPlace("MAIN.ZIP");
  const std::string caption = archiveFolder_ + "\\ALT.ZIP:deu\\drv\\EXTRA.DLL";
  WatchForPrompt(caption, "disk_prompt", IDOK, [this] {
    return CopyFileA(Media("ALT.ZIP").c_str(), (archiveFolder_ + "\\ALT.ZIP").c_str(), FALSE) != FALSE;
  });

  // Not in MAIN.ZIP (11), so the alternative archive, which is not there yet (9).
  EXPECT_EQ(RunSection("EXTRA.DLL=MAIN.ZIP,ALT.ZIP,drv,ENG,INSTALLDIR,1,Disk 1,2,Disk 2\r\n"
                       "LIESMICH.TXT=MAIN.ZIP,NULL,NULL,ENG,INSTALLDIR,1,Disk 1,1,Disk 1\r\n"),
            0);

  ExpectThePromptForDisk2(caption);
  ExpectPicture(seen_.picture);
  EXPECT_TRUE(seen_.diskInserted);
  EXPECT_EQ(NamesIn(installationFolder_), (std::vector<std::string>{"EXTRA.DLL", "LIESMICH.TXT"}));
  ExpectSameFile(installationFolder_ + "\\EXTRA.DLL", "alternative\\DEU\\drv\\EXTRA.DLL");
  ExpectSameFile(installationFolder_ + "\\LIESMICH.TXT", "main\\DEU\\LIESMICH.TXT");
}

TEST_F(DiskPromptOnScreen, CancelEndsTheRunBeforeTheLaterKeysAndTheLocaliserStillAnswersZero) {
  PutArchiveInPlace("MAIN.ZIP");
  const std::string caption = archiveFolder_ + "\\DISK2.ZIP:deu\\drv\\PRINTER.DLL";
  WatchForPrompt(caption, nullptr, IDCANCEL, [] { return false; });

  EXPECT_EQ(RunSection("PRINTER.DLL=DISK2.ZIP,NULL,drv,ENG,INSTALLDIR,2,Disk 2,2,Disk 2\r\n"
                       "LIESMICH.TXT=MAIN.ZIP,NULL,NULL,ENG,INSTALLDIR,1,Disk 1,1,Disk 1\r\n"),
            0);

  ExpectThePromptForDisk2(caption);
  EXPECT_EQ(NamesIn(installationFolder_), std::vector<std::string>{});
}
