// What a killed extraction leaves, and what a running one holds: a second
// process (paused_extraction) extracts a large member into the folder and stops
// half-way. Killed there, it leaves its temporary file, which the next call
// into the folder removes; alive, its file is never touched, and it ends whole.
#include <gtest/gtest.h>
#include <windows.h>

#include <memory>
#include <string>
#include <vector>

#include "built_files.h"
#include "console_program.h"
#include "files.h"
#include "sample_members.h"
#include "temp_folder.h"
#include "unzip_library.h"
#include "unzip_results.h"
#include "zip_builder.h"

namespace {

const std::string kLarge = NoiseOf(3 * 1024 * 1024, 21);
const std::string kSmall = "A small member, extracted beside the other process.\r\n";
const std::string kEarlierCopy = "The earlier copy of the large member's file.\r\n";
const char* const kLookAlikes[] = {"dzNOTOURS.tmp", "dz0123abcd.tmp.bak", "DZ0123ABCD.TMP.OLD"};

class Event {
 public:
  explicit Event(const std::string& name) : name_(name), handle_(CreateEventA(nullptr, TRUE, FALSE, name.c_str())) {}
  ~Event() { CloseHandle(handle_); }
  Event(const Event&) = delete;
  Event& operator=(const Event&) = delete;
  const std::string& name() const { return name_; }
  HANDLE handle() const { return handle_; }

 private:
  std::string name_;
  HANDLE handle_;
};

// The files in the folder that are the library's temporary files.
std::vector<std::string> TemporaryFilesIn(const std::string& folder) {
  std::vector<std::string> found;
  for (const std::string& name : NamesIn(folder)) {
    const bool file = (GetFileAttributesA((folder + "\\" + name).c_str()) & FILE_ATTRIBUTE_DIRECTORY) == 0;
    if (file && name.size() == 14 && name.compare(0, 2, "dz") == 0 && name.compare(10, 4, ".tmp") == 0) {
      found.push_back(name);
    }
  }
  return found;
}

class StaleFilesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_NE(library_.dunzip(), nullptr);
    WriteTextFile(archive_, BuildZip({DeflatedMember("eng/LARGE.BIN", kLarge), StoredMember("eng/SMALL.TXT", kSmall)}));
    CreateFolders(destination_);
  }

  // The other process, paused "write" (after its first write) or "move" (just
  // before the move into place); false when it did not get there.
  bool StartPaused(const char* pauseAt, std::unique_ptr<ConsoleProgram>* program) {
    const std::string arguments = "\"" + archive_ + "\" eng\\LARGE.BIN \"" + destination_ + "\" " + pauseAt + " " +
                                  paused_.name() + " " + go_.name();
    ResetEvent(paused_.handle());
    ResetEvent(go_.handle());
    *program = std::make_unique<ConsoleProgram>(WinePathOf(PAUSED_EXTRACTION_EXE), arguments);
    return (*program)->started() && WaitForSingleObject(paused_.handle(), 120000) == WAIT_OBJECT_0;
  }

  // Files of the user's that only look like the library's, and the earlier copy.
  void PlaceOtherFiles() {
    WriteTextFile(target_, kEarlierCopy);
    for (const char* name : kLookAlikes) WriteTextFile(destination_ + "\\" + name, name);
    CreateFolders(destination_ + "\\dz00000000.tmp");
  }

  // After the call that extracted SMALL.TXT: the real files, each as it was.
  void ExpectOnlyTheRealFiles(const std::string& large) {
    EXPECT_EQ(NamesIn(destination_),
              (std::vector<std::string>{"DZ0123ABCD.TMP.OLD", "LARGE.BIN", "SMALL.TXT", "dz00000000.tmp",
                                        "dz0123abcd.tmp.bak", "dzNOTOURS.tmp"}));
    EXPECT_TRUE(ReadTextFile(target_) == large) << "LARGE.BIN differs";
    for (const char* name : kLookAlikes) EXPECT_EQ(ReadTextFile(destination_ + "\\" + name), name);
    DeleteFileA((destination_ + "\\SMALL.TXT").c_str());
  }

  UnzipLibrary library_;
  TempFolder root_;
  std::string archive_ = root_.Join("MEDIA.ZIP");
  std::string destination_ = root_.Join("DEST");
  std::string target_ = destination_ + "\\LARGE.BIN";
  std::string tag_ = std::to_string(GetCurrentProcessId());
  Event paused_{"dunzip-test-paused-" + tag_};
  Event go_{"dunzip-test-go-" + tag_};
};

const char* const kPausePoints[] = {"write", "move"};

}  // namespace

TEST_F(StaleFilesTest, TheNextCallIntoTheFolderRemovesWhatAKilledExtractionLeft) {
  PlaceOtherFiles();
  for (const char* pauseAt : kPausePoints) {
    SCOPED_TRACE(std::string("killed at ") + pauseAt);
    std::unique_ptr<ConsoleProgram> other;
    ASSERT_TRUE(StartPaused(pauseAt, &other)) << "the other process did not get there";
    ASSERT_EQ(TemporaryFilesIn(destination_).size(), 1u);
    // As Task Manager ends a program: no code of its own runs any more.
    const ProgramRun killed = other->Finish(0);
    EXPECT_FALSE(killed.ended);
    ASSERT_EQ(TemporaryFilesIn(destination_).size(), 1u) << "the killed process left no temporary file";
    EXPECT_TRUE(ReadTextFile(target_) == kEarlierCopy) << "the earlier copy changed";

    EXPECT_EQ(library_.Extract(archive_.c_str(), "eng\\SMALL.TXT", destination_.c_str()), kExtracted);
    ExpectOnlyTheRealFiles(kEarlierCopy);
  }
}

TEST_F(StaleFilesTest, AnExtractionIntoTheSameFolderNeverDisturbsOneThatIsRunning) {
  PlaceOtherFiles();
  for (const char* pauseAt : kPausePoints) {
    SCOPED_TRACE(std::string("paused at ") + pauseAt);
    std::unique_ptr<ConsoleProgram> other;
    ASSERT_TRUE(StartPaused(pauseAt, &other)) << "the other process did not get there";
    const std::vector<std::string> itsFile = TemporaryFilesIn(destination_);
    ASSERT_EQ(itsFile.size(), 1u);

    EXPECT_EQ(library_.Extract(archive_.c_str(), "eng\\SMALL.TXT", destination_.c_str()), kExtracted);
    EXPECT_EQ(TemporaryFilesIn(destination_), itsFile) << "the running extraction's file was removed";

    SetEvent(go_.handle());
    const ProgramRun run = other->Finish(120000);
    EXPECT_TRUE(run.ended);
    EXPECT_EQ(run.exitStatus, static_cast<DWORD>(kExtracted));
    ExpectOnlyTheRealFiles(kLarge);
    WriteTextFile(target_, kEarlierCopy);
  }
}
