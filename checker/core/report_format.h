// The checker's report as text for people (a line per entry, the findings, a
// summary line) and as JSON for build pipelines. The text report writes the
// report's texts as they are, in the ANSI code page; the JSON report takes them in
// UTF-8 (RewriteTexts). Pure C++, no Windows header.
#pragma once

#include <string>

#include "medium_report.h"

// The JSON report's schema; its first number changes with every change a
// reader of the last one would misread.
constexpr char kReportSchemaVersion[] = "2.0";

std::string FormatReportText(const MediumReport& report);
std::string FormatReportJson(const MediumReport& report);

// "PATH:LINE: error: [SECTION] KEY (LANGUAGES): MESSAGE [MC123]", the form
// compilers write, which editors and build logs link to the line.
std::string FindingLine(const std::string& scriptPath, const std::string& standIn, const Finding& finding);

// What the localiser does with one key, in the text report's words; cancelledAt
// names the key at whose disk prompt the run ended, for the keys after it.
std::string OutcomeText(const MediumReport& report, const KeyReport& key, const std::string& cancelledAt);
// "unzip library PATH, version 1.0.0.0, ours", or why it is not bound.
std::string UnzipLibraryLine(const UnzipLibraryReport& library);
// "1 section, 2 languages, 8 entries checked: 8 installed, 0 not; 0 errors, 1 warning"
std::string SummaryLine(const MediumReport& report);
