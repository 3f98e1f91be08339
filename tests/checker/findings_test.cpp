// The checker on sample media, each with one pitfall: the findings it reports,
// their grades and the exit status; and its command line through the shipped
// meravint-check.exe.
#include <gtest/gtest.h>
#include <windows.h>

#include <cstring>
#include <string>
#include <vector>

#include "built_files.h"
#include "checker_program.h"
#include "files.h"
#include "finding_words.h"
#include "free_space_double.h"
#include "host_command.h"
#include "medium_check.h"
#include "report_text.h"
#include "sample_media.h"
#include "script_reads.h"
#include "temp_folder.h"

namespace {

// Builds the one-line form used when a reported finding matches no expected one: id, grade name,
// line, key, the languages as LanguageList renders them with the report's StandInCode, then the
// message.
std::string Describe(const MediumReport& report, const Finding& finding) {
  return std::string(DefinitionOf(finding.code).id) + " " + GradeName(finding.grade) + " line " +
         std::to_string(finding.line) + " " + finding.key + " (" +
         LanguageList(finding.languages, StandInCode(report)) + "): " + FindingMessage(finding);
}

// Every field must agree exactly except the message, which need only contain expected.message.
// Languages are compared as the rendered LanguageList text, so an expectation writes them as that
// text. The section is not compared.
bool Matches(const MediumReport& report, const Finding& finding, const ExpectedFinding& expected) {
  return finding.code == expected.code && finding.grade == expected.grade && finding.line == expected.line &&
         finding.key == expected.key && LanguageList(finding.languages, StandInCode(report)) == expected.languages &&
         FindingMessage(finding).find(expected.message) != std::string::npos && finding.allowed == expected.allowed;
}

// The three destination folders of the request, made with the files already in them.
void GiveDestinationFolders(const TempFolder& root, const std::vector<ExistingFile>& existing, CheckRequest* request) {
  // Each folder lies under root, so it goes away with the temporary folder.
  request->installationFolder = root.Join("DEST");
  request->systemFolder = root.Join("SYS");
  request->windowsFolder = root.Join("WIN");
  request->installationFolderGiven = request->systemFolderGiven = request->windowsFolderGiven = true;
  // The folders are made before any earlier file is written, since those files are written into
  // them.
  for (const std::string& folder : {request->installationFolder, request->systemFolder, request->windowsFolder})
    CreateFolders(folder);
  for (const ExistingFile& file : existing) {
    // file.folder is a path under root; for example "SYS" and "ACMEUI.DLL" give
    // root\SYS\ACMEUI.DLL.
    const std::string path = root.Join(file.folder + "\\" + file.name);
    WriteTextFile(path, "the earlier file\r\n");
    if (file.readOnly) {
      // A fatal assertion in this void helper returns only from the helper, so the test goes on to
      // run the check with whatever was laid so far.
      ASSERT_TRUE(SetFileAttributesA(path.c_str(), FILE_ATTRIBUTE_READONLY));
    }
  }
}

}  // namespace

// Each sample is laid in a fresh temporary folder, checked in process through CheckMedium, then
// judged three ways: its findings against the expected ones in both directions, its exit status,
// and the text report's line for each finding.
TEST(CheckerFindingsTest, EachSampleMediumGivesItsFindingsAndExitStatus) {
  for (const SampleMedium& sample : SampleMedia()) {
    SCOPED_TRACE(sample.medium.name);
    TempFolder root;
    // SRC receives the script and ARC the archives; later code reaches them as folders.script and
    // folders.archives.
    const MediumFolders folders{root.Join("SRC"), root.Join("ARC")};
    LayMedium(sample.medium, folders);
    CheckRequest request = RequestFor(sample.medium, folders);
    // Only samples that list earlier files get the three destination folders. The others keep the
    // request RequestFor built.
    if (!sample.existing.empty()) GiveDestinationFolders(root, sample.existing, &request);
    // Whatever the host's disk holds, the destinations have room.
    const FreeSpaceDouble space(1ll << 40);
    MediumReport report;
    std::string problem;
    // The result is held back and asserted only after the read-only flags are cleared, so a failed
    // check still clears them before the assertion leaves the test.
    const bool checked = CheckMedium(request, &report, &problem);
    // A read-only file would outlive its temporary folder.
    for (const ExistingFile& file : sample.existing)
      SetFileAttributesA(root.Join(file.folder + "\\" + file.name).c_str(), 0);
    ASSERT_TRUE(checked) << problem;

    // Each expected entry can be marked seen once. The inner loop does not stop at a match, so one
    // reported finding marks every unseen entry it matches.
    std::vector<bool> expectedSeen(sample.findings.size(), false);
    for (const Finding& finding : report.findings) {
      bool expected = false;
      for (std::size_t i = 0; i < sample.findings.size(); ++i) {
        if (!expectedSeen[i] && Matches(report, finding, sample.findings[i])) expected = expectedSeen[i] = true;
      }
      // A reported finding that matches no unseen expected entry fails here as unexpected.
      EXPECT_TRUE(expected) << "unexpected finding: " << Describe(report, finding);
    }
    // An expected entry that no finding marked fails here as missing, which makes the comparison
    // run both ways.
    for (std::size_t i = 0; i < sample.findings.size(); ++i) {
      const ExpectedFinding& missing = sample.findings[i];
      EXPECT_TRUE(expectedSeen[i]) << "missing finding: " << DefinitionOf(missing.code).id << " "
                                   << GradeName(missing.grade) << " line " << missing.line << " " << missing.key << " ("
                                   << missing.languages << "): " << missing.message;
    }
    EXPECT_EQ(ExitStatusOf(report), sample.exitStatus);

    // Each finding a line of its own in the form compilers write.
    const std::string text = FormatReportText(report);
    for (const Finding& finding : report.findings) {
      // The place reads "[Section] KEY (LANGS) ", with each part present only when its field is
      // non-empty.
      std::string place;
      if (!finding.section.empty()) place += "[" + finding.section + "] ";
      if (!finding.key.empty()) place += finding.key + " ";
      if (!finding.languages.empty()) place += "(" + LanguageList(finding.languages, StandInCode(report)) + ") ";
      // The trailing space becomes the colon. For example, "[Printer] FONTS.DAT (ENG) " becomes
      // "[Printer] FONTS.DAT (ENG):". An empty place stays empty, and so does the space after it.
      if (!place.empty()) place.back() = ':';
      // An allowed finding is a note: "note: error allowed by the script: ".
      const std::string grade = finding.allowed == Allowance::kNone
                                    ? GradeName(finding.grade)
                                    : "note: " + std::string(GradeName(finding.grade)) + " allowed by the script";
      const std::string line = "\n" + report.scriptPath +
                               (finding.line == 0 ? "" : ":" + std::to_string(finding.line)) + ": " + grade + ": " +
                               place + (place.empty() ? "" : " ") + FindingMessage(finding) + " [" +
                               DefinitionOf(finding.code).id + "]\n";
      EXPECT_NE(text.find(line), std::string::npos) << line << "\n" << text;
    }
  }
}

// Runs the shipped program on a medium whose two entries both end as warnings, and expects exit
// status 1 in text and JSON alike.
TEST(CheckerCommandLineTest, ReportsEveryEntryAndExitsWithTheWorstGrade) {
  TempFolder root;
  const SampleMedium* sample = FindSampleMedium("an archive on another disk");  // a warning
  ASSERT_NE(sample, nullptr);
  const MediumFolders folders{root.Join("SRC"), root.Join("ARC")};
  LayMedium(sample->medium, folders);
  // Both folders are quoted so that paths with spaces stay single arguments. Later tests build
  // their arguments the same way.
  const std::string media = "\"" + folders.script + "\" \"" + folders.archives + "\"";

  const CheckerOutput text = RunChecker(root, media + " --lang DEU --install C:\\DRIVER");
  EXPECT_EQ(text.exitStatus, 1u) << text.out << text.err;
  EXPECT_NE(text.out.find("[Printer] language DEU"), std::string::npos) << text.out;
  // The key is padded to a common column: FONTS.DAT's 9 characters plus 3 spaces, and README.TXT's
  // 10 plus 2, both make 12.
  EXPECT_NE(text.out.find("FONTS.DAT   not installed: DISK2.ZIP is not in the archive folder, prompt \"Please "
                          "insert Disk 2 in source drive\"; Cancel ends the run here"),
            std::string::npos)
      << text.out;
  EXPECT_NE(text.out.find("README.TXT  not reached: the run ends at the disk prompt for FONTS.DAT"), std::string::npos)
      << text.out;
  // The summary counts match the two lines above: neither entry installed, and each gives one
  // warning.
  EXPECT_NE(text.out.find("1 section, 1 language, 2 entries checked: 0 installed, 2 not; 0 errors, 2 warnings"),
            std::string::npos)
      << text.out;
  EXPECT_EQ(text.err, "");

  // The second run names the section and drops --install; it is still expected to end in the disk
  // prompt.
  const CheckerOutput json = RunChecker(root, media + " --section Printer --lang DEU --json");
  EXPECT_EQ(json.exitStatus, 1u) << json.err;
  EXPECT_NE(json.out.find("\"outcome\": \"disk prompt\""), std::string::npos) << json.out;
  EXPECT_NE(json.out.find("\"text\": \"Please insert Disk 2 in source drive\""), std::string::npos) << json.out;
  EXPECT_NE(json.out.find("\"exitStatus\": 1"), std::string::npos) << json.out;
}

// Where Windows will not put the file in place (a read-only file of its name,
// a folder of its name), the key's line, the summary and the JSON say it is not
// installed, as the finding does; an installation folder given with a trailing
// dot is the folder the unzip library makes of it.
TEST(CheckerCommandLineTest, TellsTheFilesWindowsWillNotPutInPlaceAsNotInstalled) {
  // The destinations are laid by hand here: a folder under the file's name in DEST, a read-only
  // file in SYS, and a plain earlier file in WIN.
  TempFolder root;
  const SampleMedium* sample = FindSampleMedium("a read-only file that would be replaced");
  ASSERT_NE(sample, nullptr);
  const MediumFolders folders{root.Join("SRC"), root.Join("ARC")};
  LayMedium(sample->medium, folders);
  for (const char* folder : {"DEST", "SYS", "WIN"}) CreateFolders(root.Join(folder));
  // The folder DEST\ACMEHLP.TXT takes the name the entry installs to, which gives the second
  // refusal.
  CreateFolders(root.Join("DEST\\ACMEHLP.TXT"));
  const std::string readOnly = root.Join("SYS\\ACMEUI.DLL");
  WriteTextFile(readOnly, "the earlier file\r\n");
  WriteTextFile(root.Join("WIN\\ACME.INI"), "the earlier file\r\n");
  ASSERT_TRUE(SetFileAttributesA(readOnly.c_str(), FILE_ATTRIBUTE_READONLY));
  // --install is given as "DEST." with a trailing dot, yet the installed line below names
  // root\DEST.
  const std::string media = "\"" + folders.script + "\" \"" + folders.archives + "\" --lang ENG --install \"" +
                            root.Join("DEST.") + "\" --system \"" + root.Join("SYS") + "\" --windows \"" +
                            root.Join("WIN") + "\"";

  const CheckerOutput text = RunChecker(root, media);
  // Both runs happen before the read-only flag is cleared, so each sees the file Windows refuses
  // to replace.
  const CheckerOutput json = RunChecker(root, media + " --json");
  SetFileAttributesA(readOnly.c_str(), 0);  // a read-only file would outlive its temporary folder
  // Exit status 2 goes with the 2 errors in the summary below, where the 1 warning alone would
  // give 1.
  EXPECT_EQ(text.exitStatus, 2u) << text.out << text.err;
  EXPECT_NE(text.out.find("ACME.DLL     installed from language copy VENDOR.ZIP ENG\\ACME.DLL -> INSTALLDIR (" +
                          root.Join("DEST") + ")\r\n"),
            std::string::npos)
      << text.out;
  EXPECT_NE(text.out.find("ACMEUI.DLL   not installed: Windows refuses to replace the read-only file " + readOnly +
                          " (result 5)"),
            std::string::npos)
      << text.out;
  EXPECT_NE(text.out.find("ACMEHLP.TXT  not installed: a folder " + root.Join("DEST\\ACMEHLP.TXT") +
                          " has the file's name, and no file can replace it (result 5)"),
            std::string::npos)
      << text.out;
  // The same refusal appears as a compiler-style error line with its id.
  EXPECT_NE(text.out.find(": error: [Printer] ACMEHLP.TXT (ENG): not installed: a folder " +
                          root.Join("DEST\\ACMEHLP.TXT") + " has the file's name, and no file can replace it [MC503]"),
            std::string::npos)
      << text.out;
  // ACME.DLL is one of the 2 installed entries. The 2 not installed match the two refusals above.
  EXPECT_NE(text.out.find("1 section, 1 language, 4 entries checked: 2 installed, 2 not; 2 errors, 1 warning"),
            std::string::npos)
      << text.out;
  EXPECT_EQ(text.out.find("[MC302]"), std::string::npos) << text.out;

  EXPECT_EQ(json.exitStatus, 2u) << json.err;
  EXPECT_NE(json.out.find("\"outcome\": \"refused\""), std::string::npos) << json.out;
  EXPECT_NE(json.out.find("\"refusal\": \"Windows refuses to replace the read-only file "), std::string::npos)
      << json.out;
  EXPECT_NE(json.out.find("\"code\": \"MC503\""), std::string::npos) << json.out;
}

// Each prompt for a disk given is answered OK with that disk's folder in the
// drive; --cancel answers Cancel all the same.
TEST(CheckerCommandLineTest, AnswersThePromptsOfTheDisksGivenAndCancelsOnRequest) {
  TempFolder root;
  const SampleMedium* sample = FindSampleMedium("two disks, every disk given: clean");
  ASSERT_NE(sample, nullptr);
  const MediumFolders folders{root.Join("SRC"), root.Join("ARC")};
  LayMedium(sample->medium, folders);
  // Disk 1 is given as the archive folder itself. Disk 2 is given as OtherDiskFolder(folders, 0),
  // the first of the other disks.
  const std::string disks = "\"" + folders.script + "\" \"" + folders.archives +
                            "\" --disk \"Disk 1=" + folders.archives +
                            "\" --disk \"Disk 2=" + OtherDiskFolder(folders, 0) + "\" --lang ENG";

  // With every prompt answered OK, all 3 entries install and the exit status is 0.
  const CheckerOutput clean = RunChecker(root, disks);
  EXPECT_EQ(clean.exitStatus, 0u) << clean.out << clean.err;
  EXPECT_NE(clean.out.find("FONTS.DAT    installed from language copy DISK2.ZIP ENG\\FONTS.DAT -> INSTALLDIR, after "
                           "\"Please insert Disk 2 in source drive\" OK with " +
                           OtherDiskFolder(folders, 0)),
            std::string::npos)
      << clean.out;
  EXPECT_NE(clean.out.find("README.TXT   installed from language copy DISK1.ZIP ENG\\README.TXT -> INSTALLDIR, after "
                           "\"Please insert Disk 1 in source drive\" OK with " +
                           folders.archives),
            std::string::npos)
      << clean.out;
  EXPECT_NE(clean.out.find("3 entries checked: 3 installed, 0 not; 0 errors, 0 warnings"), std::string::npos)
      << clean.out;

  // The same disks with --cancel: the Disk 2 prompt is answered Cancel, its diskFolder is null, an
  // entry after it is not reached, and the exit status is 1.
  const CheckerOutput cancelled = RunChecker(root, disks + " --cancel --json");
  EXPECT_EQ(cancelled.exitStatus, 1u) << cancelled.out << cancelled.err;
  EXPECT_NE(cancelled.out.find("{\"label\": \"Disk 2\", \"text\": \"Please insert Disk 2 in source drive\""),
            std::string::npos)
      << cancelled.out;
  EXPECT_NE(cancelled.out.find("\"answer\": \"Cancel\", \"diskFolder\": null}"), std::string::npos) << cancelled.out;
  EXPECT_NE(cancelled.out.find("\"outcome\": \"not reached\""), std::string::npos) << cancelled.out;
}

// Where the disk in the drive lacks the file, the finding names the other disk
// that holds it as the command line gives it, with its folder, in the text and
// the JSON; a user who cancels every prompt never meets that disk in the drive.
TEST(CheckerCommandLineTest, SaysOnWhichGivenDiskTheFileTheDriveLacksLies) {
  const std::string threeDisks =
      "three disks, an entry asks for the disk in the drive while its archive lies on disk 3";
  const std::string oneName = "two disks with an archive of one name, the file in the first disk's";
  // Each row runs the text and the JSON report. The row's line must appear in the text after its
  // placeholders are filled in, and its facts in the JSON.
  const struct {
    const char* name;
    std::string medium;
    std::string firstDisk;  // given with --disk for the archive folder too; "" for none
    bool cancel;
    DWORD exitStatus;
    // {ARC} and {DISK2}, {DISK3} stand for the folders of the disks.
    std::string line;   // in the text report
    std::string facts;  // in the JSON report; "" for none, and then no disk is said to hold the file
  } cases[] = {
      /* 0 */
      {"the disk in the drive asked for again, the file on disk 3", threeDisks, "", false, 2,
       "[Printer] HELP.TXT (ENG): the disk given for \"Disk 2\" ({DISK2}) does not hold DISK3.ZIP: the prompt "
       "\"Please insert Disk 2 in source drive\" comes back after OK, and only Cancel ends it; Cancel ends the run and "
       "1 later key is not installed; the file lies on disk 3 ({DISK3}): name that disk in the entry [MC402]",
       "\"lyingOnDisks\": [\"3\"], \"lyingInFolders\": [\"{DISK3}\"]"},
      /* 1 */
      {"every prompt cancelled: disk 2 never comes into the drive", threeDisks, "", true, 1,
       "[Printer] FONTS.DAT (ENG): needs another disk: DISK2.ZIP is not in the archive folder, so the user is asked "
       "\"Please insert Disk 2 in source drive\"; Cancel ends the run and 2 later keys are not installed [MC401]",
       ""},
      /* 2 */
      {"the file in the first disk's archive of that name", oneName, "", false, 2,
       "[Printer] README.TXT (ENG): not installed: in no language folder and not under the fall-back folder (2 places "
       "tried); the disk in the drive ({DISK2}) lacks it, but it lies on the first disk ({ARC}) [MC301]",
       "\"diskFolder\": \"{DISK2}\", \"lyingOnDisks\": [\"\"], \"lyingInFolders\": [\"{ARC}\"]"},
      /* 3 */
      {"the first disk given by its number", oneName, "1", false, 2,
       "the disk in the drive ({DISK2}) lacks it, but it lies on disk 1 ({ARC}) [MC301]",
       "\"lyingOnDisks\": [\"1\"], \"lyingInFolders\": [\"{ARC}\"]"},
      /* 4 */
      {"the first disk given by its label", oneName, "Disk 1", false, 2,
       "the disk in the drive ({DISK2}) lacks it, but it lies on disk \"Disk 1\" ({ARC}) [MC301]",
       "\"lyingOnDisks\": [\"Disk 1\"], \"lyingInFolders\": [\"{ARC}\"]"},
      /* 5 */
      {"cancelled, the first disk stays in the drive", oneName, "", true, 1,
       "[Printer] FONTS.DAT (ENG): needs another disk: FONTS.ZIP is not in the archive folder", ""},
  };
  for (const auto& row : cases) {
    SCOPED_TRACE(row.name);
    const SampleMedium* sample = FindSampleMedium(row.medium);
    ASSERT_NE(sample, nullptr);
    TempFolder root;
    const MediumFolders folders{root.Join("SRC"), root.Join("ARC")};
    LayMedium(sample->medium, folders);
    std::string arguments = "\"" + folders.script + "\" \"" + folders.archives + "\" --lang ENG";
    // For example, row 3 adds --disk "1=ARC" and row 4 adds --disk "Disk 1=ARC". Row 2 gives none,
    // and its JSON then names the first disk "" while its text says "the first disk".
    if (!row.firstDisk.empty()) arguments += " --disk \"" + row.firstDisk + "=" + folders.archives + "\"";
    // Every other disk is always given, with the folder its index yields.
    for (std::size_t i = 0; i < sample->medium.otherDisks.size(); ++i)
      arguments += " --disk \"" + sample->medium.otherDisks[i].disk + "=" + OtherDiskFolder(folders, i) + "\"";
    if (row.cancel) arguments += " --cancel";
    // The folders as the text report writes them, or as JSON texts.
    const auto withFolders = [&](std::string text, bool inJson) {
      const auto put = [&](const std::string& stand, std::string folder) {
        if (inJson) {
          // After an insert the search resumes two places on, past both backslashes. For example,
          // C:\T\D2 becomes C:\\T\\D2 without doubling any backslash twice.
          for (std::size_t at = folder.find('\\'); at != std::string::npos; at = folder.find('\\', at + 2))
            folder.insert(at, 1, '\\');
        }
        // The search resumes after the replacement, so a folder that itself holds a placeholder is
        // not replaced again.
        for (std::size_t at = text.find(stand); at != std::string::npos; at = text.find(stand, at + folder.size()))
          text.replace(at, stand.size(), folder);
      };
      put("{ARC}", folders.archives);
      for (std::size_t i = 0; i < sample->medium.otherDisks.size(); ++i)
        put("{DISK" + std::to_string(i + 2) + "}", OtherDiskFolder(folders, i));
      return text;
    };

    const CheckerOutput text = RunChecker(root, arguments);
    EXPECT_EQ(text.exitStatus, row.exitStatus) << text.out << text.err;
    const std::string line = withFolders(row.line, false);
    EXPECT_NE(text.out.find(line), std::string::npos) << line << "\n" << text.out;
    const CheckerOutput report = RunChecker(root, arguments + " --json");
    EXPECT_EQ(report.exitStatus, row.exitStatus) << report.err;
    // The rows with no facts are the cancelled ones. There the file's other disk must go unnamed
    // in both reports.
    if (row.facts.empty()) {
      EXPECT_EQ(text.out.find("lies on"), std::string::npos) << text.out;
      EXPECT_EQ(report.out.find("lyingOnDisks"), std::string::npos) << report.out;
    } else {
      const std::string facts = withFolders(row.facts, true);
      EXPECT_NE(report.out.find(facts), std::string::npos) << facts << "\n" << report.out;
    }
  }
}

// The library's version and whether it is ours head the report.
TEST(CheckerCommandLineTest, NamesTheUnzipLibraryItsVersionAndWhetherItIsOurs) {
  // Each row runs without --disk or --lang options. So even the clean medium, which exits 0 in the
  // disk test above, is expected to exit 1 here.
  const struct {
    const char* medium;
    const char* line;
    unsigned exitStatus;
  } cases[] = {
      {"two disks, every disk given: clean", "\\DUNZIP32.DLL, version 1.0.0.0, ours\r\n", 1},
      {"an unzip library that is not ours", "\\DUNZIP32.DLL, no version, not ours\r\n", 1},
      {"an unzip library of another maker, its version block in another language and code page",
       "\\DUNZIP32.DLL, version 3.1.4.0, not ours\r\n", 1},
      {"no unzip library beside the script", "\\DUNZIP32.DLL: not bound\r\n", 2},
  };
  for (const auto& row : cases) {
    SCOPED_TRACE(row.medium);
    TempFolder root;
    const SampleMedium* sample = FindSampleMedium(row.medium);
    ASSERT_NE(sample, nullptr);
    const MediumFolders folders{root.Join("SRC"), root.Join("ARC")};
    LayMedium(sample->medium, folders);
    const CheckerOutput output = RunChecker(root, "\"" + folders.script + "\" \"" + folders.archives + "\"");
    EXPECT_EQ(output.exitStatus, row.exitStatus) << output.out << output.err;
    // The library is named by the script folder joined with \DUNZIP32.DLL, followed by the row's
    // version and ownership text.
    EXPECT_NE(output.out.find("unzip library " + folders.script + row.line), std::string::npos) << output.out;
  }
}

// Findings of the whole script, from its bytes: no section, no key.
TEST(CheckerCommandLineTest, ReportsFindingsOfTheWholeScriptWithoutASection) {
  TempFolder root;
  const SampleMedium* sample = FindSampleMedium("a script saved as UTF-16 big-endian");
  ASSERT_NE(sample, nullptr);
  const MediumFolders folders{root.Join("SRC"), root.Join("ARC")};
  LayMedium(sample->medium, folders);
  const std::string media = "\"" + folders.script + "\" \"" + folders.archives + "\"";

  const CheckerOutput text = RunChecker(root, media);
  EXPECT_EQ(text.exitStatus, 2u) << text.out << text.err;
  // A whole-script finding carries no line number, so the path is followed directly by ": error:".
  EXPECT_NE(text.out.find("\n" + folders.script + "\\MERAVINT.INI: error: the script is saved as UTF-16 big-endian"),
            std::string::npos)
      << text.out;
  EXPECT_NE(text.out.find("and nothing is installed; save the script in the target's ANSI code page, or as UTF-16 "
                          "LE with its mark [MC102]\r\n"),
            std::string::npos)
      << text.out;
  const CheckerOutput json = RunChecker(root, media + " --json");
  EXPECT_EQ(json.exitStatus, 2u) << json.err;
  // rfind with position 0 can match only at the start, so this checks that the JSON begins with
  // the schemaVersion header.
  EXPECT_EQ(json.out.rfind("{\r\n  \"schemaVersion\": \"2.1\",\r\n", 0), 0u) << json.out;
  // A whole-script finding has null section, key and line and an empty language list. Its one fact
  // here is the code page.
  EXPECT_NE(json.out.find("{\"code\": \"MC102\", \"grade\": \"error\", \"section\": null, \"key\": null, "
                          "\"languages\": [], \"line\": null, \"facts\": {\"codePage\": 1252}, \"message\": "
                          "\"the script is saved as UTF-16 big-endian"),
            std::string::npos)
      << json.out;
}

// The files no entry asks for, on every disk the check sees: the entries of
// the sections not checked ask too, and each copy of an archive is told apart.
TEST(CheckerCommandLineTest, TellsTheFilesNoEntryOfTheWholeScriptAsksFor) {
  TempFolder root;
  const SampleMedium* sample = FindSampleMedium("files no entry asks for: a key misnamed, a readme");
  ASSERT_NE(sample, nullptr);
  const MediumFolders folders{root.Join("SRC"), root.Join("ARC")};
  LayMedium(sample->medium, folders);
  // Disk 1's copy of the archive, as the user may insert it, holds one file more.
  const std::string copy = root.Join("COPY");
  // The copy lacks the DEU members and README.TXT and adds ENG/drv/OLD.DLL. The expected lines
  // below therefore differ between the two archives.
  LayArchives({{"DRV.ZIP", {"ENG/drv/PRINTER.DLL", "ENG/HELP.TXT", "ENG/drv/OLD.DLL"}}}, copy);
  const std::string media = "\"" + folders.script + "\" \"" + folders.archives + "\" --section Printer";

  // Disk 1 is given as the copy, so the check sees DRV.ZIP in both ARC and COPY and reports each
  // by its own path.
  const CheckerOutput text = RunChecker(root, media + " --disk \"1=" + copy + "\"");
  EXPECT_EQ(text.exitStatus, 2u) << text.out << text.err;
  const std::string script = folders.script + "\\MERAVINT.INI";
  for (const std::string& line :
       {script + ":2: warning: [Printer] PRNTER.DLL: " + folders.archives +
            "\\DRV.ZIP holds ENG\\drv\\PRINTER.DLL, DEU\\drv\\PRINTER.DLL, which no entry asks for, near "
            "ENG\\drv\\PRNTER.DLL, DEU\\drv\\PRNTER.DLL, which this entry asks for and the archive lacks: most "
            "likely the member or the key is misnamed [MC309]\r\n",
        script + ": warning: " + folders.archives +
            "\\DRV.ZIP holds a file that no entry of the script asks for in any language folder or the fall-back "
            "folder, so nothing installs it: README.TXT [MC309]\r\n",
        script + ":2: warning: [Printer] PRNTER.DLL: " + copy +
            "\\DRV.ZIP holds ENG\\drv\\PRINTER.DLL, which no entry asks for, near ENG\\drv\\PRNTER.DLL",
        script + ": warning: " + copy + "\\DRV.ZIP holds a file that no entry of the script asks for"}) {
    EXPECT_NE(text.out.find(line), std::string::npos) << line << "\n" << text.out;
  }
  // [Help], not checked, asks for ENG\HELP.TXT in both copies.
  EXPECT_EQ(text.out.find("HELP.TXT"), std::string::npos) << text.out;

  // Without --disk only ARC's archive is seen. In the expected JSON each backslash appears
  // doubled.
  const CheckerOutput json = RunChecker(root, media + " --json");
  EXPECT_NE(json.out.find("{\"code\": \"MC309\", \"grade\": \"warning\", \"section\": null, \"key\": null, "
                          "\"languages\": [], \"line\": null, \"facts\": {\"archive\": \"DRV.ZIP\", \"path\": "),
            std::string::npos)
      << json.out;
  EXPECT_NE(json.out.find("\"members\": [\"README.TXT\"], \"count\": 1}"), std::string::npos) << json.out;
  EXPECT_NE(json.out.find("\"members\": [\"ENG\\\\drv\\\\PRINTER.DLL\", \"DEU\\\\drv\\\\PRINTER.DLL\"], \"count\": 2, "
                          "\"askedFor\": [\"ENG\\\\drv\\\\PRNTER.DLL\", \"DEU\\\\drv\\\\PRNTER.DLL\"]}"),
            std::string::npos)
      << json.out;
}

TEST(CheckerCommandLineTest, PrintsTheUsageWhenAskedAndExitsWithZero) {
  TempFolder root;
  // The help option is honoured wherever it stands, even after folders or another option.
  for (const char* arguments : {"--help", "-h", "/?", "SRC ARC --help", "--lang DEU -h"}) {
    SCOPED_TRACE(arguments);
    const CheckerOutput output = RunChecker(root, arguments);
    EXPECT_EQ(output.exitStatus, 0u) << output.err;
    std::string usage;
    // The output is expected with \r\n wherever UsageText has \n, and it must equal the usage
    // exactly.
    for (const char c : UsageText()) usage += c == '\n' ? "\r\n" : std::string(1, c);
    EXPECT_EQ(output.out, usage);
    EXPECT_EQ(output.err, "");
  }
}

TEST(CheckerCommandLineTest, SaysWhyItCouldNotRunAndExitsWithThree) {
  TempFolder root;
  CreateFolders(root.Join("ARC"));
  CreateFolders(root.Join("EMPTY"));
  WriteTextFile(root.Join("SRC\\MERAVINT.INI"), "[Printer]\r\n");
  // Each row must exit with 3, write nothing to standard output, and name its cause on standard
  // error.
  const struct {
    const char* name;
    std::string arguments;
    const char* message;
  } cases[] = {
      {"0: no folders", "", "expected SCRIPTFOLDER and ARCHIVEFOLDER, got 0 folders"},
      {"1: an unknown option", "A B --colour", "unknown option --colour"},
      {"2: an option without its value", "A B --lang", "--lang needs a value"},
      {"3: no script", "\"" + root.Join("EMPTY") + "\" \"" + root.Join("ARC") + "\"", "no script: "},
      {"4: no archive folder", "\"" + root.Join("SRC") + "\" \"" + root.Join("NONE") + "\"", "no archive folder: "},
      {"5: a disk without its folder", "A B --disk \"Disk 2\"", "--disk Disk 2: expected DISK=FOLDER"},
      {"6: a disk with an empty name", "A B --disk =C:\\D2", "--disk =C:\\D2: expected DISK=FOLDER"},
      {"7: a disk whose folder is missing",
       "\"" + root.Join("SRC") + "\" \"" + root.Join("ARC") + "\" --disk \"Disk 2=" + root.Join("NONE") + "\"",
       "no folder for the disk Disk 2: "},
  };
  for (const auto& row : cases) {
    SCOPED_TRACE(row.name);
    const CheckerOutput output = RunChecker(root, row.arguments);
    EXPECT_EQ(output.exitStatus, 3u);
    EXPECT_EQ(output.out, "");
    EXPECT_NE(output.err.find(row.message), std::string::npos) << output.err;
  }
}

// A script the profile functions would read nothing of is no clean medium:
// the check can't run, and says why.
TEST(CheckerCommandLineTest, SaysWhyItCannotReadTheScriptAndExitsWithThree) {
  static const char kSection[] = "[Printer]\r\nREADME.TXT=MAIN.ZIP,NULL,NULL,ENG,INSTALLDIR,1,Disk 1,1,Disk 1\r\n";
  const struct {
    const char* name;
    // lay writes whatever stands at the script's path. Only row 0 hands back a handle, which is
    // closed after the run. The assertions inside these lambdas return only from the lambda.
    void (*lay)(const std::string& script, HANDLE* held);
    const char* message;
  } cases[] = {
      /* 0 */
      {"held open by another program that shares it with no reader",
       [](const std::string& script, HANDLE* held) {
         WriteTextFile(script, kSection);
         *held = CreateFileA(script.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr);
         ASSERT_NE(*held, INVALID_HANDLE_VALUE);
       },
       "another program holds it open and lets no other program read it"},
      /* 1 */
      {"a folder", [](const std::string& script, HANDLE*) { CreateFolders(script); }, "it is a folder"},
      /* 2 */
      {"a pipe",
       [](const std::string& script, HANDLE*) {
         // The parent SRC folder is made first. The pipe is then made by /usr/bin/mkfifo on the
         // host, at the Unix path UnixPathOf gives for the script.
         CreateFolders(script.substr(0, script.rfind('\\')));
         const std::string unixPath = UnixPathOf(script);
         ASSERT_NE(unixPath, "");
         const HostCommandResult made = RunHostCommand({"/usr/bin/mkfifo", unixPath});
         ASSERT_TRUE(made.finished && made.status == 0) << made.output;
       },
       "it is no file on a disk but a pipe or a device"},
      /* 3 */
      {"1.2 GB, a section at its start",
       [](const std::string& script, HANDLE*) {
         WriteTextFile(script, kSection);
         // Sparse: the file system keeps only the first block.
         HANDLE file = CreateFileA(script.c_str(), GENERIC_WRITE, 0, nullptr, OPEN_EXISTING, 0, nullptr);
         ASSERT_NE(file, INVALID_HANDLE_VALUE);
         LARGE_INTEGER end;
         // 1200 × 1024 × 1024 is 1258291200 bytes, the size the expected message names. 67108864
         // is 64 × 1024 × 1024.
         end.QuadPart = 1200LL * 1024 * 1024;
         EXPECT_TRUE(SetFilePointerEx(file, end, nullptr, FILE_BEGIN) && SetEndOfFile(file));
         CloseHandle(file);
       },
       "it holds 1258291200 bytes, more than the 67108864 the checker reads"},
  };
  for (const auto& row : cases) {
    SCOPED_TRACE(row.name);
    TempFolder root;
    CreateFolders(root.Join("ARC"));
    const std::string script = root.Join("SRC\\MERAVINT.INI");
    HANDLE held = INVALID_HANDLE_VALUE;
    row.lay(script, &held);
    const CheckerOutput output = RunChecker(root, "\"" + root.Join("SRC") + "\" \"" + root.Join("ARC") + "\"");
    // The handle stays open through the run, so the checker finds the script held.
    if (held != INVALID_HANDLE_VALUE) CloseHandle(held);
    EXPECT_EQ(output.exitStatus, 3u) << output.out;
    EXPECT_EQ(output.out, "");
    EXPECT_NE(output.err.find("meravint-check: cannot read the script " + script + ": " + row.message),
              std::string::npos)
        << output.err;
  }
}

// A section whose key names pass the 1 MiB the localiser reads of them: every
// key past that, and no other, is named an error.
TEST(CheckerFindingsTest, NamesTheKeysPastTheCeilingOfTheKeyList) {
  TempFolder root;
  const MediumFolders folders{root.Join("SRC"), root.Join("ARC")};
  std::string script = "[Printer]\r\n";
  std::vector<std::string> keys;
  // 10000 + i keeps every number at five digits, so each key is exactly 200 characters: "K10000_"
  // is 7, plus 189 x's, plus ".TXT". With its terminator a name takes 201 bytes, and 1048576 bytes
  // hold 5216 whole names (5216 × 201 = 1048416).
  for (int i = 0; i < 5500; ++i) {
    std::string key = "K" + std::to_string(10000 + i) + "_";
    key += std::string(200 - key.size() - 4, 'x') + ".TXT";
    keys.push_back(key);
    // The archive is on no disk: the run ends at the first key's prompt.
    script += key + "=MISSING.ZIP,NULL,NULL,ENG,INSTALLDIR,1,Disk 1,1,Disk 1\r\n";
  }
  // The medium lays the script and no archives, so MISSING.ZIP is found nowhere.
  LayMedium({"5,500 keys of 200 characters", script, {}}, folders);
  const std::string scriptPath = folders.script + "\\MERAVINT.INI";
  ReadBuffer keyList;
  const std::size_t length = ReadKeyList(keyList, "Printer", scriptPath.c_str());
  // The names the localiser walks: whole, in the part of the list its read holds.
  std::size_t keysRead = 0;
  // Each step moves past the name and its terminator, and the walk ends when KeyAt gives null.
  // keysRead is bounded only loosely by the two assertions below.
  for (std::size_t at = 0; const char* key = KeyAt(keyList.text(), length, at); at += std::strlen(key) + 1) ++keysRead;
  ASSERT_GT(keysRead, 5000u);
  ASSERT_LT(keysRead, keys.size());
  // The keys expected to be named are exactly those from index keysRead on, in script order.
  const std::vector<std::string> past(keys.begin() + static_cast<std::ptrdiff_t>(keysRead), keys.end());

  // A bare request with only the two folders; every other field keeps its default.
  CheckRequest request;
  request.scriptFolder = folders.script;
  request.archiveFolder = folders.archives;
  MediumReport report;
  std::string problem;
  ASSERT_TRUE(CheckMedium(request, &report, &problem)) << problem;
  std::vector<std::string> named;
  for (const Finding& finding : report.findings) {
    if (finding.code != FindingCode::kKeyPastReadCeiling) continue;
    EXPECT_EQ(finding.grade, Grade::kError);
    EXPECT_NE(FindingMessage(finding).find("lies past the first 1048576 bytes of the section's key names"),
              std::string::npos);
    EXPECT_EQ(finding.section, "Printer");
    named.push_back(finding.key);
  }
  ASSERT_EQ(named.size(), past.size());
  // The names must equal the past keys in order, not only in number.
  EXPECT_TRUE(named == past) << "first named " << named.front() << ", first past " << past.front();
  EXPECT_EQ(ExitStatusOf(report), kExitErrors);
}
