// The extracted file gets its member's modification time, from whichever field
// the archiver wrote, or keeps the time of extraction when the member has none
// that can be represented.
#include <gtest/gtest.h>
#include <windows.h>

#include <cstdint>
#include <string>

#include "built_files.h"
#include "files.h"
#include "temp_folder.h"
#include "unzip_library.h"
#include "unzip_results.h"
#include "zip_builder.h"

namespace {

std::uint64_t ValueOf(const FILETIME& time) {
  return static_cast<std::uint64_t>(time.dwHighDateTime) << 32 | time.dwLowDateTime;
}

std::uint64_t LastWriteOf(const std::string& path) {
  WIN32_FILE_ATTRIBUTE_DATA data;
  EXPECT_TRUE(GetFileAttributesExA(path.c_str(), GetFileExInfoStandard, &data)) << path;
  return ValueOf(data.ftLastWriteTime);
}

std::uint64_t Now() {
  FILETIME now;
  GetSystemTimeAsFileTime(&now);
  return ValueOf(now);
}

// A wall-clock time of this machine's time zone, as the file system holds it.
std::uint64_t FromLocalTime(WORD year, WORD month, WORD day, WORD hour, WORD minute, WORD second, WORD ms) {
  const SYSTEMTIME local{year, month, 0, day, hour, minute, second, ms};
  SYSTEMTIME universal;
  FILETIME time;
  EXPECT_TRUE(TzSpecificLocalTimeToSystemTime(nullptr, &local, &universal));
  EXPECT_TRUE(SystemTimeToFileTime(&universal, &time));
  return ValueOf(time);
}

constexpr std::uint64_t kIntervalsPerSecond = 10000000;

}  // namespace

// eng/DATED.TXT was last modified at 10:20:31.25 local time on 15 January 2021;
// each archiver keeps that time in its own field and precision.
TEST(ModificationTimeTest, ComesFromTheFieldEachArchiverWrites) {
  UnzipLibrary library;
  ASSERT_NE(library.dunzip(), nullptr);
  TempFolder destination;
  const std::string media = WinePathOf(MEDIA_FOLDER "/archivers");
  const struct {
    const char* archive;
    const char* field;
    std::uint64_t time;
  } cases[] = {
      /* 0 */ {"ZIP_DEFLATED.ZIP", "DOS time, rounded up", FromLocalTime(2021, 1, 15, 10, 20, 32, 0)},
      /* 1 */ {"ZIP_STORED.ZIP", "DOS time, rounded up", FromLocalTime(2021, 1, 15, 10, 20, 32, 0)},
      /* 2 */ {"ZIP_EXTRA_FIELDS.ZIP", "extended timestamp", FromLocalTime(2021, 1, 15, 10, 20, 31, 0)},
      /* 3 */ {"7Z_DEFLATED.ZIP", "NTFS time", FromLocalTime(2021, 1, 15, 10, 20, 31, 250)},
      /* 4 */ {"BSDTAR.ZIP", "extended timestamp of three times", FromLocalTime(2021, 1, 15, 10, 20, 31, 0)},
      /* 5 */ {"ZIPFILE_STREAM.ZIP", "DOS time, rounded down", FromLocalTime(2021, 1, 15, 10, 20, 30, 0)},
      /* 6 */ {"ZIPFILE_ZIP64.ZIP", "DOS time as set", FromLocalTime(1980, 1, 1, 0, 0, 0, 0)},
  };
  for (const auto& row : cases) {
    SCOPED_TRACE(std::string(row.archive) + ", " + row.field);
    // Over an older copy, whose time must not survive either.
    WriteTextFile(destination.Join("DATED.TXT"), "an older copy");
    ASSERT_EQ(library.Extract((media + "\\" + row.archive).c_str(), "eng\\DATED.TXT", destination.path().c_str()),
              kExtracted);
    EXPECT_EQ(LastWriteOf(destination.Join("DATED.TXT")), row.time);
    EXPECT_EQ(ReadTextFile(destination.Join("DATED.TXT")), ReadTextFile(media + "\\files\\eng\\DATED.TXT"));
  }
}

TEST(ModificationTimeTest, StaysTheTimeOfExtractionWithoutATimeThatCanBeRepresented) {
  UnzipLibrary library;
  ASSERT_NE(library.dunzip(), nullptr);
  TempFolder root;
  const std::uint32_t invalidDos = DosDateTime(2021, 2, 30, 10, 0, 0);
  const struct {
    const char* name;
    std::uint32_t dos;
    std::string extra;
    std::uint64_t time;  // 0: the time of extraction
  } cases[] = {
      /* 0 */ {"invalid DOS date", invalidDos, "", 0},
      /* 1 */ {"all-zero DOS date", 0, "", 0},
      /* 2 */ {"NTFS time 0 too", invalidDos, NtfsTimesExtra(0), 0},
      /* 3 */
      {"valid NTFS time, invalid DOS date", invalidDos, NtfsTimesExtra(FromLocalTime(2003, 7, 1, 12, 0, 0, 0) + 1),
       FromLocalTime(2003, 7, 1, 12, 0, 0, 0) + 1},
      /* 4 */
      {"extended timestamp, invalid DOS date", invalidDos, ExtendedTimestampExtra(1000000000),
       116444736000000000u + 1000000000u * kIntervalsPerSecond},
  };
  for (const auto& row : cases) {
    SCOPED_TRACE(row.name);
    ZipMember member = StoredMember("eng/UNDATED.TXT", "undated");
    member.dosDateTime = row.dos;
    member.directoryExtra = row.extra;
    const std::string archive = root.Join("UNDATED.ZIP");
    WriteTextFile(archive, BuildZip({member}));
    // File systems stamp files with a clock that may lag the system time a little.
    const std::uint64_t before = Now() - kIntervalsPerSecond;
    ASSERT_EQ(library.Extract(archive.c_str(), "eng\\UNDATED.TXT", root.path().c_str()), kExtracted);
    const std::uint64_t after = Now() + kIntervalsPerSecond;
    const std::uint64_t written = LastWriteOf(root.Join("UNDATED.TXT"));
    if (row.time != 0) {
      EXPECT_EQ(written, row.time);
    } else {
      EXPECT_GE(written, before);
      EXPECT_LE(written, after);
    }
  }
}
