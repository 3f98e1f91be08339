// The shipped meravint-check.exe with --call: the sections walked in the
// installer's order with the disk carried from one to the next, as the text
// and JSON reports show it, and the command lines it refuses.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "checker_program.h"
#include "medium_builder.h"
#include "sample_media.h"
#include "temp_folder.h"
#include "text_count.h"

namespace {

// A Windows path as the JSON report writes it.
std::string JsonPath(const std::string& path) {
  std::string escaped;
  for (const char c : path) escaped += c == '\\' ? std::string("\\\\") : std::string(1, c);
  return escaped;
}

// The places of the parts in the text, in order; npos for a part not found
// after the one before it.
std::vector<std::size_t> PlacesInOrder(const std::string& text, const std::vector<std::string>& parts) {
  std::vector<std::size_t> places;
  std::size_t from = 0;
  for (const std::string& part : parts) {
    const std::size_t at = text.find(part, from);
    places.push_back(at);
    if (at != std::string::npos) from = at + part.size();
  }
  return places;
}

class CheckerCallOrderTest : public testing::Test {
 protected:
  void SetUp() override {
    const SampleMedium* sample = FindSampleMedium(kWrongLabelsSample);
    ASSERT_NE(sample, nullptr);
    LayMedium(sample->medium, folders_);
    disk2_ = OtherDiskFolder(folders_, 0);
    medium_ = "\"" + folders_.script + "\" \"" + folders_.archives + "\" --disk \"Disk 1=" + folders_.archives +
              "\" --disk \"Disk 2=" + disk2_ + "\"";
  }

  TempFolder root_;
  const MediumFolders folders_{root_.Join("SRC"), root_.Join("ARC")};
  std::string disk2_;
  std::string medium_;  // the folders and both disks given
  const std::string calls_ = " --call Extras --call Help --call Printer --call Fonts";
};

}  // namespace

// [Extras] leaves disk 2 in the drive: [Help] finds its archive there, and
// [Printer]'s prompt for disk 2 can only be cancelled, which a check of each
// section alone from the first disk never shows (it loses [Help] instead).
TEST_F(CheckerCallOrderTest, WalksTheSectionsInCallOrderWithTheDiskLeftInTheDrive) {
  const CheckerOutput inTurn = RunChecker(root_, medium_ + calls_);
  EXPECT_EQ(inTurn.exitStatus, 2u) << inTurn.out << inTurn.err;
  EXPECT_EQ(inTurn.err, "");
  const std::string startDisk = ", starting with the disk given for \"Disk 2\" (" + disk2_ + ") in the drive\r\n";
  const std::vector<std::string> headings = {
      "archives " + folders_.archives +
          "\r\nsections in call order: [Extras], [Help], [Printer], [Fonts]; the disk in the drive carries from one "
          "to the next\r\n",
      "\r\n[Extras] language eng\r\n",
      "\r\n[Extras] any other language such as FRA\r\n",
      "\r\n[Help] language eng" + startDisk,
      "  HELP.TXT  installed from language copy EXTRAS.ZIP eng\\HELP.TXT -> INSTALLDIR\r\n",
      "\r\n[Help] any other language such as FRA" + startDisk,
      "\r\n[Printer] language eng" + startDisk,
      "\r\n[Printer] any other language such as FRA" + startDisk,
      "\r\n[Fonts] language eng" + startDisk,
      "\r\n[Fonts] any other language such as FRA" + startDisk,
      "\\MERAVINT.INI:8: error: [Printer] PRINTER.DLL (eng, any other language such as FRA): the disk given for "
      "\"Disk 2\" (" +
          disk2_ + ") does not hold DRIVER.ZIP",
      "\r\n4 sections, 2 languages, 8 entries checked: 6 installed, 2 not; 1 error, 0 warnings\r\n",
  };
  const std::vector<std::size_t> places = PlacesInOrder(inTurn.out, headings);
  for (std::size_t i = 0; i < headings.size(); ++i) {
    EXPECT_NE(places[i], std::string::npos) << "missing, or out of order: " << headings[i] << "\n" << inTurn.out;
  }
  EXPECT_EQ(Count(inTurn.out, "starting with"), 6u) << inTurn.out;
  EXPECT_EQ(Count(inTurn.out, ": error: "), 1u) << inTurn.out;

  const CheckerOutput alone = RunChecker(root_, medium_);
  EXPECT_EQ(alone.exitStatus, 2u) << alone.out << alone.err;
  EXPECT_NE(alone.out.find("\r\neach section checked alone, from the first disk\r\n"), std::string::npos) << alone.out;
  EXPECT_NE(alone.out.find("\\MERAVINT.INI:6: error: [Help] HELP.TXT (eng, any other language such as FRA): the disk "
                           "given for \"Disk 1\""),
            std::string::npos)
      << alone.out;
  EXPECT_EQ(alone.out.find(":8: error: "), std::string::npos) << alone.out;
  EXPECT_EQ(alone.out.find("starting with"), std::string::npos) << alone.out;

  const CheckerOutput json = RunChecker(root_, medium_ + calls_ + " --json");
  EXPECT_EQ(json.exitStatus, 2u) << json.out << json.err;
  EXPECT_NE(json.out.find("\r\n  \"callOrder\": [\"Extras\", \"Help\", \"Printer\", \"Fonts\"],\r\n"),
            std::string::npos)
      << json.out;
  const std::vector<std::size_t> sections = PlacesInOrder(
      json.out, {"{\"name\": \"Extras\"", "{\"name\": \"Help\"", "{\"name\": \"Printer\"", "{\"name\": \"Fonts\""});
  for (const std::size_t place : sections) EXPECT_NE(place, std::string::npos) << json.out;
  EXPECT_EQ(Count(json.out, "\"startDisk\": {\"disk\": \"Disk 2\", \"folder\": \"" + JsonPath(disk2_) + "\"}"), 6u)
      << json.out;
  EXPECT_EQ(Count(json.out, "\"startDisk\": null"), 2u) << json.out;
  EXPECT_NE(json.out.find("{\"code\": \"MC402\", \"grade\": \"error\", \"section\": \"Printer\", \"key\": "
                          "\"PRINTER.DLL\", \"languages\": [\"eng\", \"FRA\"], \"line\": 8"),
            std::string::npos)
      << json.out;
  EXPECT_EQ(Count(json.out, "{\"code\": "), 1u) << json.out;

  const CheckerOutput aloneJson = RunChecker(root_, medium_ + " --json");
  EXPECT_NE(aloneJson.out.find("\r\n  \"callOrder\": null,\r\n"), std::string::npos) << aloneJson.out;
  EXPECT_EQ(Count(aloneJson.out, "\"startDisk\": null"), 8u) << aloneJson.out;
}

// A call of a section the script lacks is the installer's mistake to report;
// a command line that mixes the two ways, or names a section twice, is refused.
TEST_F(CheckerCallOrderTest, ReportsACallOfAMissingSectionAndRefusesMixedOrRepeatedSections) {
  const struct {
    const char* name;
    std::string arguments;
    unsigned exitStatus;
    std::vector<std::string> out;  // parts of the report; none for no report at all
    const char* err;               // a part of the error; "" for none at all
  } cases[] = {
      /* 0 */ {"a call of a section the script lacks",
               " --call Extras --call Hlep --call Help",
               2,
               // The disk [Extras] left in the drive is still there after the call that installs nothing.
               {"\\MERAVINT.INI: error: [Hlep]: the section is not in the script or has no keys: nothing is installed; "
                "the script has Help [MC101]\r\n",
                "\r\n[Help] language eng, starting with the disk given for \"Disk 2\""},
               ""},
      /* 1 */ {"a section alone, then a call", " --section Help --call Printer", 3, {}, "exclude each other"},
      /* 2 */ {"a call, then a section alone", " --call Help --section Printer", 3, {}, "exclude each other"},
      /* 3 */ {"a section called twice", " --call Help --call HELP", 3, {}, "--call HELP: the section is named twice"},
      /* 4 */
      {"a section checked twice",
       " --section Help --section help",
       3,
       {},
       "--section help: the section is named twice"},
  };
  for (const auto& row : cases) {
    SCOPED_TRACE(row.name);
    const CheckerOutput output = RunChecker(root_, medium_ + row.arguments);
    EXPECT_EQ(output.exitStatus, row.exitStatus) << output.out << output.err;
    if (row.out.empty()) {
      EXPECT_EQ(output.out, "");
    }
    for (const std::string& part : row.out) EXPECT_NE(output.out.find(part), std::string::npos) << part << output.out;
    if (*row.err == '\0') {
      EXPECT_EQ(output.err, "");
    } else {
      EXPECT_EQ(output.err.rfind("meravint-check: ", 0), 0u) << output.err;
      EXPECT_NE(output.err.find(row.err), std::string::npos) << output.err;
    }
  }
}
