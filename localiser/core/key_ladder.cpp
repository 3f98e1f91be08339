#include "key_ladder.h"

#include "profile_text.h"
#include "result_reaction.h"
#include "text.h"

namespace {

// The archive of this attempt: an alternative archive present in the archive
// folder wins, whatever the switches say. An empty alternative names no file, so
// the bare archive folder is never tested nor used. False when no usable path fits.
bool BuildArchivePath(char (&archivePath)[kArchivePathCapacity], const char* archiveFolder, const FileEntry& entry,
                      const KeySwitches& switches, AttemptAnswers& answers, Attempt* attempt) {
  const bool alternativeNamed = entry.alternativeArchiveName[0] != '\0';
  const bool alternativeBySwitch = switches.useAlternativeArchive && alternativeNamed;
  char alternativePath[kArchivePathCapacity];
  if (alternativeNamed && JoinPath(alternativePath, archiveFolder, entry.alternativeArchiveName) &&
      answers.ArchiveExists(alternativePath)) {
    attempt->alternativeArchive = true;
    attempt->alternativeInPlaceOfMain = !alternativeBySwitch;
    return CopyText(archivePath, alternativePath);
  }
  attempt->alternativeArchive = alternativeBySwitch;
  return JoinPath(archivePath, archiveFolder, alternativeBySwitch ? entry.alternativeArchiveName : entry.archiveName);
}

// Applies the entry's keyword to the destination folder and its rule; false when
// the folder would not fit, and then both stay as they were.
bool TakeDestination(const FileEntry& entry, const FolderSet& folders, char (&destinationFolder)[kDestinationCapacity],
                     const DestinationRule** destination) {
  const DestinationUpdate update = UpdateDestinationFolder(destinationFolder, entry.destinationKeyword, folders);
  if (update == DestinationUpdate::kChanged) *destination = FindDestinationRule(entry.destinationKeyword);
  return update != DestinationUpdate::kTooLong;
}

// Works on one key until the run moves past it. The destination folder and its
// rule carry over from key to key: an unrecognised keyword leaves them as they were.
KeyOutcome WalkKey(const char* key, const RunFolders& folders, char (&destinationFolder)[kDestinationCapacity],
                   const DestinationRule* destination, AttemptAnswers& answers) {
  KeySwitches switches{};
  KeyOutcome outcome{KeyEnd::kAnswered, KeySkip::kNone, destination, 0, 0};
  for (;;) {
    char* value = nullptr;
    std::size_t size = 0;
    const bool readWhole = answers.ReadValue(key, &value, &size);
    const FileEntry entry = SplitFileEntry(value, size);

    // A value too long to read whole and an entry that names no archive are
    // skipped before anything of the run changes. An entry whose paths can't be
    // built whole is skipped too: a cut path would name another file.
    Attempt attempt{&entry, nullptr, nullptr, destinationFolder, nullptr, false, false, switches.useFallbackFolder};
    char archivePath[kArchivePathCapacity];
    char memberPath[kMemberPathCapacity];
    const char* memberFolder = switches.useFallbackFolder ? entry.fallbackFolder : folders.languageCode;
    if (!readWhole) {
      outcome.skip = KeySkip::kValueTooLong;
    } else if (entry.archiveName[0] == '\0') {
      outcome.skip = KeySkip::kNoArchiveName;
    } else if (!TakeDestination(entry, folders.destinations, destinationFolder, &outcome.destination)) {
      outcome.skip = KeySkip::kDestinationTooLong;
    } else if (!BuildArchivePath(archivePath, folders.archiveFolder, entry, switches, answers, &attempt)) {
      outcome.skip = KeySkip::kArchivePathTooLong;
    } else if (!BuildMemberPath(memberPath, memberFolder, entry.subFolder, key)) {
      outcome.skip = KeySkip::kMemberPathTooLong;
    }
    attempt.destination = outcome.destination;
    if (outcome.skip != KeySkip::kNone) {
      outcome.end = KeyEnd::kSkipped;
      return outcome;
    }

    attempt.archivePath = archivePath;
    attempt.memberPath = memberPath;
    outcome.lastResult = answers.Extract(attempt);
    ++outcome.calls;
    const char* promptLabel = "";
    const NextStep next = ReactToResult(outcome.lastResult, entry, switches, &promptLabel);
    if (next == NextStep::kDiskPrompt && !answers.AskForDisk(promptLabel, attempt)) {
      outcome.end = KeyEnd::kCancelled;
      return outcome;
    }
    if (next == NextStep::kNextKey) return outcome;
  }
}

}  // namespace

RunResult WalkSection(const char* keyList, std::size_t length, const RunFolders& folders, AttemptAnswers& answers) {
  char destinationFolder[kDestinationCapacity];
  if (!CopyText(destinationFolder, folders.destinations.installationFolder)) return kSectionDone;
  const DestinationRule* destination = &kDestinationRules[0];
  std::size_t position = 0;
  while (const char* key = KeyAt(keyList, length, position)) {
    const KeyOutcome outcome = WalkKey(key, folders, destinationFolder, destination, answers);
    destination = outcome.destination;
    answers.KeyDone(key, outcome);
    if (outcome.end == KeyEnd::kCancelled) return kRunCancelled;
    position += BoundedLength(key, length - position) + 1;
  }
  return kSectionDone;
}
