// The words of a finding, made from its code and facts: the one home of the
// sentences every report shows. Pure C++, no Windows header.
#pragma once

#include <string>

#include "finding.h"
#include "key_ladder.h"

// What the finding says, in the medium's texts as the facts hold them.
std::string FindingMessage(const Finding& finding);

// "allowed by --allow", "allowed by the script"; "" for a finding not allowed.
std::string AllowanceWords(Allowance allowance);

// Where the finding lies, as the reports name it: "[SECTION] KEY (LANGUAGES)",
// each part only when the finding has it; "" for the medium as a whole.
// standIn is the report's stand-in language code (StandInCode).
std::string FindingPlace(const Finding& finding, const std::string& standIn);

// Why the localiser skipped an entry, in the reports' words.
std::string SkipWords(KeySkip skip);
