// Whether stored bytes read as UTF-8 text. Pure C++.
#pragma once

#include <cstddef>
#include <cstdint>

// True when the bytes are well-formed UTF-8 (no overlong form, surrogate or
// code point beyond U+10FFFF) and hold at least one multi-byte sequence: such a
// name is, in practice, never meant as text of a single-byte or East Asian
// code page, whose high bytes seldom line up into valid sequences.
bool IsMultiByteUtf8(const std::uint8_t* bytes, std::size_t length);
