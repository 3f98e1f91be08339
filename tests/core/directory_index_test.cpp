// The index over a directory answers exactly as the entry-by-entry search on
// the same bytes: the same status and the same entry, duplicates, encodings and
// broken directories included.
#include "directory_index.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "stored_name.h"
#include "zip_builder.h"
#include "zip_directory.h"

namespace {

// The directory bytes of an archive that BuildZip made.
std::vector<std::uint8_t> DirectoryOf(const std::string& archive, std::uint64_t* entryCount) {
  const std::size_t tailSize = archive.size() < kEndSearchSpan ? archive.size() : kEndSearchSpan;
  const std::vector<std::uint8_t> tail(archive.end() - static_cast<std::ptrdiff_t>(tailSize), archive.end());
  DirectoryLocation location{};
  EXPECT_EQ(LocateDirectory(tail.data(), tail.size(), archive.size(), &location), ZipStatus::kOk);
  *entryCount = location.entryCount;
  const auto begin = archive.begin() + static_cast<std::ptrdiff_t>(location.offset);
  return std::vector<std::uint8_t>(begin, begin + static_cast<std::ptrdiff_t>(location.size));
}

ZipMember Member(const std::string& name, const std::string& content, std::uint16_t flags = 0,
                 const std::string& extra = "") {
  ZipMember member = StoredMember(name, content);
  member.flags = flags;
  member.directoryExtra = extra;
  return member;
}

void ExpectSameAnswers(const std::vector<std::uint8_t>& directory, std::uint64_t entryCount,
                       const std::vector<WantedName>& wanteds) {
  DirectoryIndex index;
  ASSERT_TRUE(index.Build(directory.data(), directory.size(), entryCount));
  for (const WantedName& wanted : wanteds) {
    SCOPED_TRACE(wanted.ansi);
    MemberEntry linear{};
    MemberEntry indexed{};
    const ZipStatus expected = FindMember(directory.data(), directory.size(), entryCount, wanted, &linear);
    EXPECT_EQ(index.Find(wanted, &indexed), expected);
    if (expected != ZipStatus::kOk) continue;
    EXPECT_EQ(indexed.crc32, linear.crc32);
    EXPECT_EQ(indexed.localHeaderOffset, linear.localHeaderOffset);
    EXPECT_EQ(indexed.uncompressedSize, linear.uncompressedSize);
    EXPECT_EQ(indexed.nameLength, linear.nameLength);
  }
}

WantedName Ascii(const char* path) { return {path, path, path}; }

const WantedName kCafe{"caf\xE9.txt", "caf\xC3\xA9.txt", "caf\x82.txt"};
const WantedName kCafeWithoutOem{"caf\xE9.txt", "caf\xC3\xA9.txt", nullptr};

}  // namespace

TEST(DirectoryIndex, AnswersAsTheSearchEntryByEntry) {
  const std::string utf8 = "caf\xC3\xA9.txt";
  const struct {
    const char* name;
    std::vector<ZipMember> members;
  } cases[] = {
      /* 0 */ {"empty", {}},
      /* 1 */
      {"duplicates in letter case and separators",
       {Member("eng/A.TXT", "1"), Member("ENG\\a.txt", "2"), Member("eng/B.TXT", "3"), Member("eng/b.txt", "4")}},
      /* 2 */
      {"one name in three encodings, OEM first",
       {Member("caf\x82.txt", "oem"), Member(utf8, "utf8", kFlagUtf8Name), Member("caf\xE9.txt", "ansi")}},
      /* 3 */
      {"one name in three encodings, UTF-8 first",
       {Member(utf8, "utf8", kFlagUtf8Name), Member("caf\xE9.txt", "ansi"), Member("caf\x82.txt", "oem")}},
      /* 4 */
      {"Unicode path fields, current and stale",
       {Member("caf\x82.txt", "renamed", 0, UnicodePathExtra("other.txt", "x.txt")),
        Member("caf\x82.txt", "unicode", 0, UnicodePathExtra("caf\x82.txt", utf8)), Member("x.txt", "plain")}},
      /* 5 */
      {"UTF-8 without the flag, before and after the ANSI name",
       {Member(utf8, "unflagged"), Member("caf\xE9.txt", "ansi"), Member("CAF\xC3\xA9.TXT", "unflagged upper")}},
  };
  const std::vector<WantedName> wanteds = {
      Ascii("eng\\a.txt"), Ascii("ENG/B.TXT"), Ascii("eng/c.txt"), Ascii(""),         kCafe,
      kCafeWithoutOem,     Ascii("x.txt"),     Ascii("X.TXT"),     Ascii("other.txt")};
  for (const auto& row : cases) {
    SCOPED_TRACE(row.name);
    std::uint64_t entryCount = 0;
    const std::vector<std::uint8_t> directory = DirectoryOf(BuildZip(row.members), &entryCount);
    ExpectSameAnswers(directory, entryCount, wanteds);
  }
}

TEST(DirectoryIndex, AnswersAsTheSearchOnBrokenDirectories) {
  std::uint64_t entryCount = 0;
  const std::vector<std::uint8_t> whole = DirectoryOf(
      BuildZip({Member("a.txt", "1"), Member("b.txt", "2"), Member("c.txt", "3"), Member("a.TXT", "4")}), &entryCount);
  const std::vector<WantedName> wanteds = {Ascii("a.txt"), Ascii("b.txt"), Ascii("c.txt"), Ascii("d.txt")};
  const struct {
    const char* name;
    std::size_t cut;  // bytes taken off the directory's end
    std::uint64_t extraEntries;
  } cases[] = {
      /* 0 */ {"last entry cut short", 5, 0},
      /* 1 */ {"more entries counted than there are", 0, 1},
      /* 2 */ {"far more entries counted than could fit", 0, 1u << 20},
      /* 3 */ {"only the fixed part of the first entry", whole.size() - 46, 0},
      /* 4 */ {"nothing but a few bytes", whole.size() - 3, 0},
  };
  for (const auto& row : cases) {
    SCOPED_TRACE(row.name);
    const std::vector<std::uint8_t> directory(whole.begin(), whole.end() - static_cast<std::ptrdiff_t>(row.cut));
    ExpectSameAnswers(directory, entryCount + row.extraEntries, wanteds);
  }
}

TEST(DirectoryIndex, FindsEveryOneOfManyEntries) {
  std::vector<ZipMember> members;
  for (int i = 0; i < 3000; ++i) members.push_back(Member("m/" + std::to_string(i), std::to_string(i)));
  std::uint64_t entryCount = 0;
  const std::vector<std::uint8_t> directory = DirectoryOf(BuildZip(members), &entryCount);
  std::vector<std::string> paths;
  for (int i = 0; i < 3000; i += 7) paths.push_back("M\\" + std::to_string(i));
  paths.push_back("m/3000");
  std::vector<WantedName> wanteds;
  for (const std::string& path : paths) wanteds.push_back(Ascii(path.c_str()));
  ExpectSameAnswers(directory, entryCount, wanteds);
}
