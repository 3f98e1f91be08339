// Boundaries of the attempt's paths and of the entry split, natively under the
// sanitizers: a read or write past a buffer fails the run.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "attempt_paths.h"
#include "file_entry.h"

// The 3000-byte value holds "a", a comma, 2997 'v' bytes and a NUL in its last byte, so the split
// must stop at that NUL. Fields with no text left come back empty.
TEST(SplitFileEntry, ReadsNineFieldsAndNothingPastTheValue) {
  // A value as long as a grown read holds, in a block of exactly its size.
  std::vector<char> value(3000, 'v');
  value.back() = '\0';
  value[0] = 'a';
  value[1] = ',';
  const FileEntry full = SplitFileEntry(value.data(), value.size());
  EXPECT_STREQ(full.archiveName, "a");
  // 3000 bytes less the 'a', the comma and the NUL leave 2997 characters for the second field.
  EXPECT_EQ(std::strlen(full.alternativeArchiveName), value.size() - 3);
  EXPECT_STREQ(full.alternativeDiskLabel, "");

  char ten[] = "1,2,3,4,5,6,7,8,9,10";
  // sizeof counts the terminator, 21 bytes in all. The tenth field must stay unread, while the
  // fourth and ninth land in their fields.
  const FileEntry entry = SplitFileEntry(ten, sizeof ten);
  EXPECT_STREQ(entry.fallbackFolder, "4");
  EXPECT_STREQ(entry.alternativeDiskLabel, "9");
}

TEST(BuildMemberPath, HoldsLongPathsWholeAndRefusesMore) {
  char path[kMemberPathCapacity];
  const std::string folder19(19, 'l');
  const std::string subFolder(497, 's');
  const std::string key(498, 'k');
  EXPECT_TRUE(BuildMemberPath(path, folder19.c_str(), subFolder.c_str(), key.c_str()));
  EXPECT_EQ(path, folder19 + "\\" + subFolder + "\\" + key);
  const std::string key1003(1003, 'k');
  // The sub folder "NULL" adds nothing, so 19 + 1 backslash + 1003 makes the limit. One key
  // character more is refused.
  EXPECT_TRUE(BuildMemberPath(path, folder19.c_str(), "NULL", key1003.c_str())) << "1023 characters fit";
  EXPECT_FALSE(BuildMemberPath(path, folder19.c_str(), "NULL", (key1003 + "k").c_str()));

  // The NULL sub folder is dropped in any letter case, and a folder that already ends in a
  // backslash gets no second one.
  EXPECT_TRUE(BuildMemberPath(path, "eng\\", "nUlL", "a.txt"));
  EXPECT_STREQ(path, "eng\\a.txt");
  EXPECT_TRUE(BuildMemberPath(path, "eng", "", "a.txt"));
  EXPECT_STREQ(path, "eng\\a.txt");
  // An empty folder still gives a leading backslash, and the sub folder's own trailing backslash
  // is not doubled.
  EXPECT_TRUE(BuildMemberPath(path, "", "sub\\", "a.txt"));
  EXPECT_STREQ(path, "\\sub\\a.txt");
}

TEST(UpdateDestinationFolder, HoldsEveryFolderAKeywordCanGive) {
  const std::string system254 = "C:\\" + std::string(251, 's');
  const std::string install255 = "C:\\" + std::string(252, 'i');
  const FolderSet folders{install255.c_str(), system254.c_str(), "C:\\WIN"};
  char destination[kDestinationCapacity] = "before";

  // The keyword must match whole: a trailing space leaves the destination as it was.
  EXPECT_EQ(UpdateDestinationFolder(destination, "INSTALLDIR ", folders), DestinationUpdate::kUnchanged);
  EXPECT_STREQ(destination, "before");
  // The 254-character system folder plus the 21 characters of the driver subpath, 275 in all, must
  // fit.
  EXPECT_EQ(UpdateDestinationFolder(destination, "NT40DRIVERSDIR", folders), DestinationUpdate::kChanged);
  EXPECT_EQ(destination, system254 + "\\spool\\drivers\\w32x86");
  EXPECT_EQ(UpdateDestinationFolder(destination, "INSTALLDIR", folders), DestinationUpdate::kChanged);
  EXPECT_EQ(destination, install255);

  const std::string tooLong(300, 'x');
  const FolderSet unusual{tooLong.c_str(), tooLong.c_str(), tooLong.c_str()};
  EXPECT_EQ(UpdateDestinationFolder(destination, "WINDOWSDIR", unusual), DestinationUpdate::kTooLong);
  EXPECT_EQ(destination, install255) << "left as it was";
}
