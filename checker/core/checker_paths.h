// The checker's one home for the paths it joins and takes apart: Windows paths
// separated by backslashes, as the localiser builds them. Pure C++, no Windows
// header.
#pragma once

#include <string>

// folder, a backslash unless it ends in one, then name: the localiser's join,
// without its bound (the checker's own texts).
std::string JoinedPath(const std::string& folder, const std::string& name);

// The part after the last '\' or '/'.
std::string LastComponent(const std::string& path);

// The folder with one backslash at its end: what the paths of its files begin with.
std::string FolderPrefix(const std::string& folder);

// The path's rest behind the folder's prefix; "" when it does not lie in it.
std::string PathInFolder(const std::string& folder, const std::string& path);

// The path in the form Windows tells paths apart by: ASCII letters in upper case.
std::string ComparedPath(const std::string& path);

// The path as a URI reference: "file:///C:/A%20B/MERAVINT.INI" for a path with a
// drive, "file://server/share/..." for a UNC path, else a relative reference
// ("SETUP/MERAVINT.INI"). The path is UTF-8; every byte a URI may not hold
// there is percent-encoded.
std::string PathUri(const std::string& path);

// The release's doc folder, which holds the guides, for the program at that
// path in the release's bin folder: "C:\REL\bin\meravint-check.exe" gives
// "C:\REL\doc\".
std::string ShippedDocFolder(const std::string& programPath);
