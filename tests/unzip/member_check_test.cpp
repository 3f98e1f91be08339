// The medium checker's look at a member's data: the library's own inflate and
// CRC-32 check on the archive, answering as an extraction would, writing nothing.
#include "member_check.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "files.h"
#include "sample_members.h"
#include "temp_folder.h"
#include "unzip_results.h"
#include "zip_builder.h"

TEST(MemberCheckTest, AnswersAsAnExtractionWouldAndWritesNothing) {
  // Several reads of the archive and several chunks of inflated data, so that
  // a fault is found after data went by.
  const std::string help = LinesOfText(30000);
  ZipMember storedCrc = StoredMember("STORED.BAD", help);
  storedCrc.crcFlip = 0x00010000;
  ZipMember deflatedCrc = DeflatedMember("DEFLATED.BAD", help);
  deflatedCrc.crcFlip = 1;
  ZipMember notDeflate = DeflatedMember("NOTDEFL.BAD", "x");
  notDeflate.storedData = "\xff\xff\xff\xff\xff\xff";
  ZipMember cutShort = DeflatedMember("CUT.BAD", help);
  cutShort.storedData.resize(cutShort.storedData.size() / 2);
  ZipMember longerThanSaid = DeflatedMember("LONGER.BAD", help);
  longerThanSaid.uncompressedSizeDelta = -1;

  TempFolder root;
  const std::string archivePath = root.Join("MEDIA.ZIP");
  WriteTextFile(archivePath,
                BuildZip({StoredMember("STORED.OK", help), DeflatedMember("DEFLATED.OK", help),
                          StoredMember("EMPTY.OK", ""), storedCrc, deflatedCrc, notDeflate, cutShort, longerThanSaid}));
  const struct {
    const char* member;
    int result;
  } cases[] = {
      /* 0 */ {"STORED.OK", kExtracted},
      /* 1 */ {"DEFLATED.OK", kExtracted},
      /* 2 */ {"EMPTY.OK", kExtracted},
      /* 3 */ {"STORED.BAD", kChecksumMismatch},
      /* 4 */ {"DEFLATED.BAD", kChecksumMismatch},
      /* 5 */ {"NOTDEFL.BAD", kCorruptArchive},
      /* 6 */ {"CUT.BAD", kCorruptArchive},
      /* 7 */ {"LONGER.BAD", kCorruptArchive},
  };
  for (const auto& row : cases) {
    SCOPED_TRACE(row.member);
    ArchiveFile archive;
    ASSERT_TRUE(archive.Open(archivePath.c_str()));
    LocatedMember member;
    ASSERT_EQ(LookUpMember(archive, {row.member, nullptr, nullptr}, &member), LookupResult::kFound);
    EXPECT_EQ(CheckMemberData(archive, member), row.result);
  }
  EXPECT_EQ(NamesIn(root.path()), std::vector<std::string>{"MEDIA.ZIP"});
}
