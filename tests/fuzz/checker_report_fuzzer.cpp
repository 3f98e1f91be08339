// A medium's model made from any bytes, and everything the checker makes of
// it: the script is the input's front part (its length in the last bytes),
// the rest answers what the Win32 side finds (the code page's best fit, the
// unzip library, which archives lie where, what the unzip library answers, the
// names an archive holds, the disks given, the user at a disk prompt, the codes
// allowed). Each section is walked by the localiser's own ladder, then the
// rules find their findings, the script's directives and --allow mark those
// allowed, and the four reports render them. Held to: every finding with its
// code's grade, of a key the script holds, on a header or key line of the
// script, and on one wherever its section or key has one; no control
// character raw in the text report, each finding one line of it; the JSON
// report and the SARIF log JSON by a strict reader, telling the findings and
// their allowances as the model holds them; the page well-formed, closed to
// the outside, its links whole. Any breach aborts.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstddef>
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "allowed_findings.h"
#include "checker_paths.h"
#include "checker_script_text.h"
#include "checker_text_stand_ins.h"
#include "json_reader.h"
#include "key_outcome.h"
#include "medium_findings.h"
#include "names_as_held.h"
#include "page_reader.h"
#include "report_html.h"
#include "report_json.h"
#include "report_sarif.h"
#include "report_text.h"
#include "report_words.h"
#include "script_lines.h"
#include "section_findings.h"
#include "shown_prompt.h"
#include "unzip_results.h"

namespace {

// The platform's conversions, plain and with Windows' best fit.
const TextConversions kConversions[] = {Latin1Conversions(), BestFitLatin1Conversions()};
const char kScriptPath[] = "Z:\\MEDIA\\SCRIPT\\MERAVINT.INI";
const char kArchiveFolder[] = "Z:\\MEDIA\\DISK1";
const char kOtherDisk[] = "Z:\\MEDIA\\DISK2";
constexpr int kMostOkAnswers = 8;

// The profile functions hand names and values over as C strings.
std::string UpToNul(const std::string& text) { return text.substr(0, text.find('\0')); }

// A choice from the bytes: with the bytes used up, the first.
template <typename T, std::size_t N>
const T& Pick(FuzzedDataProvider& data, const T (&choices)[N]) {
  return choices[data.ConsumeIntegralInRange<std::size_t>(0, N - 1)];
}

// True now and then; never once the bytes are used up.
bool Rarely(FuzzedDataProvider& data) { return data.ConsumeIntegralInRange(0, 7) == 7; }

// The sections of the script as the localiser reads them: a section written
// twice holds the keys of both, a key's value is that of its first line.
std::vector<SectionReport> SectionsOf(const std::vector<ScriptLine>& lines, FuzzedDataProvider& data) {
  std::vector<SectionReport> sections;
  std::map<std::string, std::size_t> byName;
  std::set<std::string> valued;
  SectionReport* section = nullptr;
  for (const ScriptLine& line : lines) {
    if (line.header) {
      const std::string name = UpToNul(line.section);
      const auto known = byName.emplace(FoldedKey(name), sections.size());
      if (known.second) sections.push_back({name, {}});
      section = &sections[known.first->second];
      continue;
    }
    const std::string key = UpToNul(line.key);
    // An empty name ends the key list.
    if (section == nullptr || key.empty()) continue;
    section->keys.push_back(key);
    if (valued.insert(FoldedKey(section->name) + '\n' + FoldedKey(key)).second)
      section->values.push_back({key, UpToNul(line.value), !Rarely(data)});
  }
  for (SectionReport& read : sections) {
    // The read's ceiling cuts the list: the keys past it are named apart.
    if (read.keys.size() > 1 && Rarely(data)) {
      const std::size_t kept = data.ConsumeIntegralInRange<std::size_t>(1, read.keys.size() - 1);
      read.keysPastCeiling.assign(read.keys.begin() + static_cast<std::ptrdiff_t>(kept), read.keys.end());
      read.keys.resize(kept);
    }
  }
  // A section the installer asks for that the script lacks.
  if (Rarely(data)) sections.push_back({UpToNul(data.ConsumeRandomLengthString(12)), {}});
  return sections;
}

const ScriptValue* ValueOf(const SectionReport& section, const std::string& key) {
  for (const ScriptValue& value : section.values) {
    if (FoldedKey(value.key) == FoldedKey(key)) return &value;
  }
  return nullptr;
}

// What the Win32 side would find, drawn from the bytes: with them used up,
// every archive lies in the drive, every member installs, every prompt is
// cancelled.
class ModelAnswers final : public AttemptAnswers {
 public:
  ModelAnswers(FuzzedDataProvider& data, const SectionReport& section, bool destinationsGiven, LanguageRun* run)
      : data_(data), section_(section), destinationsGiven_(destinationsGiven), run_(run) {}

  bool ReadValue(const char* key, char** value, std::size_t* size) override {
    const ScriptValue* read = ValueOf(section_, key);
    const std::string text = read == nullptr ? "" : read->value;
    value_.assign(text.c_str(), text.c_str() + text.size() + 1);
    *value = value_.data();
    *size = value_.size();
    return read == nullptr || read->whole;
  }

  bool ArchiveExists(const char* archivePath) override {
    const auto known = present_.emplace(archivePath, !Rarely(data_));
    return known.first->second;
  }

  int Extract(const Attempt& attempt) override {
    static const int kResults[] = {kExtracted,
                                   kMemberNotInArchive,
                                   kArchiveOutOfReach,
                                   kMemberNotInArchive,
                                   kExtracted,
                                   kCorruptArchive,
                                   kInvalidCommand,
                                   kChecksumMismatch,
                                   kUnsupportedMember,
                                   kWriteFailed,
                                   kReadFailed,
                                   kOutOfMemory,
                                   kMemberNotInArchive,
                                   8,
                                   10,
                                   -1};
    int result = Pick(data_, kResults);
    current_.destinationFolder = destinationsGiven_ ? attempt.destinationFolder : "";
    static const TargetFile kTargets[] = {TargetFile::kAbsent, TargetFile::kFile, TargetFile::kReadOnlyFile,
                                          TargetFile::kFolder};
    current_.target = destinationsGiven_ && result == kExtracted ? Pick(data_, kTargets) : TargetFile::kAbsent;
    if (current_.target == TargetFile::kReadOnlyFile || current_.target == TargetFile::kFolder) result = kWriteFailed;
    // Now and then the archive is read on the other disk, the one in the drive.
    const std::string archiveRead = Rarely(data_) ? std::string(kOtherDisk) + "\\X.ZIP" : attempt.archivePath;
    NoteAttempt(attempt, result, archiveRead, &current_);
    if (attempt.alternativeInPlaceOfMain && result == kMemberNotInArchive && current_.passedOver.archive.empty() &&
        Rarely(data_))
      current_.passedOver = {attempt.entry->archiveName, attempt.memberPath};
    return result;
  }

  bool AskForDisk(const char* label, const Attempt& attempt) override {
    PromptRecord prompt{label, ShownPromptText(label), ShownPromptCaption(attempt.archivePath, attempt.memberPath), ""};
    const int answer = oks_ < kMostOkAnswers ? data_.ConsumeIntegralInRange(0, 2) : 0;
    if (answer == 1) {
      prompt.diskFolder = kOtherDisk;
      ++oks_;
    }
    if (answer == 2) current_.diskWithoutArchive = kArchiveFolder;
    current_.prompts.push_back(std::move(prompt));
    return answer == 1;
  }

  void KeyDone(const char* key, const KeyOutcome& outcome) override {
    NoteKeyOutcome(key, outcome, &current_);
    run_->keys.push_back(std::move(current_));
    current_ = KeyReport{};
  }

 private:
  FuzzedDataProvider& data_;
  const SectionReport& section_;
  const bool destinationsGiven_;
  LanguageRun* run_;
  KeyReport current_;
  std::vector<char> value_;
  std::map<std::string, bool> present_;
  int oks_ = 0;
};

// A name an archive might hold for the member asked for: the path itself in
// the archive's separators, behind another folder level, in another language's
// folder, as UTF-8, in another letter case, or any bytes.
ListedName ListedNameFor(const std::string& memberPath, FuzzedDataProvider& data) {
  std::string name = memberPath;
  for (char& c : name) c = c == '\\' ? '/' : c;
  const std::size_t folder = name.find('/');
  switch (data.ConsumeIntegralInRange(0, 6)) {
    case 1:
      name = "src/" + name;
      break;
    case 2:
      name = "DEU" + (folder == std::string::npos ? "/" + name : name.substr(folder));
      break;
    case 3:
      name = Utf8OfLatin1(name);
      break;
    case 4:
      for (char& c : name) c = c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
      break;
    case 5:
      name = data.ConsumeRandomLengthString(64);
      break;
    case 6:
      name.pop_back();
      break;
    default:
      break;
  }
  const std::uint16_t flags = data.ConsumeBool() ? 0x800 : 0;
  return {flags, name, Rarely(data) ? data.ConsumeRandomLengthString(24) : ""};
}

// The names of every archive an attempt missed in, under its name in the
// archive folder: the check lists every archive named, these the rules ask most.
void ListMissedArchives(const LanguageRun& run, FuzzedDataProvider& data, std::vector<ArchiveListing>* listings) {
  for (const KeyReport& key : run.keys) {
    for (const AttemptRecord& attempt : key.attempts) {
      if (attempt.result != kMemberNotInArchive || attempt.memberPath.empty()) continue;
      bool listed = false;
      for (const ArchiveListing& listing : *listings) listed = listed || listing.path == attempt.archiveRead;
      if (listed) continue;
      ArchiveListing listing{attempt.archiveRead, {}, LastComponent(attempt.archiveRead)};
      const int count = data.ConsumeIntegralInRange(0, 6);
      for (int i = 0; i < count; ++i) listing.names.push_back(ListedNameFor(attempt.memberPath, data));
      listings->push_back(std::move(listing));
    }
  }
}

UnzipLibraryReport LibraryOf(FuzzedDataProvider& data) {
  UnzipLibraryReport library;
  library.path = "Z:\\MEDIA\\SCRIPT\\DUNZIP32.DLL";
  static const LibraryBinding kBindings[] = {
      LibraryBinding::kBound, LibraryBinding::kBound,   LibraryBinding::kBound,     LibraryBinding::kBound,
      LibraryBinding::kBound, LibraryBinding::kMissing, LibraryBinding::kNotLoaded, LibraryBinding::kWithoutEntry};
  library.binding = Pick(data, kBindings);
  static const VersionBlock kBlocks[] = {VersionBlock::kRead, VersionBlock::kNone, VersionBlock::kUnreadable};
  library.versionBlock = Pick(data, kBlocks);
  library.ours = !Rarely(data);
  library.version = library.versionBlock == VersionBlock::kRead ? "1.0.0.0" : "";
  library.loadError = library.binding == LibraryBinding::kNotLoaded ? 126 : 0;
  if (!library.ours && library.versionBlock == VersionBlock::kRead) {
    library.maker = data.ConsumeRandomLengthString(16);
    library.name = data.ConsumeRandomLengthString(16);
  }
  return library;
}

MediumReport ModelOf(const std::string& script, const TextConversions& conversions, FuzzedDataProvider& data) {
  MediumReport report;
  report.scriptPath = kScriptPath;
  report.archiveFolder = kArchiveFolder;
  report.scriptBytes = script;
  report.unzipLibrary = LibraryOf(data);
  static const char* const kDisks[] = {"Disk 2", "2", "Extras", "9"};
  const int disks = data.ConsumeIntegralInRange(0, 2);
  for (int i = 0; i < disks; ++i) report.disksGiven.push_back(Pick(data, kDisks));
  // Without its unzip library the localiser installs nothing: no section is walked.
  if (!IsBound(report.unzipLibrary)) return report;

  std::vector<std::string> codes{"eng"};
  static const char* const kLanguages[] = {"DEU", "ENU", "JPN", "eng"};
  const int languages = data.ConsumeIntegralInRange(0, 2);
  for (int i = 0; i < languages; ++i) codes.push_back(Pick(data, kLanguages));
  const bool destinationsGiven = data.ConsumeBool();
  report.sections = SectionsOf(LinesAsRead(script, conversions), data);
  for (SectionReport& section : report.sections) {
    std::string keyList;
    for (const std::string& key : section.keys) keyList += key + '\0';
    keyList.push_back('\0');
    for (std::size_t l = 0; l <= codes.size(); ++l) {
      // After the languages of the archives' folders, the one that stands in for the others.
      const bool standIn = l == codes.size();
      LanguageRun run{standIn ? "FRA" : codes[l], {}, standIn};
      ModelAnswers answers(data, section, destinationsGiven, &run);
      const RunFolders folders{kArchiveFolder, run.language.c_str(), {"C:\\INSTALL", "C:\\WIN\\SYSTEM", "C:\\WIN"}};
      WalkSection(keyList.data(), keyList.size() - 1, folders, answers);
      for (std::size_t k = run.keys.size(); k < section.keys.size(); ++k) {
        KeyReport unreached;
        unreached.key = section.keys[k];
        run.keys.push_back(std::move(unreached));
      }
      ListMissedArchives(run, data, &report.archives);
      section.runs.push_back(std::move(run));
    }
    // Every entry asks for its members; each section here is one the script holds.
    for (const ScriptValue& value : section.values) report.entries.push_back({section.name, value.key, value.value});
  }
  return report;
}

// The text that lines of the script are counted in: without the mark of a UTF-8
// script, a UTF-16 one's as UTF-8.
std::string ScriptText(const std::string& bytes) {
  switch (EncodingOf(bytes)) {
    case ScriptEncoding::kUtf16LittleEndian:
      return Utf8OfUtf16LittleEndian(bytes.substr(2));
    case ScriptEncoding::kUtf8Mark:
      return bytes.substr(3);
    default:
      return bytes;
  }
}

std::string Place(const std::string& section, const std::string& key) {
  return FoldedKey(section) + '\n' + FoldedKey(key);
}

void CheckFindings(const MediumReport& report, const TextConversions& conversions) {
  const std::size_t count = ScriptLineCount(report.scriptBytes);
  const std::vector<ScriptLine> lines = LinesAsRead(report.scriptBytes, conversions);
  // A finding lies on a header or key line, as Windows reads the script or as
  // the author wrote it; the mark of a UTF-8 script is on the first.
  std::set<std::size_t> placed;
  for (const ScriptLine& line : lines) placed.insert(line.number);
  for (const ScriptLine& line : LinesOf(ScriptText(report.scriptBytes))) placed.insert(line.number);
  if (EncodingOf(report.scriptBytes) == ScriptEncoding::kUtf8Mark) placed.insert(1);
  // The sections and keys Windows reads in the script, and those the model
  // holds (as C strings, and the sections asked for).
  std::set<std::string> written;
  for (const ScriptLine& line : lines) written.insert(Place(line.section, line.header ? "" : line.key));
  std::set<std::string> known = written;
  // The keys of a section behind a UTF-8 mark, which Windows never finds, are
  // told saved as UTF-8 all the same: that is what the author must mend.
  if (EncodingOf(report.scriptBytes) == ScriptEncoding::kUtf8Mark) {
    for (const ScriptLine& line : LinesOf(ScriptText(report.scriptBytes)))
      known.insert(Place(line.section, line.header ? "" : line.key));
  }
  std::set<std::string> codes;
  for (const SectionReport& section : report.sections) {
    known.insert(Place(section.name, ""));
    for (const std::vector<std::string>* keys : {&section.keys, &section.keysPastCeiling}) {
      for (const std::string& key : *keys) known.insert(Place(section.name, key));
    }
    for (const LanguageRun& run : section.runs) codes.insert(run.language);
  }
  for (const Finding& finding : report.findings) {
    const std::string id = DefinitionOf(finding.code).id;
    const std::string where = id + " on line " + std::to_string(finding.line) + " of " + std::to_string(count) + ", [" +
                              finding.section + "] " + finding.key;
    Require(finding.grade == DefinitionOf(finding.code).grade, "a finding with another grade than its code's", id);
    Require(finding.line <= count, "a finding past the script's last line", where);
    Require(finding.line == 0 || placed.count(finding.line) != 0, "a finding on no header or key line", where);
    const std::string place = Place(finding.section, finding.key);
    Require(finding.key.empty() || known.count(place) != 0, "a finding of a key the script does not hold", where);
    Require(finding.line != 0 || finding.section.empty() || written.count(place) == 0,
            "a finding of a section or key of the script on no line", where);
    std::set<std::string> languages;
    for (const std::string& language : finding.languages) {
      if (codes.count(language) == 0) Broken("a finding in a language no run has", where + ": " + language);
      if (!languages.insert(language).second) Broken("a language twice in one finding", where + ": " + language);
    }
  }
}

bool IsRawControl(unsigned char code) { return (code < 0x20 && code != '\n') || code == 0x7F; }

void CheckTextReport(const MediumReport& report) {
  const std::string text = FormatReportText(report);
  for (std::size_t at = 0; at < text.size(); ++at) {
    if (IsRawControl(static_cast<unsigned char>(text[at])))
      Broken("a control character raw in the text report", "at byte " + std::to_string(at));
  }
  // Each finding one line, in order, in the form compilers write.
  std::vector<std::string> findingLines;
  const std::string start = std::string(kScriptPath) + ":";
  for (std::size_t at = 0; at < text.size();) {
    const std::size_t end = text.find('\n', at);
    if (text.compare(at, start.size(), start) == 0) findingLines.push_back(text.substr(at, end - at));
    at = end + 1;
  }
  Require(findingLines.size() == report.findings.size(), "not one line of the text report per finding", text);
  for (std::size_t f = 0; f < findingLines.size(); ++f) {
    const Finding& finding = report.findings[f];
    // An allowed finding is a note.
    const std::string begins = std::string(kScriptPath) +
                               (finding.line == 0 ? "" : ":" + std::to_string(finding.line)) + ": " +
                               (finding.allowed == Allowance::kNone ? "" : "note: ") + GradeName(finding.grade);
    const std::string ends = std::string(" [") + DefinitionOf(finding.code).id + "]";
    const std::string& line = findingLines[f];
    Require(line.compare(0, begins.size(), begins) == 0 && line.size() >= ends.size() &&
                line.compare(line.size() - ends.size(), ends.size(), ends) == 0,
            "a finding's line without its place, grade or code", line);
  }
}

// A document in Unicode that shows no control character raw but its own line
// breaks; JSON writes DEL as it is, as a terminal shows it: as nothing.
void CheckUnicodeDocument(const std::string& document, const char* what, bool delShown) {
  Require(IsWellFormedUtf8(document), what, "is not well-formed UTF-8");
  for (std::size_t at = 0; at < document.size(); ++at) {
    const auto code = static_cast<unsigned char>(document[at]);
    const auto next = at + 1 < document.size() ? static_cast<unsigned char>(document[at + 1]) : 0;
    if (IsRawControl(code) && (code != 0x7F || delShown))
      Broken(what, "holds a control character raw at byte " + std::to_string(at));
    Require(!(code == 0xC2 && next >= 0x80 && next <= 0x9F), what, "holds a C1 control raw");
  }
}

JsonValue ReadJsonDocument(const std::string& document, const char* what) {
  CheckUnicodeDocument(document, what, false);
  JsonValue value;
  std::string problem;
  Require(JsonReader(document).Read(&value, &problem), what, problem);
  Require(value.kind == JsonValue::Kind::kObject, what, "is no object");
  return value;
}

const JsonValue& MemberOf(const JsonValue& object, const char* name, JsonValue::Kind kind, const char* what) {
  const JsonValue* member = object.Member(name);
  if (member == nullptr || member->kind != kind) Broken(what, std::string("lacks its ") + name);
  return *member;
}

void CheckJsonReport(const MediumReport& unicode) {
  const char* what = "the JSON report";
  const JsonValue root = ReadJsonDocument(FormatReportJson(unicode), what);
  const auto& sections = MemberOf(root, "sections", JsonValue::Kind::kArray, what);
  Require(sections.items.size() == unicode.sections.size(), what, "tells another number of sections");
  const auto& findings = MemberOf(root, "findings", JsonValue::Kind::kArray, what);
  Require(findings.items.size() == unicode.findings.size(), what, "tells another number of findings");
  std::size_t errors = 0;
  std::size_t allowed = 0;
  for (std::size_t f = 0; f < findings.items.size(); ++f) {
    const Finding& finding = unicode.findings[f];
    const JsonValue& item = findings.items[f];
    allowed += finding.allowed != Allowance::kNone ? 1 : 0;
    errors += finding.allowed == Allowance::kNone && finding.grade == Grade::kError ? 1 : 0;
    const JsonValue* allowance = item.Member("allowed");
    Require(
        allowance != nullptr && (allowance->kind == JsonValue::Kind::kNull) == (finding.allowed == Allowance::kNone),
        what, "tells a finding allowed otherwise");
    Require(MemberOf(item, "code", JsonValue::Kind::kString, what).text == DefinitionOf(finding.code).id, what,
            "tells a finding by another code");
    const JsonValue* line = item.Member("line");
    Require(line != nullptr && (finding.line == 0 ? line->kind == JsonValue::Kind::kNull
                                                  : line->kind == JsonValue::Kind::kNumber &&
                                                        line->text == std::to_string(finding.line)),
            what, "places a finding on another line");
    const auto& languages = MemberOf(item, "languages", JsonValue::Kind::kArray, what);
    Require(languages.items.size() == finding.languages.size(), what, "tells a finding's languages otherwise");
    for (std::size_t l = 0; l < languages.items.size(); ++l)
      Require(languages.items[l].text == finding.languages[l], what, "names a finding's language otherwise");
  }
  const auto& summary = MemberOf(root, "summary", JsonValue::Kind::kObject, what);
  Require(MemberOf(summary, "errors", JsonValue::Kind::kNumber, what).text == std::to_string(errors) &&
              MemberOf(summary, "warnings", JsonValue::Kind::kNumber, what).text ==
                  std::to_string(unicode.findings.size() - errors - allowed) &&
              MemberOf(summary, "allowed", JsonValue::Kind::kNumber, what).text == std::to_string(allowed),
          what, "counts the findings otherwise");
  Require(MemberOf(root, "exitStatus", JsonValue::Kind::kNumber, what).text == std::to_string(ExitStatusOf(unicode)),
          what, "tells another exit status");
}

void CheckSarifLog(const MediumReport& unicode) {
  const char* what = "the SARIF log";
  const JsonValue root = ReadJsonDocument(FormatReportSarif(unicode, {"1.1.0", "file:///Z:/MEDIA/doc/"}), what);
  Require(MemberOf(root, "version", JsonValue::Kind::kString, what).text == "2.1.0", what, "is no SARIF 2.1.0");
  const auto& runs = MemberOf(root, "runs", JsonValue::Kind::kArray, what);
  Require(runs.items.size() == 1, what, "holds another number of runs");
  const JsonValue& run = runs.items[0];
  const auto& driver =
      MemberOf(MemberOf(run, "tool", JsonValue::Kind::kObject, what), "driver", JsonValue::Kind::kObject, what);
  const auto& rules = MemberOf(driver, "rules", JsonValue::Kind::kArray, what);
  Require(rules.items.size() == kFindingCodeCount, what, "holds another number of rules than codes");
  const auto& results = MemberOf(run, "results", JsonValue::Kind::kArray, what);
  Require(results.items.size() == unicode.findings.size(), what, "holds another number of results than findings");
  for (std::size_t f = 0; f < results.items.size(); ++f) {
    const Finding& finding = unicode.findings[f];
    const JsonValue& result = results.items[f];
    const std::string& ruleId = MemberOf(result, "ruleId", JsonValue::Kind::kString, what).text;
    Require(ruleId == DefinitionOf(finding.code).id, what, "tells a result by another rule");
    const std::size_t index = std::stoul(MemberOf(result, "ruleIndex", JsonValue::Kind::kNumber, what).text);
    Require(
        index < rules.items.size() && MemberOf(rules.items[index], "id", JsonValue::Kind::kString, what).text == ruleId,
        what, "points a result at another rule");
    Require(MemberOf(result, "level", JsonValue::Kind::kString, what).text ==
                (finding.grade == Grade::kError ? "error" : "warning"),
            what, "gives a result another level");
    Require((result.Member("suppressions") != nullptr) == (finding.allowed != Allowance::kNone), what,
            "suppresses a result otherwise than the finding is allowed");
    const auto& locations = MemberOf(result, "locations", JsonValue::Kind::kArray, what);
    Require(locations.items.size() == 1, what, "gives a result another number of locations");
    const JsonValue& physical = MemberOf(locations.items[0], "physicalLocation", JsonValue::Kind::kObject, what);
    const JsonValue* region = physical.Member("region");
    Require(finding.line == 0
                ? region == nullptr
                : region != nullptr && MemberOf(*region, "startLine", JsonValue::Kind::kNumber, what).text ==
                                           std::to_string(finding.line),
            what, "places a result on another line");
  }
}

void CheckPage(const MediumReport& unicode) {
  const std::string html = FormatReportHtml(unicode);
  CheckUnicodeDocument(html, "the page", true);
  const Page page = ReadPage(html);
  Require(page.problem.empty(), "the page is not well-formed", page.problem);
  const std::vector<std::string> outside = OutsideReferences(page);
  Require(outside.empty(), "the page reaches outside itself", outside.empty() ? "" : outside[0]);
  const std::vector<std::string> broken = BrokenLinks(page);
  Require(broken.empty(), "the page links to nothing", broken.empty() ? "" : broken[0]);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
  FuzzedDataProvider data(bytes, size);
  const std::size_t scriptSize = data.ConsumeIntegralInRange<std::size_t>(0, data.remaining_bytes());
  const std::string script = data.ConsumeBytesAsString(scriptSize);
  const TextConversions& conversions = kConversions[data.ConsumeBool() ? 1 : 0];
  MediumReport report = ModelOf(script, conversions, data);
  FindMediumProblems(&report, conversions);
  // As the Win32 side marks them: the script's directives and --allow.
  static const char* const kAllowedCodes[] = {"MC201", "mc301", "MC105", "MC999"};
  std::vector<std::string> allowedCodes;
  const int allowed = data.ConsumeIntegralInRange(0, 2);
  for (int i = 0; i < allowed; ++i) allowedCodes.push_back(Pick(data, kAllowedCodes));
  MarkAllowedFindings(ScriptAllowances(ScriptTextLines(report.scriptBytes)), allowedCodes, &report.findings);
  CheckFindings(report, conversions);
  CheckTextReport(report);
  // The reports in Unicode take the texts as the checker gives them.
  MediumReport unicode = report;
  RewriteTexts(&unicode, Utf8OfLatin1);
  NamesAsHeld(report.scriptBytes, conversions, Utf8OfLatin1).Show(&unicode);
  CheckJsonReport(unicode);
  CheckSarifLog(unicode);
  CheckPage(unicode);
  return 0;
}
