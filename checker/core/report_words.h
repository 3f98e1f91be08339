// The words the checker's reports share: what the localiser does with a key,
// the unzip library's line, the summary, and the names of outcomes and sources.
// Pure C++, no Windows header.
#pragma once

#include <cstddef>
#include <string>

#include "medium_report.h"

// What the localiser does with one key, in the text report's words; cancelledAt
// names the key at whose disk prompt the run ended, for the keys after it.
std::string OutcomeText(const MediumReport& report, const KeyReport& key, const std::string& cancelledAt);
// "unzip library PATH, version 1.0.0.0, ours", or why it is not bound.
std::string UnzipLibraryLine(const UnzipLibraryReport& library);
// "sections in call order: [Extras], [Help]; the disk in the drive carries
// from one to the next", or that each section was checked alone.
std::string CallOrderLine(const MediumReport& report);
// "starting with the disk given for "Disk 2" (D:\DISK2) in the drive"; "" for
// a run that starts with the first disk.
std::string StartDiskWords(const LanguageRun& run);
// "1 section, 2 languages, 8 entries checked: 8 installed, 0 not; 0 errors, 1 warning"
std::string SummaryLine(const MediumReport& report);

const char* SourceName(FileSource source);  // "language copy"
const char* FateName(KeyFate fate);         // "not found"

struct ReportTotals {
  std::size_t languages = 0;
  std::size_t entries = 0;
  std::size_t installed = 0;
  std::size_t errors = 0;
  std::size_t warnings = 0;
  std::size_t allowed = 0;  // counted apart from the errors and warnings
};

ReportTotals TotalsOf(const MediumReport& report);
