// The checker's findings as SARIF 2.1.0, which code-scanning services and
// editors show with no glue: each finding a result with its rule (its code),
// level and place in the script; every code of the registry a rule, with its
// help and a link into the guide. It takes the report's texts in UTF-8
// (RewriteTexts). Pure C++, no Windows header.
#pragma once

#include <string>

#include "medium_report.h"

struct SarifTool {
  std::string version;         // the checker's, "1.1.0"
  std::string guideFolderUri;  // ends in '/': where kFindingGuide lies, as an absolute URI
};

std::string FormatReportSarif(const MediumReport& report, const SarifTool& tool);
