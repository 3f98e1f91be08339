// Names of archive members as Windows users write them. Pure C++, no Windows
// header, so that it also builds natively.
#pragma once

#include <cstddef>
#include <cstdint>

// A character as names are compared: '\\' as '/', ASCII letters in upper case.
constexpr unsigned char FoldedCharacter(char c) {
  if (c == '\\') return '/';
  return static_cast<unsigned char>(c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c);
}

// Zip archives separate folders with '/', Windows users with '\': both count
// alike, and ASCII letters are compared without letter case. The wanted name's
// length is given: a search measures it once for thousands of stored names.
bool SameMemberName(const char* stored, std::size_t storedLength, const char* wanted, std::size_t wantedLength);

// A hash of the folded characters: names that SameMemberName holds equal hash
// alike, so an index can put them in one bucket.
std::uint32_t MemberNameHash(const unsigned char* name, std::size_t length);

// The part of a member path after its last '/' or '\'.
const char* LastPathComponent(const char* memberPath);

// True when the name can only mean a file directly inside a folder: not empty,
// not "." or "..", no drive colon or other character Windows refuses, no device
// name in ASCII, and no trailing dot or blank (Windows drops them and opens
// another name).
bool IsPlainFileName(const char* name);

// True when Windows opens a device for the file name, given in UTF-8: CON, PRN,
// AUX, NUL, CONIN$, CONOUT$, COM and LPT with a digit 1 to 9 or a superscript
// one, two or three, in any letter case and whatever extension follows. The
// superscripts are other characters in most code pages: a name in one is
// checked in its UTF-8 form.
bool IsDeviceNameUtf8(const char* name);
