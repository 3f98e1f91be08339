// The checker's SARIF log and what it rests on: paths as URIs, the guide's
// folder beside the program, the --sarif option.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "checker_paths.h"
#include "command_line.h"
#include "report_sarif.h"
#include "text_count.h"

TEST(CheckerPathUriTest, WritesWindowsPathsAsUris) {
  struct Case {
    const char* path;
    const char* uri;
  };
  const Case cases[] = {
      {"C:\\A B\\SRC\\MERAVINT.INI", "file:///C:/A%20B/SRC/MERAVINT.INI"},
      {"d:\\setup\\MERAVINT.INI", "file:///d:/setup/MERAVINT.INI"},
      {"\\\\server\\share\\MERAVINT.INI", "file://server/share/MERAVINT.INI"},
      {"SETUP\\MERAVINT.INI", "SETUP/MERAVINT.INI"},
      {"..\\medium/MERAVINT.INI", "../medium/MERAVINT.INI"},
      // UTF-8 bytes and the characters a URI gives a meaning of its own.
      {"C:\\Entw\xC3\xBC"
       "rfe\\MERAVINT.INI",
       "file:///C:/Entw%C3%BCrfe/MERAVINT.INI"},
      {"disk#1\\100%\\a?b:c\\MERAVINT.INI", "disk%231/100%25/a%3Fb%3Ac/MERAVINT.INI"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    EXPECT_EQ(PathUri(c.path), c.uri);
  }
}

TEST(CheckerPathUriTest, FindsTheReleasesDocFolderBesideTheProgramsFolder) {
  struct Case {
    const char* program;
    const char* docFolder;
  };
  const Case cases[] = {
      {"C:\\driver-support-1.1.0\\bin\\meravint-check.exe", "C:\\driver-support-1.1.0\\doc\\"},
      {"Z:/work/release/bin/meravint-check.exe", "Z:/work/release/doc\\"},
      {"bin\\meravint-check.exe", "doc\\"},
      {"meravint-check.exe", "doc\\"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.program);
    EXPECT_EQ(ShippedDocFolder(c.program), c.docFolder);
  }
}

TEST(CheckerSarifTest, TakesTheLogsFileFromTheCommandLine) {
  CheckRequest request;
  std::string problem;
  ASSERT_TRUE(ParseCommandLine({"S", "A", "--sarif", "check.sarif", "--json"}, &request, &problem)) << problem;
  EXPECT_EQ(request.sarifFile, "check.sarif");
  EXPECT_TRUE(request.json);

  for (const std::vector<std::string>& arguments :
       {std::vector<std::string>{"S", "A", "--sarif"}, std::vector<std::string>{"S", "A", "--sarif", ""}}) {
    CheckRequest refused;
    EXPECT_FALSE(ParseCommandLine(arguments, &refused, &problem));
    EXPECT_NE(problem.find("--sarif needs"), std::string::npos) << problem;
  }
}

TEST(CheckerSarifTest, WritesEachFindingAsAResultOfItsCodesRule) {
  MediumReport report;
  report.scriptPath = "C:\\A B\\SRC\\MERAVINT.INI";
  Finding notFound =
      MakeFinding(FindingCode::kNotFound, "Printer", "HELP.TXT", {NumberFact(FactKey::kCount, 2)}, {"eng", "DEU"});
  notFound.line = 3;
  report.findings = {notFound, MakeFinding(FindingCode::kLibraryMissing, "", "")};
  const std::string sarif = FormatReportSarif(report, {"1.1.0", "file:///C:/REL/doc/"});

  EXPECT_NE(sarif.find("\"version\": \"2.1.0\""), std::string::npos) << sarif;
  EXPECT_NE(sarif.find("{\"driver\": {\"name\": \"meravint-check\", \"version\": \"1.1.0\""), std::string::npos);
  // Every code of the registry a rule, in the registry's order, so that a
  // result's ruleIndex is its code's place.
  EXPECT_EQ(Count(sarif, "{\"id\": \"MC"), kFindingCodeCount);
  std::size_t previous = 0;
  for (const FindingDefinition& definition : kFindingDefinitions) {
    SCOPED_TRACE(definition.id);
    const std::size_t rule = sarif.find(std::string("{\"id\": \"") + definition.id + "\"");
    ASSERT_NE(rule, std::string::npos);
    EXPECT_GT(rule, previous);
    previous = rule;
    const std::string level = definition.grade == Grade::kError ? "error" : "warning";
    const std::string help = std::string("\"helpUri\": \"file:///C:/REL/doc/") + kFindingGuide + "#" +
                             definition.helpAnchor + "\", \"defaultConfiguration\": {\"level\": \"" + level + "\"}}";
    EXPECT_EQ(sarif.find(help, rule), sarif.find("\"helpUri\"", rule)) << sarif.substr(rule, 2000);
    EXPECT_NE(sarif.find(std::string("\"shortDescription\": {\"text\": \"") + definition.summary + "\"}", rule),
              std::string::npos);
  }

  EXPECT_NE(
      sarif.find("{\"ruleId\": \"MC301\", \"ruleIndex\": " + std::to_string(static_cast<int>(FindingCode::kNotFound)) +
                 ", \"level\": \"error\", \"message\": {\"text\": \"[Printer] HELP.TXT (eng, DEU): "),
      std::string::npos)
      << sarif;
  EXPECT_NE(sarif.find("\"locations\": [{\"physicalLocation\": {\"artifactLocation\": {\"uri\": "
                       "\"file:///C:/A%20B/SRC/MERAVINT.INI\"}, \"region\": {\"startLine\": 3}}}]}"),
            std::string::npos)
      << sarif;
  // The medium as a whole: the script, but no line of it.
  EXPECT_NE(sarif.find("{\"ruleId\": \"MC601\", \"ruleIndex\": " +
                       std::to_string(static_cast<int>(FindingCode::kLibraryMissing)) + ", \"level\": \"error\""),
            std::string::npos)
      << sarif;
  EXPECT_EQ(Count(sarif, "\"region\""), 1u);
  EXPECT_EQ(Count(sarif, "{\"ruleId\": "), 2u);
  EXPECT_NE(sarif.find("\"exitCode\": 2"), std::string::npos);
}
