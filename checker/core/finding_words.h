// The words of a finding, made from its code and facts: the one home of the
// sentences every report shows. Pure C++, no Windows header.
#pragma once

#include <string>

#include "finding.h"
#include "key_ladder.h"

// What the finding says, in the medium's texts as the facts hold them.
std::string FindingMessage(const Finding& finding);

// Why the localiser skipped an entry, in the reports' words.
std::string SkipWords(KeySkip skip);
