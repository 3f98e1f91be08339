// Our unzip library through its export on archives written byte by byte: what
// arrives, what the results say, and that nothing lands outside the destination.
#include "unzip_library.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <functional>
#include <string>
#include <vector>

#include "files.h"
#include "raw_deflate.h"
#include "temp_folder.h"
#include "unzip_results.h"
#include "zip_builder.h"

namespace {

// Reproducible bytes that deflate barely shrinks.
std::string NoiseOf(std::size_t length, unsigned seed) {
  std::string data(length, '\0');
  for (char& c : data) {
    seed = seed * 1103515245u + 12345u;
    c = static_cast<char>(seed >> 23);
  }
  return data;
}

std::string EveryByteValue(std::size_t repeats) {
  std::string data;
  for (std::size_t i = 0; i < repeats * 256; ++i) data.push_back(static_cast<char>(i & 0xFF));
  return data;
}

std::string LinesOfText(int count) {
  std::string text;
  for (int i = 0; i < count; ++i) text += "Printer driver help, line " + std::to_string(i) + "\r\n";
  return text;
}

ZipMember DeflatedMember(const std::string& name, const std::string& content) {
  ZipMember member = StoredMember(name, content);
  member.method = 8;
  member.storedData = RawDeflate(content);
  return member;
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

const std::string kBinary = EveryByteValue(300);  // 76800 bytes: more than one chunk
const std::string kHelp = LinesOfText(8000);
const std::string kNoise = NoiseOf(150000, 7);  // its deflate stream spans several chunks too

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
  ASSERT_GT(RawDeflate(kNoise).size(), 2 * 64 * 1024u);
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
