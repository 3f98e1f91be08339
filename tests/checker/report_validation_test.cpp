// The checker's machine-read reports against their published schemas, checked
// by real validators on the host: the JSON report of every sample medium and
// of the release's sample medium against docs/checker-report.schema.json.
#include <gtest/gtest.h>
#include <windows.h>

#include <string>
#include <vector>

#include "built_files.h"
#include "checker_program.h"
#include "files.h"
#include "host_command.h"
#include "medium_check.h"
#include "platform_text.h"
#include "report_format.h"
#include "sample_media.h"
#include "temp_folder.h"

namespace {

// The reports, written where the host's validators read them: a file per medium.
struct ReportFiles {
  std::string folder;  // a Unix path
  std::vector<std::string> json;
  std::vector<std::string> names;  // the media's, in the same order
};

void AddReport(ReportFiles* files, const std::string& medium, const std::string& json) {
  const std::string path = files->folder + "/" + std::to_string(files->json.size()) + ".json";
  WriteTextFile(WinePathOf(path.c_str()), json);
  files->json.push_back(path);
  files->names.push_back(medium);
}

// Every sample medium checked as the program checks it, and the release's
// sample medium through the shipped program.
ReportFiles WriteReports() {
  ReportFiles files{std::string(REPORT_FOLDER) + "/" + std::to_string(GetCurrentProcessId()), {}, {}};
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
    AddReport(&files, sample.medium.name, FormatReportJson(report));
  }

  TempFolder root;
  const std::string script = root.Join("SRC");
  CreateFolders(script);
  const std::string sample = WinePathOf(SAMPLE_MEDIUM_FOLDER);
  EXPECT_TRUE(CopyFileA((sample + "\\MERAVINT.INI").c_str(), (script + "\\MERAVINT.INI").c_str(), FALSE));
  EXPECT_TRUE(CopyFileA(WinePathOf(DUNZIP32_DLL).c_str(), (script + "\\DUNZIP32.DLL").c_str(), FALSE));
  const CheckerOutput json = RunChecker(root, "\"" + script + "\" \"" + sample + "\" --json");
  EXPECT_LE(json.exitStatus, 1u) << json.out << json.err;
  AddReport(&files, "the release's sample medium", json.out);
  return files;
}

}  // namespace

TEST(CheckerReportValidationTest, EveryJsonReportFollowsThePublishedSchema) {
  const ReportFiles files = WriteReports();
  ASSERT_EQ(files.json.size(), SampleMedia().size() + 1);
  std::vector<std::string> command = {DEBIAN_PYTHON, JSON_REPORT_VALIDATOR, REPORT_SCHEMA};
  command.insert(command.end(), files.json.begin(), files.json.end());
  const HostCommandResult run = RunHostCommand(command, 300);
  ASSERT_TRUE(run.finished) << run.output;
  EXPECT_EQ(run.status, 0) << run.output;
  for (std::size_t i = 0; i < files.json.size(); ++i) {
    SCOPED_TRACE(files.names[i]);
    EXPECT_NE(run.output.find(files.json[i] + ": valid\n"), std::string::npos) << run.output;
  }
}
