// Stand-ins for the platform's text conversions in the checker's native tests:
// code page 1252 where it agrees with Latin-1, enough for these scripts and
// names.
#pragma once

#include <cstdint>
#include <string>

#include "text_conversions.h"

// Every code point below 256 is its own byte, any other one becomes '?'; with
// bestFit, as Windows' best fit for code page 1252 makes them, a full-width
// form of an ASCII character (U+FF01 to U+FF5E) becomes that character.
inline bool Latin1OfUtf8Fitted(const std::string& utf8, std::string* ansi, bool bestFit) {
  ansi->clear();
  bool same = true;
  for (std::size_t at = 0; at < utf8.size();) {
    const auto lead = static_cast<unsigned char>(utf8[at]);
    const std::size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    std::uint32_t code = length == 1 ? lead : lead & (0x3F >> (length - 1));
    for (std::size_t i = 1; i < length && at + i < utf8.size(); ++i)
      code = code << 6 | (static_cast<unsigned char>(utf8[at + i]) & 0x3F);
    same = same && code < 0x100;
    const bool fullWidth = bestFit && code >= 0xFF01 && code <= 0xFF5E;
    ansi->push_back(code < 0x100 ? static_cast<char>(code) : fullWidth ? static_cast<char>(code - 0xFF01 + '!') : '?');
    at += length;
  }
  return same;
}

inline bool Latin1OfUtf8(const std::string& utf8, std::string* ansi) { return Latin1OfUtf8Fitted(utf8, ansi, false); }
inline bool BestFitLatin1OfUtf8(const std::string& utf8, std::string* ansi) {
  return Latin1OfUtf8Fitted(utf8, ansi, true);
}

// Each byte the character of its code, as UTF-8.
inline std::string Utf8OfLatin1(const std::string& text) {
  std::string utf8;
  for (const char c : text) {
    const auto code = static_cast<unsigned char>(c);
    if (code >= 0x80) utf8.push_back(static_cast<char>(0xC0 | (code >> 6)));
    utf8.push_back(static_cast<char>(code >= 0x80 ? 0x80 | (code & 0x3F) : code));
  }
  return utf8;
}

// A vowel followed by U+0308 (combining diaeresis) becomes the one Latin-1 letter.
inline bool ComposedLatin1(const std::string& utf8, std::string* composed) {
  const std::string vowels = "AOUaou";
  const std::string umlauts = "\xC4\xD6\xDC\xE4\xF6\xFC";
  composed->clear();
  for (std::size_t at = 0; at < utf8.size(); ++at) {
    const std::size_t vowel = vowels.find(utf8[at]);
    if (vowel != std::string::npos && utf8.compare(at + 1, 2, "\xCC\x88") == 0) {
      *composed += Utf8OfLatin1(std::string(1, umlauts[vowel]));
      at += 2;
    } else {
      composed->push_back(utf8[at]);
    }
  }
  return true;
}

// The UTF-8 form of every path; no OEM form.
inline bool Latin1PathForms(const std::string& ansi, PathForms* forms) {
  forms->ansi = ansi;
  forms->utf8 = Utf8OfLatin1(ansi);
  forms->hasUtf8 = true;
  forms->hasOem = false;
  return true;
}

inline TextConversions Latin1Conversions() { return {1252, Latin1OfUtf8, ComposedLatin1, Latin1PathForms}; }
inline TextConversions BestFitLatin1Conversions() {
  return {1252, BestFitLatin1OfUtf8, ComposedLatin1, Latin1PathForms};
}

// The text as a script saved as UTF-16 LE with its mark.
inline std::string Utf16LittleEndian(const std::u16string& text) {
  std::string bytes = "\xFF\xFE";
  for (const char16_t unit : text) {
    bytes.push_back(static_cast<char>(unit & 0xFF));
    bytes.push_back(static_cast<char>(unit >> 8));
  }
  return bytes;
}
