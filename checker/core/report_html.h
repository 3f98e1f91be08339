// The checker's report as one self-contained HTML page for media authors: the
// summary, per section a table of keys by languages with every cell marked by
// what the localiser does there, and the findings by grade, linked to their
// cells. The page is UTF-8 and takes the report's texts so (RewriteTexts). Pure
// C++, no Windows header.
#pragma once

#include <string>

#include "medium_report.h"

// What one key comes to in one language, as the page marks it.
enum class CellOutcome {
  kLanguageCopy,
  kFallbackFolder,
  kAlternativeArchive,
  kAfterDiskPrompt,  // installed once the user has inserted the disk asked for
  kNotInstalled,
  kSkipped,
  kStoppedAtDiskPrompt,  // Cancel at the disk prompt ends the run here
  kNotReached,
};

constexpr int kCellOutcomeCount = 8;

// How the page shows an outcome: a symbol that reads without colour, and a
// colour pair from a palette that colour-blind readers tell apart.
struct OutcomeLook {
  const char* symbol;   // HTML text
  const char* name;     // the cell's class
  const char* words;    // in the legend
  unsigned background;  // 0xRRGGBB
  unsigned foreground;
};

CellOutcome CellOutcomeOf(const KeyReport& key);
const OutcomeLook& LookOf(CellOutcome outcome);

// guideFolderUri, when not empty, is the absolute URI of the folder that holds
// kFindingGuide (ending in '/'): each finding's code then links to its section.
std::string FormatReportHtml(const MediumReport& report, const std::string& guideFolderUri = "");
