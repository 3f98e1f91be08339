/*
 * Renders the report for a terminal. A copy of the report gets its texts escaped by
 * ControlCharactersEscaped, then come a header, per section and language a column of keys with
 * their outcomes, the findings each on a compiler-style line from FindingLine, and the summary
 * line.
 */
#include "report_text.h"

#include "control_characters.h"
#include "finding_words.h"
#include "report_words.h"

std::string FindingLine(const std::string& scriptPath, const std::string& standIn, const Finding& finding) {
  std::string line = scriptPath;
  // A line of 0 marks a finding of the medium as a whole, so only the path is written before the
  // grade.
  if (finding.line != 0) line += ":" + std::to_string(finding.line);
  // An allowed finding is a note, which editors and build logs list apart.
  line += finding.allowed == Allowance::kNone
              ? std::string(": ") + GradeName(finding.grade) + ": "
              : std::string(": note: ") + GradeName(finding.grade) + " " + AllowanceWords(finding.allowed) + ": ";
  const std::string place = FindingPlace(finding, standIn);
  if (!place.empty()) line += place + ": ";
  return line + FindingMessage(finding) + " [" + DefinitionOf(finding.code).id + "]";
}

std::string FormatReportText(const MediumReport& medium) {
  // The medium's texts go to a terminal.
  MediumReport report = medium;
  // The copy leaves the caller's report untouched while every text printed from it is escaped.
  RewriteTexts(&report, ControlCharactersEscaped);
  std::string text = "script " + report.scriptPath + "\narchives " + report.archiveFolder + "\n" +
                     CallOrderLine(report) + "\n" + UnzipLibraryLine(report.unzipLibrary) + "\n";
  for (const SectionReport& section : report.sections) {
    for (const LanguageRun& run : section.runs) {
      const std::string startDisk = StartDiskWords(run);
      text += "\n[" + section.name + "] " + (run.standIn ? LanguageName(run) : "language " + run.language) +
              (startDisk.empty() ? "" : ", " + startDisk) + "\n";
      // The widest key sets the column, so every outcome starts two spaces past it: for keys "abc"
      // and "de" the width is 3, "abc" gets 2 spaces and "de" gets 3.
      std::size_t width = 0;
      for (const KeyReport& key : run.keys) width = key.key.size() > width ? key.key.size() : width;
      std::string cancelledAt;
      for (const KeyReport& key : run.keys) {
        text += "  " + key.key + std::string(width - key.key.size() + 2, ' ') + OutcomeText(report, key, cancelledAt) +
                "\n";
        // The key is recorded after its own line is written, so only the keys after a disk prompt
        // name it in their not-reached text.
        if (key.fate == KeyFate::kDiskPrompt) cancelledAt = key.key;
      }
      if (run.keys.empty()) text += "  (no keys)\n";
    }
  }
  if (!report.findings.empty()) text += "\n";
  const std::string standIn = StandInCode(report);
  for (const Finding& finding : report.findings) text += FindingLine(report.scriptPath, standIn, finding) + "\n";
  return text + "\n" + SummaryLine(report) + "\n";
}
