// What the ladder tells of a key, kept in the key's report: each attempt with
// its foreseen result, and the outcome as it moves past the key. The checker's
// Win32 side and its fuzzer record them alike. Pure C++, no Windows header.
#pragma once

#include <string>

#include "key_ladder.h"
#include "medium_report.h"

// Adds the attempt with its result (archiveRead: the file read for it) and
// makes it the key's last: its paths and where the file comes from.
void NoteAttempt(const Attempt& attempt, int result, const std::string& archiveRead, KeyReport* report);

// Sets the key's name, keyword, last result and fate (and why it was
// skipped) from the ladder's outcome.
void NoteKeyOutcome(const char* key, const KeyOutcome& outcome, KeyReport* report);
