#include "medium_findings.h"

#include <algorithm>
#include <map>
#include <set>
#include <string>

#include "device_names.h"
#include "disk_findings.h"
#include "entry_fields.h"
#include "expansion_ratios.h"
#include "library_findings.h"
#include "member_name_misses.h"
#include "replaced_files.h"
#include "script_encoding.h"
#include "section_findings.h"
#include "unasked_members.h"
#include "unread_sections.h"
#include "volume_space.h"

namespace {

// The entry's field an entry finding is about; "" for none.
std::string FieldOfFinding(const Finding& finding) {
  const std::string field = FactText(finding, FactKey::kField);
  const std::string named = "the field ";
  switch (finding.code) {
    case FindingCode::kBlankAfterComma:
    case FindingCode::kNotANumber:
    case FindingCode::kLabelTooLong:
    case FindingCode::kWildcardInArchiveName:
      return field;
    case FindingCode::kSemicolonInValue:
      return field.compare(0, named.size(), named) == 0 ? field.substr(named.size()) : "";
    case FindingCode::kNoArchiveName:
      return EntryFieldName(&FileEntry::archiveName);
    case FindingCode::kNullMistyped:
      return EntryFieldName(&FileEntry::alternativeArchiveName);
    case FindingCode::kKeywordMistyped:
    case FindingCode::kKeywordUnknown:
      return EntryFieldName(&FileEntry::destinationKeyword);
    default:
      break;
  }
  return "";
}

// Whether the finding follows from the value as read, which differs from the
// value as written in the fields the cause (MC108, MC110) names.
bool FollowsFromValueRead(const Finding& cause, const Finding& finding) {
  const std::string fields = ", " + FactText(cause, FactKey::kField) + ", ";
  const auto changed = [&](const std::string& field) {
    return !field.empty() && fields.find(", " + field + ", ") != std::string::npos;
  };
  // The cause counts the fields as written where a character became a comma.
  if (finding.code == FindingCode::kTooFewFields || finding.code == FindingCode::kTooManyFields)
    return FindFact(cause, FactKey::kCount) != nullptr;
  if (changed(FieldOfFinding(finding))) return true;
  if (cause.code != FindingCode::kNameBeyondCodePage) return false;
  // What the archives hold under the names as read, and the disk prompt for an
  // archive name as read.
  if (DefinitionOf(finding.code).id[2] == '3') return true;
  return (finding.code == FindingCode::kDiskNeeded || finding.code == FindingCode::kDiskWithoutArchive) &&
         (changed(EntryFieldName(&FileEntry::archiveName)) ||
          changed(EntryFieldName(&FileEntry::alternativeArchiveName)));
}

}  // namespace

void FindMediumProblems(MediumReport* report, const TextConversions& conversions) {
  std::vector<Finding>& findings = report->findings;
  findings.clear();
  // Without its unzip library the localiser installs nothing: that is the one
  // finding that matters.
  FindLibraryProblems(report->unzipLibrary, &findings);
  if (!IsBound(report->unzipLibrary)) return;
  const std::vector<ScriptLine> lines = LinesAsRead(report->scriptBytes, conversions);
  const ScriptPlaces places(lines);
  // The encoding's finding is the cause of a section Windows never finds: its
  // keys have no findings of their own.
  MarkSectionsWindowsMisses(places, report);
  FindEncodingProblems(report->scriptBytes, conversions, &findings);
  MarkSectionsNoCallNames(lines, findings, report);
  for (ArchiveListing& listing : report->archives) IndexListing(&listing, conversions);
  std::vector<std::string> scriptSections;
  for (const ScriptLine& line : lines) {
    if (line.header) scriptSections.push_back(line.section);
  }
  for (const SectionReport& section : report->sections) {
    FindSectionProblems(section, &findings);
    FindRunProblems(section, &findings);
    FindMemberNameMisses(section, report->archives, conversions, &findings);
    FindLanguageFallbacks(section, report->archives, &findings);
    FindReplacedFiles(section, &findings);
    FindFarExpansions(section, &findings);
    FindDeviceNames(section, conversions, &findings);
  }
  FindVolumesTooSmall(*report, &findings);
  // After the fallbacks, whose near names it leaves to them.
  FindUnaskedMembers(report->entries, report->archives, conversions, &findings);
  NameNearSections(scriptSections, &findings);
  FindDiskDisagreements(report->sections, &findings);
  FindDisksNotNamed(report->sections, report->disksGiven, &findings);
  FoldConsequences(&findings);
  MergeLanguages(&findings);
  PlaceFindings(places, &findings);
}

void FoldConsequences(std::vector<Finding>* findings) {
  // The places of the causes, in upper case as the profile functions compare names.
  const auto place = [](const Finding& finding) {
    std::string text = finding.section + '\n' + finding.key;
    for (char& c : text) c = static_cast<char>(c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c);
    return text;
  };
  const auto valueCause = [](const Finding& finding) {
    return finding.code == FindingCode::kValueBeyondCodePage || finding.code == FindingCode::kNameBeyondCodePage;
  };
  std::set<std::string> causes;
  std::set<std::string> devices;          // in each language: the library's refusal follows from the name
  std::map<std::string, Finding> values;  // the value read first, as the profile functions read it
  for (const Finding& finding : *findings) {
    if (finding.code == FindingCode::kKeyBeyondCodePage || finding.code == FindingCode::kSectionBeyondCodePage)
      causes.insert(place(finding));
    if (finding.code == FindingCode::kKeyNamesDevice) devices.insert(place(finding) + '\n' + finding.languages[0]);
    if (valueCause(finding)) values.emplace(place(finding), finding);
  }
  if (causes.empty() && devices.empty() && values.empty()) return;
  const auto consequence = [&](const Finding& finding) {
    if (finding.code == FindingCode::kKeyBeyondCodePage || finding.code == FindingCode::kSectionBeyondCodePage)
      return false;
    if (finding.code == FindingCode::kRefused && !finding.languages.empty() &&
        devices.count(place(finding) + '\n' + finding.languages[0]) != 0)
      return true;
    // Of a section, only its missing follows from its name.
    if (finding.key.empty() && finding.code != FindingCode::kSectionMissing) return false;
    if (causes.count(place(finding)) != 0) return true;
    if (valueCause(finding)) return false;
    const auto value = values.find(place(finding));
    return value != values.end() && FollowsFromValueRead(value->second, finding);
  };
  std::vector<Finding> kept;
  for (Finding& finding : *findings) {
    if (!consequence(finding)) kept.push_back(std::move(finding));
  }
  *findings = std::move(kept);
}
void MergeLanguages(std::vector<Finding>* findings) {
  std::vector<Finding> merged;
  // The merged findings of each code, section and key: a large medium has many.
  std::map<std::string, std::vector<std::size_t>> alike;
  for (Finding& finding : *findings) {
    std::vector<std::size_t>& candidates =
        alike[std::string(DefinitionOf(finding.code).id) + '\n' + finding.section + '\n' + finding.key];
    bool joined = false;
    for (const std::size_t index : candidates) {
      Finding& earlier = merged[index];
      if (!SameFacts(earlier.facts, finding.facts) || earlier.languages.empty() || finding.languages.empty()) continue;
      // A key written twice is worked on twice: one finding per language.
      for (const std::string& language : finding.languages) {
        if (std::find(earlier.languages.begin(), earlier.languages.end(), language) == earlier.languages.end())
          earlier.languages.push_back(language);
      }
      joined = true;
      break;
    }
    if (joined) continue;
    candidates.push_back(merged.size());
    merged.push_back(std::move(finding));
  }
  *findings = std::move(merged);
}

void PlaceFindings(const ScriptPlaces& places, std::vector<Finding>* findings) {
  for (Finding& finding : *findings) {
    if (finding.line != 0 || finding.section.empty()) continue;
    finding.line =
        finding.key.empty() ? places.HeaderLine(finding.section) : places.KeyLine(finding.section, finding.key);
  }
}
