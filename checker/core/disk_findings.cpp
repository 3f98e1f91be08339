/*
 * Reads the disk number and label of each whole entry, and of its alternative archive when one is
 * named, across all sections in order. FindDiskDisagreements keeps the first entry seen for each
 * label and for each number, and reports a later entry whose pair conflicts with one of them.
 * FindDisksNotNamed collects every disk the entries name. It then tests each disk from the command
 * line against them with GivenByLabel and GivenByNumber.
 */
#include "disk_findings.h"

#include <map>
#include <set>
#include <string>

#include "file_entry.h"
#include "text.h"

namespace {

// One disk that an entry names. The number is kept both parsed and as written, because
// GivenByNumber compares with the written form.
struct DiskGiven {
  std::string section;
  std::string key;
  long long number;
  std::string label;
  std::string numberWritten;
};

// The main archive's disk, and the alternative archive's where there is one.
std::vector<DiskGiven> DisksOf(const std::string& section, const ScriptValue& value) {
  // The value is copied into a buffer ending in '\0' before SplitFileEntry splits it.
  std::vector<char> text(value.value.begin(), value.value.end());
  text.push_back('\0');
  const FileEntry entry = SplitFileEntry(text.data(), text.size());
  std::vector<DiskGiven> disks{{section, value.key, ParseDecimal(entry.diskNumber), entry.diskLabel, entry.diskNumber}};
  const std::string alternative = entry.alternativeArchiveName;
  // An empty alternative, or the exact marker NULL, means there is no second archive, so only the
  // main disk is listed.
  if (!alternative.empty() && alternative != "NULL") {
    disks.push_back({section, value.key, ParseDecimal(entry.alternativeDiskNumber), entry.alternativeDiskLabel,
                     entry.alternativeDiskNumber});
  }
  return disks;
}

std::vector<Fact> Earlier(const DiskGiven& earlier) {
  return {TextFact(FactKey::kEarlierSection, earlier.section), TextFact(FactKey::kEarlierKey, earlier.key)};
}

}  // namespace

bool GivenByLabel(const std::string& disk, const std::string& label) { return disk == label; }

bool GivenByNumber(const std::string& disk, const std::string& number) {
  // Example: a disk given as 07 and an entry that writes 7 both parse to 7 and match; a disk given
  // as Disk 7 is not whole decimal, so it never matches by number.
  return IsWholeDecimal(disk.c_str()) && ParseDecimal(disk.c_str()) == ParseDecimal(number.c_str());
}

void FindDiskDisagreements(const std::vector<SectionReport>& sections, std::vector<Finding>* findings) {
  std::map<std::string, DiskGiven> byLabel;
  std::map<long long, DiskGiven> byNumber;
  std::set<std::pair<std::string, long long>> told;
  for (const SectionReport& section : sections) {
    for (const ScriptValue& value : section.values) {
      if (!value.whole) continue;
      const std::vector<DiskGiven> disks = DisksOf(section.name, value);
      for (const DiskGiven& disk : disks) {
        // A missing label is told by the count of fields.
        if (disk.label.empty()) continue;
        // emplace stores only the first entry for each label and each number and returns the
        // stored one, so every later entry is compared with the first, not with the previous one.
        const DiskGiven label = byLabel.emplace(disk.label, disk).first->second;
        const DiskGiven number = byNumber.emplace(disk.number, disk).first->second;
        // Each label and number pair is judged once, so repeated entries of the same pair give no
        // second finding. The first entry matches itself and adds nothing.
        if (!told.insert({disk.label, disk.number}).second) continue;
        // A pair at odds on both sides is one mistake, told by its label.
        if (label.number != disk.number) {
          std::vector<Fact> facts{TextFact(FactKey::kLabel, disk.label), NumberFact(FactKey::kNumber, disk.number),
                                  NumberFact(FactKey::kEarlierNumber, label.number)};
          for (Fact& fact : Earlier(label)) facts.push_back(std::move(fact));
          findings->push_back(MakeFinding(FindingCode::kLabelWithNumbers, disk.section, disk.key, std::move(facts)));
        } else if (number.label != disk.label) {
          std::vector<Fact> facts{NumberFact(FactKey::kNumber, disk.number), TextFact(FactKey::kLabel, disk.label),
                                  TextFact(FactKey::kEarlierLabel, number.label)};
          for (Fact& fact : Earlier(number)) facts.push_back(std::move(fact));
          findings->push_back(MakeFinding(FindingCode::kNumberWithLabels, disk.section, disk.key, std::move(facts)));
        }
      }
    }
  }
}

void FindDisksNotNamed(const std::vector<SectionReport>& sections, const std::vector<std::string>& disksGiven,
                       std::vector<Finding>* findings) {
  // Every disk of every whole entry, alternatives included; a duplicate is kept.
  std::vector<DiskGiven> named;
  for (const SectionReport& section : sections) {
    for (const ScriptValue& value : section.values) {
      if (!value.whole) continue;
      for (DiskGiven& disk : DisksOf(section.name, value)) named.push_back(std::move(disk));
    }
  }
  for (const std::string& given : disksGiven) {
    bool found = false;
    for (const DiskGiven& disk : named)
      found = found || GivenByLabel(given, disk.label) || GivenByNumber(given, disk.numberWritten);
    if (!found)
      findings->push_back(MakeFinding(FindingCode::kDiskNotNamed, "", "", {TextFact(FactKey::kLabel, given)}));
  }
}
