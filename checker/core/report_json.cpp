/*
 * Writes the whole medium report as one JSON document by plain string concatenation.
 * FormatReportJson walks the sections, then each section's language runs, then each run's keys
 * with their prompts and attempts, and FindingJson renders each finding after them. Every text
 * goes through JsonText and every optional text through JsonTextOrNull, so escaping lives in one
 * place. The closing summary reuses TotalsOf and ExitStatusOf, so its counts and exit status match
 * those the other formats give. A separator is chosen by index, a comma before every element but
 * the first, so an empty array comes out as [].
 */
#include "report_json.h"

#include "finding_words.h"
#include "json_text.h"
#include "report_words.h"
#include "result_words.h"

namespace {

// How a program tells an allowed finding: null for one not allowed.
std::string AllowanceJson(Allowance allowance) {
  // Allowance::kNone breaks out of the switch to the trailing null, as does any value without a
  // case of its own.
  switch (allowance) {
    case Allowance::kNone:
      break;
    case Allowance::kByCommandLine:
      return "\"commandLine\"";
    case Allowance::kByScript:
      return "\"script\"";
  }
  return "null";
}

// The fields come in a fixed order: code, grade, section, key, languages, line, facts, message,
// allowed. A line of 0 stands for a finding that lies on no line of the script and is written as
// null.
std::string FindingJson(const Finding& finding) {
  std::string json = std::string("{\"code\": ") + JsonText(DefinitionOf(finding.code).id) +
                     ", \"grade\": " + JsonText(GradeName(finding.grade)) +
                     ", \"section\": " + JsonTextOrNull(finding.section) + ", \"key\": " + JsonTextOrNull(finding.key) +
                     ", \"languages\": [";
  for (std::size_t l = 0; l < finding.languages.size(); ++l)
    json += std::string(l == 0 ? "" : ", ") + JsonText(finding.languages[l]);
  json += "], \"line\": " + (finding.line == 0 ? std::string("null") : std::to_string(finding.line)) + ", \"facts\": {";
  for (std::size_t i = 0; i < finding.facts.size(); ++i) {
    const Fact& fact = finding.facts[i];
    json += std::string(i == 0 ? "" : ", ") + JsonText(FactKeyName(fact.key)) + ": ";
    // A fact is written as a list, a number or a text, in that priority: isList is tested first,
    // so a fact with both flags set comes out as an array of its texts.
    if (fact.isList) {
      json += "[";
      for (std::size_t t = 0; t < fact.texts.size(); ++t) json += (t == 0 ? "" : ", ") + JsonText(fact.texts[t]);
      json += "]";
    } else {
      json += fact.isNumber ? std::to_string(fact.number) : JsonText(fact.text);
    }
  }
  return json + "}, \"message\": " + JsonText(FindingMessage(finding)) +
         ", \"allowed\": " + AllowanceJson(finding.allowed) + "}";
}

std::string StartDiskJson(const LanguageRun& run) {
  // An empty startDiskFolder marks a run that starts with the first disk, so the whole object
  // becomes null rather than an object of empty strings.
  if (run.startDiskFolder.empty()) return "null";
  return "{\"disk\": " + JsonText(run.startDisk) + ", \"folder\": " + JsonText(run.startDiskFolder) + "}";
}

}  // namespace

std::string FormatReportJson(const MediumReport& report) {
  const UnzipLibraryReport& library = report.unzipLibrary;
  // The unzip library's bound flag is derived by IsBound rather than stored, and a missing version
  // becomes null.
  std::string json =
      std::string("{\n  \"schemaVersion\": ") + JsonText(kReportSchemaVersion) +
      ",\n  \"script\": " + JsonText(report.scriptPath) + ",\n  \"archiveFolder\": " + JsonText(report.archiveFolder) +
      ",\n  \"callOrder\": " + JsonTextsOrNull(report.callOrder) +
      ",\n  \"unzipLibrary\": {\"path\": " + JsonText(library.path) +
      ", \"bound\": " + (IsBound(library) ? "true" : "false") + ", \"version\": " + JsonTextOrNull(library.version) +
      ", \"ours\": " + (library.ours ? "true" : "false") + "},\n  \"sections\": [";
  for (std::size_t s = 0; s < report.sections.size(); ++s) {
    const SectionReport& section = report.sections[s];
    json += std::string(s == 0 ? "" : ",") + "\n    {\"name\": " + JsonText(section.name) + ", \"languages\": [";
    for (std::size_t r = 0; r < section.runs.size(); ++r) {
      const LanguageRun& run = section.runs[r];
      json += std::string(r == 0 ? "" : ",") + "\n      {\"language\": " + JsonText(run.language) +
              ", \"standIn\": " + (run.standIn ? "true" : "false") + ", \"startDisk\": " + StartDiskJson(run) +
              ", \"keys\": [";
      for (std::size_t k = 0; k < run.keys.size(); ++k) {
        const KeyReport& key = run.keys[k];
        json += std::string(k == 0 ? "" : ",") + "\n        {\"key\": " + JsonText(key.key) +
                ", \"outcome\": " + JsonText(FateName(key.fate));
        // Only an installed key carries a source; for other fates the field is left out, not
        // written as null.
        if (key.fate == KeyFate::kInstalled) json += ", \"source\": " + JsonText(SourceName(key.source));
        json += ", \"archive\": " + JsonTextOrNull(key.archivePath) +
                ", \"member\": " + JsonTextOrNull(key.memberPath) +
                ", \"destinationKeyword\": " + JsonText(key.keyword) +
                ", \"destinationFolder\": " + JsonTextOrNull(key.destinationFolder);
        // A key with no attempts has no answer from the library, so result is left out rather than
        // written as its stored number.
        if (!key.attempts.empty()) json += ", \"result\": " + std::to_string(key.result);
        // refusal and skipped carry their reasons in words, each only for its own fate.
        if (key.fate == KeyFate::kRefused) json += ", \"refusal\": " + JsonText(RefusalWords(key));
        if (key.fate == KeyFate::kSkipped) json += ", \"skipped\": " + JsonText(SkipWords(key.skip));
        json += ", \"prompts\": [";
        for (std::size_t p = 0; p < key.prompts.size(); ++p) {
          const PromptRecord& prompt = key.prompts[p];
          // The answer is derived from diskFolder: a prompt answered OK names the folder it was
          // given, and an empty folder means Cancel, written then as answer Cancel with diskFolder
          // null.
          json += std::string(p == 0 ? "" : ", ") + "{\"label\": " + JsonText(prompt.label) +
                  ", \"text\": " + JsonText(prompt.text) + ", \"caption\": " + JsonText(prompt.caption) +
                  ", \"answer\": " + JsonText(prompt.diskFolder.empty() ? "Cancel" : "OK") +
                  ", \"diskFolder\": " + JsonTextOrNull(prompt.diskFolder) + "}";
        }
        json += "]";
        json += ", \"attempts\": [";
        for (std::size_t a = 0; a < key.attempts.size(); ++a) {
          const AttemptRecord& attempt = key.attempts[a];
          json += std::string(a == 0 ? "" : ", ") + "{\"archive\": " + JsonText(attempt.archivePath) +
                  ", \"member\": " + JsonText(attempt.memberPath) + ", \"result\": " + std::to_string(attempt.result) +
                  "}";
        }
        // Closes the key; its prompts and attempts arrays are written even when empty.
        json += "]}";
      }
      json += "]}";
    }
    json += "]}";
  }
  json += "\n  ],\n  \"findings\": [";
  for (std::size_t f = 0; f < report.findings.size(); ++f) {
    json += std::string(f == 0 ? "" : ",") + "\n    " + FindingJson(report.findings[f]);
  }
  // The totals count allowed findings apart, so errors plus warnings plus allowed equals the
  // number of findings written above.
  const ReportTotals totals = TotalsOf(report);
  json += "\n  ],\n  \"summary\": {\"sections\": " + std::to_string(report.sections.size()) +
          ", \"entries\": " + std::to_string(totals.entries) + ", \"installed\": " + std::to_string(totals.installed) +
          ", \"errors\": " + std::to_string(totals.errors) + ", \"warnings\": " + std::to_string(totals.warnings) +
          ", \"allowed\": " + std::to_string(totals.allowed) +
          "},\n  \"exitStatus\": " + std::to_string(ExitStatusOf(report)) + "\n}\n";
  return json;
}
