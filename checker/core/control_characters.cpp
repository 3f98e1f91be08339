/*
 * Copies the text byte by byte: bytes 0x20 and up, other than DEL, are kept as they are, and each
 * other byte becomes a \x escape.
 */
#include "control_characters.h"

std::string ControlCharactersEscaped(const std::string& text) {
  static const char kDigits[] = "0123456789abcdef";
  std::string shown;
  shown.reserve(text.size());
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte >= 0x20 && byte != 0x7F) {
      shown += c;
      continue;
    }
    shown += "\\x";
    // Example: for ESC (0x1B), 0x1B >> 4 is 1 and 0x1B & 0xF is 11, so it is written as \x1b.
    shown += kDigits[byte >> 4];
    shown += kDigits[byte & 0xF];
  }
  return shown;
}
