/*
 * Turns a MediumReport into the text report and the JSON report, and into the shared lines
 * (outcome, unzip library, summary, finding) that other reports reuse. The text report works on a
 * copy whose texts RewriteTexts has passed through ControlCharactersEscaped. It then writes one
 * aligned line per key of each language run, one FindingLine per finding and the SummaryLine. The
 * JSON report is built by string concatenation in a fixed key order: each text goes through
 * JsonText, and the counts come from the same TotalsOf as the summary line. The keys of a run are
 * walked in order, because a disk prompt's key must be known to the keys after it.
 */
#include "report_format.h"

#include <cstdio>

#include "checker_paths.h"
#include "control_characters.h"
#include "finding_words.h"
#include "result_words.h"

namespace {

// A source outside the two listed cases falls through the switch and reads "fall-back folder".
const char* SourceName(FileSource source) {
  switch (source) {
    case FileSource::kLanguageCopy:
      return "language copy";
    case FileSource::kAlternativeArchive:
      return "alternative archive";
    case FileSource::kFallbackFolder:
      break;
  }
  return "fall-back folder";
}

// Any fate not listed with its own word, kNotReached included, reads "not reached" after the
// switch.
const char* FateName(KeyFate fate) {
  switch (fate) {
    case KeyFate::kInstalled:
      return "installed";
    case KeyFate::kNotFound:
      return "not found";
    case KeyFate::kRefused:
      return "refused";
    case KeyFate::kSkipped:
      return "skipped";
    case KeyFate::kDiskPrompt:
      return "disk prompt";
    case KeyFate::kNotReached:
      break;
  }
  return "not reached";
}

// The archive path as the medium's author knows it: its name in the archive folder.
std::string ArchiveName(const MediumReport& report, const std::string& archivePath) {
  // When PathInFolder gives an empty name, the full archive path is shown instead, so the text
  // never comes out blank.
  const std::string name = PathInFolder(report.archiveFolder, archivePath);
  return name.empty() ? archivePath : name;
}

// Every place tried, in the order of the attempts, as "ARCHIVE MEMBER" joined by ", "; with no
// attempts the text is empty.
std::string Places(const MediumReport& report, const KeyReport& key) {
  std::string places;
  for (const AttemptRecord& attempt : key.attempts) {
    if (!places.empty()) places += ", ";
    places += ArchiveName(report, attempt.archivePath) + " " + attempt.memberPath;
  }
  return places;
}

// Gives "KEYWORD (FOLDER)", or the bare keyword when the request left the folder empty.
std::string Destination(const KeyReport& key) {
  std::string text = key.keyword;
  if (!key.destinationFolder.empty()) text += " (" + key.destinationFolder + ")";
  return text;
}

// The prompts answered OK on the way to the outcome.
std::string DisksInserted(const KeyReport& key) {
  std::string text;
  for (const PromptRecord& prompt : key.prompts) {
    // A prompt with an empty disk folder was cancelled and adds nothing. Each part starts with ",
    // after", so the result can be appended straight to an outcome.
    if (!prompt.diskFolder.empty()) text += ", after \"" + prompt.text + "\" OK with " + prompt.diskFolder;
  }
  return text;
}

}  // namespace

std::string UnzipLibraryLine(const UnzipLibraryReport& library) {
  // An unbound library has no version or ownership worth naming.
  if (!IsBound(library)) return "unzip library " + library.path + ": not bound";
  // An empty version string reads "no version", not "version ".
  const std::string version = library.version.empty() ? "no version" : "version " + library.version;
  return "unzip library " + library.path + ", " + version + (library.ours ? ", ours" : ", not ours");
}

// Each fate has its own wording; the disk-prompt and not-reached texts need cancelledAt, the key
// at whose prompt the run stopped.
std::string OutcomeText(const MediumReport& report, const KeyReport& key, const std::string& cancelledAt) {
  switch (key.fate) {
    case KeyFate::kInstalled:
      return std::string("installed from ") + SourceName(key.source) + " " + ArchiveName(report, key.archivePath) +
             " " + key.memberPath + " -> " + Destination(key) + DisksInserted(key);
    case KeyFate::kNotFound:
      return "not installed: in none of " + Places(report, key) + DisksInserted(key);
    case KeyFate::kRefused:
      return "not installed: " + ResultInWords(key.result) + " (result " + std::to_string(key.result) + ") for " +
             ArchiveName(report, key.archivePath) + " " + key.memberPath + DisksInserted(key);
    case KeyFate::kSkipped:
      return "not installed: skipped, " + SkipWords(key.skip);
    case KeyFate::kDiskPrompt:
      return "not installed: " + ArchiveName(report, key.archivePath) + " is not in the archive folder, prompt \"" +
             key.prompts.back().text + "\"; Cancel ends the run here" + DisksInserted(key);
    case KeyFate::kNotReached:
      break;
  }
  // Reached for kNotReached and any fate without its own case above.
  return "not reached: the run ends at the disk prompt for " + cancelledAt;
}

namespace {

// The count picks the noun: 1 gives "1 entry", while 0 or 2 give "0 entries" and "2 entries".
std::string Counted(std::size_t count, const char* one, const char* many) {
  return std::to_string(count) + " " + (count == 1 ? one : many);
}

// The text is UTF-8 and stays so; control characters, C1 (U+0080 to U+009F)
// as well as C0, are escaped so that none reaches a reader raw.
std::string JsonText(const std::string& text) {
  std::string out = "\"";
  for (std::size_t at = 0; at < text.size(); ++at) {
    const char c = text[at];
    const unsigned char code = static_cast<unsigned char>(c);
    // At the last byte, next is 0, so a lone 0xC2 there is copied rather than read as a C1 lead.
    const unsigned char next = at + 1 < text.size() ? static_cast<unsigned char>(text[at + 1]) : 0;
    if (c == '"' || c == '\\') {
      out += '\\';
      out += c;
    } else if (code < 0x20 || (code == 0xC2 && next >= 0x80 && next <= 0x9F)) {
      char escaped[8];
      std::snprintf(escaped, sizeof escaped, "\\u%04x", code < 0x20 ? code : next);
      out += escaped;
      // A C1 escape covers two bytes, so the continuation byte is skipped as well as the lead
      // byte.
      at += code < 0x20 ? 0 : 1;
    } else {
      out += c;
    }
  }
  return out + "\"";
}

// An empty text and a missing one both come out as null.
std::string JsonTextOrNull(const std::string& text) { return text.empty() ? "null" : JsonText(text); }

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
    json += std::string(i == 0 ? "" : ", ") + JsonText(FactKeyName(fact.key)) + ": " +
            (fact.isNumber ? std::to_string(fact.number) : JsonText(fact.text));
  }
  return json + "}, \"message\": " + JsonText(FindingMessage(finding)) + "}";
}

// The counts shared by the summary line and the JSON summary.
struct Totals {
  std::size_t languages = 0;
  std::size_t entries = 0;
  std::size_t installed = 0;
  std::size_t errors = 0;
  std::size_t warnings = 0;
};

Totals TotalsOf(const MediumReport& report) {
  Totals totals;
  for (const SectionReport& section : report.sections) {
    // Languages is the largest number of runs in any one section, not a sum: sections with 2 and 3
    // runs give 3.
    if (totals.languages < section.runs.size()) totals.languages = section.runs.size();
    for (const LanguageRun& run : section.runs) {
      for (const KeyReport& key : run.keys) {
        ++totals.entries;
        // Each key of each run is one entry, so a key checked in three languages counts three
        // times.
        totals.installed += key.fate == KeyFate::kInstalled;
      }
    }
  }
  for (const Finding& finding : report.findings) {
    // Every finding not graded kError is counted as a warning.
    ++(finding.grade == Grade::kError ? totals.errors : totals.warnings);
  }
  return totals;
}

}  // namespace

// Installed is counted from the same entries, so entries minus installed is never negative.
std::string SummaryLine(const MediumReport& report) {
  const Totals totals = TotalsOf(report);
  return Counted(report.sections.size(), "section", "sections") + ", " +
         Counted(totals.languages, "language", "languages") + ", " + Counted(totals.entries, "entry", "entries") +
         " checked: " + std::to_string(totals.installed) + " installed, " +
         std::to_string(totals.entries - totals.installed) + " not; " + Counted(totals.errors, "error", "errors") +
         ", " + Counted(totals.warnings, "warning", "warnings");
}

std::string FindingLine(const std::string& scriptPath, const std::string& standIn, const Finding& finding) {
  std::string line = scriptPath;
  if (finding.line != 0) line += ":" + std::to_string(finding.line);
  line += std::string(": ") + GradeName(finding.grade) + ": ";
  // A finding of the medium as a whole names no section.
  if (!finding.section.empty()) line += "[" + finding.section + "] ";
  if (!finding.key.empty()) line += finding.key + " ";
  if (!finding.languages.empty()) line += "(" + LanguageList(finding.languages, standIn) + ") ";
  // Each part added above ends with a space; the last one becomes the colon. "[Main] KEY " turns
  // into "[Main] KEY: ", and with none of the parts the grade is followed straight by the message.
  if (!finding.section.empty() || !finding.key.empty() || !finding.languages.empty()) {
    line.back() = ':';
    line += ' ';
  }
  return line + FindingMessage(finding) + " [" + DefinitionOf(finding.code).id + "]";
}

std::string FormatReportText(const MediumReport& medium) {
  // The medium's texts go to a terminal.
  MediumReport report = medium;
  RewriteTexts(&report, ControlCharactersEscaped);
  std::string text = "script " + report.scriptPath + "\narchives " + report.archiveFolder + "\n" +
                     UnzipLibraryLine(report.unzipLibrary) + "\n";
  for (const SectionReport& section : report.sections) {
    for (const LanguageRun& run : section.runs) {
      text += "\n[" + section.name + "] " + (run.standIn ? LanguageName(run) : "language " + run.language) + "\n";
      std::size_t width = 0;
      // The longest key sets the column: with keys "A" and "LONGER", width is 6, so "A" is padded
      // with 7 spaces and "LONGER" with 2, and the outcomes line up.
      for (const KeyReport& key : run.keys) width = key.key.size() > width ? key.key.size() : width;
      std::string cancelledAt;
      for (const KeyReport& key : run.keys) {
        text += "  " + key.key + std::string(width - key.key.size() + 2, ' ') + OutcomeText(report, key, cancelledAt) +
                "\n";
        // Set after this key's line is written, so the prompting key describes its own prompt and
        // only the keys after it name it as the end of the run.
        if (key.fate == KeyFate::kDiskPrompt) cancelledAt = key.key;
      }
      // A run without keys still gets a line under its heading.
      if (run.keys.empty()) text += "  (no keys)\n";
    }
  }
  // A blank line separates the findings from the run tables only when there are findings.
  if (!report.findings.empty()) text += "\n";
  const std::string standIn = StandInCode(report);
  for (const Finding& finding : report.findings) text += FindingLine(report.scriptPath, standIn, finding) + "\n";
  return text + "\n" + SummaryLine(report) + "\n";
}

// Unlike the text report, this works on the report itself: JsonText does the escaping, so the
// texts keep their UTF-8 and lose no characters to terminal escapes.
std::string FormatReportJson(const MediumReport& report) {
  const UnzipLibraryReport& library = report.unzipLibrary;
  std::string json =
      std::string("{\n  \"schemaVersion\": ") + JsonText(kReportSchemaVersion) +
      ",\n  \"script\": " + JsonText(report.scriptPath) + ",\n  \"archiveFolder\": " + JsonText(report.archiveFolder) +
      ",\n  \"unzipLibrary\": {\"path\": " + JsonText(library.path) +
      ", \"bound\": " + (IsBound(library) ? "true" : "false") + ", \"version\": " + JsonTextOrNull(library.version) +
      ", \"ours\": " + (library.ours ? "true" : "false") + "},\n  \"sections\": [";
  for (std::size_t s = 0; s < report.sections.size(); ++s) {
    const SectionReport& section = report.sections[s];
    json += std::string(s == 0 ? "" : ",") + "\n    {\"name\": " + JsonText(section.name) + ", \"languages\": [";
    for (std::size_t r = 0; r < section.runs.size(); ++r) {
      const LanguageRun& run = section.runs[r];
      json += std::string(r == 0 ? "" : ",") + "\n      {\"language\": " + JsonText(run.language) +
              ", \"standIn\": " + (run.standIn ? "true" : "false") + ", \"keys\": [";
      for (std::size_t k = 0; k < run.keys.size(); ++k) {
        const KeyReport& key = run.keys[k];
        json += std::string(k == 0 ? "" : ",") + "\n        {\"key\": " + JsonText(key.key) +
                ", \"outcome\": " + JsonText(FateName(key.fate));
        // Only an installed key has a source worth naming.
        if (key.fate == KeyFate::kInstalled) json += ", \"source\": " + JsonText(SourceName(key.source));
        json += ", \"archive\": " + JsonTextOrNull(key.archivePath) +
                ", \"member\": " + JsonTextOrNull(key.memberPath) +
                ", \"destinationKeyword\": " + JsonText(key.keyword) +
                ", \"destinationFolder\": " + JsonTextOrNull(key.destinationFolder);
        // The key's result is written only when something was attempted; without attempts there is
        // no result to report.
        if (!key.attempts.empty()) json += ", \"result\": " + std::to_string(key.result);
        if (key.fate == KeyFate::kRefused) json += ", \"refusal\": " + JsonText(ResultInWords(key.result));
        if (key.fate == KeyFate::kSkipped) json += ", \"skipped\": " + JsonText(SkipWords(key.skip));
        json += ", \"prompts\": [";
        for (std::size_t p = 0; p < key.prompts.size(); ++p) {
          const PromptRecord& prompt = key.prompts[p];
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
  const Totals totals = TotalsOf(report);
  // The summary comes from the same TotalsOf as the text report's summary line, and exitStatus
  // from ExitStatusOf, so both reports agree.
  json += "\n  ],\n  \"summary\": {\"sections\": " + std::to_string(report.sections.size()) +
          ", \"entries\": " + std::to_string(totals.entries) + ", \"installed\": " + std::to_string(totals.installed) +
          ", \"errors\": " + std::to_string(totals.errors) + ", \"warnings\": " + std::to_string(totals.warnings) +
          "},\n  \"exitStatus\": " + std::to_string(ExitStatusOf(report)) + "\n}\n";
  return json;
}
