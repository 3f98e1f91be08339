// The unzip library's pure core natively under the sanitizers: member names,
// the output path, the zip directory and the whole member lookup, read from
// exact-size buffers so that a read past a record fails the run.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <string>
#include <vector>

#include "heap_array.h"
#include "member_lookup.h"
#include "member_name.h"
#include "member_time.h"
#include "output_path.h"
#include "stored_name.h"
#include "temporary_name.h"
#include "utf8_text.h"
#include "zip_builder.h"
#include "zip_directory.h"

namespace {

// Copies the text into a vector of exactly its size with no terminator, so a read one byte past
// shows under the sanitizers.
std::vector<std::uint8_t> Bytes(const std::string& text) { return std::vector<std::uint8_t>(text.begin(), text.end()); }

// The last bytes of the archive, as the library reads them from the file.
ZipStatus Locate(const std::string& archive, DirectoryLocation* location) {
  // At most the last kEndSearchSpan bytes are passed, and a shorter archive is passed whole. The
  // whole size goes along, so that offsets found in the tail can be checked against the archive.
  const std::size_t tailSize = archive.size() < kEndSearchSpan ? archive.size() : kEndSearchSpan;
  const std::vector<std::uint8_t> tail = Bytes(archive.substr(archive.size() - tailSize));
  return LocateDirectory(tail.data(), tail.size(), archive.size(), location);
}

void PutUint16At(std::string& archive, std::size_t at, std::uint16_t value) {
  // Little-endian, low byte first: 0x1234 puts 0x34 at `at` and 0x12 after it.
  archive[at] = static_cast<char>(value & 0xFF);
  archive[at + 1] = static_cast<char>(value >> 8);
}

void PutUint32At(std::string& archive, std::size_t at, std::uint32_t value) {
  // The low 16 bits go first, so the four bytes land in little-endian order.
  PutUint16At(archive, at, static_cast<std::uint16_t>(value & 0xFFFF));
  PutUint16At(archive, at + 2, static_cast<std::uint16_t>(value >> 16));
}

// A path that is plain ASCII reads the same in every code page.
WantedName Ascii(const char* path) { return {path, path, path}; }

// An archive in memory, behind `gap` zero bytes that it does not hold, so that
// offsets beyond 4 GiB can be read without such a file.
class MemoryArchive final : public ArchiveReader {
 public:
  // The bytes are copied in, and `gap` adds that many zero bytes in front of them for every
  // offset.
  explicit MemoryArchive(const std::string& bytes, std::uint64_t gap = 0) : bytes_(bytes), gap_(gap) {}
  std::uint64_t size() const override { return gap_ + bytes_.size(); }
  bool ReadAt(std::uint64_t offset, void* buffer, std::size_t length) override {
    // offset is checked against size() first, so size() - offset cannot wrap and offset + length
    // is never computed. A read of zero bytes at the very end is allowed.
    if (offset > size() || length > size() - offset) return false;
    // Counts only reads that succeed, so a test can check how many bytes a lookup read.
    bytesRead += length;
    auto* out = static_cast<char*>(buffer);
    for (std::size_t i = 0; i < length; ++i) {
      // Offsets inside the gap read as zero; beyond it, offset - gap indexes the held bytes.
      out[i] = offset + i < gap_ ? '\0' : bytes_[static_cast<std::size_t>(offset + i - gap_)];
    }
    return true;
  }

  // Public so a test can read it after a lookup; it only grows.
  std::uint64_t bytesRead = 0;

 private:
  std::string bytes_;
  std::uint64_t gap_;
};

// Name lengths 19 and 14 and data lengths 12 and 9 are what the offset sums below add up.
const std::vector<ZipMember> kTwoMembers = {StoredMember("eng/sub/PRINTER.DLL", "driver bytes"),
                                            StoredMember("fra/readme.txt", "lisez-moi")};

}  // namespace

// The stored name comes with its length and no terminator. Both separators count alike and only
// ASCII letters fold, so names of different lengths, or with any other differing byte, never
// match.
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
      /* 9 */ {"\xC4RGER.TXT", "\xE4RGER.TXT", false},                   // only ASCII letters fold
      /* 10 */ {"fng/sub/PRINTER.DLL", "eng\\sub\\PRINTER.DLL", false},  // only the first character differs
  };
  for (const auto& row : cases) {
    SCOPED_TRACE(std::string(row.stored) + " against " + row.wanted);
    const std::vector<std::uint8_t> stored = Bytes(row.stored);  // no terminator to lean on
    EXPECT_EQ(SameMemberName(reinterpret_cast<const char*>(stored.data()), stored.size(), row.wanted,
                             std::strlen(row.wanted)),
              row.same);
  }
}

// Only the last component is joined, so leading folders, a drive or a server name never reach the
// result. A last component is refused if it is empty, '.' or '..', holds a drive prefix as in row
// 10, ends in a dot or space, or holds '?' or a tab. Device names with any extension are refused
// too. An empty folder gives kNoFolder.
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
    // Filled with 'x', so a refusal must still leave a terminated empty string, not old bytes.
    std::memset(path, 'x', sizeof path);
    EXPECT_EQ(BuildOutputPath(path, row.folder, row.member), row.status);
    EXPECT_STREQ(path, row.path);
  }
}

// Windows takes the superscripts one, two and three (U+00B9, U+00B2, U+00B3)
// after COM and LPT for the digits. As bytes of a code page they are other
// characters in most (B9 is "ą" in 1250): only the UTF-8 form is judged by them.
TEST(IsDeviceNameUtf8, KnowsTheDevicesWithADigitOrASuperscriptAnyExtensionAnyCase) {
  // plainAsBytes shows that IsPlainFileName refuses the ASCII device names but lets the UTF-8
  // superscript forms through. COM and LPT are devices only with one digit 1 to 9 or one of the
  // three superscripts after them. Anything further must be an extension, with or without spaces
  // before it.
  const struct {
    const char* name;
    bool device;
    bool plainAsBytes;  // IsPlainFileName of the same bytes
  } cases[] = {
      /* 0 */ {"COM\xC2\xB9", true, true},
      /* 1 */ {"com\xC2\xB2.txt", true, true},
      /* 2 */ {"Lpt\xC2\xB3", true, true},
      /* 3 */ {"LPT\xC2\xB9 .dat", true, true},
      /* 4 */ {"COM\xC2\xB2.tar.gz", true, true},
      /* 5 */ {"COM1", true, false},
      /* 6 */ {"lpt9.TXT", true, false},
      /* 7 */ {"nul.txt", true, false},
      /* 8 */ {"Aux", true, false},
      /* 9 */ {"CONOUT$", true, false},
      /* 10 */ {"COM\xC2\xB9\xC2\xB9", false, true},
      /* 11 */ {"COM\xC2\xB9X.TXT", false, true},
      /* 12 */ {"COM\xC2\xB4", false, true},      // the acute accent, beside them in Latin-1
      /* 13 */ {"COM\xC2\xB0", false, true},      // the degree sign
      /* 14 */ {"COM\xE2\x81\xB4", false, true},  // superscript four: no device
      /* 15 */ {"COM\xB9", false, true},          // the byte of code page 1252, not UTF-8
      /* 16 */ {"COM0", false, true},
      /* 17 */ {"COM10", false, true},
      /* 18 */ {"COM", false, true},
      /* 19 */ {"XCOM\xC2\xB9", false, true},
      /* 20 */ {"CONSOLE", false, true},
      /* 21 */ {"\xC2\xB9", false, true},
  };
  for (const auto& row : cases) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(IsDeviceNameUtf8(row.name), row.device);
    EXPECT_EQ(IsPlainFileName(row.name), row.plainAsBytes);
  }
}

TEST(TemporaryName, IsKnownByExactlyTheFormItIsWrittenIn) {
  // Two slots past the name: one for the NUL, one left as 'x' to catch a write beyond it.
  wchar_t name[kTemporaryNameLength + 2];
  std::fill(std::begin(name), std::end(name), L'x');
  // The value becomes eight lower-case hex digits, zero-padded, between "dz" and ".tmp".
  WriteTemporaryName(name, 0x0123abcdu);
  EXPECT_EQ(std::wstring(name), L"dz0123abcd.tmp");
  EXPECT_EQ(name[kTemporaryNameLength + 1], L'x') << "written past the terminator";
  WriteTemporaryName(name, 0xffffffffu);
  EXPECT_EQ(std::wstring(name), L"dzffffffff.tmp");

  // Only that exact form is taken. Upper case, a non-hex digit, seven or nine digits, a missing or
  // longer suffix, a prefix, and a short name are all refused.
  const struct {
    const wchar_t* name;
    bool temporary;
  } cases[] = {
      /* 0 */ {L"dz0123abcd.tmp", true},
      /* 1 */ {L"dz00000000.tmp", true},
      /* 2 */ {L"dzffffffff.tmp", true},
      /* 3 */ {L"DZ0123ABCD.TMP", false},  // never written in upper case
      /* 4 */ {L"dz0123abcg.tmp", false},
      /* 5 */ {L"dz0123abc.tmp", false},
      /* 6 */ {L"dz0123abcde.tmp", false},
      /* 7 */ {L"dz0123abcd.tmp.bak", false},
      /* 8 */ {L"dz0123abcd.tm", false},
      /* 9 */ {L"dz0123abcd_tmp", false},
      /* 10 */ {L"dzNOTOURS.tmp", false},
      /* 11 */ {L"xdz0123abcd.tmp", false},
      /* 12 */ {L"DZ0123~1.TMP", false},  // a short name the folder search also matches
      /* 13 */ {L"dz", false},
      /* 14 */ {L"", false},
  };
  for (const auto& row : cases) {
    SCOPED_TRACE(testing::PrintToString(std::wstring(row.name)));
    EXPECT_EQ(IsTemporaryName(row.name), row.temporary);
  }
}

TEST(BuildOutputPath, FitsUpTo259CharactersAndRefusesLongerPathsWhole) {
  const std::string folder = "C:\\" + std::string(250, 'f');  // 253 characters, + "\" = 254
  char path[kOutputPathCapacity];
  // 254 + "five5" = 259 characters fit. "sixsix" makes 260 and is refused, with the path emptied
  // rather than cut.
  EXPECT_EQ(BuildOutputPath(path, folder.c_str(), "eng\\five5"), OutputPathStatus::kBuilt);
  EXPECT_EQ(std::strlen(path), 259u);
  EXPECT_EQ(BuildOutputPath(path, folder.c_str(), "eng\\sixsix"), OutputPathStatus::kTooLong);
  EXPECT_STREQ(path, "");

  const std::string full(259, 'f');
  // A 259-character folder with its backslash leaves no room even for "a", and a folder of 518
  // characters is refused as well.
  EXPECT_EQ(BuildOutputPath(path, (full + "\\").c_str(), "a"), OutputPathStatus::kTooLong);
  EXPECT_EQ(BuildOutputPath(path, (full + full).c_str(), "a"), OutputPathStatus::kTooLong);
  EXPECT_STREQ(path, "");
}

TEST(LocateDirectory, FindsTheDirectoryBehindACommentAfterAppendedBytesAndBehindAPrefix) {
  // Two local headers of 30 bytes, names of 19 and 14 bytes and data of 12 and 9 bytes put the
  // directory at 114.
  const std::size_t directoryOffset = 2 * 30 + 19 + 12 + 14 + 9;
  // Two directory headers of 46 bytes plus the same names make 125 bytes.
  const std::size_t directorySize = 2 * 46 + 19 + 14;
  // A comment holding what looks like an end record must not be taken for one.
  const std::string fakeRecord = BuildZip({});
  // Offsets inside the archive are not moved by the stub, so the located archive start must equal
  // the stub's size.
  const std::string stub = "MZ a self-extracting stub" + std::string(3000, '\x90');
  ZipLayout prefixed;
  prefixed.prefix = stub;
  ZipLayout zip64;
  zip64.zip64EndRecord = true;
  ZipLayout zip64Prefixed = zip64;
  zip64Prefixed.prefix = stub;
  zip64Prefixed.comment = "disk 1";
  const struct {
    const char* name;
    std::string archive;
    std::uint64_t archiveStart;
  } cases[] = {
      /* 0 */ {"no comment", BuildZip(kTwoMembers), 0},
      /* 1 */ {"comment", BuildZip(kTwoMembers, "installation medium, disk 1"), 0},
      /* 2 */ {"longest comment", BuildZip(kTwoMembers, std::string(0xFFFF, 'c')), 0},
      /* 3 */ {"end record inside the comment", BuildZip(kTwoMembers, "x" + fakeRecord + "y"), 0},
      /* 4 */ {"bytes appended after the archive", BuildZip(kTwoMembers) + "appended", 0},
      /* 5 */ {"stub in front, offsets not adjusted", BuildZip(kTwoMembers, prefixed), stub.size()},
      /* 6 */ {"zip64 end record", BuildZip(kTwoMembers, zip64), 0},
      /* 7 */ {"zip64 end record behind a stub", BuildZip(kTwoMembers, zip64Prefixed), stub.size()},
      /* 8 */
      {"zip64 end record, longest comment", BuildZip(kTwoMembers, ZipLayout{std::string(0xFFFF, 'c'), true, "", 0}), 0},
  };
  for (const auto& row : cases) {
    SCOPED_TRACE(row.name);
    DirectoryLocation location{};
    const ZipStatus status = Locate(row.archive, &location);
    EXPECT_EQ(status, ZipStatus::kOk);
    if (status != ZipStatus::kOk) continue;
    // The directory offset is reported in file terms: the archive start plus the recorded 114.
    EXPECT_EQ(location.offset, row.archiveStart + directoryOffset);
    EXPECT_EQ(location.size, directorySize);
    EXPECT_EQ(location.entryCount, 2u);
    // archiveStart is the number of bytes in front of the archive, 0 without a stub.
    EXPECT_EQ(location.archiveStart, row.archiveStart);
  }
}

TEST(LocateDirectory, RefusesArchivesWithoutAUsableEndRecord) {
  const std::string plain = BuildZip(kTwoMembers);
  // With no comment the end record is the last 22 bytes. Its fields sit at +4 disk, +8 and +10
  // entry counts, +12 directory size, +16 directory offset and +20 comment length.
  const std::size_t end = plain.size() - 22;
  // Returns a copy with one 16- or 32-bit little-endian field overwritten, leaving the base
  // archive intact for the other rows.
  const auto changed = [](std::string archive, std::size_t at, std::uint32_t value, bool wide) {
    if (wide) {
      PutUint32At(archive, at, value);
    } else {
      PutUint16At(archive, at, static_cast<std::uint16_t>(value));
    }
    return archive;
  };
  ZipLayout zip64Layout;
  zip64Layout.zip64EndRecord = true;
  const std::string zip64 = BuildZip(kTwoMembers, zip64Layout);
  // The zip64 locator's 20 bytes sit just before the end record, and the 56-byte zip64 end record
  // sits before the locator.
  const std::size_t locator = zip64.size() - 22 - 20;
  const std::size_t record = locator - 56;
  // Row 5 starts the directory 100 bytes before the end record, so its 125 bytes run 25 bytes into
  // it. Rows 9 and 10 put the zip64 marker values 0xFFFF and 0xFFFFFFFF in the end record with no
  // locator behind them.
  const struct {
    const char* name;
    std::string archive;
    ZipStatus status;
  } cases[] = {
      /* 0 */ {"too short for an end record", plain.substr(end + 1), ZipStatus::kCorrupt},
      /* 1 */ {"no end record", plain.substr(0, end) + std::string(22, '\0'), ZipStatus::kCorrupt},
      /* 2 */ {"not a zip at all", std::string(4000, 'a'), ZipStatus::kCorrupt},
      /* 3 */ {"last bytes cut", plain.substr(0, plain.size() - 1), ZipStatus::kCorrupt},
      /* 4 */ {"comment longer than the rest", changed(plain, end + 20, 1, false), ZipStatus::kCorrupt},
      /* 5 */
      {"directory reaching into the end record", changed(plain, end + 16, static_cast<std::uint32_t>(end) - 100, true),
       ZipStatus::kCorrupt},
      /* 6 */ {"directory larger than the archive", changed(plain, end + 12, 0x7FFFFFFF, true), ZipStatus::kCorrupt},
      /* 7 */ {"second disk", changed(plain, end + 4, 1, false), ZipStatus::kUnsupported},
      /* 8 */ {"entries on other disks", changed(plain, end + 8, 1, false), ZipStatus::kUnsupported},
      /* 9 */ {"zip64 entry count without a locator", changed(plain, end + 10, 0xFFFF, false), ZipStatus::kCorrupt},
      /* 10 */
      {"zip64 directory offset without a locator", changed(plain, end + 16, 0xFFFFFFFF, true), ZipStatus::kCorrupt},
      /* 11 */ {"zip64 end record on another disk", changed(zip64, locator + 4, 1, true), ZipStatus::kUnsupported},
      /* 12 */ {"zip64 archive of two disks", changed(zip64, locator + 16, 2, true), ZipStatus::kUnsupported},
      /* 13 */ {"zip64 record's disk", changed(zip64, record + 16, 1, true), ZipStatus::kUnsupported},
      /* 14 */ {"zip64 entries on other disks", changed(zip64, record + 24, 1, true), ZipStatus::kUnsupported},
      /* 15 */ {"zip64 end record missing", changed(zip64, record, 0, true), ZipStatus::kUnsupported},
      /* 16 */
      {"zip64 end record longer than its place", changed(zip64, record + 4, 45, true), ZipStatus::kUnsupported},
      /* 17 */ {"zip64 directory too large", changed(zip64, record + 40, 0x7FFFFFFF, true), ZipStatus::kCorrupt},
      /* 18 */
      {"zip64 directory offset past its end", changed(zip64, record + 48, 0x7FFFFFFF, true), ZipStatus::kCorrupt},
  };
  for (const auto& row : cases) {
    SCOPED_TRACE(row.name);
    DirectoryLocation location{};
    // Inputs shorter than an end record are passed whole, as both the tail and the archive size.
    if (row.archive.size() < kEndRecordSize) {
      const std::vector<std::uint8_t> tail = Bytes(row.archive);
      EXPECT_EQ(LocateDirectory(tail.data(), tail.size(), tail.size(), &location), row.status);
    } else {
      EXPECT_EQ(Locate(row.archive, &location), row.status);
    }
  }
}

TEST(LocateDirectory, ReadsAZip64EndRecordWhoseEndRecordValuesStillFit) {
  // What zip writes when it packs from standard input.
  ZipLayout layout;
  layout.zip64EndRecord = true;
  std::string archive = BuildZip(kTwoMembers, layout);
  const std::size_t end = archive.size() - 22;
  // Writes the true values into the end record's entry counts, directory size and directory
  // offset: 2, 125 and 114.
  PutUint16At(archive, end + 8, 2);
  PutUint16At(archive, end + 10, 2);
  PutUint32At(archive, end + 12, 2 * 46 + 19 + 14);
  PutUint32At(archive, end + 16, 2 * 30 + 19 + 12 + 14 + 9);
  DirectoryLocation location{};
  ASSERT_EQ(Locate(archive, &location), ZipStatus::kOk);
  EXPECT_EQ(location.offset, 2u * 30 + 19 + 12 + 14 + 9);
  EXPECT_EQ(location.entryCount, 2u);

  // A locator's signature by chance, its record nowhere: the end record's values serve.
  std::string lookalike = BuildZip(kTwoMembers);
  // Inserts 20 bytes with a locator's signature whose record offset points nowhere, between the
  // directory and the end record.
  lookalike.insert(lookalike.size() - 22,
                   "PK\x06\x07" + std::string(4, '\0') + std::string(8, 'z') + std::string(4, '\0'));
  // Grows the recorded directory size by the 20 inserted bytes, so the directory the end record
  // describes still reaches right up to the end record.
  PutUint32At(lookalike, lookalike.size() - 22 + 12, 2 * 46 + 19 + 14 + 20);
  ASSERT_EQ(Locate(lookalike, &location), ZipStatus::kOk);
  // No zip64 record lies at the locator's offset, so the end record's own values must serve.
  EXPECT_EQ(location.entryCount, 2u);
}

TEST(FindMember, ReturnsTheEntryOfTheNamedMemberOrSaysWhyNot) {
  ZipMember deflated = StoredMember("eng/help.txt", "help text");
  deflated.method = kMethodDeflated;
  // The directory then says deflated with 2 compressed bytes, while the CRC and the uncompressed
  // size come from the 9-byte content.
  deflated.storedData = "zz";
  const std::string archive = BuildZip({kTwoMembers[0], deflated, kTwoMembers[1]});
  DirectoryLocation location{};
  ASSERT_EQ(Locate(archive, &location), ZipStatus::kOk);
  // Copied into a vector of the directory's exact size, so any read beyond it shows.
  const std::vector<std::uint8_t> directory = Bytes(archive.substr(location.offset, location.size));

  MemberEntry member{};
  // The wanted name differs from the stored one in letter case and separator, and still matches.
  ASSERT_EQ(FindMember(directory.data(), directory.size(), 3, Ascii("ENG\\HELP.TXT"), &member), ZipStatus::kOk);
  EXPECT_EQ(member.method, kMethodDeflated);
  EXPECT_EQ(member.crc32, Crc32Of("help text"));
  EXPECT_EQ(member.compressedSize, 2u);
  EXPECT_EQ(member.uncompressedSize, 9u);
  // The help member's local header follows the first member's 30-byte header, 19-byte name and 12
  // data bytes: 61.
  EXPECT_EQ(member.localHeaderOffset, 30u + 19u + 12u);
  EXPECT_EQ(member.nameLength, 12u);

  ASSERT_EQ(FindMember(directory.data(), directory.size(), 3, Ascii("fra\\readme.txt"), &member), ZipStatus::kOk);
  // Two local headers, names of 19 and 12 bytes and data of 12 and 2 bytes put this header at 105.
  EXPECT_EQ(member.localHeaderOffset, 2 * 30u + 19u + 12u + 12u + 2u);

  // An empty directory reports the member missing, not a broken directory. Claiming a fourth entry
  // makes the walk run out of bytes, as does cutting inside the first name (46 + 10) or the second
  // header (46 + 19 + 20); each gives kCorrupt.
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
    // Each cut is its own exact-size vector, so the walk cannot read the bytes that were cut away.
    const std::vector<std::uint8_t> part(directory.begin(), directory.begin() + static_cast<long>(row.size));
    EXPECT_EQ(FindMember(part.data(), part.size(), row.count, Ascii(row.member), &member), row.status);
  }

  std::vector<std::uint8_t> wrongSignature = directory;
  // Breaks the first entry's signature; the walk must fail there rather than step on to the next
  // entry.
  wrongSignature[0] = 'X';
  EXPECT_EQ(FindMember(wrongSignature.data(), wrongSignature.size(), 3, Ascii("fra\\readme.txt"), &member),
            ZipStatus::kCorrupt);
}

TEST(FindMember, FindsANameThatMatchesInAnyFormHoweverItEnds) {
  // "café" with the path passed in code page 1252 and an OEM code page 850.
  const WantedName cafe{"caf\xE9", "caf\xC3\xA9", "caf\x82"};
  const struct {
    const char* name;
    std::string stored;
    std::uint16_t flags;
    std::string extra;
    WantedName wanted;
    bool found;
  } cases[] = {
      /* 0 */ {"OEM bytes, ending unlike the path as passed", "caf\x82", 0, "", cafe, true},
      /* 1 */ {"UTF-8 bytes without the flag, longer than the path as passed", "caf\xC3\xA9", 0, "", cafe, true},
      /* 2 */ {"UTF-8 flag", "caf\xC3\xA9", kFlagUtf8Name, "", cafe, true},
      /* 3 */
      {"Unicode path field behind a short name", "CAFE~1", 0, UnicodePathExtra("CAFE~1", "caf\xC3\xA9"), cafe, true},
      /* 4 */ {"last character in another letter case", "eng/A.TXT", 0, "", Ascii("ENG\\a.txt"), true},
      /* 5 */ {"ending in the other separator", "eng/sub/", 0, "", Ascii("eng\\sub\\"), true},
      /* 6 */ {"same length, another last character", "eng/a.txu", 0, "", Ascii("eng\\a.txt"), false},
  };
  // A stored name may match any form, whatever its length or last byte; row 6 shows that an equal
  // length alone is not enough.
  for (const auto& row : cases) {
    SCOPED_TRACE(row.name);
    ZipMember member = StoredMember(row.stored, "data");
    member.flags = row.flags;
    member.directoryExtra = row.extra;
    // A first member that matches no form: the search must walk on past it.
    const std::string archive = BuildZip({StoredMember("eng/other.bin", "x"), member});
    DirectoryLocation location{};
    ASSERT_EQ(Locate(archive, &location), ZipStatus::kOk);
    const std::vector<std::uint8_t> directory = Bytes(archive.substr(location.offset, location.size));
    MemberEntry entry{};
    const ZipStatus status = FindMember(directory.data(), directory.size(), 2, row.wanted, &entry);
    EXPECT_EQ(status, row.found ? ZipStatus::kOk : ZipStatus::kNotFound);
    if (row.found) {
      // The entry reports the stored name's length: 5 bytes for the UTF-8 rows, though the path as
      // passed has 4.
      EXPECT_EQ(entry.nameLength, row.stored.size());
    }
  }
}

TEST(FindMember, TakesFullFieldsFromTheZip64ExtraField) {
  // This member's sizes and offset go into a zip64 extra field, and offsetBase places it 5 GiB
  // into the archive.
  ZipMember big = StoredMember("eng/big.bin", "0123456789");
  big.zip64 = true;
  ZipLayout layout;
  layout.offsetBase = 5ull << 30;
  layout.zip64EndRecord = true;
  const std::string archive = BuildZip({kTwoMembers[0], big}, layout);
  // The directory as the file holds it, from its first entry to the zip64 end record.
  const std::size_t start = archive.find("PK\x01\x02");
  // The copy ends at the zip64 end record's signature, so it holds nothing after the last entry.
  std::vector<std::uint8_t> directory = Bytes(archive.substr(start, archive.find("PK\x06\x06") - start));

  MemberEntry member{};
  ASSERT_EQ(FindMember(directory.data(), directory.size(), 2, Ascii("eng\\big.bin"), &member), ZipStatus::kOk);
  EXPECT_EQ(member.compressedSize, 10u);
  EXPECT_EQ(member.uncompressedSize, 10u);
  // 5 GiB plus the first member's 30-byte header, 19-byte name and 12 data bytes.
  EXPECT_EQ(member.localHeaderOffset, (5ull << 30) + 30 + 19 + 12);

  // The second entry's zip64 block: its length field, then three values.
  const std::size_t block = 46 + 19 + 46 + 11;
  const struct {
    const char* name;
    std::uint16_t length;
    ZipStatus status;
  } cases[] = {
      /* 0 */ {"offset missing from the block", 16, ZipStatus::kCorrupt},
      /* 1 */ {"block empty", 0, ZipStatus::kCorrupt},
  };
  for (const auto& row : cases) {
    SCOPED_TRACE(row.name);
    std::vector<std::uint8_t> cut = directory;
    // block + 2 is the low byte of the block's length field. 16 keeps only two of the three 8-byte
    // values, dropping the offset, and 0 keeps none.
    cut[block + 2] = static_cast<std::uint8_t>(row.length);
    EXPECT_EQ(FindMember(cut.data(), cut.size(), 2, Ascii("eng\\big.bin"), &member), row.status);
  }
  // A block of another tag: the full fields have no values.
  directory[block] = 0x99;
  EXPECT_EQ(FindMember(directory.data(), directory.size(), 2, Ascii("eng\\big.bin"), &member), ZipStatus::kCorrupt);
}

TEST(FindMember, FindsTheLastOfMoreThan65535Members) {
  std::vector<ZipMember> members;
  // 70000 entries are more than the end record's 16-bit count can hold, yet the located count must
  // be the full 70000.
  for (int i = 0; i < 70000; ++i) members.push_back(StoredMember("m/" + std::to_string(i), ""));
  // A stored member's content and stored data are the same bytes, so both are set to the same 12
  // bytes.
  members.back().content = members.back().storedData = "the last one";
  const std::string archive = BuildZip(members);
  DirectoryLocation location{};
  ASSERT_EQ(Locate(archive, &location), ZipStatus::kOk);
  EXPECT_EQ(location.entryCount, 70000u);
  const std::vector<std::uint8_t> directory = Bytes(archive.substr(location.offset, location.size));
  MemberEntry member{};
  // The wanted member is the last entry, so the walk must pass 69999 others first.
  ASSERT_EQ(FindMember(directory.data(), directory.size(), location.entryCount, Ascii("m\\69999"), &member),
            ZipStatus::kOk);
  EXPECT_EQ(member.uncompressedSize, 12u);
}

TEST(StoredNameMatches, ComparesUtf8NamesInUtf8AndOtherNamesAsPassedInTheOemCodePageAndWhenValidInUtf8) {
  // "café.txt" with the path passed in code page 1252 and an OEM code page 850.
  const WantedName cafe{"caf\xE9.txt", "caf\xC3\xA9.txt", "caf\x82.txt"};
  // A null form means the path has no such form, and nothing can match through it.
  const WantedName noOem{"caf\xE9.txt", "caf\xC3\xA9.txt", nullptr};
  const WantedName undecodable{"caf\xE9.txt", nullptr, nullptr};
  const std::string utf8 = "caf\xC3\xA9.txt";
  // With the UTF-8 flag only the UTF-8 form counts (row 3). Without it, the bytes are tried as
  // passed and in the OEM form. They are tried in the UTF-8 form only when they are well-formed
  // multibyte UTF-8 (rows 7, 17, 18).
  const struct {
    const char* name;
    std::uint16_t flags;
    std::string stored;
    std::string extra;
    WantedName wanted;
    bool matches;
  } cases[] = {
      /* 0 */ {"UTF-8 flag", kFlagUtf8Name, utf8, "", cafe, true},
      /* 1 */ {"UTF-8 flag, letter case", kFlagUtf8Name, "CAF\xC3\xA9.TXT", "", cafe, true},
      /* 2 */ {"UTF-8 flag, path without a UTF-8 form", kFlagUtf8Name, utf8, "", undecodable, false},
      /* 3 */ {"UTF-8 flag, ANSI bytes stored", kFlagUtf8Name, "caf\xE9.txt", "", cafe, false},
      /* 4 */ {"no flag, ANSI bytes", 0, "caf\xE9.txt", "", cafe, true},
      /* 5 */ {"no flag, OEM bytes", 0, "caf\x82.txt", "", cafe, true},
      /* 6 */ {"no flag, OEM bytes, no OEM form", 0, "caf\x82.txt", "", noOem, false},
      /* 7 */ {"no flag, UTF-8 bytes", 0, utf8, "", cafe, true},
      /* 8 */ {"Unicode path field", 0, "caf\x82.txt", UnicodePathExtra("caf\x82.txt", utf8), noOem, true},
      /* 9 */
      {"Unicode path field names another file", 0, "caf\x82.txt", UnicodePathExtra("caf\x82.txt", "other.txt"), cafe,
       false},
      /* 10 */
      {"stale Unicode path field", 0, "caf\x82.txt", UnicodePathExtra("renamed.txt", "other.txt"), cafe, true},
      /* 11 */
      {"Unicode path field of another version", 0, "caf\x82.txt", UnicodePathExtra("caf\x82.txt", "other.txt", 2), cafe,
       true},
      /* 12 */
      {"Unicode path field behind another block", 0, "x.txt",
       ExtraBlockOf(0x5455, "12345") + UnicodePathExtra("x.txt", utf8), cafe, true},
      /* 13 */ {"Unicode path field cut", 0, "x.txt", UnicodePathExtra("x.txt", utf8).substr(0, 8), cafe, false},
      /* 14 */ {"ASCII with every form", 0, "eng/a.txt", "", Ascii("ENG\\A.TXT"), true},
      /* 15 */ {"no flag, UTF-8 bytes, letter case", 0, "CAF\xC3\xA9.TXT", "", cafe, true},
      /* 16 */ {"no flag, UTF-8 bytes, path without a UTF-8 form", 0, utf8, "", undecodable, false},
      /* 17 */ {"no flag, UTF-8 bytes, no OEM form", 0, utf8, "", noOem, true},
      /* 18 */
      {"no flag, bytes beyond UTF-8", 0, "caf\xC3\xA9\xE9.txt", "", {"x", "caf\xC3\xA9\xE9.txt", nullptr}, false},
      /* 19 */
      {"no flag, UTF-8 bytes that are the path as passed",
       0,
       utf8,
       "",
       {utf8.c_str(), "caf\xC3\x83\xC2\xA9.txt", nullptr},
       true},
      /* 20 */
      {"stale Unicode path field, UTF-8 name", 0, utf8, UnicodePathExtra("renamed.txt", "other.txt"), cafe, true},
      /* 21 */
      {"current Unicode path field, UTF-8 name", 0, utf8, UnicodePathExtra(utf8, "other.txt"), cafe, false},
  };
  for (const auto& row : cases) {
    SCOPED_TRACE(row.name);
    const std::vector<std::uint8_t> name = Bytes(row.stored);
    const std::vector<std::uint8_t> extra = Bytes(row.extra);
    // The extra bytes travel with the name. A Unicode path field that is current for the stored
    // name decides on its own (rows 8, 9, 21). A stale field, one of another version, or a cut one
    // is passed over (rows 10, 11, 13, 20).
    const StoredName stored{row.flags, name.data(), name.size(), extra.data(), extra.size()};
    EXPECT_EQ(StoredNameMatches(stored, row.wanted), row.matches);
  }
}

TEST(IsMultiByteUtf8, TakesWellFormedUtf8WithACharacterBeyondAsciiOnly) {
  // Well-formed means no overlong form, no surrogate, nothing above U+10FFFF, and no sequence cut
  // short or broken by ASCII. Pure ASCII and the empty string are false.
  const struct {
    const char* name;
    std::string bytes;
    bool utf8;
  } cases[] = {
      /* 0 */ {"empty", "", false},
      /* 1 */ {"ASCII only", "eng/HELP.TXT", false},
      /* 2 */ {"two bytes", "caf\xC3\xA9.txt", true},
      /* 3 */ {"three bytes", "\xE2\x82\xAC", true},
      /* 4 */ {"four bytes", "x\xF0\x9F\x98\x80", true},
      /* 5 */ {"the highest of each length", "\xDF\xBF\xEF\xBF\xBF\xF4\x8F\xBF\xBF", true},
      /* 6 */ {"the lowest of each length", "\xC2\x80\xE0\xA0\x80\xF0\x90\x80\x80", true},
      /* 7 */ {"last before the surrogates", "\xED\x9F\xBF", true},
      /* 8 */ {"a code page 1252 letter", "caf\xE9.txt", false},
      /* 9 */ {"valid, then a code page byte", "caf\xC3\xA9\xE9", false},
      /* 10 */ {"overlong two bytes", "\xC0\xAF", false},
      /* 11 */ {"overlong two bytes, C1", "\xC1\xBF", false},
      /* 12 */ {"overlong three bytes", "\xE0\x9F\xBF", false},
      /* 13 */ {"overlong four bytes", "\xF0\x8F\xBF\xBF", false},
      /* 14 */ {"surrogate", "\xED\xA0\x80", false},
      /* 15 */ {"beyond U+10FFFF", "\xF4\x90\x80\x80", false},
      /* 16 */ {"lead byte F5", "\xF5\x80\x80\x80", false},
      /* 17 */ {"lone continuation byte", "a\x80", false},
      /* 18 */ {"sequence cut at the end", "caf\xC3", false},
      /* 19 */ {"four-byte sequence cut at the end", "\xF0\x9F\x98", false},
      /* 20 */
      {"continuation replaced by ASCII",
       "\xE2\x82"
       "A",
       false},
      /* 21 */ {"NUL inside", std::string("\xC3\xA9\0x", 4), true},
  };
  for (const auto& row : cases) {
    SCOPED_TRACE(row.name);
    const std::vector<std::uint8_t> bytes = Bytes(row.bytes);
    // Passed as pointer and length, so the NUL in row 21 is only a character and does not end the
    // text.
    EXPECT_EQ(IsMultiByteUtf8(bytes.data(), bytes.size()), row.utf8);
  }
}

TEST(ReadMemberTime, TakesTheNtfsTimeThenTheExtendedTimestampThenAValidDosTime) {
  // 15 January 2021, 10:20:31.25 UTC in both fields; the DOS time two seconds on.
  const std::int32_t unixTime = 1610706031;
  const std::uint64_t fileTime = 132551796312500000u;
  // In FILETIME units of 100 ns the two values differ by 2500000, a quarter second: the NTFS field
  // keeps fractions, the extended timestamp only whole seconds.
  const std::uint64_t unixFileTime = 132551796310000000u;
  const std::uint32_t dos = DosDateTime(2021, 1, 15, 10, 20, 32);
  const std::string ntfs = NtfsTimesExtra(fileTime);
  const std::string unix = ExtendedTimestampExtra(unixTime);
  const LocalDateTime dosLocal{2021, 1, 15, 10, 20, 32};
  const LocalDateTime none{};
  // The NTFS field with its times attribute behind another one.
  const std::string ntfsSecondAttribute = ExtraBlockOf(
      0x000a, std::string(4, '\0') + std::string("\x02\x00\x02\x00xy\x01\x00\x18\x00", 10) + ntfs.substr(12));
  // The NTFS field wins over the extended timestamp whatever their order, and either is found
  // behind other blocks. A zero or out-of-range NTFS time, a cut field, or one without its times
  // is passed over to the next source.
  const struct {
    const char* name;
    std::uint32_t dos;
    std::string extra;
    MemberTimeKind kind;
    // Row 5's -1 second gives 116444735990000000, ten million units below 116444736000000000, the
    // FILETIME of the Unix epoch.
    std::uint64_t universal;
    // A DOS time is taken only as a real date and time: leap days only in leap years (2000 but not
    // 2100), no day 0, no 31 April, month 1 to 12, hour below 24, minute and second below 60.
    LocalDateTime local;
  } cases[] = {
      /* 0 */ {"NTFS before the extended timestamp", dos, unix + ntfs, MemberTimeKind::kUniversal, fileTime, none},
      /* 1 */ {"extended timestamp", dos, unix, MemberTimeKind::kUniversal, unixFileTime, none},
      /* 2 */ {"DOS time", dos, "", MemberTimeKind::kLocal, 0, dosLocal},
      /* 3 */
      {"behind a zip64 block", dos, ExtraBlockOf(0x0001, "12345678") + ntfs, MemberTimeKind::kUniversal, fileTime,
       none},
      /* 4 */ {"NTFS times attribute second", dos, ntfsSecondAttribute, MemberTimeKind::kUniversal, fileTime, none},
      /* 5 */
      {"extended timestamp before 1970", dos, ExtendedTimestampExtra(-1), MemberTimeKind::kUniversal,
       116444735990000000u, none},
      /* 6 */ {"NTFS time 0", dos, NtfsTimesExtra(0) + unix, MemberTimeKind::kUniversal, unixFileTime, none},
      /* 7 */
      {"NTFS time beyond a FILETIME", dos, NtfsTimesExtra(0x8000000000000000u) + unix, MemberTimeKind::kUniversal,
       unixFileTime, none},
      /* 8 */ {"NTFS field cut", dos, ntfs.substr(0, 20), MemberTimeKind::kLocal, 0, dosLocal},
      /* 9 */
      {"NTFS times attribute short", dos, ExtraBlockOf(0x000a, ntfs.substr(4, 12)), MemberTimeKind::kLocal, 0,
       dosLocal},
      /* 10 */
      {"NTFS without the times attribute", dos, ExtraBlockOf(0x000a, std::string(4, '\0')), MemberTimeKind::kLocal, 0,
       dosLocal},
      /* 11 */
      {"extended timestamp without the modification time", dos, ExtraBlockOf(0x5455, std::string("\x06", 1)),
       MemberTimeKind::kLocal, 0, dosLocal},
      /* 12 */
      {"extended timestamp cut", dos, ExtraBlockOf(0x5455, unix.substr(4, 3)), MemberTimeKind::kLocal, 0, dosLocal},
      /* 13 */
      {"earliest DOS time", DosDateTime(1980, 1, 1, 0, 0, 0), "", MemberTimeKind::kLocal, 0, {1980, 1, 1, 0, 0, 0}},
      /* 14 */
      {"latest DOS time",
       DosDateTime(2107, 12, 31, 23, 59, 58),
       "",
       MemberTimeKind::kLocal,
       0,
       {2107, 12, 31, 23, 59, 58}},
      /* 15 */
      {"29 February of a leap year",
       DosDateTime(2024, 2, 29, 0, 0, 0),
       "",
       MemberTimeKind::kLocal,
       0,
       {2024, 2, 29, 0, 0, 0}},
      /* 16 */
      {"29 February 2000", DosDateTime(2000, 2, 29, 0, 0, 0), "", MemberTimeKind::kLocal, 0, {2000, 2, 29, 0, 0, 0}},
      /* 17 */ {"29 February of another year", DosDateTime(2023, 2, 29, 0, 0, 0), "", MemberTimeKind::kNone, 0, none},
      /* 18 */ {"29 February 2100", DosDateTime(2100, 2, 29, 0, 0, 0), "", MemberTimeKind::kNone, 0, none},
      /* 19 */ {"31 April", DosDateTime(2021, 4, 31, 0, 0, 0), "", MemberTimeKind::kNone, 0, none},
      /* 20 */ {"day 0", DosDateTime(2021, 4, 0, 0, 0, 0), "", MemberTimeKind::kNone, 0, none},
      /* 21 */ {"month 0, as an all-zero DOS time", 0, "", MemberTimeKind::kNone, 0, none},
      /* 22 */ {"month 13", DosDateTime(2021, 13, 1, 0, 0, 0), "", MemberTimeKind::kNone, 0, none},
      /* 23 */ {"hour 24", DosDateTime(2021, 1, 1, 24, 0, 0), "", MemberTimeKind::kNone, 0, none},
      /* 24 */ {"minute 60", DosDateTime(2021, 1, 1, 0, 60, 0), "", MemberTimeKind::kNone, 0, none},
      /* 25 */ {"second 60", DosDateTime(2021, 1, 1, 0, 0, 60), "", MemberTimeKind::kNone, 0, none},
      /* 26 */
      {"no valid field at all", DosDateTime(2021, 13, 1, 0, 0, 0), NtfsTimesExtra(0), MemberTimeKind::kNone, 0, none},
  };
  for (const auto& row : cases) {
    SCOPED_TRACE(row.name);
    const std::vector<std::uint8_t> extra = Bytes(row.extra);
    // The DOS value is split into its low and high 16-bit halves, passed in that order.
    const MemberTime time = ReadMemberTime(static_cast<std::uint16_t>(row.dos),
                                           static_cast<std::uint16_t>(row.dos >> 16), extra.data(), extra.size());
    // ASSERT stops the row on a wrong kind, since the value fields mean nothing then; local parts
    // are compared only for kLocal.
    ASSERT_EQ(time.kind, row.kind);
    if (row.kind == MemberTimeKind::kUniversal) {
      EXPECT_EQ(time.universal, row.universal);
    }
    if (row.kind != MemberTimeKind::kLocal) continue;
    const LocalDateTime& local = time.local;
    EXPECT_EQ((std::vector<unsigned>{local.year, local.month, local.day, local.hour, local.minute, local.second}),
              (std::vector<unsigned>{row.local.year, row.local.month, row.local.day, row.local.hour, row.local.minute,
                                     row.local.second}));
  }
}

TEST(FindMember, GivesTheEntrysModificationTime) {
  ZipMember member = StoredMember("eng/a.txt", "a");
  member.dosDateTime = DosDateTime(2021, 1, 15, 10, 20, 32);
  // The directory entry carries both a DOS time and an extended timestamp, and the timestamp must
  // win.
  member.directoryExtra = ExtendedTimestampExtra(1610706031);
  const std::string archive = BuildZip({member});
  const std::size_t directoryAt = archive.find("PK\x01\x02");
  // Runs from the first directory header up to the 22-byte end record at the archive's end.
  const std::vector<std::uint8_t> directory = Bytes(archive.substr(directoryAt, archive.size() - 22 - directoryAt));
  MemberEntry entry{};
  ASSERT_EQ(FindMember(directory.data(), directory.size(), 1, Ascii("eng\\a.txt"), &entry), ZipStatus::kOk);
  EXPECT_EQ(entry.modified.kind, MemberTimeKind::kUniversal);
  EXPECT_EQ(entry.modified.universal, 132551796310000000u);
}

TEST(CheckMemberReadable, AcceptsStoredAndDeflatedMembersOnly) {
  const struct {
    // Entries give the flags first and the method second. Methods 0 and 8 pass, and the data
    // descriptor flag 0x0008 is allowed. Flags 0x0001 or 0x0040 and any other method are
    // unsupported, and a stored member whose two sizes differ is corrupt. Sizes beyond 32 bits are
    // no reason to refuse.
    const char* name;
    MemberEntry member;
    ZipStatus status;
  } cases[] = {
      /* 0 */ {"stored", {0, 0, 1, 10, 10, 0, 1}, ZipStatus::kOk},
      /* 1 */ {"deflated", {0, 8, 1, 4, 10, 0, 1}, ZipStatus::kOk},
      /* 2 */ {"deflated with a data descriptor", {0x0008, 8, 1, 4, 10, 0, 1}, ZipStatus::kOk},
      /* 3 */ {"bzip2", {0, 12, 1, 4, 10, 0, 1}, ZipStatus::kUnsupported},
      /* 4 */ {"deflate64", {0, 9, 1, 4, 10, 0, 1}, ZipStatus::kUnsupported},
      /* 5 */ {"encrypted", {0x0001, 8, 1, 4, 10, 0, 1}, ZipStatus::kUnsupported},
      /* 6 */ {"strongly encrypted", {0x0040, 0, 1, 10, 10, 0, 1}, ZipStatus::kUnsupported},
      /* 7 */ {"zip64 sizes", {0, 8, 1, 5ull << 32, 6ull << 32, 7ull << 32, 1}, ZipStatus::kOk},
      /* 8 */ {"stored with two sizes", {0, 0, 1, 10, 11, 0, 1}, ZipStatus::kCorrupt},
  };
  for (const auto& row : cases) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(CheckMemberReadable(row.member), row.status);
  }
}

TEST(LocateMemberData, ChecksTheLocalHeaderAgainstTheDirectoryAndKeepsBeforeTheLimit) {
  const auto localHeader = [](const ZipMember& member) {
    const std::string archive = BuildZip({member});
    // The local header is its 30 fixed bytes plus the name and extra lengths, read from the low
    // bytes at offsets 26 and 28; that is enough for these short fields.
    return Bytes(archive.substr(0, 30 + (archive[26] & 0xFF) + (archive[28] & 0xFF)));
  };
  ZipMember plain = StoredMember("eng/a.txt", "0123456789");
  ZipMember otherMethod = plain;
  otherMethod.localMethod = 8;
  ZipMember otherNameLength = plain;
  otherNameLength.localName = "eng/ab.txt";
  ZipMember otherSize = plain;
  // Makes the local header's compressed size one more than the directory's.
  otherSize.localCompressedSizeDelta = 1;
  ZipMember descriptor = plain;
  descriptor.dataDescriptor = true;
  ZipMember zip64 = plain;
  zip64.zip64 = true;
  ZipMember zip64OtherSize = zip64;
  zip64OtherSize.localCompressedSizeDelta = 1;
  // What the directory says: stored, the data's CRC, 10 bytes each way, header at 100, a 9-byte
  // name.
  const MemberEntry entry{0, 0, Crc32Of("0123456789"), 10, 10, 100, 9};
  MemberEntry descriptorEntry = entry;
  descriptorEntry.flags = 0x0008;
  // A local header must agree with the directory in method, name length and sizes. With the data
  // descriptor flag its zero sizes are accepted, and zip64 sizes in its extra field are compared
  // like plain ones.
  const struct {
    const char* name;
    std::vector<std::uint8_t> header;
    MemberEntry entry;
    ZipStatus status;
  } cases[] = {
      /* 0 */ {"agrees", localHeader(plain), entry, ZipStatus::kOk},
      /* 1 */ {"other method", localHeader(otherMethod), entry, ZipStatus::kCorrupt},
      /* 2 */ {"other name length", localHeader(otherNameLength), entry, ZipStatus::kCorrupt},
      /* 3 */ {"other size", localHeader(otherSize), entry, ZipStatus::kCorrupt},
      /* 4 */ {"data descriptor, zero sizes", localHeader(descriptor), descriptorEntry, ZipStatus::kOk},
      /* 5 */ {"zip64 sizes", localHeader(zip64), entry, ZipStatus::kOk},
      /* 6 */ {"zip64 sizes differ", localHeader(zip64OtherSize), entry, ZipStatus::kCorrupt},
  };
  for (const auto& row : cases) {
    SCOPED_TRACE(row.name);
    std::uint64_t offset = 0;
    // 100 is where the header lies and 100000 is the limit the data must end before. The data then
    // starts right after the header.
    EXPECT_EQ(LocateMemberData(row.header.data(), row.header.size(), row.entry, 100, 100000, &offset), row.status);
    if (row.status == ZipStatus::kOk) {
      EXPECT_EQ(offset, 100u + row.header.size());
    }
  }

  const std::vector<std::uint8_t> header = localHeader(plain);
  std::uint64_t offset = 0;
  // A header at 100 of 30 + 9 bytes, followed by 10 data bytes, ends exactly at the limit of 149,
  // which is allowed; a limit one byte lower is not.
  ASSERT_EQ(LocateMemberData(header.data(), header.size(), entry, 100, 100 + 30 + 9 + 10, &offset), ZipStatus::kOk);
  EXPECT_EQ(LocateMemberData(header.data(), header.size(), entry, 100, 100 + 30 + 9 + 9, &offset), ZipStatus::kCorrupt);
  // A header one byte shorter than its fields say is refused.
  EXPECT_EQ(LocateMemberData(header.data(), header.size() - 1, entry, 100, 1000, &offset), ZipStatus::kCorrupt);
  std::vector<std::uint8_t> directorySignature = header;
  // Changing the fourth signature byte leaves a wrong signature, which is refused although every
  // field agrees.
  directorySignature[3] = 2;
  EXPECT_EQ(LocateMemberData(directorySignature.data(), directorySignature.size(), entry, 100, 1000, &offset),
            ZipStatus::kCorrupt);
}

// A record that holds one archive's directory after another's: the buffer of a
// larger one is kept for a smaller, a larger one gets a buffer of its own, and
// the index and lookups see only the directory read last.
TEST(ReadArchiveDirectory, ReadsDirectoryAfterDirectoryIntoOneRecord) {
  std::vector<ZipMember> many;
  for (int i = 0; i < 200; ++i) many.push_back(StoredMember("eng/many/" + std::to_string(i) + ".txt", "m"));
  many.push_back(StoredMember("eng/a.txt", "from the large archive"));
  // 200 filler members before "eng/a.txt" make the large directory far bigger than the small one's
  // two entries.
  MemoryArchive large(BuildZip(many));
  MemoryArchive small(BuildZip({StoredMember("eng/b.txt", "b"), StoredMember("eng/a.txt", "from the small one")}));
  const struct {
    const char* name;
    MemoryArchive* archive;
    std::uint64_t entries;
    // 22 and 18 are the lengths of the two "eng/a.txt" contents, and they tell which archive's
    // entry was found.
    std::size_t contentSize;
  } reads[] = {
      /* 0 */ {"small", &small, 2, 18},
      /* 1 */ {"large, after the small", &large, 201, 22},
      /* 2 */ {"small, after the large", &small, 2, 18},
      /* 3 */ {"small again", &small, 2, 18},
  };
  ArchiveDirectory directory;
  for (const auto& read : reads) {
    SCOPED_TRACE(read.name);
    // Each read must succeed into the one record, whatever size of directory it held before.
    ASSERT_EQ(ReadArchiveDirectory(*read.archive, &directory), LookupResult::kFound);
    EXPECT_EQ(directory.location.entryCount, read.entries);
    // Each read leaves the index unbuilt, so an index over a former directory cannot answer for
    // the new one.
    EXPECT_FALSE(directory.index.built());
    // Every lookup runs once with the index unbuilt and once after building it over the same
    // bytes, and both answers must agree.
    for (const bool indexed : {false, true}) {
      if (indexed) {
        ASSERT_TRUE(directory.index.Build(directory.bytes.get(), static_cast<std::size_t>(directory.location.size),
                                          directory.location.entryCount));
      }
      LocatedMember member{};
      ASSERT_EQ(LookUpMemberIn(*read.archive, directory, Ascii("eng\\a.txt"), &member), LookupResult::kFound);
      EXPECT_EQ(member.entry.uncompressedSize, read.contentSize);
      // eng/many/7.txt exists only in the large archive. Read after it, the small directory must
      // not find it among bytes left in the larger buffer.
      EXPECT_EQ(LookUpMemberIn(*read.archive, directory, Ascii("eng\\many\\7.txt"), &member),
                read.entries == 201 ? LookupResult::kFound : LookupResult::kNotInArchive);
    }
  }
}

TEST(LookUpMember, FindsTheDataBehindPrefixesZip64RecordsAndOffsetsBeyond4GiB) {
  ZipMember member = StoredMember("eng/drv/PRINTER.DLL", "the driver");
  ZipMember zip64Member = member;
  zip64Member.zip64 = true;
  const std::string stub(5000, 'S');
  ZipLayout prefixed;
  prefixed.prefix = stub;
  ZipLayout zip64Prefixed;
  zip64Prefixed.prefix = stub;
  zip64Prefixed.zip64EndRecord = true;
  ZipLayout far;
  // Offsets are recorded 6 GiB on, and the MemoryArchive gap supplies the 6 GiB of zeros in front.
  far.offsetBase = 6ull << 30;
  ZipLayout farZip64 = far;
  farZip64.zip64EndRecord = true;
  const std::vector<ZipMember> members = {kTwoMembers[1], member};
  const std::vector<ZipMember> zip64Members = {kTwoMembers[1], zip64Member};
  const struct {
    const char* name;
    std::string bytes;
    std::uint64_t gap;
    std::uint64_t dataOffset;
  } cases[] = {
      /* 0 */ {"plain", BuildZip(members), 0, 30 + 14 + 9 + 30 + 19},
      /* 1 */ {"stub in front", BuildZip(members, prefixed), 0, 5000 + 30 + 14 + 9 + 30 + 19},
      /* 2 */ {"zip64 behind a stub", BuildZip(zip64Members, zip64Prefixed), 0, 5000 + 30 + 14 + 9 + 30 + 19 + 20},
      /* 3 */ {"beyond 4 GiB", BuildZip(zip64Members, farZip64), 6ull << 30, (6ull << 30) + 30 + 14 + 9 + 30 + 19 + 20},
  };
  for (const auto& row : cases) {
    SCOPED_TRACE(row.name);
    MemoryArchive archive(row.bytes, row.gap);
    LocatedMember located{};
    const LookupResult result = LookUpMember(archive, Ascii("eng\\drv\\PRINTER.DLL"), &located);
    EXPECT_EQ(result, LookupResult::kFound);
    if (result != LookupResult::kFound) continue;
    EXPECT_EQ(located.dataOffset, row.dataOffset);
    EXPECT_EQ(located.entry.uncompressedSize, 10u);
    std::string data(10, '\0');
    // Reading 10 bytes at the data offset must give the stored content, so the offset points at
    // the data itself.
    EXPECT_TRUE(archive.ReadAt(located.dataOffset, data.data(), data.size()));
    EXPECT_EQ(data, "the driver");
  }

  // Offsets beyond 4 GiB without the bytes in front: the directory does not fit.
  MemoryArchive cut(BuildZip(zip64Members, farZip64));
  LocatedMember located{};
  // Without the gap the file is far shorter than its recorded offsets, so the lookup reports
  // kCorruptArchive rather than a missing member.
  EXPECT_EQ(LookUpMember(cut, Ascii("eng\\drv\\PRINTER.DLL"), &located), LookupResult::kCorruptArchive);
  MemoryArchive absent(BuildZip(members, prefixed));
  // A member the directory does not hold gives kNotInArchive.
  EXPECT_EQ(LookUpMember(absent, Ascii("eng\\drv\\HELP.TXT"), &located), LookupResult::kNotInArchive);
}

TEST(ReadLocalHeader, ReadsTheWholeHeaderOnceWhereItLiesInFrontOfTheDirectory) {
  // A local header of 30 + 9 bytes, 10 bytes of data, the directory at 49.
  const std::string plain = BuildZip({StoredMember("eng/a.txt", "0123456789")});
  // 30 + 9 header bytes and 10 data bytes put the directory at 49.
  const std::uint64_t directoryAt = 30 + 9 + 10;
  // An extra length of 10 makes the header end at 49, right at the directory, while 11 crosses
  // into it. A recorded offset of 20 has the 30 fixed bytes end at 50, one past.
  const struct {
    const char* name;
    std::size_t prefix;
    std::uint16_t extraSize;
    std::uint64_t recordedOffset;
    LookupResult result;
  } cases[] = {
      /* 0 */ {"as recorded", 0, 0, 0, LookupResult::kFound},
      /* 1 */ {"behind a stub", 5000, 0, 0, LookupResult::kFound},
      /* 2 */ {"extra field up to the directory", 0, 10, 0, LookupResult::kFound},
      /* 3 */ {"extra field into the directory", 0, 11, 0, LookupResult::kCorruptArchive},
      /* 4 */ {"fixed part into the directory", 0, 0, directoryAt - 29, LookupResult::kCorruptArchive},
      /* 5 */ {"at the directory", 0, 0, directoryAt, LookupResult::kCorruptArchive},
      /* 6 */ {"far beyond", 0, 0, 0xFFFFFFF0u, LookupResult::kCorruptArchive},
  };
  for (const auto& row : cases) {
    SCOPED_TRACE(row.name);
    std::string bytes = std::string(row.prefix, 'S') + plain;
    // Offset 28 of the local header holds its extra field length.
    PutUint16At(bytes, row.prefix + 28, row.extraSize);
    MemoryArchive archive(bytes);
    // The directory sits at prefix + 49. Its size is the archive less 49 and the 22-byte end
    // record, it holds one entry, and the archive starts at the prefix.
    const DirectoryLocation location{row.prefix + directoryAt, plain.size() - directoryAt - 22, 1, row.prefix};
    MemberEntry entry{0, 0, Crc32Of("0123456789"), 10, 10, row.recordedOffset, 9};
    LocalHeader header{};
    ASSERT_EQ(ReadLocalHeader(archive, location, entry, &header), row.result);
    if (row.result != LookupResult::kFound) continue;
    const std::size_t headerSize = 30 + 9 + row.extraSize;
    // The position is in file terms: the prefix plus the recorded 0.
    EXPECT_EQ(header.position, row.prefix);
    ASSERT_EQ(header.size, headerSize);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(header.bytes.get()), header.size),
              bytes.substr(row.prefix, headerSize));
    // bytesRead counts every byte read, so equality shows that the lookup read exactly the
    // header's bytes and nothing else.
    EXPECT_EQ(archive.bytesRead, headerSize);
  }
}

TEST(HeapArray, RefusesACountWhoseByteSizeWouldWrapAround) {
  // Unchecked, these counts multiply to 4 and 8 bytes, which malloc would give.
  EXPECT_FALSE(HeapArray<std::uint32_t>(SIZE_MAX / sizeof(std::uint32_t) + 2));
  EXPECT_FALSE(HeapArray<std::uint64_t>(SIZE_MAX / sizeof(std::uint64_t) + 2));
  // A small count still allocates, and its last element can be written and read back.
  const HeapArray<std::uint32_t> small(4);
  ASSERT_TRUE(small);
  small[3] = 7;
  EXPECT_EQ(small[3], 7u);
}
