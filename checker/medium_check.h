// Checks an installation medium: runs the localiser's own ladder over every
// section and language of its script, with the answers our unzip library's
// lookup gives on the archives in the archive folder and every disk prompt
// answered Cancel, and collects the findings.
#pragma once

#include <string>

#include "command_line.h"
#include "medium_report.h"

// False with *problem set when the check cannot run: no script, no archive folder.
bool CheckMedium(const CheckRequest& request, MediumReport* report, std::string* problem);
