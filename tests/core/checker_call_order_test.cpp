// Every report says whether the sections were checked in the installer's call
// order or each alone, and which disk a run called after others starts with
// when it is not the first.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "report_html.h"
#include "report_json.h"
#include "report_sarif.h"
#include "report_text.h"
#include "text_count.h"

namespace {

KeyReport Installed(const std::string& name) {
  KeyReport key;
  key.key = name;
  key.fate = KeyFate::kInstalled;
  key.keyword = "INSTALLDIR";
  key.archivePath = "Z:\\M\\DISK1\\EXTRAS.ZIP";
  key.memberPath = "ENG\\" + name;
  key.attempts.push_back({key.archivePath, key.memberPath, "C:\\INSTALLDIR", 0, "Z:\\M\\DISK2\\EXTRAS.ZIP"});
  return key;
}

// [Extras] then [Help], each run by eng, DEU and the stand-in FRA. Called in
// turn, [Help]'s eng and DEU start with disk 2 in the drive, FRA with disk 3.
MediumReport TwoSections(bool inCallOrder) {
  MediumReport report;
  report.scriptPath = "Z:\\M\\SRC\\MERAVINT.INI";
  report.archiveFolder = "Z:\\M\\DISK1";
  report.unzipLibrary.path = "Z:\\M\\SRC\\DUNZIP32.DLL";
  report.unzipLibrary.binding = LibraryBinding::kBound;
  for (const char* name : {"Extras", "Help"}) {
    SectionReport section{name, {}};
    section.runs = {{"eng", {Installed("HELP.TXT")}}, {"DEU", {Installed("HELP.TXT")}}, {"FRA", {}, true}};
    report.sections.push_back(section);
  }
  if (!inCallOrder) return report;
  report.callOrder = {"Extras", "Help"};
  std::vector<LanguageRun>& help = report.sections[1].runs;
  help[0].startDisk = help[1].startDisk = "Disk 2";
  help[0].startDiskFolder = help[1].startDiskFolder = "Z:\\M\\DISK2";
  help[2].startDisk = "3";
  help[2].startDiskFolder = "Z:\\M\\DISK3";
  return report;
}

std::string Page(const MediumReport& report) { return FormatReportHtml(report); }
std::string Sarif(const MediumReport& report) { return FormatReportSarif(report, {"1.1.0", "file:///C:/REL/doc/"}); }

}  // namespace

TEST(CheckerCallOrderReportTest, EveryReportSaysHowTheSectionsWereCheckedAndTheDiskARunStartsWith) {
  const struct {
    const char* name;
    std::string (*format)(const MediumReport&);
    std::vector<std::string> inTurn;  // each once in the report of the sections in call order
    std::vector<std::string> alone;   // each once in the report of the sections each checked alone
    std::string startDiskShown;       // only where a run starts with another disk than the first
    std::size_t startDisks;           // times it is shown in the report in call order
  } cases[] = {
      /* 0 */ {"text",
               FormatReportText,
               {"archives Z:\\M\\DISK1\nsections in call order: [Extras], [Help]; the disk in the drive carries from "
                "one to the next\nunzip library ",
                "\n[Extras] language eng\n",
                "\n[Help] language eng, starting with the disk given for \"Disk 2\" (Z:\\M\\DISK2) in the drive\n",
                "\n[Help] language DEU, starting with the disk given for \"Disk 2\" (Z:\\M\\DISK2) in the drive\n",
                "\n[Help] any other language such as FRA, starting with the disk given for \"3\" (Z:\\M\\DISK3) in the "
                "drive\n"},
               {"archives Z:\\M\\DISK1\neach section checked alone, from the first disk\nunzip library ",
                "\n[Help] language eng\n"},
               "starting with",
               3},
      /* 1 */
      {"JSON",
       FormatReportJson,
       {"\"archiveFolder\": \"Z:\\\\M\\\\DISK1\",\n  \"callOrder\": [\"Extras\", \"Help\"],\n",
        "{\"language\": \"DEU\", \"standIn\": false, \"startDisk\": {\"disk\": \"Disk 2\", \"folder\": "
        "\"Z:\\\\M\\\\DISK2\"}, \"keys\": [",
        "{\"language\": \"FRA\", \"standIn\": true, \"startDisk\": {\"disk\": \"3\", \"folder\": "
        "\"Z:\\\\M\\\\DISK3\"}, \"keys\": ["},
       {"\"archiveFolder\": \"Z:\\\\M\\\\DISK1\",\n  \"callOrder\": null,\n"},
       "\"startDisk\": {",
       3},
      /* 2 */
      {"page",
       Page,
       {"<p class=\"calls\">sections in call order: [Extras], [Help]; the disk in the drive carries from one "
        "to the next</p>",
        "<p class=\"note start-disk\">eng, DEU: starting with the disk given for &quot;Disk 2&quot; "
        "(Z:\\M\\DISK2) in the drive</p>",
        "<p class=\"note start-disk\">any other language such as FRA: starting with the disk given for "
        "&quot;3&quot; (Z:\\M\\DISK3) in the drive</p>"},
       {"<p class=\"calls\">each section checked alone, from the first disk</p>"},
       "start-disk",
       2},
      /* 3 */
      {"SARIF",
       Sarif,
       {"\"invocations\": [{\"executionSuccessful\": true, \"exitCode\": 0, \"properties\": {\"callOrder\": "
        "[\"Extras\", \"Help\"]}}]"},
       {"\"invocations\": [{\"executionSuccessful\": true, \"exitCode\": 0, \"properties\": {\"callOrder\": "
        "null}}]"},
       "",
       0},
  };
  const MediumReport inTurn = TwoSections(true);
  const MediumReport alone = TwoSections(false);
  for (const auto& row : cases) {
    SCOPED_TRACE(row.name);
    const std::string inTurnReport = row.format(inTurn);
    const std::string aloneReport = row.format(alone);
    for (const std::string& part : row.inTurn) EXPECT_EQ(Count(inTurnReport, part), 1u) << part << "\n" << inTurnReport;
    for (const std::string& part : row.alone) EXPECT_EQ(Count(aloneReport, part), 1u) << part << "\n" << aloneReport;
    if (row.startDiskShown.empty()) continue;
    // [Extras] starts with the first disk, and so does every run checked alone;
    // the page names the disk once for the languages that start with it.
    EXPECT_EQ(Count(inTurnReport, row.startDiskShown), row.startDisks) << inTurnReport;
    EXPECT_EQ(Count(aloneReport, row.startDiskShown), 0u) << aloneReport;
  }
  // The JSON report says for every run that starts with the first disk.
  EXPECT_EQ(Count(FormatReportJson(inTurn), "\"startDisk\": null"), 3u);
  EXPECT_EQ(Count(FormatReportJson(alone), "\"startDisk\": null"), 6u);
}
