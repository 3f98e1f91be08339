// Checks an installation medium: gathers its facts (the script, the unzip
// library, the archives on every disk given) and runs the localiser's own
// ladder over every section and language of its script, with the answers our
// unzip library's lookup gives on the archives of the disk in the drive (a disk
// prompt answered OK with the disk given for it, else Cancel); the rules of
// medium_findings.h then make the findings.
#pragma once

#include <string>

#include "command_line.h"
#include "medium_report.h"

// False with *problem set when the check cannot run: no script, no archive folder.
bool CheckMedium(const CheckRequest& request, MediumReport* report, std::string* problem);
