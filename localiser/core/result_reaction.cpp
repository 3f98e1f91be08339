#include "result_reaction.h"

NextStep ReactToResult(int result, const FileEntry& entry, KeySwitches& switches, const char** promptLabel) {
  if (result == kMemberNotInArchive) {
    if (NamesAlternativeArchive(entry) && !switches.useAlternativeArchive) {
      switches.useAlternativeArchive = true;
      return NextStep::kSameKey;
    }
    if (!switches.useFallbackFolder) {
      switches.useFallbackFolder = true;
      return NextStep::kSameKey;
    }
    // Not in any place the entry names: asking again would give the same answer.
    return NextStep::kNextKey;
  }
  if (result == kArchiveOutOfReach) {
    // Only the user can bring the archive in reach, also when the alternative
    // archive is said to lie on the main archive's disk.
    *promptLabel = switches.useAlternativeArchive ? entry.alternativeDiskLabel : entry.diskLabel;
    return NextStep::kDiskPrompt;
  }
  return NextStep::kNextKey;
}
