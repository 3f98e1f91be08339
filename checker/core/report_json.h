// The checker's report as JSON for build pipelines: every section, language
// and key with its attempts and prompts, and every finding as data. It takes
// the report's texts in UTF-8 (RewriteTexts). Pure C++, no Windows header.
#pragma once

#include <string>

#include "medium_report.h"

// The JSON report's schema; its first number changes with every change a
// reader of the last one would misread.
constexpr char kReportSchemaVersion[] = "2.1";

std::string FormatReportJson(const MediumReport& report);
