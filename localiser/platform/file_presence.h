// The existence test of a file on the platform, the same for the localiser and
// the medium checker.
#pragma once

// True when a file (or folder) exists at the path; no search handle stays open.
bool FileExists(const char* path);
