#include "medium_report.h"

#include <initializer_list>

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

void RewriteTexts(MediumReport* report, std::string (*rewrite)(const std::string& text)) {
  const auto apply = [rewrite](std::initializer_list<std::string*> texts) {
    for (std::string* text : texts) *text = rewrite(*text);
  };
  apply({&report->scriptPath, &report->archiveFolder, &report->unzipLibrary.path, &report->unzipLibrary.version,
         &report->unzipLibrary.notOurs});
  for (SectionReport& section : report->sections) {
    apply({&section.name});
    for (LanguageRun& run : section.runs) {
      apply({&run.language});
      for (KeyReport& key : run.keys) {
        apply({&key.key, &key.archivePath, &key.memberPath, &key.keyword, &key.destinationFolder, &key.skipReason,
               &key.refusal, &key.diskWithoutArchive, &key.copyPassedOver});
        for (PromptRecord& prompt : key.prompts)
          apply({&prompt.label, &prompt.text, &prompt.caption, &prompt.diskFolder});
        for (AttemptRecord& attempt : key.attempts) {
          apply({&attempt.archivePath, &attempt.memberPath, &attempt.destinationFolder, &attempt.archiveRead});
        }
      }
    }
  }
  for (Finding& finding : report->findings) apply({&finding.section, &finding.key, &finding.language, &finding.reason});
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
