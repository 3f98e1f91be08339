// The attempts on the keys of a section: which archive and member each attempt
// names, how the run reacts to each answer and when it moves on. The caller
// answers every question that needs the platform, so that the localiser (which
// asks the unzip library and the user) and the medium checker (which reads the
// archives' directories) walk the very same ladder. Pure C++, no Windows header.
#pragma once

#include <cstddef>

#include "attempt_paths.h"
#include "file_entry.h"

// What a run is given besides the script: fixed for the whole run.
struct RunFolders {
  const char* archiveFolder;
  const char* languageCode;
  FolderSet destinations;
};

// One call of the unzip library as the run makes it.
struct Attempt {
  const FileEntry* entry;
  const char* archivePath;
  const char* memberPath;
  const char* destinationFolder;
  const DestinationRule* destination;  // the rule that named destinationFolder
  bool alternativeArchive;             // the archive path names alternativeArchiveName
  // The alternative archive lies in the archive folder and so serves an
  // attempt that the switches give to the main archive.
  bool alternativeInPlaceOfMain;
  bool fallbackFolder;  // the member path lies under fallbackFolder
};

// Why a key was left without a call: its value could not be read whole, it names
// no archive, or a path would not fit whole (a cut path would name another file).
// The first two come before the entry's keyword is worked out and a destination
// too long leaves the folder as it was; after the others the entry's keyword is
// in effect.
enum class KeySkip {
  kNone,
  kValueTooLong,
  kNoArchiveName,
  kDestinationTooLong,
  kArchivePathTooLong,
  kMemberPathTooLong
};

enum class KeyEnd {
  kAnswered,   // the last result was neither 9 nor 11, or 11 where no place is left
  kSkipped,    // see KeySkip; no call was made on the last attempt
  kCancelled,  // the user cancelled the disk prompt: the run ends
};

struct KeyOutcome {
  KeyEnd end;
  KeySkip skip;
  // The rule whose folder is the destination when the key ends: the one before
  // the key unless the entry's keyword changed it. The next key starts from it.
  const DestinationRule* destination;
  int lastResult;  // of the last call, when calls > 0
  int calls;
};

// The questions the run asks its caller, in the order it needs the answers.
class AttemptAnswers {
 public:
  // The key's value, read again for every attempt, into a buffer of the
  // caller's (*value, *size bytes) that the run splits in place. False when it
  // could not be read whole.
  virtual bool ReadValue(const char* key, char** value, std::size_t* size) = 0;
  virtual bool ArchiveExists(const char* archivePath) = 0;
  // The unzip library's result for the attempt.
  virtual int Extract(const Attempt& attempt) = 0;
  // True when the user answers OK to the prompt for the disk with this label.
  virtual bool AskForDisk(const char* label, const Attempt& attempt) = 0;
  // Told when the run moves past a key or ends on it.
  virtual void KeyDone(const char* key, const KeyOutcome& outcome) = 0;

 protected:
  ~AttemptAnswers() = default;
};

// What a run answers: whether it went through the whole section or the user
// cancelled a disk prompt.
enum RunResult : int { kSectionDone = 0, kRunCancelled = -2 };

// Every key of the list (its first length characters hold the whole names, see
// KeyAt) in order, starting from the installation folder as destination.
RunResult WalkSection(const char* keyList, std::size_t length, const RunFolders& folders, AttemptAnswers& answers);
