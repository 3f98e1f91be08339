// UTF-16 text as the checker meets it in scripts saved with the little-endian
// mark. Pure C++, no Windows header.
#pragma once

#include <string>

// UTF-16 little-endian code units (no mark) as UTF-8; an unpaired surrogate
// becomes U+FFFD, an odd last byte is dropped.
std::string Utf8OfUtf16LittleEndian(const std::string& bytes);
