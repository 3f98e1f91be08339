// The name under which the library writes a file before it is put in place:
// "dz", eight lower-case hex digits, ".tmp". A file of that name that no writer
// holds open is what a killed extraction left behind. Pure C++.
#pragma once

#include <cstdint>

constexpr int kTemporaryNameLength = 14;
// What a folder search for such names asks for; the search also finds names
// that only look alike (and short names), which IsTemporaryName tells apart.
constexpr wchar_t kTemporaryNamePattern[] = L"dz*.tmp";

// Writes the name for the number and its terminator: kTemporaryNameLength + 1
// characters.
void WriteTemporaryName(wchar_t* name, std::uint32_t number);
// True for exactly the names WriteTemporaryName writes.
bool IsTemporaryName(const wchar_t* name);
