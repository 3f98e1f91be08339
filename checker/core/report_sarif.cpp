/*
 * Builds one SARIF log with a single run. The tool part lists a rule for each entry of
 * kFindingDefinitions in registry order, and the results list each finding of the report against
 * the script's URI, with its line when it has one. Result gives a finding's ruleIndex as its
 * FindingCode's number, which lands on the right rule only because the rules are written for
 * indexes 0 to kFindingCodeCount in that same order. The invocation carries the exit status and
 * the call order.
 */
#include "report_sarif.h"

#include "checker_paths.h"
#include "finding_words.h"
#include "json_text.h"

namespace {

// Only an error maps to the error level; any other grade is a warning.
std::string Level(Grade grade) { return grade == Grade::kError ? "\"error\"" : "\"warning\""; }

// The help text joins summary and description and names the guide; helpUri appends the guide and
// the definition's anchor to guideFolderUri, which must therefore end in '/'.
std::string Rule(const FindingDefinition& definition, const SarifTool& tool) {
  return std::string("{\"id\": ") + JsonText(definition.id) +
         ", \"shortDescription\": {\"text\": " + JsonText(definition.summary) +
         "}, \"fullDescription\": {\"text\": " + JsonText(definition.description) + "}, \"help\": {\"text\": " +
         JsonText(std::string(definition.summary) + " " + definition.description + " The guide " + kFindingGuide +
                  " tells more.") +
         "}, \"helpUri\": " + JsonText(tool.guideFolderUri + kFindingGuide + "#" + definition.helpAnchor) +
         ", \"defaultConfiguration\": {\"level\": " + Level(definition.grade) + "}}";
}

std::string Result(const MediumReport& report, const std::string& standIn, const Finding& finding) {
  // When FindingPlace gives nothing the message has no prefix; otherwise it reads "PLACE:
  // MESSAGE".
  const std::string place = FindingPlace(finding, standIn);
  std::string result =
      std::string("{\"ruleId\": ") + JsonText(DefinitionOf(finding.code).id) +
      ", \"ruleIndex\": " + std::to_string(static_cast<int>(finding.code)) + ", \"level\": " + Level(finding.grade) +
      ", \"message\": {\"text\": " + JsonText((place.empty() ? "" : place + ": ") + FindingMessage(finding)) +
      "}, \"locations\": [{\"physicalLocation\": {\"artifactLocation\": {\"uri\": " +
      JsonText(PathUri(report.scriptPath)) + "}";
  // A finding of the medium as a whole lies on no line of the script.
  if (finding.line != 0) result += ", \"region\": {\"startLine\": " + std::to_string(finding.line) + "}";
  result += "}}]";
  // An allowed finding stays among the results but carries a suppression: allowed by the script
  // becomes inSource, allowed by the command line external.
  if (finding.allowed != Allowance::kNone) {
    result += std::string(", \"suppressions\": [{\"kind\": ") +
              (finding.allowed == Allowance::kByScript ? "\"inSource\"" : "\"external\"") +
              ", \"justification\": " + JsonText(AllowanceWords(finding.allowed)) + "}]";
  }
  return result + "}";
}

}  // namespace

std::string FormatReportSarif(const MediumReport& report, const SarifTool& tool) {
  std::string sarif =
      "{\n  \"$schema\": \"https://json.schemastore.org/sarif-2.1.0.json\",\n  \"version\": \"2.1.0\",\n"
      "  \"runs\": [{\n    \"tool\": {\"driver\": {\"name\": \"meravint-check\", \"version\": " +
      JsonText(tool.version) + ", \"semanticVersion\": " + JsonText(tool.version) +
      ", \"informationUri\": " + JsonText(tool.guideFolderUri + kFindingGuide) + ", \"rules\": [";
  // Rule i is the rule of code i, the order ruleIndex relies on.
  for (std::size_t i = 0; i < kFindingCodeCount; ++i)
    sarif += std::string(i == 0 ? "" : ",") + "\n      " + Rule(kFindingDefinitions[i], tool);
  // The invocation names the sections as the installer calls them, or null
  // when each section was checked alone.
  sarif += "\n    ]}},\n    \"invocations\": [{\"executionSuccessful\": true, \"exitCode\": " +
           std::to_string(ExitStatusOf(report)) +
           ", \"properties\": {\"callOrder\": " + JsonTextsOrNull(report.callOrder) + "}}],\n    \"results\": [";
  // Worked out once, then passed to each result.
  const std::string standIn = StandInCode(report);
  for (std::size_t f = 0; f < report.findings.size(); ++f)
    sarif += std::string(f == 0 ? "" : ",") + "\n      " + Result(report, standIn, report.findings[f]);
  return sarif + "\n    ]\n  }]\n}\n";
}
