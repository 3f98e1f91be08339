#include "medium_report.h"

std::string LanguageName(const LanguageRun& run) {
  return run.standIn ? "any other language such as " + run.language : run.language;
}

int ExitStatusOf(const MediumReport& report) {
  int status = kExitClean;
  for (const Finding& finding : report.findings) {
    if (finding.grade == Grade::kError) return kExitErrors;
    status = kExitWarnings;
  }
  return status;
}

void MergeLanguages(std::vector<Finding>* findings) {
  std::vector<Finding> merged;
  for (Finding& finding : *findings) {
    bool joined = false;
    for (Finding& earlier : merged) {
      if (earlier.grade == finding.grade && earlier.section == finding.section && earlier.key == finding.key &&
          earlier.reason == finding.reason && !earlier.language.empty() && !finding.language.empty()) {
        // A key written twice is worked on twice: one finding per language.
        const std::string listed = ", " + earlier.language + ", ";
        if (listed.find(", " + finding.language + ", ") == std::string::npos)
          earlier.language += ", " + finding.language;
        joined = true;
        break;
      }
    }
    if (!joined) merged.push_back(std::move(finding));
  }
  *findings = std::move(merged);
}
