// The checker's report as text for people (a line per entry, the findings, a
// summary line) and as JSON for build pipelines. Pure C++, no Windows header.
#pragma once

#include <string>

#include "medium_report.h"

std::string FormatReportText(const MediumReport& report);
std::string FormatReportJson(const MediumReport& report);
