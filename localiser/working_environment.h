// The localiser's effects on the installer's process and what it reads from the
// platform before a run.
#pragma once

#include "working_values.h"

// Makes the folder current and records it as its drive's current directory in the
// per-drive environment variable ("=C:"). False when a step failed.
bool ChangeDirectory(const char* folder);

// Makes the drive of the given number (1 for A) current; only 1 to 31 are tried.
bool ChangeDrive(int driveNumber);

// The Windows and System folders; empty when a query fails or does not fit.
void GetWindowsFolders(char (&windowsFolder)[kFieldCapacity], char (&systemFolder)[kFieldCapacity]);

// The user's language code: the profile value "sLanguage" of "intl", "eng" when
// there is none, kept whole (up to 19 characters).
void GetLanguageCode(char (&languageCode)[kLanguageCodeCapacity]);
