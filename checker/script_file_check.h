// The script's own bytes checked for what Windows will make of them: the
// encoding findings of script_encoding.h in the platform's ANSI code page.
#pragma once

#include <string>
#include <vector>

#include "medium_report.h"

void FindScriptFileProblems(const std::string& scriptPath, std::vector<Finding>* findings);
