// How the run reacts to what the unzip library answered for one attempt.
// Pure C++: no Windows header, so that it also builds natively.
#pragma once

#include "file_entry.h"
#include "unzip_results.h"

// The switches of the current key; both off when the run comes to a key.
struct KeySwitches {
  bool useAlternativeArchive;
  bool useFallbackFolder;
};

enum class NextStep { kNextKey, kSameKey, kDiskPrompt };

// Updates the switches for the result. With kDiskPrompt, *promptLabel is the
// label of the disk to ask for.
NextStep ReactToResult(int result, const FileEntry& entry, KeySwitches& switches, const char** promptLabel);
