// Findings an author accepts: the directive in a comment line, the lines it
// covers, the codes of --allow, and how every report shows an allowed finding.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "allowed_findings.h"
#include "command_line.h"
#include "report_json.h"
#include "report_sarif.h"
#include "report_text.h"
#include "script_lines.h"

namespace {

Finding FindingOnLine(FindingCode code, std::size_t line) {
  Finding finding = MakeFinding(code, line == 0 ? "" : "Printer", line == 0 ? "" : "HELP.TXT");
  finding.line = line;
  return finding;
}

}  // namespace

// A directive must start with ';' after any blank characters and spell "meravint-check:" with its
// colon, then "allow" and a separator. Case is ignored and codes come back upper-cased. Blanks or
// commas split the codes, and a trailing '\r' is dropped. Any other line gives an empty list.
TEST(CheckerAllowedTest, ReadsTheCodesOfADirectiveLine) {
  struct Row {
    const char* line;
    std::vector<std::string> codes;
  };
  const Row rows[] = {
      {"; meravint-check: allow MC301", {"MC301"}},
      {"; meravint-check: allow MC301 MC210", {"MC301", "MC210"}},
      {"  \t;meravint-check:allow MC301,MC210 ", {"MC301", "MC210"}},
      {"; Meravint-Check: ALLOW mc301", {"MC301"}},
      {"; meravint-check: allow MC301\r", {"MC301"}},
      {"; meravint-check: allow", {}},
      {"; meravint-check: allowMC301", {}},
      {"; meravint-check allow MC301", {}},
      {"; allow MC301", {}},
      {"; a comment about MC301", {}},
      // A ';' in a value is no comment: the profile functions read it as text.
      {"HELP.TXT=MAIN.ZIP,NULL,NULL,ENG,INSTALLDIR,1,D,1,D ; meravint-check: allow MC301", {}},
      {"[Printer] ; meravint-check: allow MC301", {}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.line);
    EXPECT_EQ(DirectiveCodes(row.line), row.codes);
  }
}

TEST(CheckerAllowedTest, AcceptsTheCodesOnTheEntryOrSectionJustBelow) {
  const std::vector<std::string> lines = TextLines(
      "; meravint-check: allow MC210\r\n"                         // 1: for the whole section
      "[Printer]\r\n"                                             // 2
      "; meravint-check: allow MC301\r\n"                         // 3
      "; the file ships with the next release\r\n"                // 4: a comment between keeps it
      "HELP.TXT=MAIN.ZIP,NULL,NULL,ENG,INSTALLDIR,1,D,1,D\r\n"    // 5
      "README.TXT=MAIN.ZIP,NULL,NULL,ENG,INSTALLDIR,1,D,1,D\r\n"  // 6
      "; meravint-check: allow MC203\r\n"                         // 7
      "\r\n"                                                      // 8: a blank line ends it
      "FONTS.DAT=MAIN.ZIP,NULL,NULL,ENG,INSTALLDIR,1,D,1,D\r\n"   // 9
      "[Other]\r\n"                                               // 10
      "; meravint-check: allow MC501\r\n"                         // 11
      "X.DLL=MAIN.ZIP,NULL,NULL,ENG,INSTALLDIR,1,D,1,D");         // 12, no line break
  ASSERT_EQ(lines.size(), 12u);
  const std::vector<ScriptAllowance> script = ScriptAllowances(lines);
  ASSERT_EQ(script.size(), 3u);
  EXPECT_EQ(script[0].firstLine, 2u);
  EXPECT_EQ(script[0].lastLine, 9u);
  EXPECT_EQ(script[1].firstLine, 5u);
  EXPECT_EQ(script[1].lastLine, 5u);
  // lastLine is left unchecked here; only where the allowance starts is pinned.
  EXPECT_EQ(script[2].firstLine, 12u);

  struct Row {
    FindingCode code;
    std::size_t line;
    std::vector<std::string> commandLine;
    Allowance allowed;
  };
  // Taken together, these rows show kNotFound going by MC301, kKeyRepeated by MC210,
  // kBlankAfterComma by MC203 and kReplacesFile by MC501. When the script and --allow both match,
  // the script's mark is kept. A line-0 finding can only be allowed by the command line.
  const Row rows[] = {
      {FindingCode::kNotFound, 5, {}, Allowance::kByScript},
      {FindingCode::kNotFound, 6, {}, Allowance::kNone},  // the next entry
      {FindingCode::kNotFound, 6, {"MC301"}, Allowance::kByCommandLine},
      {FindingCode::kNotFound, 5, {"mc301"}, Allowance::kByScript},  // the directive's mark wins
      {FindingCode::kKeyRepeated, 2, {}, Allowance::kByScript},      // the section header
      {FindingCode::kKeyRepeated, 9, {}, Allowance::kByScript},      // an entry of the section
      {FindingCode::kKeyRepeated, 12, {}, Allowance::kNone},         // the next section
      {FindingCode::kBlankAfterComma, 9, {}, Allowance::kNone},
      {FindingCode::kReplacesFile, 12, {}, Allowance::kByScript},
      {FindingCode::kReplacesFile, 11, {}, Allowance::kNone},
      {FindingCode::kLibraryMissing, 0, {}, Allowance::kNone},  // the medium as a whole: no line to allow it on
      {FindingCode::kLibraryMissing, 0, {"MC601", "MC301"}, Allowance::kByCommandLine},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(std::string(DefinitionOf(row.code).id) + " line " + std::to_string(row.line));
    std::vector<Finding> findings = {FindingOnLine(row.code, row.line)};
    MarkAllowedFindings(script, row.commandLine, &findings);
    EXPECT_EQ(findings[0].allowed, row.allowed);
  }
}

// A UTF-16LE script with its FF FE byte order mark is built by following each ASCII byte with a
// zero. The directives must be read after ScriptTextLines decodes it, giving the same line numbers
// as an 8-bit script.
TEST(CheckerAllowedTest, ReadsTheDirectivesOfAUtf16Script) {
  const std::string text = "; meravint-check: allow MC301\r\nHELP.TXT=A\r\n";
  std::string bytes = "\xFF\xFE";
  for (char c : text) {
    bytes += c;
    bytes += '\0';
  }
  const std::vector<ScriptAllowance> script = ScriptAllowances(ScriptTextLines(bytes));
  ASSERT_EQ(script.size(), 1u);
  EXPECT_EQ(script[0].firstLine, 2u);
  EXPECT_EQ(script[0].codes, std::vector<std::string>{"MC301"});
}

TEST(CheckerAllowedTest, TakesKnownCodesFromTheCommandLine) {
  CheckRequest request;
  std::string problem;
  ASSERT_TRUE(ParseCommandLine({"S", "A", "--allow", "MC301", "--allow", "mc210"}, &request, &problem)) << problem;
  // Codes are kept as typed, so "mc210" stays lower-case. They are still checked against the known
  // codes without regard to case.
  EXPECT_EQ(request.allowedCodes, (std::vector<std::string>{"MC301", "mc210"}));
  // An unknown code, a number without "MC" and an empty value are each refused with the same
  // message, which quotes the value.
  for (const std::vector<std::string>& arguments :
       {std::vector<std::string>{"S", "A", "--allow", "MC999"}, std::vector<std::string>{"S", "A", "--allow", "301"},
        std::vector<std::string>{"S", "A", "--allow", ""}}) {
    SCOPED_TRACE(arguments[3]);
    CheckRequest refused;
    EXPECT_FALSE(ParseCommandLine(arguments, &refused, &problem));
    EXPECT_EQ(problem, "--allow " + arguments[3] + ": no finding has that code");
  }
  CheckRequest noValue;
  EXPECT_FALSE(ParseCommandLine({"S", "A", "--allow"}, &noValue, &problem));
  EXPECT_EQ(problem, "--allow needs a value");
}

TEST(CheckerAllowedTest, ShowsAllowedFindingsMarkedAndLeavesTheExitStatusAlone) {
  MediumReport report;
  report.scriptPath = "S\\MERAVINT.INI";
  report.findings = {FindingOnLine(FindingCode::kNotFound, 5), FindingOnLine(FindingCode::kKeyRepeated, 6),
                     FindingOnLine(FindingCode::kLibraryNotOurs, 0)};
  report.findings[0].allowed = Allowance::kByScript;
  report.findings[2].allowed = Allowance::kByCommandLine;
  // Only the unallowed kKeyRepeated warning counts here. Once it is allowed too, the status is
  // clean, even though an error (kNotFound) stands in the report.
  EXPECT_EQ(ExitStatusOf(report), kExitWarnings);
  report.findings[1].allowed = Allowance::kByScript;
  EXPECT_EQ(ExitStatusOf(report), kExitClean);
  report.findings[1].allowed = Allowance::kNone;

  // Allowed findings keep their place and line but turn into notes that name their grade and who
  // allowed them. The summary adds an "allowed" count beside the errors and warnings.
  const std::string text = FormatReportText(report);
  EXPECT_NE(text.find("\nS\\MERAVINT.INI:5: note: error allowed by the script: [Printer] HELP.TXT: "),
            std::string::npos)
      << text;
  EXPECT_NE(text.find("\nS\\MERAVINT.INI:6: warning: [Printer] HELP.TXT: "), std::string::npos) << text;
  EXPECT_NE(text.find("\nS\\MERAVINT.INI: note: warning allowed by --allow: "), std::string::npos) << text;
  EXPECT_NE(text.find("; 0 errors, 1 warning, 2 allowed\n"), std::string::npos) << text;

  const std::string json = FormatReportJson(report);
  EXPECT_NE(json.find("\"schemaVersion\": \"2.1\""), std::string::npos);
  EXPECT_NE(json.find("\"errors\": 0, \"warnings\": 1, \"allowed\": 2}"), std::string::npos) << json;
  EXPECT_NE(json.find("\"exitStatus\": 1"), std::string::npos) << json;
  // "\"allowed\": " is 11 characters long, so each mark runs from just after it up to the next ','
  // or '}'. The three findings give their marks in order, and the summary's count comes last.
  std::vector<std::string> marks;
  for (std::size_t at = json.find("\"allowed\": "); at != std::string::npos; at = json.find("\"allowed\": ", at + 1))
    marks.push_back(json.substr(at + 11, json.find_first_of(",}", at) - at - 11));
  EXPECT_EQ(marks, (std::vector<std::string>{"\"script\"", "null", "\"commandLine\"", "2"}));

  // A script allowance must turn into an inSource suppression and a --allow into an external one.
  const std::string sarif = FormatReportSarif(report, {"1.1.0", "file:///C:/REL/doc/"});
  const std::size_t inSource = sarif.find("\"suppressions\": [{\"kind\": \"inSource\"");
  const std::size_t external = sarif.find("\"suppressions\": [{\"kind\": \"external\"");
  ASSERT_NE(inSource, std::string::npos) << sarif;
  ASSERT_NE(external, std::string::npos) << sarif;
  // Results come in order, so the nearest rule id before each suppression shows whose it is. MC301
  // owns the inSource one, and MC605 (kLibraryNotOurs) comes after MC210, owning the external one.
  EXPECT_LT(sarif.rfind("\"ruleId\": \"MC301\"", inSource), inSource);
  EXPECT_GT(sarif.rfind("\"ruleId\": \"MC605\"", external), sarif.rfind("\"ruleId\": \"MC210\"", external));
  // There are exactly two suppressions, inSource first; the unallowed warning carries none.
  EXPECT_EQ(sarif.find("\"suppressions\"", inSource + 1), external);
  EXPECT_EQ(sarif.find("\"suppressions\"", external + 1), std::string::npos);
}
