#include "medium_report.h"

#include <initializer_list>

namespace {

const char kStandInWords[] = "any other language such as ";

}  // namespace

std::string LanguageName(const LanguageRun& run) { return run.standIn ? kStandInWords + run.language : run.language; }

std::string StandInCode(const MediumReport& report) {
  for (const SectionReport& section : report.sections) {
    for (const LanguageRun& run : section.runs) {
      if (run.standIn) return run.language;
    }
  }
  return "";
}

std::string LanguageName(const std::string& code, const std::string& standIn) {
  return !standIn.empty() && code == standIn ? kStandInWords + code : code;
}

std::string LanguageList(const std::vector<std::string>& codes, const std::string& standIn) {
  std::string list;
  for (const std::string& code : codes) list += (list.empty() ? "" : ", ") + LanguageName(code, standIn);
  return list;
}

bool IsBound(const UnzipLibraryReport& library) { return library.binding == LibraryBinding::kBound; }

// Allowed findings are ignored. The first error returns at once, and any other grade raises the
// status to warnings.
int ExitStatusOf(const MediumReport& report) {
  int status = kExitClean;
  for (const Finding& finding : report.findings) {
    if (finding.allowed != Allowance::kNone) continue;
    if (finding.grade == Grade::kError) return kExitErrors;
    status = kExitWarnings;
  }
  return status;
}

// Only texts the reports show are rewritten. Section keys and values, entries, listings and the
// script's bytes are not passed to rewrite.
void RewriteTexts(MediumReport* report, std::string (*rewrite)(const std::string& text)) {
  const auto apply = [rewrite](std::initializer_list<std::string*> texts) {
    for (std::string* text : texts) *text = rewrite(*text);
  };
  apply({&report->scriptPath, &report->archiveFolder, &report->unzipLibrary.path, &report->unzipLibrary.version,
         &report->unzipLibrary.maker, &report->unzipLibrary.name});
  for (std::string& section : report->callOrder) section = rewrite(section);
  for (SectionReport& section : report->sections) {
    apply({&section.name});
    for (LanguageRun& run : section.runs) {
      apply({&run.language, &run.startDisk, &run.startDiskFolder});
      for (KeyReport& key : run.keys) {
        apply({&key.key, &key.archivePath, &key.memberPath, &key.keyword, &key.destinationFolder,
               &key.diskWithoutArchive, &key.passedOver.archive, &key.passedOver.member});
        for (PromptRecord& prompt : key.prompts)
          apply({&prompt.label, &prompt.text, &prompt.caption, &prompt.diskFolder});
        for (AttemptRecord& attempt : key.attempts) {
          apply({&attempt.archivePath, &attempt.memberPath, &attempt.destinationFolder, &attempt.archiveRead});
        }
      }
    }
  }
  for (Finding& finding : report->findings) {
    apply({&finding.section, &finding.key});
    for (std::string& language : finding.languages) language = rewrite(language);
    for (Fact& fact : finding.facts) {
      // A number fact's text is left alone, but its texts list is rewritten either way.
      if (!fact.isNumber) fact.text = rewrite(fact.text);
      for (std::string& text : fact.texts) text = rewrite(text);
    }
  }
}
