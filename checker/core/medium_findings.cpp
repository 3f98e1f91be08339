#include "medium_findings.h"

#include <algorithm>
#include <map>
#include <string>

#include "disk_findings.h"
#include "library_findings.h"
#include "member_name_misses.h"
#include "replaced_files.h"
#include "script_encoding.h"
#include "section_findings.h"

void FindMediumProblems(MediumReport* report, const TextConversions& conversions) {
  std::vector<Finding>& findings = report->findings;
  findings.clear();
  // Without its unzip library the localiser installs nothing: that is the one
  // finding that matters.
  FindLibraryProblems(report->unzipLibrary, &findings);
  if (!IsBound(report->unzipLibrary)) return;
  FindEncodingProblems(report->scriptBytes, conversions, &findings);
  for (ArchiveListing& listing : report->archives) IndexListing(&listing, conversions);
  const std::vector<ScriptLine> lines = LinesAsRead(report->scriptBytes, conversions);
  std::vector<std::string> scriptSections;
  for (const ScriptLine& line : lines) {
    if (line.header) scriptSections.push_back(line.section);
  }
  for (const SectionReport& section : report->sections) {
    FindSectionProblems(section, &findings);
    FindRunProblems(section, &findings);
    FindMemberNameMisses(section, report->archives, conversions, &findings);
    FindLanguageFallbacks(section, report->archives, conversions, &findings);
    FindReplacedFiles(section, &findings);
  }
  NameNearSections(scriptSections, &findings);
  FindDiskDisagreements(report->sections, &findings);
  FindDisksNotNamed(report->sections, report->disksGiven, &findings);
  MergeLanguages(&findings);
  PlaceFindings(ScriptPlaces(lines), &findings);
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
