// The checker's report as text for people: a line per entry, the findings in
// the form compilers write, a summary line. It writes the report's texts as
// they are, in the ANSI code page. Pure C++, no Windows header.
#pragma once

#include <string>

#include "medium_report.h"

std::string FormatReportText(const MediumReport& report);

// "PATH:LINE: error: [SECTION] KEY (LANGUAGES): MESSAGE [MC123]", the form
// compilers write, which editors and build logs link to the line.
std::string FindingLine(const std::string& scriptPath, const std::string& standIn, const Finding& finding);
