/*
 * Holds the phrases the reports share. OutcomeText turns one key's fate into a sentence, with
 * helpers that shorten archive paths to their names in the archive folder, list the places tried
 * and add the prompts answered OK. TotalsOf counts entries and findings once for SummaryLine and
 * for the JSON summary. The name functions map enums to fixed words, their last case falling
 * through to the trailing return.
 */
#include "report_words.h"

#include "checker_paths.h"
#include "finding_words.h"
#include "result_words.h"
#include "script_encoding.h"

namespace {

// The archive path as the medium's author knows it: its name in the archive folder.
std::string ArchiveName(const MediumReport& report, const std::string& archivePath) {
  // When PathInFolder gives an empty name the full archive path stands instead.
  const std::string name = PathInFolder(report.archiveFolder, archivePath);
  return name.empty() ? archivePath : name;
}

// Each attempted archive and member, comma separated in the order tried, for example "A.ZIP X.DLL,
// B.ZIP X.DLL".
std::string Places(const MediumReport& report, const KeyReport& key) {
  std::string places;
  for (const AttemptRecord& attempt : key.attempts) {
    if (!places.empty()) places += ", ";
    places += ArchiveName(report, attempt.archivePath) + " " + attempt.memberPath;
  }
  return places;
}

std::string Destination(const KeyReport& key) {
  std::string text = key.keyword;
  if (!key.destinationFolder.empty()) text += " (" + key.destinationFolder + ")";
  return text;
}

// The prompts answered OK on the way to the outcome.
std::string DisksInserted(const KeyReport& key) {
  std::string text;
  for (const PromptRecord& prompt : key.prompts) {
    // A prompt with an empty diskFolder was cancelled and adds nothing; each answered one adds a
    // clause that begins with a comma, so the result appends straight onto a sentence, or is ""
    // when none was answered.
    if (!prompt.diskFolder.empty()) text += ", after \"" + prompt.text + "\" OK with " + prompt.diskFolder;
  }
  return text;
}

// Counted(1, "error", "errors") gives "1 error"; 0 and 2 take the plural.
std::string Counted(std::size_t count, const char* one, const char* many) {
  return std::to_string(count) + " " + (count == 1 ? one : many);
}

}  // namespace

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
    case KeyFate::kSectionNotFound:
      return "section not found";
    case KeyFate::kNotReached:
      break;
  }
  return "not reached";
}

std::string UnzipLibraryLine(const UnzipLibraryReport& library) {
  if (!IsBound(library)) return "unzip library " + library.path + ": not bound";
  const std::string version = library.version.empty() ? "no version" : "version " + library.version;
  return "unzip library " + library.path + ", " + version + (library.ours ? ", ours" : ", not ours");
}

std::string CallOrderLine(const MediumReport& report) {
  // An empty call order means no installer order was given.
  if (report.callOrder.empty()) return "each section checked alone, from the first disk";
  std::string line = "sections in call order: ";
  for (std::size_t i = 0; i < report.callOrder.size(); ++i) line += (i == 0 ? "[" : ", [") + report.callOrder[i] + "]";
  return line + "; the disk in the drive carries from one to the next";
}

std::string StartDiskWords(const LanguageRun& run) {
  if (run.startDiskFolder.empty()) return "";
  return "starting with the disk given for \"" + run.startDisk + "\" (" + run.startDiskFolder + ") in the drive";
}

std::string OutcomeText(const MediumReport& report, const KeyReport& key, const std::string& cancelledAt) {
  // cancelledAt is read only for kNotReached, which falls out of the switch to the final return.
  switch (key.fate) {
    case KeyFate::kInstalled:
      return std::string("installed from ") + SourceName(key.source) + " " + ArchiveName(report, key.archivePath) +
             " " + key.memberPath + " -> " + Destination(key) + DisksInserted(key);
    case KeyFate::kNotFound:
      return "not installed: in none of " + Places(report, key) + DisksInserted(key);
    case KeyFate::kRefused:
      return "not installed: " + RefusalWords(key) + " (result " + std::to_string(key.result) + ") for " +
             ArchiveName(report, key.archivePath) + " " + key.memberPath + DisksInserted(key);
    case KeyFate::kSkipped:
      return "not installed: skipped, " + SkipWords(key.skip);
    // The fate quotes the last prompt, so a key of this fate must have at least one prompt.
    case KeyFate::kDiskPrompt:
      return "not installed: " + ArchiveName(report, key.archivePath) + " is not in the archive folder, prompt \"" +
             key.prompts.back().text + "\"; Cancel ends the run here" + DisksInserted(key);
    case KeyFate::kSectionNotFound:
      // The reason a section is missing depends on the script's encoding, read again from its
      // bytes; the mark and the other encodings fall through to the byte-order-mark sentence.
      switch (EncodingOf(report.scriptBytes)) {
        case ScriptEncoding::kUtf16BigEndian:
          return "not installed: Windows finds no section in a script saved as UTF-16 big-endian";
        case ScriptEncoding::kUtf16LittleEndian:
          return "not installed: no call finds the section, whose name the ANSI code page can't hold";
        case ScriptEncoding::kAnsi:
        case ScriptEncoding::kUtf8WithoutMark:
        case ScriptEncoding::kUtf8Mark:
          break;
      }
      return "not installed: Windows never finds the section, whose header on line 1 follows a UTF-8 byte-order "
             "mark";
    case KeyFate::kNotReached:
      break;
  }
  return "not reached: the run ends at the disk prompt for " + cancelledAt;
}

ReportTotals TotalsOf(const MediumReport& report) {
  ReportTotals totals;
  for (const SectionReport& section : report.sections) {
    // languages is the most runs any one section has, not a sum: sections of 2 and 3 languages
    // give 3.
    if (totals.languages < section.runs.size()) totals.languages = section.runs.size();
    for (const LanguageRun& run : section.runs) {
      for (const KeyReport& key : run.keys) {
        ++totals.entries;
        // The comparison adds 1 for an installed key and 0 otherwise.
        totals.installed += key.fate == KeyFate::kInstalled;
      }
    }
  }
  for (const Finding& finding : report.findings) {
    // Each finding counts in exactly one total: allowed first whatever its grade, then errors,
    // else warnings.
    ++(finding.allowed != Allowance::kNone ? totals.allowed
       : finding.grade == Grade::kError    ? totals.errors
                                           : totals.warnings);
  }
  return totals;
}

std::string SummaryLine(const MediumReport& report) {
  const ReportTotals totals = TotalsOf(report);
  // installed counts a subset of the entries, so entries minus installed never wraps; the allowed
  // count is left out when it is zero.
  return Counted(report.sections.size(), "section", "sections") + ", " +
         Counted(totals.languages, "language", "languages") + ", " + Counted(totals.entries, "entry", "entries") +
         " checked: " + std::to_string(totals.installed) + " installed, " +
         std::to_string(totals.entries - totals.installed) + " not; " + Counted(totals.errors, "error", "errors") +
         ", " + Counted(totals.warnings, "warning", "warnings") +
         (totals.allowed == 0 ? "" : ", " + std::to_string(totals.allowed) + " allowed");
}
