// UTF-8 as the checker meets it in scripts and member names: well-formed
// sequences only (no overlong forms, no surrogates, nothing past U+10FFFF).
// Pure C++, no Windows header.
#pragma once

#include <cstddef>
#include <string>

// The length (2 to 4) of the well-formed multi-byte sequence at text[at], 0 when
// none begins there.
std::size_t Utf8SequenceAt(const std::string& text, std::size_t at);

// True when the text holds at least one byte of 0x80 or above and every such byte
// belongs to a well-formed sequence: text that an editor saved as UTF-8.
bool IsUtf8BeyondAscii(const std::string& text);

// UTF-16 little-endian code units (no mark) as UTF-8; an unpaired surrogate
// becomes U+FFFD, an odd last byte is dropped.
std::string Utf8OfUtf16LittleEndian(const std::string& bytes);
