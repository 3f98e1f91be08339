// Our unzip library keeps the last archive's directory between calls: a file
// that changed under the same path, or another file put there, is read afresh.
#include <gtest/gtest.h>
#include <windows.h>

#include <functional>
#include <string>

#include "files.h"
#include "temp_folder.h"
#include "unzip_library.h"
#include "unzip_results.h"
#include "zip_builder.h"

namespace {

FILETIME LastWriteOf(const std::string& path) {
  WIN32_FILE_ATTRIBUTE_DATA data{};
  EXPECT_TRUE(GetFileAttributesExA(path.c_str(), GetFileExInfoStandard, &data)) << path;
  return data.ftLastWriteTime;
}

void SetLastWrite(const std::string& path, FILETIME time) {
  HANDLE file = CreateFileA(path.c_str(), FILE_WRITE_ATTRIBUTES, 0, nullptr, OPEN_EXISTING, 0, nullptr);
  ASSERT_NE(file, INVALID_HANDLE_VALUE) << path;
  EXPECT_TRUE(SetFileTime(file, nullptr, nullptr, &time));
  CloseHandle(file);
}

FILETIME SecondsLater(FILETIME time, unsigned seconds) {
  ULARGE_INTEGER value;
  value.LowPart = time.dwLowDateTime;
  value.HighPart = time.dwHighDateTime;
  value.QuadPart += seconds * 10000000ull;
  return {value.LowPart, value.HighPart};
}

// The bytes of the same file overwritten where they lie: same file index.
void OverwriteInPlace(const std::string& path, const std::string& bytes) {
  HANDLE file = CreateFileA(path.c_str(), GENERIC_WRITE, 0, nullptr, OPEN_EXISTING, 0, nullptr);
  ASSERT_NE(file, INVALID_HANDLE_VALUE) << path;
  DWORD written = 0;
  EXPECT_TRUE(WriteFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr));
  CloseHandle(file);
}

// Another file put under the path, made while the old one still exists so
// that it can't take over the old file's index.
void ReplaceByAnotherFile(const std::string& path, const std::string& bytes) {
  const std::string other = path + ".new";
  WriteTextFile(other, bytes);
  ASSERT_TRUE(MoveFileExA(other.c_str(), path.c_str(), MOVEFILE_REPLACE_EXISTING)) << path;
}

const std::string kFirst = BuildZip({StoredMember("eng/DRIVER.INI", "[first]\r\n")});
// The same length as kFirst, other bytes.
const std::string kSecond = BuildZip({StoredMember("eng/DRIVER.INI", "[other]\r\n")});
const std::string kLonger = BuildZip({StoredMember("eng/DRIVER.INI", "[a longer second]\r\n")});
const std::string kWithoutMember = BuildZip({StoredMember("eng/README.TXT", "[first]\r\n")});

}  // namespace

TEST(DirectoryCacheTest, AChangedOrSwappedArchiveIsReadAfresh) {
  const struct {
    const char* name;
    std::function<void(const std::string& path)> change;
    int result;
    const char* content;  // of DRIVER.INI after the second call
  } cases[] = {
      /* 0 */ {"unchanged", [](const std::string&) {}, kExtracted, "[first]\r\n"},
      /* 1 */
      {"rewritten longer", [](const std::string& path) { WriteTextFile(path, kLonger); }, kExtracted,
       "[a longer second]\r\n"},
      /* 2 */
      {"rewritten in place, same size, later time",
       [](const std::string& path) {
         const FILETIME before = LastWriteOf(path);
         OverwriteInPlace(path, kSecond);
         SetLastWrite(path, SecondsLater(before, 10));
       },
       kExtracted, "[other]\r\n"},
      /* 3 */
      {"another file, same size and time",
       [](const std::string& path) {
         const FILETIME before = LastWriteOf(path);
         ReplaceByAnotherFile(path, kSecond);
         SetLastWrite(path, before);
       },
       kExtracted, "[other]\r\n"},
      /* 4 */
      {"another archive without the member", [](const std::string& path) { WriteTextFile(path, kWithoutMember); },
       kMemberNotInArchive, nullptr},
      /* 5 */ {"removed", [](const std::string& path) { DeleteFileA(path.c_str()); }, kArchiveOutOfReach, nullptr},
  };
  for (const auto& row : cases) {
    SCOPED_TRACE(row.name);
    UnzipLibrary library;
    TempFolder root;
    const std::string archive = root.Join("MEDIA.ZIP");
    const std::string destination = root.Join("DEST");
    CreateFolders(destination);
    WriteTextFile(archive, kFirst);
    ASSERT_EQ(library.Extract(archive.c_str(), "eng\\DRIVER.INI", destination.c_str()), kExtracted);
    ASSERT_EQ(ReadTextFile(destination + "\\DRIVER.INI"), "[first]\r\n");
    DeleteFileA((destination + "\\DRIVER.INI").c_str());

    row.change(archive);
    EXPECT_EQ(library.Extract(archive.c_str(), "eng\\DRIVER.INI", destination.c_str()), row.result);
    if (row.content != nullptr) {
      EXPECT_EQ(ReadTextFile(destination + "\\DRIVER.INI"), row.content);
    } else {
      EXPECT_FALSE(FileExists(destination + "\\DRIVER.INI"));
    }
  }
}

TEST(DirectoryCacheTest, ArchivesTakenInTurnEachGiveTheirOwnMembers) {
  UnzipLibrary library;
  TempFolder root;
  const std::string first = root.Join("FIRST.ZIP");
  const std::string second = root.Join("SECOND.ZIP");
  const std::string destination = root.Join("DEST");
  CreateFolders(destination);
  WriteTextFile(first, kFirst);
  WriteTextFile(second, kSecond);
  for (const std::string* archive : {&first, &second, &first, &second}) {
    SCOPED_TRACE(*archive);
    EXPECT_EQ(library.Extract(archive->c_str(), "eng\\DRIVER.INI", destination.c_str()), kExtracted);
    EXPECT_EQ(ReadTextFile(destination + "\\DRIVER.INI"), archive == &first ? "[first]\r\n" : "[other]\r\n");
  }
}
