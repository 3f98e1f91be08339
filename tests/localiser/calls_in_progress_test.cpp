// StartLocaliser called while another call of it is in progress: from a second
// thread while the first waits inside dunzip, and from inside the first call's
// disk prompt, as an installer's timer or window procedure can.
#include <gtest/gtest.h>
#include <windows.h>

#include "disk_prompt_double.h"
#include "localiser_fixture.h"
#include "process_observers.h"

namespace {

constexpr char kTwoKeys[] =
    "[S]\n"
    "a.txt=main.zip,NULL,NULL,FALL,INSTALLDIR,1,Disk 1,1,Disk 1\n"
    "b.txt=main.zip,NULL,NULL,FALL,INSTALLDIR,1,Disk 1,1,Disk 1\n";

// Generous: the suite runs under emulation beside other work.
constexpr DWORD kWaitMilliseconds = 60000;

// The first dunzip call says it has begun and waits to be let go; later calls
// answer 0 at once.
HANDLE g_firstCallEntered;
HANDLE g_firstCallReleased;
LONG g_answeredCalls;

int __cdecl HoldTheFirstCall(const std::uint8_t*) {
  if (InterlockedIncrement(&g_answeredCalls) == 1) {
    SetEvent(g_firstCallEntered);
    WaitForSingleObject(g_firstCallReleased, kWaitMilliseconds);
  }
  return 0;
}

// StartLocaliser on a thread of its own, held inside its first dunzip call until
// Finish; the destructor lets it go too, so a failed assertion cannot hang the
// suite.
class HeldCall {
 public:
  HeldCall(StartLocaliserFn startLocaliser, std::string argumentString)
      : startLocaliser_(startLocaliser), argumentString_(std::move(argumentString)) {
    g_answeredCalls = 0;
    g_firstCallEntered = CreateEventA(nullptr, TRUE, FALSE, nullptr);
    g_firstCallReleased = CreateEventA(nullptr, TRUE, FALSE, nullptr);
    thread_ = CreateThread(nullptr, 0, &HeldCall::Body, this, 0, nullptr);
  }
  ~HeldCall() {
    Finish();
    CloseHandle(thread_);
    CloseHandle(g_firstCallReleased);
    CloseHandle(g_firstCallEntered);
  }
  HeldCall(const HeldCall&) = delete;
  HeldCall& operator=(const HeldCall&) = delete;

  bool Entered() const { return WaitForSingleObject(g_firstCallEntered, kWaitMilliseconds) == WAIT_OBJECT_0; }

  // Lets the call go on and gives its result.
  int Finish() {
    SetEvent(g_firstCallReleased);
    EXPECT_EQ(WaitForSingleObject(thread_, kWaitMilliseconds), WAIT_OBJECT_0) << "the held call did not end";
    return status_;
  }

 private:
  static DWORD WINAPI Body(void* self) {
    HeldCall& call = *static_cast<HeldCall*>(self);
    call.status_ = call.startLocaliser_(call.argumentString_.c_str());
    return 0;
  }

  StartLocaliserFn startLocaliser_;
  std::string argumentString_;
  int status_ = 1;
  HANDLE thread_;
};

}  // namespace

TEST_F(LocaliserTest, RefusesACallFromAnotherThreadWhileOneIsInProgress) {
  InstallDouble();
  WriteScript(kTwoKeys);
  ScopedLanguage language(nullptr);
  ResetDouble();
  AnswerWith(&HoldTheFirstCall);
  {
    HeldCall first(startLocaliser_, Arguments("S"));
    ASSERT_TRUE(first.Entered()) << "the first call never reached dunzip";

    SetCurrentDirectoryA(root_.path().c_str());
    SetEnvironmentVariableA("=C:", root_.path().c_str());
    LoadLibraryLog loads(meravint_);
    EXPECT_EQ(Run(Arguments("S")), -1);
    EXPECT_EQ(loads.paths(), std::vector<std::string>{}) << "the refused call loaded a library";
    EXPECT_EQ(CurrentDirectory(), root_.path());
    EXPECT_EQ(Environment("=C:"), root_.path());
    EXPECT_EQ(Calls().size(), 1u) << "the refused call reached dunzip";

    EXPECT_EQ(first.Finish(), 0);
  }
  AnswerWith(nullptr);
  const std::vector<Call> calls = Calls();
  ASSERT_EQ(calls.size(), 2u);
  EXPECT_EQ(calls[0].memberPath, "eng\\a.txt");
  EXPECT_EQ(calls[1].memberPath, "eng\\b.txt");

  ResetDouble();
  EXPECT_EQ(Run(Arguments("S")), 0) << "the entry stayed taken";
  EXPECT_EQ(Calls().size(), 2u);
}

TEST_F(LocaliserTest, RefusesACallFromInsideTheDiskPromptAndTheRunGoesOn) {
  InstallDouble();
  WriteScript(kTwoKeys);
  ScopedLanguage language(nullptr);
  ResetDouble();
  Script(0, 9);  // main.zip out of reach: the disk prompt, then OK and a retry

  struct {
    int status = 1;
    std::vector<std::string> loads;
    std::string currentDirectory;
    std::string driveVariable;
    std::size_t dunzipCalls = 0;
  } nested;
  DiskPromptDouble prompt(meravint_, [&](const ShownPrompt&) {
    SetCurrentDirectoryA(root_.path().c_str());
    SetEnvironmentVariableA("=C:", root_.path().c_str());
    LoadLibraryLog loads(meravint_);
    nested.status = Run(Arguments("S"));
    nested.loads = loads.paths();
    nested.currentDirectory = CurrentDirectory();
    nested.driveVariable = Environment("=C:");
    nested.dunzipCalls = Calls().size();
    return IDOK;
  });
  EXPECT_EQ(Run(Arguments("S")), 0);

  EXPECT_EQ(nested.status, -1);
  EXPECT_EQ(nested.loads, std::vector<std::string>{}) << "the refused call loaded a library";
  EXPECT_EQ(nested.currentDirectory, root_.path());
  EXPECT_EQ(nested.driveVariable, root_.path());
  EXPECT_EQ(nested.dunzipCalls, 1u) << "the refused call reached dunzip";

  EXPECT_EQ(prompt.shown().size(), 1u);
  const std::vector<Call> calls = Calls();
  ASSERT_EQ(calls.size(), 3u);
  const char* members[] = {"eng\\a.txt", "eng\\a.txt", "eng\\b.txt"};
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(calls[i].archivePath, archiveFolder_ + "\\main.zip") << "call " << i;
    EXPECT_EQ(calls[i].memberPath, members[i]) << "call " << i;
  }
}
