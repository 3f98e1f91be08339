// The guide to the checker's findings against the registry of codes: a section
// for every code, headed by it, saying its grade and its fix; no code in the
// guides that the registry lacks; and the page and SARIF log linking there.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>

#include "finding_code.h"
#include "report_html.h"
#include "report_sarif.h"

namespace {

const char kGuide[] = SOURCE_DIR "/docs/checker-findings.md";
const char kScriptGuide[] = SOURCE_DIR "/docs/script-format.md";

std::string ReadGuide(const char* path) {
  std::ifstream file(path);
  std::stringstream text;
  text << file.rdbuf();
  return text.str();
}

// Every "MC" and three digits in the text.
std::set<std::string> CodesNamed(const std::string& text) {
  std::set<std::string> codes;
  for (std::size_t at = text.find("MC"); at != std::string::npos; at = text.find("MC", at + 1)) {
    std::size_t end = at + 2;
    while (end < text.size() && text[end] >= '0' && text[end] <= '9') ++end;
    if (end - at == 5) codes.insert(text.substr(at, 5));
  }
  return codes;
}

// The guide's sections headed "### MC301", each with its text up to the next heading.
std::map<std::string, std::string> CodeSections(const std::string& guide) {
  std::map<std::string, std::string> sections;
  std::istringstream lines(guide);
  std::string line;
  std::string* current = nullptr;
  while (std::getline(lines, line)) {
    if (line.compare(0, 1, "#") == 0) {
      current = line.compare(0, 6, "### MC") == 0 ? &sections[line.substr(4)] : nullptr;
    } else if (current != nullptr) {
      *current += line + "\n";
    }
  }
  return sections;
}

}  // namespace

TEST(CheckerFindingGuideTest, HasASectionForEveryCodeWithItsGradeAndFix) {
  const std::string guide = ReadGuide(kGuide);
  ASSERT_FALSE(guide.empty()) << kGuide;
  const std::map<std::string, std::string> sections = CodeSections(guide);
  for (const FindingDefinition& definition : kFindingDefinitions) {
    SCOPED_TRACE(definition.id);
    const auto section = sections.find(definition.id);
    ASSERT_NE(section, sections.end()) << "no section \"### " << definition.id << "\" in " << kGuide;
    // The heading's anchor, as Markdown renderers make it, is the code in small letters.
    std::string anchor = definition.id;
    for (char& c : anchor) c = c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
    EXPECT_EQ(definition.helpAnchor, anchor);
    const std::string& text = section->second;
    const std::string grade = definition.grade == Grade::kError ? "Error: " : "Warning: ";
    EXPECT_EQ(text.find_first_not_of('\n'), text.find(grade)) << text;
    EXPECT_NE(text.find("\nFix: "), std::string::npos) << text;
  }
  for (const auto& section : sections) {
    EXPECT_NE(DefinitionById(section.first), nullptr) << "the guide has a section for " << section.first;
  }
}

TEST(CheckerFindingGuideTest, NamesNoCodeTheRegistryLacks) {
  for (const char* path : {kGuide, kScriptGuide}) {
    SCOPED_TRACE(path);
    const std::set<std::string> named = CodesNamed(ReadGuide(path));
    EXPECT_FALSE(named.empty());
    for (const std::string& code : named) EXPECT_NE(DefinitionById(code), nullptr) << code;
  }
}

TEST(CheckerFindingGuideTest, ThePageAndTheSarifLogLinkEachFindingToItsSection) {
  MediumReport report;
  report.scriptPath = "C:\\SRC\\MERAVINT.INI";
  Finding notFound = MakeFinding(FindingCode::kNotFound, "Printer", "HELP.TXT");
  notFound.line = 3;
  report.findings = {notFound};
  const std::string link = "file:///C:/REL/doc/checker-findings.md#mc301";
  EXPECT_NE(FormatReportHtml(report, "file:///C:/REL/doc/").find("<a class=\"code\" href=\"" + link + "\">MC301</a>"),
            std::string::npos);
  // Without the guide's folder the code stands alone.
  EXPECT_NE(FormatReportHtml(report).find("<span class=\"code\">MC301</span>"), std::string::npos);
  const std::string sarif = FormatReportSarif(report, {"1.1.0", "file:///C:/REL/doc/"});
  EXPECT_NE(sarif.find("\"helpUri\": \"" + link + "\""), std::string::npos);
}
