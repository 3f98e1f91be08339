// What each answer of the unzip library means, in the words of the checker's
// findings: the one home of those words, so that no finding cites a bare
// number. Pure C++, no Windows header.
#pragma once

#include <string>

#include "medium_report.h"

// A DunzipResult other than kExtracted; any other number is told as such.
std::string ResultInWords(int result);

// Why the file at the path refuses to be replaced; "" when it does not.
std::string TargetRefusalWords(TargetFile target, const std::string& path);

// Why a refused key is not installed: its target, else the library's answer.
std::string RefusalWords(const KeyReport& key);
