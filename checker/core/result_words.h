// What each answer of the unzip library means, in the words of the checker's
// findings: the one home of those words, so that no finding cites a bare
// number. Pure C++, no Windows header.
#pragma once

#include <string>

// A DunzipResult other than kExtracted; any other number is told as such.
std::string ResultInWords(int result);
