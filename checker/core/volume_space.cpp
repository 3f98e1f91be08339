#include "volume_space.h"

#include <algorithm>
#include <limits>
#include <map>
#include <string>

#include "checker_paths.h"
#include "replaced_files.h"

namespace {

struct Run {
  const SectionReport* section;
  const LanguageRun* run;
};

struct InstalledFile {
  const SectionReport* section;
  const KeyReport* key;
};

// One volume in one installation.
struct VolumeTally {
  const DestinationSpace* space;  // the first folder on it
  long long net = 0;              // the bytes its files add, replaced files taken off
  long long height = 0;           // the most they occupy at once
  std::vector<InstalledFile> files = {};
};

// Recorded sizes may be any 64-bit number: the sums stop at the ends of long long.
long long Saturated(long long a, long long b) {
  long long sum = 0;
  if (!__builtin_add_overflow(a, b, &sum)) return sum;
  return b > 0 ? std::numeric_limits<long long>::max() : std::numeric_limits<long long>::min();
}

// The installations a target makes, each the runs it installs together.
std::vector<std::vector<Run>> Installations(const MediumReport& report) {
  std::vector<std::vector<Run>> installations;
  if (report.callOrder.empty()) {
    for (const SectionReport& section : report.sections) {
      for (const LanguageRun& run : section.runs) installations.push_back({{&section, &run}});
    }
    return installations;
  }
  // Every section is walked with the same languages, in the same order.
  for (const SectionReport& section : report.sections) {
    for (std::size_t i = 0; i < section.runs.size(); ++i) {
      if (installations.size() <= i) installations.emplace_back();
      installations[i].push_back({&section, &section.runs[i]});
    }
  }
  return installations;
}

std::vector<std::string> LargestKeys(std::vector<InstalledFile> files) {
  std::stable_sort(files.begin(), files.end(), [](const InstalledFile& a, const InstalledFile& b) {
    return a.key->member.uncompressed > b.key->member.uncompressed;
  });
  std::vector<std::string> keys;
  for (std::size_t i = 0; i < files.size() && i < kLargestKeysNamed; ++i) keys.push_back(files[i].key->key);
  return keys;
}

void CheckInstallation(const MediumReport& report, const std::vector<Run>& runs, std::vector<Finding>* findings) {
  std::map<std::string, const DestinationSpace*> spaces;
  for (const DestinationSpace& space : report.destinations) spaces.emplace(ComparedPath(space.folder), &space);
  std::vector<VolumeTally> volumes;
  std::map<std::string, std::size_t> volumeAt;
  std::map<std::string, long long> sizeAt;  // each file's size as the installation leaves it so far
  for (const Run& run : runs) {
    for (const KeyReport& key : run.run->keys) {
      if (key.fate != KeyFate::kInstalled || key.destinationFolder.empty() || !key.member.known) continue;
      const auto found = spaces.find(ComparedPath(key.destinationFolder));
      if (found == spaces.end() || !found->second->known) continue;
      const DestinationSpace& space = *found->second;
      const auto at = volumeAt.emplace(ComparedPath(space.volume), volumes.size());
      if (at.second) volumes.push_back({&space});
      VolumeTally& volume = volumes[at.first->second];
      const std::string path = ComparedPath(InstalledFilePath(key));
      const auto earlier = sizeAt.find(path);
      const long long old = earlier != sizeAt.end()           ? earlier->second
                            : key.target == TargetFile::kFile ? FactBytes(key.targetSize)
                                                              : 0;
      const long long size = FactBytes(key.member.uncompressed);
      volume.height = std::max(volume.height, Saturated(volume.net, size));
      volume.net = Saturated(Saturated(volume.net, size), -old);
      sizeAt[path] = size;
      volume.files.push_back({run.section, &key});
    }
  }
  for (const VolumeTally& volume : volumes) {
    if (volume.height <= 0 || static_cast<std::uint64_t>(volume.height) <= volume.space->freeBytes) continue;
    const InstalledFile& largest =
        *std::max_element(volume.files.begin(), volume.files.end(), [](const InstalledFile& a, const InstalledFile& b) {
          return a.key->member.uncompressed < b.key->member.uncompressed;
        });
    findings->push_back(MakeFinding(
        FindingCode::kVolumeTooSmall, largest.section->name, largest.key->key,
        {TextFact(FactKey::kVolume, volume.space->volume), TextFact(FactKey::kFolder, volume.space->askedOf),
         NumberFact(FactKey::kNeeded, volume.height), SizeFact(FactKey::kFree, volume.space->freeBytes),
         NumberFact(FactKey::kCount, static_cast<long long>(volume.files.size())),
         ListFact(FactKey::kKeys, LargestKeys(volume.files))},
        {runs.front().run->language}));
  }
}

}  // namespace

void FindVolumesTooSmall(const MediumReport& report, std::vector<Finding>* findings) {
  for (const std::vector<Run>& runs : Installations(report)) CheckInstallation(report, runs, findings);
}
