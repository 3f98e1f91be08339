// meravint-check.exe run from a folder that holds a planted VERSION.DLL, as a
// download or medium folder may, with native DLLs preferred as Windows loads
// them, and another plant in its current directory: the checker reads the unzip
// library's version block through the system's VERSION.DLL and neither plant
// runs. A program that imports VERSION.DLL by name, run from the same folder,
// shows that the plant would. Wine's own user32.dll imports version.dll (the
// one of Windows does not), so under these overrides a program that loads
// user32 takes the plant through it; the checker loads no user32.
#include <gtest/gtest.h>
#include <windows.h>

#include <string>

#include "built_files.h"
#include "console_program.h"
#include "files.h"
#include "temp_folder.h"

namespace {

constexpr DWORD kDeadline = 120000;

// What the plant's DllMain leaves beside itself.
std::string PlantMark(const TempFolder& folder) { return folder.Join("version.dll.ran"); }

class PlantedVersionTest : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const TempFolder* folder : {&programs_, &current_}) {
      ASSERT_TRUE(CopyFileA(WinePathOf(PLANTED_VERSION_DLL).c_str(), folder->Join("version.dll").c_str(), FALSE));
    }
    // A medium with our unzip library, whose version block the checker reads.
    WriteTextFile(medium_.Join("MERAVINT.INI"), "[Printer]\r\n");
    ASSERT_TRUE(CopyFileA(WinePathOf(DUNZIP32_DLL).c_str(), medium_.Join("DUNZIP32.DLL").c_str(), FALSE));
    ASSERT_NE(GetCurrentDirectoryA(MAX_PATH, previous_), 0u);
    ASSERT_TRUE(SetCurrentDirectoryA(current_.path().c_str()));
  }
  void TearDown() override { SetCurrentDirectoryA(previous_); }

  // The program copied into the folder of the plant and run from there.
  ProgramRun RunBesideThePlant(const char* builtProgram, const char* name, const std::string& arguments) {
    const std::string program = programs_.Join(name);
    EXPECT_TRUE(CopyFileA(WinePathOf(builtProgram).c_str(), program.c_str(), FALSE)) << program;
    ConsoleProgram run(program, arguments);
    EXPECT_TRUE(run.started()) << program;
    return run.Finish(kDeadline);
  }

  TempFolder programs_;
  TempFolder current_;
  TempFolder medium_;
  char previous_[MAX_PATH] = "";
};

}  // namespace

TEST_F(PlantedVersionTest, CheckerReadsVersionBlocksThroughTheSystemsVersionDll) {
  const std::string medium = "\"" + medium_.path() + "\"";
  const ProgramRun run = RunBesideThePlant(CHECKER_EXE, "meravint-check.exe", medium + " " + medium);

  ASSERT_TRUE(run.ended) << "the checker did not end";
  // The plant finds no version block; the system's reads ours.
  EXPECT_NE(run.output.find("DUNZIP32.DLL, version 1.0.0.0, ours"), std::string::npos) << run.output << run.errors;
  EXPECT_FALSE(FileExists(PlantMark(programs_))) << "the plant beside the checker ran";
  EXPECT_FALSE(FileExists(PlantMark(current_))) << "the plant in the current directory ran";
}

TEST_F(PlantedVersionTest, AProgramImportingVersionDllByNameWouldRunThePlant) {
  const ProgramRun run = RunBesideThePlant(VERSION_IMPORTER_EXE, "version_importer.exe", "");

  ASSERT_TRUE(run.ended) << "the program did not end";
  EXPECT_EQ(run.exitStatus, 0u);
  EXPECT_TRUE(FileExists(PlantMark(programs_))) << "the plant did not run: the test shows nothing";
}
