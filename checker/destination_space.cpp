#include "destination_space.h"

#include <windows.h>

#include <set>

#include "checker_paths.h"
#include "platform_text.h"

namespace {

// The folder one level up; "" above a root ("C:\", "\\server\share").
std::string ParentFolder(const std::string& folder) {
  std::string parent = folder;
  while (!parent.empty() && parent.back() == '\\') parent.pop_back();
  const std::size_t slash = parent.find_last_of('\\');
  const bool share = parent.compare(0, 2, "\\\\") == 0 && parent.find('\\', 2) == slash;
  if (slash == std::string::npos || share) return "";
  parent.resize(slash + 1);
  return parent;
}

DestinationSpace SpaceOf(const std::string& folder) {
  DestinationSpace space{folder, folder, folder};
  for (std::string asked = folder; !asked.empty(); asked = ParentFolder(asked)) {
    ULARGE_INTEGER available;
    if (!GetDiskFreeSpaceExW(WideOfAnsi(asked).c_str(), &available, nullptr, nullptr)) continue;
    space.askedOf = asked;
    space.known = true;
    space.freeBytes = available.QuadPart;
    wchar_t volume[MAX_PATH + 1];
    if (GetVolumePathNameW(WideOfAnsi(asked).c_str(), volume, MAX_PATH + 1)) space.volume = AnsiOfWide(volume);
    break;
  }
  return space;
}

}  // namespace

std::vector<DestinationSpace> SpaceOfDestinations(const std::vector<SectionReport>& sections) {
  std::vector<DestinationSpace> spaces;
  std::set<std::string> asked;
  for (const SectionReport& section : sections) {
    for (const LanguageRun& run : section.runs) {
      for (const KeyReport& key : run.keys) {
        if (key.fate != KeyFate::kInstalled || key.destinationFolder.empty()) continue;
        if (asked.insert(ComparedPath(key.destinationFolder)).second) spaces.push_back(SpaceOf(key.destinationFolder));
      }
    }
  }
  return spaces;
}
