// Our unzip library through its export on archives written byte by byte: what
// arrives, what the results say, and that nothing lands outside the destination.
#include "unzip_library.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "built_files.h"
#include "code_page_text.h"
#include "files.h"
#include "raw_deflate.h"
#include "sample_members.h"
#include "temp_folder.h"
#include "unzip_results.h"
#include "zip_builder.h"

namespace {

std::string EveryByteValue(std::size_t repeats) {
  std::string data;
  for (std::size_t i = 0; i < repeats * 256; ++i) data.push_back(static_cast<char>(i & 0xFF));
  return data;
}

class UnzipLibraryTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_NE(library_.dunzip(), nullptr);
    destination_ = root_.Join("DEST");
    CreateFolders(destination_);
  }

  std::string WriteArchive(const std::string& name, const std::string& bytes) {
    const std::string path = root_.Join(name);
    WriteTextFile(path, bytes);
    return path;
  }

  UnzipLibrary library_;
  TempFolder root_;
  std::string destination_;
};

const std::string kBinary = EveryByteValue(1100);  // 281600 bytes: more than one 256 KiB read
const std::string kHelp = LinesOfText(8000);
const std::string kNoise = NoiseOf(600000, 7);  // its deflate stream spans several reads too

}  // namespace

TEST_F(UnzipLibraryTest, ExtractsStoredAndDeflatedMembersByteExact) {
  const std::string archive = WriteArchive(
      "MEDIA.ZIP", BuildZip({StoredMember("eng/sub/PRINTER.DLL", kBinary), DeflatedMember("eng/HELP.TXT", kHelp),
                             DeflatedMember("eng/NOISE.BIN", kNoise), StoredMember("eng/EMPTY.TXT", ""),
                             DeflatedMember("eng/EMPTYD.TXT", ""), StoredMember("ENG/Mixed/Case.Ini", "[x]\r\n"),
                             StoredMember("eng\\back\\SLASH.TXT", "written by a Windows tool")}));
  const struct {
    const char* member;
    const char* fileName;
    const std::string& content;
  } cases[] = {
      /* 0 */ {"eng\\sub\\PRINTER.DLL", "PRINTER.DLL", kBinary},
      /* 1 */ {"eng\\HELP.TXT", "HELP.TXT", kHelp},
      /* 2 */ {"eng\\NOISE.BIN", "NOISE.BIN", kNoise},
      /* 3 */ {"eng\\EMPTY.TXT", "EMPTY.TXT", ""},
      /* 4 */ {"eng\\EMPTYD.TXT", "EMPTYD.TXT", ""},
      /* 5 */ {"eng\\mixed\\CASE.INI", "CASE.INI", "[x]\r\n"},
      /* 6 */ {"eng/back/SLASH.TXT", "SLASH.TXT", "written by a Windows tool"},
  };
  ASSERT_GT(RawDeflate(kNoise).size(), 2 * 256 * 1024u);
  for (const auto& row : cases) {
    SCOPED_TRACE(row.member);
    const std::string folder = destination_ + "\\" + row.fileName + "_";
    CreateFolders(folder);
    EXPECT_EQ(library_.Extract(archive.c_str(), row.member, folder.c_str()), kExtracted);
    EXPECT_EQ(NamesIn(folder), std::vector<std::string>{row.fileName});
    EXPECT_TRUE(ReadTextFile(folder + "\\" + row.fileName) == row.content) << "content differs";
  }
}

TEST_F(UnzipLibraryTest, ReplacesAnExistingFileWhole) {
  const std::string archive = WriteArchive("MEDIA.ZIP", BuildZip({DeflatedMember("eng/HELP.TXT", kHelp)}));
  WriteTextFile(destination_ + "\\HELP.TXT", kHelp + kHelp);
  SetFileAttributesA((destination_ + "\\HELP.TXT").c_str(), FILE_ATTRIBUTE_ARCHIVE);

  EXPECT_EQ(library_.Extract(archive.c_str(), "eng\\HELP.TXT", (destination_ + "\\").c_str()), kExtracted);
  EXPECT_EQ(NamesIn(destination_), std::vector<std::string>{"HELP.TXT"});
  EXPECT_TRUE(ReadTextFile(destination_ + "\\HELP.TXT") == kHelp);
}

TEST_F(UnzipLibraryTest, AnswersEveryFailureAndLeavesTheDestinationAsItWas) {
  const std::string good = BuildZip({StoredMember("eng/PRINTER.DLL", kBinary)});
  ZipMember badCrc = StoredMember("eng/PRINTER.DLL", kBinary);
  badCrc.crcFlip = 0x00010000;
  ZipMember badDeflatedCrc = DeflatedMember("eng/PRINTER.DLL", kHelp);
  badDeflatedCrc.crcFlip = 1;
  ZipMember cutShort = DeflatedMember("eng/PRINTER.DLL", kHelp);
  cutShort.storedData.resize(cutShort.storedData.size() / 2);
  ZipMember longerThanSaid = DeflatedMember("eng/PRINTER.DLL", kHelp);
  longerThanSaid.uncompressedSizeDelta = -1;
  ZipMember shorterThanSaid = DeflatedMember("eng/PRINTER.DLL", kHelp);
  shorterThanSaid.uncompressedSizeDelta = 1;
  ZipMember notDeflate = DeflatedMember("eng/PRINTER.DLL", "x");
  notDeflate.storedData = "\xff\xff\xff\xff\xff\xff";
  ZipMember storedSizesDiffer = StoredMember("eng/PRINTER.DLL", kBinary);
  storedSizesDiffer.uncompressedSizeDelta = 1;
  ZipMember bzip2 = StoredMember("eng/PRINTER.DLL", kBinary);
  bzip2.method = 12;
  ZipMember encrypted = StoredMember("eng/PRINTER.DLL", kBinary);
  encrypted.flags = 1;
  // The directory's entry points at bytes that are no local header.
  std::string misplaced = good;
  misplaced.replace(0, 4, "PK\x01\x02");
  ZipMember localMethod = StoredMember("eng/PRINTER.DLL", kBinary);
  localMethod.localMethod = 8;
  ZipMember localName = StoredMember("eng/PRINTER.DLL", kBinary);
  localName.localName = "eng/PRINTER.DLL.OLD";
  ZipMember localSize = DeflatedMember("eng/PRINTER.DLL", kHelp);
  localSize.localCompressedSizeDelta = -1;
  // The directory claims more bytes than lie between the archive's start and its end record.
  std::string overlong = good;
  overlong[overlong.size() - 22 + 12] += 1;

  char missingDrive[] = "?:\\MEDIA\\MAIN.ZIP";
  for (char letter = 'Z'; letter > 'C'; --letter) {
    if ((GetLogicalDrives() & (1u << (letter - 'A'))) == 0) missingDrive[0] = letter;
  }
  ASSERT_NE(missingDrive[0], '?') << "every drive letter is in use";

  const struct {
    const char* name;
    const char* archiveName;  // nullptr: no archive file is written
    std::string bytes;
    std::string archivePath;  // when no archive is written
    const char* member;
    int result;
  } cases[] = {
      /* 0 */ {"archive missing", nullptr, "", root_.Join("MAIN.ZIP"), "eng\\PRINTER.DLL", kArchiveOutOfReach},
      /* 1 */
      {"archive folder missing", nullptr, "", root_.Join("DISK2\\MAIN.ZIP"), "eng\\PRINTER.DLL", kArchiveOutOfReach},
      /* 2 */ {"drive missing", nullptr, "", missingDrive, "eng\\PRINTER.DLL", kArchiveOutOfReach},
      /* 3 */ {"member absent", "A.ZIP", good, "", "deu\\PRINTER.DLL", kMemberNotInArchive},
      /* 4 */ {"only its folder", "A.ZIP", good, "", "eng", kMemberNotInArchive},
      /* 5 */ {"archive without members", "A.ZIP", BuildZip({}), "", "eng\\PRINTER.DLL", kMemberNotInArchive},
      /* 6 */ {"empty file", "A.ZIP", "", "", "eng\\PRINTER.DLL", kCorruptArchive},
      /* 7 */ {"not a zip", "A.ZIP", LinesOfText(100), "", "eng\\PRINTER.DLL", kCorruptArchive},
      /* 8 */ {"end record cut", "A.ZIP", good.substr(0, good.size() - 5), "", "eng\\PRINTER.DLL", kCorruptArchive},
      /* 9 */ {"local header missing", "A.ZIP", misplaced, "", "eng\\PRINTER.DLL", kCorruptArchive},
      /* 10 */ {"stored CRC wrong", "A.ZIP", BuildZip({badCrc}), "", "eng\\PRINTER.DLL", kChecksumMismatch},
      /* 11 */ {"deflated CRC wrong", "A.ZIP", BuildZip({badDeflatedCrc}), "", "eng\\PRINTER.DLL", kChecksumMismatch},
      /* 12 */ {"deflate stream cut", "A.ZIP", BuildZip({cutShort}), "", "eng\\PRINTER.DLL", kCorruptArchive},
      /* 13 */ {"more data than said", "A.ZIP", BuildZip({longerThanSaid}), "", "eng\\PRINTER.DLL", kCorruptArchive},
      /* 14 */ {"less data than said", "A.ZIP", BuildZip({shorterThanSaid}), "", "eng\\PRINTER.DLL", kCorruptArchive},
      /* 15 */ {"not deflate data", "A.ZIP", BuildZip({notDeflate}), "", "eng\\PRINTER.DLL", kCorruptArchive},
      /* 16 */ {"stored sizes differ", "A.ZIP", BuildZip({storedSizesDiffer}), "", "eng\\PRINTER.DLL", kCorruptArchive},
      /* 17 */ {"bzip2", "A.ZIP", BuildZip({bzip2}), "", "eng\\PRINTER.DLL", kUnsupportedMember},
      /* 18 */ {"encrypted", "A.ZIP", BuildZip({encrypted}), "", "eng\\PRINTER.DLL", kUnsupportedMember},
      /* 19 */ {"local method differs", "A.ZIP", BuildZip({localMethod}), "", "eng\\PRINTER.DLL", kCorruptArchive},
      /* 20 */
      {"local name length differs", "A.ZIP", BuildZip({localName}), "", "eng\\PRINTER.DLL", kCorruptArchive},
      /* 21 */ {"local size differs", "A.ZIP", BuildZip({localSize}), "", "eng\\PRINTER.DLL", kCorruptArchive},
      /* 22 */ {"directory does not fit", "A.ZIP", overlong, "", "eng\\PRINTER.DLL", kCorruptArchive},
  };
  const std::string existing = destination_ + "\\PRINTER.DLL";
  for (const auto& row : cases) {
    SCOPED_TRACE(row.name);
    WriteTextFile(existing, "the installed driver");
    const std::string archive = row.archiveName != nullptr ? WriteArchive(row.archiveName, row.bytes) : row.archivePath;
    EXPECT_EQ(library_.Extract(archive.c_str(), row.member, destination_.c_str()), row.result);
    EXPECT_EQ(NamesIn(destination_), std::vector<std::string>{"PRINTER.DLL"});
    EXPECT_TRUE(ReadTextFile(existing) == "the installed driver") << "the existing file changed";
  }
}

TEST_F(UnzipLibraryTest, WritesMembersWithPathTricksOnlyDirectlyIntoTheDestination) {
  const std::string deep = root_.Join("A\\B\\DEST");
  CreateFolders(deep);
  const struct {
    const char* stored;
    const char* member;
    const char* fileName;
  } cases[] = {
      /* 0 */ {"../ESCAPE1.TXT", "..\\ESCAPE1.TXT", "ESCAPE1.TXT"},
      /* 1 */ {"..\\..\\ESCAPE2.TXT", "..\\..\\ESCAPE2.TXT", "ESCAPE2.TXT"},
      /* 2 */ {"eng/../../../ESCAPE3.TXT", "eng\\..\\..\\..\\ESCAPE3.TXT", "ESCAPE3.TXT"},
      /* 3 */ {"/ESCAPE4.TXT", "\\ESCAPE4.TXT", "ESCAPE4.TXT"},
      /* 4 */ {"C:/ESCAPE5.TXT", "C:\\ESCAPE5.TXT", "ESCAPE5.TXT"},
      /* 5 */ {"//server/share/ESCAPE6.TXT", "\\\\server\\share\\ESCAPE6.TXT", "ESCAPE6.TXT"},
  };
  std::vector<ZipMember> members;
  for (const auto& row : cases) members.push_back(StoredMember(row.stored, row.stored));
  const std::string archive = WriteArchive("TRICKS.ZIP", BuildZip(members));

  std::vector<std::string> expected;
  for (const auto& row : cases) {
    SCOPED_TRACE(row.stored);
    EXPECT_EQ(library_.Extract(archive.c_str(), row.member, deep.c_str()), kExtracted);
    EXPECT_EQ(ReadTextFile(deep + "\\" + row.fileName), row.stored);
    expected.push_back(row.fileName);
    for (const std::string& outside :
         {root_.Join("A\\B\\"), root_.Join("A\\"), root_.Join(""), std::string("C:\\"), std::string("C:\\windows\\")}) {
      EXPECT_FALSE(FileExists(outside + row.fileName)) << "written to " << outside;
    }
  }
  EXPECT_EQ(NamesIn(deep), expected);
}

TEST_F(UnzipLibraryTest, RefusesCommandsItCannotFollowWithoutWritingAnything) {
  const std::string archive =
      WriteArchive("MEDIA.ZIP", BuildZip({StoredMember("eng/PRINTER.DLL", "driver"), StoredMember("eng/..", "dots"),
                                          StoredMember("eng/C:EVIL.TXT", "drive"), StoredMember("eng/NUL", "device"),
                                          StoredMember("eng/TRAIL.TXT.", "trailing dot")}));
  const std::string longFolder = root_.Join(std::string(240, 'f'));
  const struct {
    const char* name;
    std::function<void(UnzipCommand&)> change;
    int result;
  } cases[] = {
      /* 0 */ {"record too short", [](UnzipCommand& c) { c.recordLength = 141; }, kInvalidCommand},
      /* 1 */ {"no archive path", [](UnzipCommand& c) { c.archivePath = nullptr; }, kInvalidCommand},
      /* 2 */ {"no member path", [](UnzipCommand& c) { c.memberPath = nullptr; }, kInvalidCommand},
      /* 3 */ {"no destination", [](UnzipCommand& c) { c.destinationFolder = nullptr; }, kInvalidCommand},
      /* 4 */ {"empty destination", [](UnzipCommand& c) { c.destinationFolder = ""; }, kInvalidCommand},
      /* 5 */ {"member ends in ..", [](UnzipCommand& c) { c.memberPath = "eng\\.."; }, kInvalidCommand},
      /* 6 */ {"drive in the file name", [](UnzipCommand& c) { c.memberPath = "eng\\C:EVIL.TXT"; }, kInvalidCommand},
      /* 7 */ {"device name", [](UnzipCommand& c) { c.memberPath = "eng\\NUL"; }, kInvalidCommand},
      /* 8 */ {"trailing dot", [](UnzipCommand& c) { c.memberPath = "eng\\TRAIL.TXT."; }, kInvalidCommand},
      /* 9 */
      {"output path too long",
       [&](UnzipCommand& c) {
         c.destinationFolder = longFolder.c_str();
         c.memberPath = "eng\\PRINTER.DLL";
       },
       kInvalidCommand},
      /* 10 */
      {"destination missing", [&](UnzipCommand& c) { c.destinationFolder = "C:\\no such folder\\DEST"; }, kWriteFailed},
  };
  for (const auto& row : cases) {
    SCOPED_TRACE(row.name);
    UnzipCommand command{};
    command.recordLength = sizeof command;
    command.archivePath = archive.c_str();
    command.memberPath = "eng\\PRINTER.DLL";
    command.destinationFolder = destination_.c_str();
    row.change(command);
    EXPECT_EQ(library_.dunzip()(&command), row.result);
    EXPECT_EQ(NamesIn(destination_), std::vector<std::string>{});
  }
  EXPECT_FALSE(FileExists("C:\\no such folder"));
  EXPECT_EQ(library_.dunzip()(nullptr), kInvalidCommand);
}

// Windows opens COM1 to COM9 and LPT1 to LPT9 as devices, and the same with a
// superscript one, two or three: in code page 1252 the bytes B9, B2 and B3 of
// a member path. Such a member is refused however its name is stored.
TEST_F(UnzipLibraryTest, RefusesSuperscriptDeviceNamesLikeTheirDigits) {
  ASSERT_EQ(GetACP(), 1252u) << "the test's member paths are in code page 1252";
  ZipMember utf8Flag = StoredMember("eng/COM\xC2\xB9.TXT", "device");
  utf8Flag.flags = 0x0800;
  const std::string archive = WriteArchive(
      "DEVICES.ZIP",
      BuildZip({utf8Flag, StoredMember("eng/lpt\xC2\xB2", "raw UTF-8, no flag"),
                StoredMember("eng/Com\xB3.dat", "ANSI bytes"), StoredMember("eng/LPT\xB9 .TXT", "ANSI bytes"),
                StoredMember("eng/COM\xB9X.TXT", "a name like a device's"),
                StoredMember("eng/COM\xB3\xB3", "a name like a device's")}));
  const struct {
    const char* member;
    int result;
  } cases[] = {
      /* 0 */ {"eng\\COM\xB9.TXT", kInvalidCommand},
      /* 1 */ {"eng\\LPT\xB2", kInvalidCommand},
      /* 2 */ {"eng\\COM\xB3.DAT", kInvalidCommand},
      /* 3 */ {"eng\\lpt\xB9 .txt", kInvalidCommand},
      /* 4 */ {"eng\\COM\xB9X.TXT", kExtracted},
      /* 5 */ {"eng\\COM\xB3\xB3", kExtracted},
  };
  for (const auto& row : cases) {
    SCOPED_TRACE(row.member);
    const std::string folder = destination_ + "\\" + std::to_string(&row - cases);
    CreateFolders(folder);
    EXPECT_EQ(library_.Extract(archive.c_str(), row.member, folder.c_str()), row.result);
    EXPECT_EQ(NamesIn(folder).size(), row.result == kExtracted ? 1u : 0u);
  }
}

// Archives packed at build time by zip, 7-Zip, bsdtar and Python's zipfile.
TEST_F(UnzipLibraryTest, ExtractsWhatEveryArchiverWritesByteExact) {
  const std::string media = WinePathOf(MEDIA_FOLDER "/archivers");
  const std::string cafe = AnsiOf(L"eng\\caf\u00e9.txt");
  ASSERT_FALSE(cafe.empty()) << "the ANSI code page has no e acute";
  const struct {
    const char* archive;
    std::string member;
    std::string source;  // under files; empty when nothing arrives
    int result;
  } cases[] = {
      /* 0 */ {"ZIP_STORED.ZIP", "eng\\drv\\PRINTER.DLL", "eng\\drv\\PRINTER.DLL", kExtracted},
      /* 1 */ {"ZIP_STORED.ZIP", "eng\\EMPTY.TXT", "eng\\EMPTY.TXT", kExtracted},
      /* 2 */ {"ZIP_STORED.ZIP", cafe, cafe, kExtracted},
      /* 3 */ {"ZIP_DEFLATED.ZIP", "eng\\drv\\PRINTER.DLL", "eng\\drv\\PRINTER.DLL", kExtracted},
      /* 4 */ {"ZIP_DEFLATED.ZIP", "eng\\HELP.TXT", "eng\\HELP.TXT", kExtracted},
      /* 5 */ {"ZIP_DEFLATED.ZIP", cafe, cafe, kExtracted},
      /* 6 */ {"ZIP_DESCRIPTORS.ZIP", "eng\\HELP.TXT", "eng\\HELP.TXT", kExtracted},
      /* 7 */ {"ZIP64.ZIP", "eng\\drv\\PRINTER.DLL", "eng\\drv\\PRINTER.DLL", kExtracted},
      /* 8 */ {"ZIP64.ZIP", "eng\\EMPTY.TXT", "eng\\EMPTY.TXT", kExtracted},
      /* 9 */ {"ZIP_SPLIT.ZIP", "eng\\HELP.TXT", "eng\\HELP.TXT", kExtracted},
      /* 10 */ {"ZIP_STDIN.ZIP", "-", "eng\\HELP.TXT", kExtracted},
      /* 11 */ {"ZIP_SFX.ZIP", "eng\\drv\\PRINTER.DLL", "eng\\drv\\PRINTER.DLL", kExtracted},
      /* 12 */ {"ZIP_SFX.ZIP", "eng\\HELP.TXT", "eng\\HELP.TXT", kExtracted},
      /* 13 */ {"ZIP_SFX_ADJUSTED.ZIP", "eng\\HELP.TXT", "eng\\HELP.TXT", kExtracted},
      /* 14 */ {"7Z_DEFLATED.ZIP", "eng\\drv\\PRINTER.DLL", "eng\\drv\\PRINTER.DLL", kExtracted},
      /* 15 */ {"7Z_DEFLATED.ZIP", cafe, cafe, kExtracted},
      /* 16 */ {"7Z_DEFLATED.ZIP", "eng\\caf\xC3\xA9.txt", "", kMemberNotInArchive},
      /* 17 */ {"7Z_STORED.ZIP", "eng\\HELP.TXT", "eng\\HELP.TXT", kExtracted},
      /* 18 */ {"7Z_STORED.ZIP", cafe, cafe, kExtracted},
      /* 19 */ {"7Z_BZIP2.ZIP", "eng\\drv\\PRINTER.DLL", "", kUnsupportedMember},
      /* 20 */ {"7Z_AES.ZIP", "eng\\drv\\PRINTER.DLL", "", kUnsupportedMember},
      /* 21 */ {"BSDTAR.ZIP", "eng\\drv\\PRINTER.DLL", "eng\\drv\\PRINTER.DLL", kExtracted},
      /* 22 */ {"BSDTAR.ZIP", "eng\\EMPTY.TXT", "eng\\EMPTY.TXT", kExtracted},
      /* 23 */ {"BSDTAR.ZIP", cafe, cafe, kExtracted},
      /* 24 */ {"BSDTAR_ZIP64.ZIP", "eng\\HELP.TXT", "eng\\HELP.TXT", kExtracted},
      /* 25 */ {"BSDTAR_PADDED.ZIP", "eng\\drv\\PRINTER.DLL", "eng\\drv\\PRINTER.DLL", kExtracted},
      /* 26 */ {"ZIPFILE_ZIP64.ZIP", "eng\\drv\\PRINTER.DLL", "eng\\drv\\PRINTER.DLL", kExtracted},
      /* 27 */ {"ZIPFILE_ZIP64.ZIP", cafe, cafe, kExtracted},
      /* 28 */ {"ZIPFILE_STREAM.ZIP", "eng\\HELP.TXT", "eng\\HELP.TXT", kExtracted},
      /* 29 */ {"ZIPFILE_STREAM.ZIP", "eng\\EMPTY.TXT", "eng\\EMPTY.TXT", kExtracted},
      /* 30 */ {"ZIPFILE_MANY.ZIP", "eng\\drv\\PRINTER.DLL", "eng\\drv\\PRINTER.DLL", kExtracted},
      /* 31 */ {"ZIPFILE_MANY.ZIP", "many\\69999.txt", "eng\\EMPTY.TXT", kExtracted},
  };
  int index = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.archive) + " " + c.member);
    const std::string folder = destination_ + "\\" + std::to_string(index++);
    CreateFolders(folder);
    const std::string fileName = c.member.substr(c.member.find_last_of('\\') + 1);
    EXPECT_EQ(library_.Extract((media + "\\" + c.archive).c_str(), c.member.c_str(), folder.c_str()), c.result);
    if (c.source.empty()) {
      EXPECT_EQ(NamesIn(folder), std::vector<std::string>{});
      continue;
    }
    // Written under the name as passed, in the ANSI code page.
    EXPECT_EQ(NamesIn(folder), std::vector<std::string>{fileName});
    const std::string expected = ReadTextFile(media + "\\files\\" + c.source);
    EXPECT_TRUE(ReadTextFile(folder + "\\" + fileName) == expected) << "content differs";
  }
}

TEST_F(UnzipLibraryTest, ComparesNamesInTheEncodingTheyAreStoredIn) {
  const std::string ansi = AnsiOf(L"caf\u00e9.txt");
  const std::string oem = OemOf(L"caf\u00e9.txt");
  ASSERT_FALSE(ansi.empty());
  ASSERT_FALSE(oem.empty());
  ASSERT_NE(ansi, oem) << "the test needs an OEM code page that differs from the ANSI one";
  const std::string utf8 = "caf\xC3\xA9.txt";
  ZipMember utf8Flag = StoredMember("a/" + utf8, "UTF-8 flag");
  utf8Flag.flags = 0x0800;
  ZipMember unicodeField = StoredMember("b/" + oem, "Unicode path field");
  unicodeField.directoryExtra = UnicodePathExtra("b/" + oem, "b/" + utf8);
  const std::string archive = WriteArchive(
      "NAMES.ZIP", BuildZip({utf8Flag, unicodeField, StoredMember("c/" + oem, "OEM name"),
                             StoredMember("d/" + ansi, "ANSI name"), StoredMember("e/" + utf8, "UTF-8 unflagged")}));
  const struct {
    const char* name;
    std::string member;
    int result;
    const char* content;
  } cases[] = {
      /* 0 */ {"UTF-8 flag", "a\\" + ansi, kExtracted, "UTF-8 flag"},
      /* 1 */ {"UTF-8 flag, asked for in UTF-8 bytes", "a\\" + utf8, kMemberNotInArchive, nullptr},
      /* 2 */ {"Unicode path field", "b\\" + ansi, kExtracted, "Unicode path field"},
      /* 3 */ {"OEM name", "c\\" + ansi, kExtracted, "OEM name"},
      /* 4 */ {"ANSI name", "d\\" + ansi, kExtracted, "ANSI name"},
      /* 5 */ {"UTF-8 name without the flag", "e\\" + ansi, kExtracted, "UTF-8 unflagged"},
  };
  int index = 0;
  for (const auto& row : cases) {
    SCOPED_TRACE(row.name);
    const std::string folder = destination_ + "\\" + std::to_string(index++);
    CreateFolders(folder);
    EXPECT_EQ(library_.Extract(archive.c_str(), row.member.c_str(), folder.c_str()), row.result);
    if (row.content == nullptr) {
      EXPECT_EQ(NamesIn(folder), std::vector<std::string>{});
    } else {
      EXPECT_EQ(NamesIn(folder), std::vector<std::string>{ansi});
      EXPECT_EQ(ReadTextFile(folder + "\\" + ansi), row.content);
    }
  }
}

TEST_F(UnzipLibraryTest, ReadsZip64ArchivesAndArchivesBehindAStub) {
  ZipMember zip64 = DeflatedMember("eng/HELP.TXT", kHelp);
  zip64.zip64 = true;
  ZipLayout stub;
  stub.prefix = "MZ" + NoiseOf(4000, 3);
  ZipLayout zip64Stub = stub;
  zip64Stub.zip64EndRecord = true;
  std::vector<ZipMember> many;
  for (int i = 0; i < 66000; ++i) many.push_back(StoredMember("m/" + std::to_string(i), ""));
  many.push_back(DeflatedMember("eng/HELP.TXT", kHelp));
  const struct {
    const char* name;
    std::string bytes;
  } cases[] = {
      /* 0 */ {"zip64 extra fields", BuildZip({StoredMember("eng/a", "a"), zip64})},
      /* 1 */ {"stub in front", BuildZip({StoredMember("eng/a", "a"), DeflatedMember("eng/HELP.TXT", kHelp)}, stub)},
      /* 2 */ {"zip64 behind a stub", BuildZip({zip64}, zip64Stub)},
      /* 3 */ {"66001 members", BuildZip(many)},
  };
  for (const auto& row : cases) {
    SCOPED_TRACE(row.name);
    const std::string archive = WriteArchive("Z64.ZIP", row.bytes);
    DeleteFileA((destination_ + "\\HELP.TXT").c_str());
    EXPECT_EQ(library_.Extract(archive.c_str(), "eng\\HELP.TXT", destination_.c_str()), kExtracted);
    EXPECT_TRUE(ReadTextFile(destination_ + "\\HELP.TXT") == kHelp) << "content differs";
  }
}

// The temporary file's name is longer than a short member's: an output path of
// 259 characters must not fail for it.
TEST_F(UnzipLibraryTest, ExtractsToAnOutputPathOf259Characters) {
  const std::string archive = WriteArchive("MEDIA.ZIP", BuildZip({DeflatedMember("eng/a", kHelp)}));
  // Folders this long are made and removed through the long form.
  const auto longForm = [](const std::string& path) {
    std::wstring wide = L"\\\\?\\";
    for (const char c : path) wide.push_back(static_cast<wchar_t>(static_cast<unsigned char>(c)));
    return wide;
  };
  std::vector<std::string> folders;
  std::string folder = destination_;
  while (folder.size() < 257) {
    const std::size_t step = std::min<std::size_t>(100, 257 - folder.size() - 1);
    folder += "\\" + std::string(step, 'f');
    folders.push_back(folder);
    ASSERT_TRUE(CreateDirectoryW(longForm(folder).c_str(), nullptr)) << GetLastError();
  }
  ASSERT_EQ(folder.size(), 257u);

  EXPECT_EQ(library_.Extract(archive.c_str(), "eng\\a", folder.c_str()), kExtracted);
  const std::string path = folder + "\\a";
  EXPECT_EQ(path.size(), 259u);
  EXPECT_TRUE(ReadTextFile(path) == kHelp) << "content differs";
  EXPECT_EQ(NamesIn(folder), std::vector<std::string>{"a"});

  DeleteFileW(longForm(path).c_str());
  for (auto at = folders.rbegin(); at != folders.rend(); ++at) RemoveDirectoryW(longForm(*at).c_str());
}
