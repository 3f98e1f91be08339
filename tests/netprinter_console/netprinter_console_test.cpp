// netprinter.exe under Wine: its answers against the library's own, how it
// finds the library, and the real browse dialog cancelled through it.
#include <gtest/gtest.h>
#include <windows.h>

#include <string>

#include "built_files.h"
#include "console_program.h"
#include "temp_folder.h"
#include "tolvanek_library.h"
#include "window_watch.h"
#include "x_screen.h"

namespace {

constexpr DWORD kProgramEnds = 120000;
// The first window of a program takes long under emulation.
constexpr DWORD kWindowShows = 90000;

std::string WithoutCarriageReturns(std::string text) {
  std::string kept;
  for (char c : text) {
    if (c != '\r') kept += c;
  }
  return kept;
}

ProgramRun RunNetprinter(const std::string& program, const std::string& arguments) {
  ConsoleProgram netprinter(program, arguments);
  EXPECT_TRUE(netprinter.started()) << program;
  ProgramRun run = netprinter.Finish(kProgramEnds);
  EXPECT_TRUE(run.ended) << program << " " << arguments << " did not end";
  run.output = WithoutCarriageReturns(run.output);
  run.errors = WithoutCarriageReturns(run.errors);
  return run;
}

const std::string kNetprinter = WinePathOf(NETPRINTER_EXE);

}  // namespace

TEST_F(TolvanekTest, CheckPrintsTheLibrarysAnswerAndExitsByIt) {
  const bool present = checkIfNetworkPresent_() != 0;
  const ProgramRun run = RunNetprinter(kNetprinter, "check");
  EXPECT_EQ(run.output, present ? "network present\n" : "no network\n");
  EXPECT_EQ(run.exitStatus, present ? 0u : 1u);
  EXPECT_EQ(run.errors, "");
}

TEST(NetprinterConsole, WrongUsageNamesTheCommandsAndExitsWith2) {
  for (const char* arguments : {"", "help", "check browse", "CHECK"}) {
    SCOPED_TRACE(std::string("arguments \"") + arguments + "\"");
    const ProgramRun run = RunNetprinter(kNetprinter, arguments);
    EXPECT_EQ(run.errors, "usage: netprinter check | browse\n");
    EXPECT_EQ(run.output, "");
    EXPECT_EQ(run.exitStatus, 2u);
  }
}

TEST(NetprinterConsole, LooksForTheLibraryInItsOwnFolderOnly) {
  TempFolder alone;
  const std::string copy = alone.Join("netprinter.exe");
  ASSERT_TRUE(CopyFileA(kNetprinter.c_str(), copy.c_str(), FALSE));
  const std::string library = alone.Join("TOLVANEK.DLL");

  ProgramRun run = RunNetprinter(copy, "check");
  EXPECT_EQ(run.errors.rfind("netprinter: cannot load " + library + " (error ", 0), 0u) << run.errors;
  EXPECT_EQ(run.output, "");
  EXPECT_EQ(run.exitStatus, 2u);

  // Another library under that name: the exports are asked for by name.
  ASSERT_TRUE(CopyFileA(WinePathOf(MERAVINT_DLL).c_str(), library.c_str(), FALSE));
  for (const char* command : {"check", "browse"}) {
    SCOPED_TRACE(command);
    run = RunNetprinter(copy, command);
    const std::string expected = std::string("TOLVANEK_") +
                                 (std::string(command) == "check" ? "CheckIfNetworkPresent" : "LookForNetworkPrinters");
    EXPECT_EQ(run.errors, "netprinter: " + library + " has no export " + expected + "\n");
    EXPECT_EQ(run.output, "");
    EXPECT_EQ(run.exitStatus, 2u);
  }
}

class NetprinterConsoleOnScreen : public ::testing::Test {
 protected:
  void SetUp() override {
    const std::string why = WhyNoXServer();
    if (!why.empty()) GTEST_SKIP() << why;
  }
};

TEST_F(NetprinterConsoleOnScreen, BrowseCancelledPrintsMinus2AndItsMeaning) {
  ConsoleProgram netprinter(kNetprinter, "browse");
  ASSERT_TRUE(netprinter.started());

  HWND browse = WaitForWindow("#32770", "Browse for Folder", kWindowShows);
  ASSERT_NE(browse, nullptr) << "no browse dialog showed";
  EXPECT_EQ(AnswerWithTheMouse(browse, IDCANCEL), "");
  HWND failure = WaitForWindow("#32770", "TOLVANEK", kWindowShows);
  ASSERT_NE(failure, nullptr) << "no failure box showed after the cancel";
  EXPECT_EQ(AnswerWithTheMouse(failure, IDOK), "");

  ProgramRun run = netprinter.Finish(kProgramEnds);
  EXPECT_TRUE(run.ended);
  EXPECT_EQ(WithoutCarriageReturns(run.output), "result -2: nothing was chosen, or the choice gave no path\n");
  EXPECT_EQ(run.exitStatus, 1u);
}
