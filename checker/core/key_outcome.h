// What the ladder tells of a key as it moves past it, kept in the key's
// report: the checker's Win32 side and its fuzzer record it alike. Pure C++,
// no Windows header.
#pragma once

#include "key_ladder.h"
#include "medium_report.h"

// Sets the key's name, keyword, last result and fate (and why it was
// skipped) from the ladder's outcome.
void NoteKeyOutcome(const char* key, const KeyOutcome& outcome, KeyReport* report);
