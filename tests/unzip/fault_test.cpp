// Faults the archives can't make, made through DUNZIP32.DLL's import table: a
// read that fails in the middle of a member (a scratched disc, a share that
// drops), a write or a move into place that fails, memory that runs out, and a
// disk that is really full. After each the library answers as its results
// table says, leaves no temporary file, the earlier file byte-identical and no
// handle open, and the next call on the same archive extracts normally.
#include <gtest/gtest.h>
#include <windows.h>

#include <cstdint>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "built_files.h"
#include "files.h"
#include "handle_count.h"
#include "import_patch.h"
#include "sample_members.h"
#include "temp_folder.h"
#include "unzip_library.h"
#include "unzip_results.h"
#include "zip_builder.h"

namespace {

constexpr std::uint64_t kNever = ~std::uint64_t{0};

// The doubles' state: one call of the library at a time.
struct ReadAt {
  std::uint64_t offset;
  DWORD length;
};
std::vector<ReadAt> g_reads;
std::uint64_t g_failReadAt = kNever;
decltype(&ReadFile) g_realReadFile;

std::uint64_t PositionOf(HANDLE file) {
  LARGE_INTEGER position{};
  // The test program's own import: the real function.
  SetFilePointerEx(file, LARGE_INTEGER{}, &position, FILE_CURRENT);
  return static_cast<std::uint64_t>(position.QuadPart);
}

BOOL WINAPI ReadFileDouble(HANDLE file, LPVOID buffer, DWORD length, LPDWORD read, LPOVERLAPPED overlapped) {
  const std::uint64_t position = PositionOf(file);
  if (position == g_failReadAt) {
    SetLastError(ERROR_CRC);
    return FALSE;
  }
  g_reads.push_back({position, length});
  return g_realReadFile(file, buffer, length, read, overlapped);
}

std::size_t g_writes = 0;
std::size_t g_failWrite = static_cast<std::size_t>(-1);
decltype(&WriteFile) g_realWriteFile;

BOOL WINAPI WriteFileDouble(HANDLE file, LPCVOID data, DWORD length, LPDWORD written, LPOVERLAPPED overlapped) {
  if (g_writes++ == g_failWrite) {
    SetLastError(ERROR_DISK_FULL);
    return FALSE;
  }
  return g_realWriteFile(file, data, length, written, overlapped);
}

BOOL WINAPI MoveFileExWDouble(LPCWSTR, LPCWSTR, DWORD) {
  // The target held open by another program.
  SetLastError(ERROR_SHARING_VIOLATION);
  return FALSE;
}

std::size_t g_allocations = 0;
std::size_t g_failAllocation = static_cast<std::size_t>(-1);
std::size_t g_failedSize = 0;

bool AllocationFails(std::size_t size) {
  if (g_allocations++ != g_failAllocation) return false;
  g_failedSize = size;
  return true;
}

void* __cdecl MallocDouble(std::size_t size) { return AllocationFails(size) ? nullptr : std::malloc(size); }

void* __cdecl CallocDouble(std::size_t count, std::size_t size) {
  return AllocationFails(count * size) ? nullptr : std::calloc(count, size);
}

const std::string kStoredData = NoiseOf(2560 * 1024, 11);
const std::string kDeflatedData = NoiseOf(2560 * 1024, 12);
const std::string kSmall = "A small member, for the call after a fault.\r\n";
const std::string kEarlierCopy = "The earlier copy, which a failed extraction must leave as it was.\r\n";

// Where a member's data lie in an archive that BuildZip made: behind the first
// occurrence of its name, which is its local header's.
struct DataSpan {
  std::uint64_t start;
  std::uint64_t end;
};

DataSpan SpanOf(const std::string& archive, const std::string& name, std::size_t storedSize) {
  const std::uint64_t start = archive.find(name) + name.size();
  return {start, start + storedSize};
}

class FaultTest : public ::testing::Test {
 protected:
  static std::vector<ZipMember> Members() {
    return {StoredMember("eng/STORED.BIN", kStoredData), DeflatedMember("eng/DEFLATED.BIN", kDeflatedData),
            StoredMember("eng/SMALL.TXT", kSmall)};
  }

  void SetUp() override {
    ASSERT_NE(library_.dunzip(), nullptr);
    const std::vector<ZipMember> members = Members();
    const std::string bytes = BuildZip(members);
    stored_ = SpanOf(bytes, members[0].name, members[0].storedData.size());
    deflated_ = SpanOf(bytes, members[1].name, members[1].storedData.size());
    WriteTextFile(archive_, bytes);
    WriteTextFile(otherArchive_, BuildZip({StoredMember("eng/OTHER.TXT", kSmall)}));
    CreateFolders(destination_);
    // The first calls of a process take handles for good (the C runtime's, the
    // random source's); they are not the library's to give back.
    ASSERT_EQ(library_.Extract(archive_.c_str(), "eng\\SMALL.TXT", root_.path().c_str()), kExtracted);
    DeleteFileA(root_.Join("SMALL.TXT").c_str());
  }

  // Into a destination that holds an earlier copy of the member's file.
  void PlaceEarlierCopies(const std::string& folder) {
    WriteTextFile(folder + "\\STORED.BIN", kEarlierCopy);
    WriteTextFile(folder + "\\DEFLATED.BIN", kEarlierCopy);
  }

  // No temporary file, the earlier copies as they were.
  void ExpectFaultLeftNothingBehind(const std::string& folder) {
    EXPECT_EQ(NamesIn(folder), (std::vector<std::string>{"DEFLATED.BIN", "STORED.BIN"})) << "a temporary file is left";
    EXPECT_EQ(ReadTextFile(folder + "\\STORED.BIN"), kEarlierCopy);
    EXPECT_EQ(ReadTextFile(folder + "\\DEFLATED.BIN"), kEarlierCopy);
    EXPECT_EQ(NamesIn(root_.path()), (std::vector<std::string>{"DEST", "MEDIA.ZIP", "OTHER.ZIP"}));
  }

  // The call after the fault has been removed: whole, on the same archive.
  void ExpectNextCallExtracts(const char* member, const std::string& folder, const std::string& fileName,
                              const std::string& content) {
    ExpectNextCallExtracts(archive_, member, folder, fileName, content);
  }

  void ExpectNextCallExtracts(const std::string& archive, const char* member, const std::string& folder,
                              const std::string& fileName, const std::string& content) {
    EXPECT_EQ(library_.Extract(archive.c_str(), member, folder.c_str()), kExtracted);
    EXPECT_TRUE(ReadTextFile(folder + "\\" + fileName) == content) << "content differs";
    WriteTextFile(folder + "\\" + fileName, kEarlierCopy);
  }

  UnzipLibrary library_;
  TempFolder root_;
  std::string archive_ = root_.Join("MEDIA.ZIP");
  std::string otherArchive_ = root_.Join("OTHER.ZIP");
  std::string destination_ = root_.Join("DEST");
  DataSpan stored_{};
  DataSpan deflated_{};
};

struct MemberCase {
  const char* member;
  const char* fileName;
  const std::string* content;
};

}  // namespace

TEST_F(FaultTest, AReadFailingAtTheFirstAMiddleOrTheLastChunkAnswersReadFailed) {
  PlaceEarlierCopies(destination_);
  const struct {
    MemberCase member;
    DataSpan span;
  } members[] = {
      /* 0 */ {{"eng\\STORED.BIN", "STORED.BIN", &kStoredData}, stored_},
      /* 1 */ {{"eng\\DEFLATED.BIN", "DEFLATED.BIN", &kDeflatedData}, deflated_},
  };
  for (const auto& row : members) {
    SCOPED_TRACE(row.member.member);
    // A run without a fault shows which reads carry the member's data.
    std::vector<ReadAt> dataReads;
    {
      ImportPatch read(library_.module(), "kernel32.dll", "ReadFile", AsReplacement(&ReadFileDouble));
      g_realReadFile = read.original<decltype(&ReadFile)>();
      g_reads.clear();
      g_failReadAt = kNever;
      ASSERT_EQ(library_.Extract(archive_.c_str(), row.member.member, root_.path().c_str()), kExtracted);
      DeleteFileA(root_.Join(row.member.fileName).c_str());
      for (const ReadAt& read : g_reads) {
        if (read.offset < row.span.end && read.offset + read.length > row.span.start) dataReads.push_back(read);
      }
    }
    ASSERT_GE(dataReads.size(), 3u) << "the member must span at least three reads";
    const struct {
      const char* chunk;
      std::uint64_t offset;
    } chunks[] = {
        {"first chunk", dataReads.front().offset},
        {"middle chunk", dataReads[dataReads.size() / 2].offset},
        {"last chunk", dataReads.back().offset},
    };
    for (const auto& chunk : chunks) {
      SCOPED_TRACE(chunk.chunk);
      const ULONG handlesBefore = HandlesOfThisProcess();
      {
        ImportPatch read(library_.module(), "kernel32.dll", "ReadFile", AsReplacement(&ReadFileDouble));
        g_realReadFile = read.original<decltype(&ReadFile)>();
        g_failReadAt = chunk.offset;
        EXPECT_EQ(library_.Extract(archive_.c_str(), row.member.member, destination_.c_str()), kReadFailed);
        g_failReadAt = kNever;
      }
      EXPECT_EQ(HandlesOfThisProcess(), handlesBefore) << "a handle is left open";
      ExpectFaultLeftNothingBehind(destination_);
      ExpectNextCallExtracts(row.member.member, destination_, row.member.fileName, *row.member.content);
    }
  }
}

TEST_F(FaultTest, AWriteOrTheMoveIntoPlaceFailingAnswersWriteFailed) {
  PlaceEarlierCopies(destination_);
  const MemberCase members[] = {
      /* 0 */ {"eng\\STORED.BIN", "STORED.BIN", &kStoredData},
      /* 1 */ {"eng\\DEFLATED.BIN", "DEFLATED.BIN", &kDeflatedData},
  };
  for (const MemberCase& member : members) {
    SCOPED_TRACE(member.member);
    std::size_t writes = 0;
    {
      ImportPatch write(library_.module(), "kernel32.dll", "WriteFile", AsReplacement(&WriteFileDouble));
      g_realWriteFile = write.original<decltype(&WriteFile)>();
      g_writes = 0;
      ASSERT_EQ(library_.Extract(archive_.c_str(), member.member, root_.path().c_str()), kExtracted);
      DeleteFileA(root_.Join(member.fileName).c_str());
      writes = g_writes;
    }
    ASSERT_GE(writes, 3u);
    const struct {
      const char* fault;
      std::size_t write;  // the write that fails; none: the move into place fails
    } faults[] = {
        {"first write", 0},
        {"a middle write", writes / 2},
        {"last write", writes - 1},
        {"move into place", static_cast<std::size_t>(-1)},
    };
    for (const auto& fault : faults) {
      SCOPED_TRACE(fault.fault);
      const ULONG handlesBefore = HandlesOfThisProcess();
      {
        ImportPatch write(library_.module(), "kernel32.dll", "WriteFile", AsReplacement(&WriteFileDouble));
        ImportPatch move(library_.module(), "kernel32.dll", "MoveFileExW",
                         fault.write == static_cast<std::size_t>(-1) ? AsReplacement(&MoveFileExWDouble)
                                                                     : AsReplacement(&MoveFileExW));
        g_realWriteFile = write.original<decltype(&WriteFile)>();
        g_writes = 0;
        g_failWrite = fault.write;
        EXPECT_EQ(library_.Extract(archive_.c_str(), member.member, destination_.c_str()), kWriteFailed);
        g_failWrite = static_cast<std::size_t>(-1);
      }
      EXPECT_EQ(HandlesOfThisProcess(), handlesBefore) << "a handle is left open";
      ExpectFaultLeftNothingBehind(destination_);
      ExpectNextCallExtracts(member.member, destination_, member.fileName, *member.content);
    }
  }
}

// Every allocation of a call, each failing in turn: of the first call on an
// archive, which reads its directory, and of the second, which indexes it. The
// index the library can do without: the directory is then searched entry by
// entry and the call may end whole.
TEST_F(FaultTest, AnAllocationFailingAnswersOutOfMemoryOrIsDoneWithout) {
  PlaceEarlierCopies(destination_);
  // Each with a larger directory than any before: the library keeps the buffer
  // of the largest and allocates one only for a directory that does not fit.
  TempFolder grown;
  int padding = 0;
  const auto newLargerArchive = [&] {
    std::vector<ZipMember> members = Members();
    ++padding;
    for (int i = 0; i < padding; ++i) members.push_back(StoredMember("pad/" + std::to_string(i), ""));
    const std::string path = grown.Join("GROWN.ZIP");
    WriteTextFile(path, BuildZip(members));
    return path;
  };
  const auto archiveAskedBefore = [&] {
    EXPECT_EQ(library_.Extract(otherArchive_.c_str(), "eng\\OTHER.TXT", root_.path().c_str()), kExtracted);
    EXPECT_EQ(library_.Extract(archive_.c_str(), "eng\\SMALL.TXT", root_.path().c_str()), kExtracted);
    DeleteFileA(root_.Join("OTHER.TXT").c_str());
    DeleteFileA(root_.Join("SMALL.TXT").c_str());
    return archive_;
  };
  const struct {
    const char* call;
    std::function<std::string()> archive;
    bool mayDoWithout;
  } calls[] = {
      /* 0 */ {"first call on an archive", newLargerArchive, false},
      /* 1 */ {"second call on the archive", archiveAskedBefore, true},
  };
  const auto extractFailing = [&](std::size_t failing, const std::string& archive, const std::string& folder) {
    ImportPatch mallocPatch(library_.module(), "msvcrt.dll", "malloc", AsReplacement(&MallocDouble));
    ImportPatch callocPatch(library_.module(), "msvcrt.dll", "calloc", AsReplacement(&CallocDouble));
    g_allocations = 0;
    g_failAllocation = failing;
    const int result = library_.Extract(archive.c_str(), "eng\\DEFLATED.BIN", folder.c_str());
    g_failAllocation = static_cast<std::size_t>(-1);
    return result;
  };
  for (const auto& call : calls) {
    SCOPED_TRACE(call.call);
    ASSERT_EQ(extractFailing(static_cast<std::size_t>(-1), call.archive(), root_.path()), kExtracted);
    DeleteFileA(root_.Join("DEFLATED.BIN").c_str());
    const std::size_t allocations = g_allocations;
    ASSERT_GE(allocations, 5u);
    for (std::size_t failing = 0; failing < allocations; ++failing) {
      const std::string archive = call.archive();
      const ULONG handlesBefore = HandlesOfThisProcess();
      const int result = extractFailing(failing, archive, destination_);
      const ULONG handlesAfter = HandlesOfThisProcess();
      SCOPED_TRACE("allocation " + std::to_string(failing) + " of " + std::to_string(g_failedSize) + " bytes");
      EXPECT_EQ(handlesAfter, handlesBefore) << "a handle is left open";
      ASSERT_GT(g_allocations, failing) << "the call took fewer allocations than the run without a fault";
      if (call.mayDoWithout && result == kExtracted) {
        EXPECT_TRUE(ReadTextFile(destination_ + "\\DEFLATED.BIN") == kDeflatedData) << "content differs";
        WriteTextFile(destination_ + "\\DEFLATED.BIN", kEarlierCopy);
        continue;
      }
      EXPECT_EQ(result, kOutOfMemory);
      ExpectFaultLeftNothingBehind(destination_);
      ExpectNextCallExtracts(archive, "eng\\DEFLATED.BIN", destination_, "DEFLATED.BIN", kDeflatedData);
    }
  }
}

// A real full disk: a small tmpfs that the suite mounts for this test when it
// runs as root (tests/unzip/full_disk.sh), reached through Wine's drive Z:.
TEST_F(FaultTest, AFullDiskAnswersWriteFailed) {
  const std::string disk = WinePathOf(FULL_DISK_FOLDER);
  if (FileExists(disk + "\\SKIPPED")) GTEST_SKIP() << ReadTextFile(disk + "\\SKIPPED");
  ULARGE_INTEGER total{};
  ASSERT_TRUE(GetDiskFreeSpaceExA((disk + "\\").c_str(), nullptr, &total, nullptr));
  ASSERT_LT(total.QuadPart, kStoredData.size()) << disk << " is not the small file system";
  PlaceEarlierCopies(disk);

  const MemberCase members[] = {
      /* 0 */ {"eng\\STORED.BIN", "STORED.BIN", &kStoredData},
      /* 1 */ {"eng\\DEFLATED.BIN", "DEFLATED.BIN", &kDeflatedData},
  };
  for (const MemberCase& member : members) {
    SCOPED_TRACE(member.member);
    const ULONG handlesBefore = HandlesOfThisProcess();
    EXPECT_EQ(library_.Extract(archive_.c_str(), member.member, disk.c_str()), kWriteFailed);
    EXPECT_EQ(HandlesOfThisProcess(), handlesBefore) << "a handle is left open";
    EXPECT_EQ(NamesIn(disk), (std::vector<std::string>{"DEFLATED.BIN", "STORED.BIN"})) << "a temporary file is left";
    EXPECT_EQ(ReadTextFile(disk + "\\STORED.BIN"), kEarlierCopy);
    EXPECT_EQ(ReadTextFile(disk + "\\DEFLATED.BIN"), kEarlierCopy);
    // What fits still arrives.
    EXPECT_EQ(library_.Extract(archive_.c_str(), "eng\\SMALL.TXT", disk.c_str()), kExtracted);
    EXPECT_EQ(ReadTextFile(disk + "\\SMALL.TXT"), kSmall);
    DeleteFileA((disk + "\\SMALL.TXT").c_str());
  }
}
