// The checker's machine-read reports checked by real validators on the host,
// for every sample medium, a medium of the findings of sizes, the release's
// sample medium and the demonstration's media: the JSON report against
// docs/checker-report.schema.json, the SARIF log by Microsoft's SARIF
// validator.
#include <gtest/gtest.h>
#include <windows.h>

#include <string>
#include <vector>

#include "built_files.h"
#include "checker_program.h"
#include "expanding_medium.h"
#include "files.h"
#include "free_space_double.h"
#include "host_command.h"
#include "medium_check.h"
#include "platform_text.h"
#include "report_json.h"
#include "report_sarif.h"
#include "sample_media.h"
#include "temp_folder.h"

namespace {

// The reports, written where the host's validators read them: a file per medium.
struct ReportFiles {
  std::string folder;  // a Unix path
  std::vector<std::string> json;
  std::vector<std::string> sarif;
  std::vector<std::string> names;  // the media's, in the same order
};

// The paths of the next medium's reports.
std::string NextReport(const ReportFiles& files, const char* extension) {
  return files.folder + "/" + std::to_string(files.names.size()) + extension;
}

void AddReports(ReportFiles* files, const std::string& medium, const std::string& json, const std::string& sarif) {
  const std::string jsonPath = NextReport(*files, ".json");
  const std::string sarifPath = NextReport(*files, ".sarif");
  WriteTextFile(WinePathOf(jsonPath.c_str()), json);
  if (!sarif.empty()) WriteTextFile(WinePathOf(sarifPath.c_str()), sarif);
  files->json.push_back(jsonPath);
  files->sarif.push_back(sarifPath);
  files->names.push_back(medium);
}

// Lines of the output holding the text.
std::vector<std::string> LinesWith(const std::string& output, const std::string& text) {
  std::vector<std::string> lines;
  std::size_t begin = 0;
  while (begin < output.size()) {
    std::size_t end = output.find('\n', begin);
    if (end == std::string::npos) end = output.size();
    const std::string line = output.substr(begin, end - begin);
    if (line.find(text) != std::string::npos) lines.push_back(line);
    begin = end + 1;
  }
  return lines;
}

// The JSON report and SARIF log of the shipped program run with the arguments,
// which name the medium's folders; it exits with at most the status given.
void AddProgramReports(ReportFiles* files, const std::string& medium, const std::string& arguments,
                       unsigned worstExitStatus) {
  TempFolder root;
  const std::string sarif = NextReport(*files, ".sarif");
  const CheckerOutput json = RunChecker(root, arguments + " --json --sarif \"" + WinePathOf(sarif.c_str()) + "\"");
  EXPECT_LE(json.exitStatus, worstExitStatus) << medium << "\n" << json.out << json.err;
  AddReports(files, medium, json.out, "");
}

// Besides every sample medium checked alone: the medium of the findings of
// sizes, checked in the test's process with a double for the free space.
const std::size_t kSizesReports = 1;
// And the release's sample medium, the demonstration's two media and a sample
// checked in call order, through the shipped program.
const std::size_t kProgramReports = 4;

ReportFiles WriteReports() {
  ReportFiles files{std::string(REPORT_FOLDER) + "/" + std::to_string(GetCurrentProcessId()), {}, {}, {}};
  CreateFolders(WinePathOf(files.folder.c_str()));
  for (const SampleMedium& sample : SampleMedia()) {
    TempFolder root;
    const MediumFolders folders{root.Join("SRC"), root.Join("ARC")};
    LayMedium(sample.medium, folders);
    MediumReport report;
    std::string problem;
    if (!CheckMedium(RequestFor(sample.medium, folders), &report, &problem)) {
      ADD_FAILURE() << sample.medium.name << ": " << problem;
      continue;
    }
    RewriteTexts(&report, Utf8OfAnsi);
    AddReports(&files, sample.medium.name, FormatReportJson(report),
               FormatReportSarif(report, {"1.1.0", "file:///C:/driver-support/doc/"}));
  }

  // The findings of sizes, on a member that expands past any sane ratio into a
  // destination with less room than it needs.
  {
    TempFolder root;
    const MediumFolders folders{root.Join("SRC"), root.Join("ARC")};
    CheckRequest request = RequestFor({}, folders);
    request.installationFolder = root.Join("DEST");
    request.installationFolderGiven = true;
    CreateFolders(request.installationFolder);
    const FreeSpaceDouble space(1 << 20);
    MediumReport report;
    std::string problem;
    if (LayExpandingMedium(folders, root.Join("PACKED")) && CheckMedium(request, &report, &problem)) {
      RewriteTexts(&report, Utf8OfAnsi);
      AddReports(&files, "a member that expands too far, on too small a volume", FormatReportJson(report),
                 FormatReportSarif(report, {"1.1.0", "file:///C:/driver-support/doc/"}));
    } else {
      ADD_FAILURE() << "the expanding medium: " << problem;
    }
  }

  TempFolder root;
  const std::string script = root.Join("SRC");
  CreateFolders(script);
  const std::string sample = WinePathOf(SAMPLE_MEDIUM_FOLDER);
  EXPECT_TRUE(CopyFileA((sample + "\\MERAVINT.INI").c_str(), (script + "\\MERAVINT.INI").c_str(), FALSE));
  EXPECT_TRUE(CopyFileA(WinePathOf(DUNZIP32_DLL).c_str(), (script + "\\DUNZIP32.DLL").c_str(), FALSE));
  AddProgramReports(&files, "the release's sample medium", "\"" + script + "\" \"" + sample + "\"", 1);

  // As scripts/demo checks them: on one disk, into an installation folder,
  // and over two disks.
  const std::string demo = WinePathOf(DEMO_MEDIUM_FOLDER);
  const std::string installation = root.Join("INSTALLED");
  CreateFolders(installation);
  AddProgramReports(&files, "the demonstration's medium",
                    "\"" + demo + "\\script\" \"" + demo + "\\archives\" --install \"" + installation + "\"", 0);
  AddProgramReports(&files, "the demonstration's medium over two disks",
                    "\"" + demo + "\\script2\" \"" + demo + "\\disk1\" --disk \"Driver disk=" + demo +
                        "\\disk1\" --disk \"Extras disk=" + demo + "\\disk2\"",
                    0);

  const SampleMedium* inTurn = FindSampleMedium(kWrongLabelsSample);
  EXPECT_NE(inTurn, nullptr);
  if (inTurn == nullptr) return files;
  const MediumFolders folders{root.Join("TURN\\SRC"), root.Join("TURN\\ARC")};
  LayMedium(inTurn->medium, folders);
  AddProgramReports(&files, std::string(kWrongLabelsSample) + ", in call order",
                    "\"" + folders.script + "\" \"" + folders.archives + "\" --disk \"Disk 1=" + folders.archives +
                        "\" --disk \"Disk 2=" + OtherDiskFolder(folders, 0) +
                        "\" --call Extras --call Help --call Printer --call Fonts",
                    2);
  return files;
}

// Each report valid against the schema, by python3-jsonschema.
void ExpectValid(const char* schema, const std::vector<std::string>& reports, const std::vector<std::string>& names) {
  std::vector<std::string> command = {DEBIAN_PYTHON, JSON_REPORT_VALIDATOR, schema};
  command.insert(command.end(), reports.begin(), reports.end());
  const HostCommandResult run = RunHostCommand(command, 300);
  ASSERT_TRUE(run.finished) << run.output;
  EXPECT_EQ(run.status, 0) << run.output;
  for (std::size_t i = 0; i < reports.size(); ++i) {
    SCOPED_TRACE(names[i]);
    EXPECT_NE(run.output.find(reports[i] + ": valid\n"), std::string::npos) << run.output;
  }
}

}  // namespace

TEST(CheckerReportValidationTest, EveryJsonReportFollowsThePublishedSchema) {
  const ReportFiles files = WriteReports();
  ASSERT_EQ(files.json.size(), SampleMedia().size() + kSizesReports + kProgramReports);
  ExpectValid(REPORT_SCHEMA, files.json, files.names);
}

TEST(CheckerReportValidationTest, EverySarifLogPassesMicrosoftsValidator) {
  const ReportFiles files = WriteReports();
  ASSERT_EQ(files.sarif.size(), SampleMedia().size() + kSizesReports + kProgramReports);
  // The validator's exit status says only that it ran; each fault is a line
  // "FILE(LINE,COLUMN): error CODE: ..." (or warning).
  // It writes its own log, but never over an earlier one.
  const std::string log = files.folder + "/validation.sarif";
  DeleteFileA(WinePathOf(log.c_str()).c_str());
  std::vector<std::string> command = {SARIF_MULTITOOL, "validate", "-o", log};
  command.insert(command.end(), files.sarif.begin(), files.sarif.end());
  const HostCommandResult run = RunHostCommand(command, 300);
  ASSERT_TRUE(run.finished) << run.output;
  EXPECT_EQ(run.status, 0) << run.output;
  EXPECT_NE(run.output.find("Done. " + std::to_string(files.sarif.size()) + " files scanned."), std::string::npos)
      << run.output;
  EXPECT_EQ(LinesWith(run.output, ": error "), std::vector<std::string>()) << run.output;
  // A warning is allowed for one thing: a finding of the medium as a whole
  // names the script but no line of it.
  for (const std::string& warning : LinesWith(run.output, ": warning ")) {
    EXPECT_NE(warning.find("warning SARIF2017: "), std::string::npos) << warning;
    EXPECT_NE(warning.find(".physicalLocation: The 'region' property is absent."), std::string::npos) << warning;
  }

  // The validator passes over a log it cannot read into its model (a level it
  // does not know, say) in silence: its own schema of SARIF 2.1.0 reads each.
  ExpectValid(SARIF_SCHEMA, files.sarif, files.names);
}
