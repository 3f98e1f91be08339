// The files an installation would replace: with the destination folders given,
// every file the run installs over an existing one. Pure C++, no Windows header.
#pragma once

#include <string>
#include <vector>

#include "medium_report.h"

// Where an installed key's file lands: its destination folder and the member's
// last path component.
std::string InstalledFilePath(const KeyReport& key);

// A key refused because what the folder holds under its name refuses the file.
bool RefusedByTarget(const KeyReport& key);

// Every file replaced, and every key a read-only file or a folder in the way
// refuses: the one finding of that cause.
void FindReplacedFiles(const SectionReport& section, std::vector<Finding>* findings);
