// The unzip library's pure core natively under the sanitizers: member names,
// the output path and the zip directory, read from exact-size buffers so that a
// read past a record fails the run.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "member_name.h"
#include "output_path.h"
#include "zip_builder.h"
#include "zip_directory.h"

namespace {

std::vector<std::uint8_t> Bytes(const std::string& text) { return std::vector<std::uint8_t>(text.begin(), text.end()); }

// The last bytes of the archive, as the library reads them from the file.
ZipStatus Locate(const std::string& archive, DirectoryLocation* location) {
  const std::size_t tailSize = archive.size() < kEndSearchSpan ? archive.size() : kEndSearchSpan;
  const std::vector<std::uint8_t> tail = Bytes(archive.substr(archive.size() - tailSize));
  return LocateDirectory(tail.data(), tail.size(), archive.size(), location);
}

void PutUint16At(std::string& archive, std::size_t at, std::uint16_t value) {
  archive[at] = static_cast<char>(value & 0xFF);
  archive[at + 1] = static_cast<char>(value >> 8);
}

void PutUint32At(std::string& archive, std::size_t at, std::uint32_t value) {
  PutUint16At(archive, at, static_cast<std::uint16_t>(value & 0xFFFF));
  PutUint16At(archive, at + 2, static_cast<std::uint16_t>(value >> 16));
}

const std::vector<ZipMember> kTwoMembers = {StoredMember("eng/sub/PRINTER.DLL", "driver bytes"),
                                            StoredMember("fra/readme.txt", "lisez-moi")};

}  // namespace

TEST(SameMemberName, TreatsBothSeparatorsAlikeAndIgnoresLetterCase) {
  const struct {
    const char* stored;
    const char* wanted;
    bool same;
  } cases[] = {
      /* 0 */ {"eng/sub/PRINTER.DLL", "eng\\sub\\PRINTER.DLL", true},
      /* 1 */ {"ENG/Sub/printer.dll", "eng\\sub\\PRINTER.DLL", true},
      /* 2 */ {"eng\\sub\\PRINTER.DLL", "eng/sub/PRINTER.DLL", true},
      /* 3 */ {"eng/sub/PRINTER.DLL", "eng\\sub\\PRINTER.DL", false},
      /* 4 */ {"eng/sub/PRINTER.DL", "eng\\sub\\PRINTER.DLL", false},
      /* 5 */ {"eng/sub", "eng\\sub\\PRINTER.DLL", false},
      /* 6 */ {"eng/sub/", "eng\\sub", false},
      /* 7 */ {"eng.sub.PRINTER.DLL", "eng\\sub\\PRINTER.DLL", false},
      /* 8 */ {"", "", true},
      /* 9 */ {"\xC4RGER.TXT", "\xE4RGER.TXT", false},  // only ASCII letters fold
  };
  for (const auto& row : cases) {
    SCOPED_TRACE(std::string(row.stored) + " against " + row.wanted);
    const std::vector<std::uint8_t> stored = Bytes(row.stored);  // no terminator to lean on
    EXPECT_EQ(SameMemberName(reinterpret_cast<const char*>(stored.data()), stored.size(), row.wanted), row.same);
  }
}

TEST(BuildOutputPath, PutsTheLastComponentDirectlyIntoTheFolderOrRefuses) {
  const struct {
    const char* folder;
    const char* member;
    OutputPathStatus status;
    const char* path;
  } cases[] = {
      /* 0 */ {"C:\\DEST", "eng\\sub\\PRINTER.DLL", OutputPathStatus::kBuilt, "C:\\DEST\\PRINTER.DLL"},
      /* 1 */ {"C:\\DEST\\", "eng/PRINTER.DLL", OutputPathStatus::kBuilt, "C:\\DEST\\PRINTER.DLL"},
      /* 2 */ {"C:/DEST/", "a.txt", OutputPathStatus::kBuilt, "C:/DEST/a.txt"},
      /* 3 */ {"C:\\DEST", "..\\..\\windows\\evil.dll", OutputPathStatus::kBuilt, "C:\\DEST\\evil.dll"},
      /* 4 */ {"C:\\DEST", "C:\\windows\\evil.dll", OutputPathStatus::kBuilt, "C:\\DEST\\evil.dll"},
      /* 5 */ {"C:\\DEST", "\\\\server\\share\\evil.dll", OutputPathStatus::kBuilt, "C:\\DEST\\evil.dll"},
      /* 6 */ {"C:\\DEST", "eng\\..", OutputPathStatus::kUnusableName, ""},
      /* 7 */ {"C:\\DEST", "eng\\.", OutputPathStatus::kUnusableName, ""},
      /* 8 */ {"C:\\DEST", "eng\\", OutputPathStatus::kUnusableName, ""},
      /* 9 */ {"C:\\DEST", "", OutputPathStatus::kUnusableName, ""},
      /* 10 */ {"C:\\DEST", "C:evil.dll", OutputPathStatus::kUnusableName, ""},
      /* 11 */ {"C:\\DEST", "eng\\a.txt.", OutputPathStatus::kUnusableName, ""},
      /* 12 */ {"C:\\DEST", "eng\\a.txt ", OutputPathStatus::kUnusableName, ""},
      /* 13 */ {"C:\\DEST", "eng\\a?.txt", OutputPathStatus::kUnusableName, ""},
      /* 14 */ {"C:\\DEST", "eng\\a\tb.txt", OutputPathStatus::kUnusableName, ""},
      /* 15 */ {"C:\\DEST", "eng\\nul", OutputPathStatus::kUnusableName, ""},
      /* 16 */ {"C:\\DEST", "eng\\Com1.txt", OutputPathStatus::kUnusableName, ""},
      /* 17 */ {"C:\\DEST", "eng\\LPT9 .dat", OutputPathStatus::kUnusableName, ""},
      /* 18 */ {"C:\\DEST", "eng\\CONOUT$", OutputPathStatus::kUnusableName, ""},
      /* 19 */ {"C:\\DEST", "eng\\CONSOLE.TXT", OutputPathStatus::kBuilt, "C:\\DEST\\CONSOLE.TXT"},
      /* 20 */ {"C:\\DEST", "eng\\COM10", OutputPathStatus::kBuilt, "C:\\DEST\\COM10"},
      /* 21 */ {"C:\\DEST", "eng\\.profile", OutputPathStatus::kBuilt, "C:\\DEST\\.profile"},
      /* 22 */ {"", "eng\\a.txt", OutputPathStatus::kNoFolder, ""},
  };
  for (const auto& row : cases) {
    SCOPED_TRACE(std::string(row.folder) + " + " + row.member);
    char path[kOutputPathCapacity];
    std::memset(path, 'x', sizeof path);
    EXPECT_EQ(BuildOutputPath(path, row.folder, row.member), row.status);
    EXPECT_STREQ(path, row.path);
  }
}

TEST(BuildOutputPath, FitsUpTo259CharactersAndRefusesLongerPathsWhole) {
  const std::string folder = "C:\\" + std::string(250, 'f');  // 253 characters, + "\" = 254
  char path[kOutputPathCapacity];
  EXPECT_EQ(BuildOutputPath(path, folder.c_str(), "eng\\five5"), OutputPathStatus::kBuilt);
  EXPECT_EQ(std::strlen(path), 259u);
  EXPECT_EQ(BuildOutputPath(path, folder.c_str(), "eng\\sixsix"), OutputPathStatus::kTooLong);
  EXPECT_STREQ(path, "");

  const std::string full(259, 'f');
  EXPECT_EQ(BuildOutputPath(path, (full + "\\").c_str(), "a"), OutputPathStatus::kTooLong);
  EXPECT_EQ(BuildOutputPath(path, (full + full).c_str(), "a"), OutputPathStatus::kTooLong);
  EXPECT_STREQ(path, "");
}

TEST(LocateDirectory, FindsTheEndRecordBehindACommentAndAfterAppendedBytes) {
  const std::string plain = BuildZip(kTwoMembers);
  const std::size_t directoryOffset = 2 * 30 + 19 + 12 + 14 + 9;
  const std::size_t directorySize = 2 * 46 + 19 + 14;
  // A comment holding what looks like an end record must not be taken for one.
  const std::string fakeRecord = BuildZip({});
  const struct {
    const char* name;
    std::string archive;
  } cases[] = {
      /* 0 */ {"no comment", plain},
      /* 1 */ {"comment", BuildZip(kTwoMembers, "installation medium, disk 1")},
      /* 2 */ {"longest comment", BuildZip(kTwoMembers, std::string(0xFFFF, 'c'))},
      /* 3 */ {"end record inside the comment", BuildZip(kTwoMembers, "x" + fakeRecord + "y")},
      /* 4 */ {"bytes appended after the archive", plain + "appended"},
  };
  for (const auto& row : cases) {
    SCOPED_TRACE(row.name);
    DirectoryLocation location{};
    const ZipStatus status = Locate(row.archive, &location);
    EXPECT_EQ(status, ZipStatus::kOk);
    if (status != ZipStatus::kOk) continue;
    EXPECT_EQ(location.offset, directoryOffset);
    EXPECT_EQ(location.size, directorySize);
    EXPECT_EQ(location.entryCount, 2u);
  }
}

TEST(LocateDirectory, RefusesArchivesWithoutAUsableEndRecord) {
  const std::string plain = BuildZip(kTwoMembers);
  const std::size_t end = plain.size() - 22;
  const auto changed = [&](std::size_t at, std::uint32_t value, bool wide) {
    std::string archive = plain;
    if (wide) {
      PutUint32At(archive, end + at, value);
    } else {
      PutUint16At(archive, end + at, static_cast<std::uint16_t>(value));
    }
    return archive;
  };
  const struct {
    const char* name;
    std::string archive;
    ZipStatus status;
  } cases[] = {
      /* 0 */ {"too short for an end record", plain.substr(end + 1), ZipStatus::kCorrupt},
      /* 1 */ {"no end record", plain.substr(0, end) + std::string(22, '\0'), ZipStatus::kCorrupt},
      /* 2 */ {"not a zip at all", std::string(4000, 'a'), ZipStatus::kCorrupt},
      /* 3 */ {"last bytes cut", plain.substr(0, plain.size() - 1), ZipStatus::kCorrupt},
      /* 4 */ {"comment longer than the rest", changed(20, 1, false), ZipStatus::kCorrupt},
      /* 5 */
      {"directory reaching into the end record", changed(16, static_cast<std::uint32_t>(end) - 100, true),
       ZipStatus::kCorrupt},
      /* 6 */ {"directory larger than the archive", changed(12, 0x7FFFFFFF, true), ZipStatus::kCorrupt},
      /* 7 */ {"second disk", changed(4, 1, false), ZipStatus::kUnsupported},
      /* 8 */ {"entries on other disks", changed(8, 1, false), ZipStatus::kUnsupported},
      /* 9 */ {"zip64 entry count", changed(10, 0xFFFF, false), ZipStatus::kUnsupported},
      /* 10 */ {"zip64 directory offset", changed(16, 0xFFFFFFFF, true), ZipStatus::kUnsupported},
  };
  for (const auto& row : cases) {
    SCOPED_TRACE(row.name);
    DirectoryLocation location{};
    if (row.archive.size() < kEndRecordSize) {
      const std::vector<std::uint8_t> tail = Bytes(row.archive);
      EXPECT_EQ(LocateDirectory(tail.data(), tail.size(), tail.size(), &location), row.status);
    } else {
      EXPECT_EQ(Locate(row.archive, &location), row.status);
    }
  }
}

TEST(FindMember, ReturnsTheEntryOfTheNamedMemberOrSaysWhyNot) {
  ZipMember deflated = StoredMember("eng/help.txt", "help text");
  deflated.method = kMethodDeflated;
  deflated.storedData = "zz";
  const std::string archive = BuildZip({kTwoMembers[0], deflated, kTwoMembers[1]});
  DirectoryLocation location{};
  ASSERT_EQ(Locate(archive, &location), ZipStatus::kOk);
  const std::vector<std::uint8_t> directory = Bytes(archive.substr(location.offset, location.size));

  MemberEntry member{};
  ASSERT_EQ(FindMember(directory.data(), directory.size(), 3, "ENG\\HELP.TXT", &member), ZipStatus::kOk);
  EXPECT_EQ(member.method, kMethodDeflated);
  EXPECT_EQ(member.crc32, Crc32Of("help text"));
  EXPECT_EQ(member.compressedSize, 2u);
  EXPECT_EQ(member.uncompressedSize, 9u);
  EXPECT_EQ(member.localHeaderOffset, 30u + 19u + 12u);

  ASSERT_EQ(FindMember(directory.data(), directory.size(), 3, "fra\\readme.txt", &member), ZipStatus::kOk);
  EXPECT_EQ(member.localHeaderOffset, 2 * 30u + 19u + 12u + 12u + 2u);

  const struct {
    const char* name;
    std::size_t size;
    std::uint16_t count;
    const char* member;
    ZipStatus status;
  } failures[] = {
      /* 0 */ {"absent member", directory.size(), 3, "deu\\readme.txt", ZipStatus::kNotFound},
      /* 1 */ {"empty directory", 0, 0, "eng\\help.txt", ZipStatus::kNotFound},
      /* 2 */ {"more entries counted than present", directory.size(), 4, "deu\\x", ZipStatus::kCorrupt},
      /* 3 */ {"directory cut inside a name", 46 + 10, 3, "eng\\help.txt", ZipStatus::kCorrupt},
      /* 4 */ {"directory cut inside a header", 46 + 19 + 20, 3, "eng\\help.txt", ZipStatus::kCorrupt},
  };
  for (const auto& row : failures) {
    SCOPED_TRACE(row.name);
    const std::vector<std::uint8_t> part(directory.begin(), directory.begin() + static_cast<long>(row.size));
    EXPECT_EQ(FindMember(part.data(), part.size(), row.count, row.member, &member), row.status);
  }

  std::vector<std::uint8_t> wrongSignature = directory;
  wrongSignature[0] = 'X';
  EXPECT_EQ(FindMember(wrongSignature.data(), wrongSignature.size(), 3, "fra\\readme.txt", &member),
            ZipStatus::kCorrupt);
}

TEST(CheckMemberReadable, AcceptsStoredAndDeflatedMembersOnly) {
  const struct {
    const char* name;
    MemberEntry member;
    ZipStatus status;
  } cases[] = {
      /* 0 */ {"stored", {0, 0, 1, 10, 10, 0}, ZipStatus::kOk},
      /* 1 */ {"deflated", {0, 8, 1, 4, 10, 0}, ZipStatus::kOk},
      /* 2 */ {"deflated with a data descriptor", {0x0008, 8, 1, 4, 10, 0}, ZipStatus::kOk},
      /* 3 */ {"bzip2", {0, 12, 1, 4, 10, 0}, ZipStatus::kUnsupported},
      /* 4 */ {"deflate64", {0, 9, 1, 4, 10, 0}, ZipStatus::kUnsupported},
      /* 5 */ {"encrypted", {0x0001, 8, 1, 4, 10, 0}, ZipStatus::kUnsupported},
      /* 6 */ {"strongly encrypted", {0x0040, 0, 1, 10, 10, 0}, ZipStatus::kUnsupported},
      /* 7 */ {"zip64 size", {0, 8, 1, 0xFFFFFFFF, 10, 0}, ZipStatus::kUnsupported},
      /* 8 */ {"zip64 offset", {0, 0, 1, 10, 10, 0xFFFFFFFF}, ZipStatus::kUnsupported},
      /* 9 */ {"stored with two sizes", {0, 0, 1, 10, 11, 0}, ZipStatus::kCorrupt},
  };
  for (const auto& row : cases) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(CheckMemberReadable(row.member), row.status);
  }
}

TEST(LocateMemberData, SkipsTheLocalNameAndExtraFieldAndKeepsBeforeTheLimit) {
  std::string header = BuildZip({StoredMember("eng/a.txt", "0123456789")}).substr(0, kLocalHeaderSize);
  PutUint16At(header, 28, 5);  // an extra field the directory does not have
  std::uint8_t bytes[kLocalHeaderSize];
  std::memcpy(bytes, header.data(), sizeof bytes);
  const MemberEntry member{0, 0, 0, 10, 10, 100};

  std::uint64_t offset = 0;
  ASSERT_EQ(LocateMemberData(bytes, member, 100 + 30 + 9 + 5 + 10, &offset), ZipStatus::kOk);
  EXPECT_EQ(offset, 100u + 30u + 9u + 5u);
  EXPECT_EQ(LocateMemberData(bytes, member, 100 + 30 + 9 + 5 + 9, &offset), ZipStatus::kCorrupt);

  bytes[3] = 2;  // a directory entry's signature where the local header belongs
  EXPECT_EQ(LocateMemberData(bytes, member, 1000, &offset), ZipStatus::kCorrupt);
}
