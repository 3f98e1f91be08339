#include "member_name.h"

namespace {

bool IsSeparator(char c) { return c == '/' || c == '\\'; }

constexpr char UpperAscii(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

// FoldedCharacter of every character in a table: a lookup searches thousands of
// names, character by character.
struct FoldedCharacters {
  unsigned char of[256];
};

constexpr FoldedCharacters MakeFoldedCharacters() {
  FoldedCharacters folded{};
  for (int c = 0; c < 256; ++c) folded.of[c] = FoldedCharacter(static_cast<char>(c));
  return folded;
}

constexpr FoldedCharacters kFolded = MakeFoldedCharacters();

bool SameCharacter(char stored, char wanted) {
  return kFolded.of[static_cast<unsigned char>(stored)] == kFolded.of[static_cast<unsigned char>(wanted)];
}

bool IsRefusedCharacter(char c) {
  const unsigned char code = static_cast<unsigned char>(c);
  if (code < 0x20) return true;
  for (const char* refused = "<>:\"/\\|?*"; *refused != '\0'; ++refused) {
    if (c == *refused) return true;
  }
  return false;
}

// The part of the name before its first dot, without the blanks in front of
// that dot: Windows opens a device whatever extension follows.
std::size_t StemLength(const char* name) {
  std::size_t length = 0;
  while (name[length] != '\0' && name[length] != '.') ++length;
  while (length > 0 && name[length - 1] == ' ') --length;
  return length;
}

// Whether the stem begins with the device in any letter case; then *rest is the
// length of the stem behind it.
bool StartsWithDevice(const char* stem, std::size_t length, const char* device, std::size_t* rest) {
  std::size_t i = 0;
  for (; device[i] != '\0'; ++i) {
    if (i == length || UpperAscii(stem[i]) != device[i]) return false;
  }
  *rest = length - i;
  return true;
}

// The number of a COM or LPT port: a digit 1 to 9, and, where the name is in
// UTF-8, the superscripts U+00B9, U+00B2 and U+00B3, which Windows takes as 1, 2
// and 3.
bool IsPortNumber(const char* number, std::size_t length, bool utf8) {
  if (length == 1) return number[0] >= '1' && number[0] <= '9';
  return utf8 && length == 2 && number[0] == '\xC2' &&
         (number[1] == '\xB9' || number[1] == '\xB2' || number[1] == '\xB3');
}

bool IsDevice(const char* name, bool utf8) {
  static const char* const kDevices[] = {"CON", "PRN", "AUX", "NUL", "CONIN$", "CONOUT$"};
  static const char* const kPorts[] = {"COM", "LPT"};
  const std::size_t stemLength = StemLength(name);
  std::size_t rest = 0;
  for (const char* device : kDevices) {
    if (StartsWithDevice(name, stemLength, device, &rest) && rest == 0) return true;
  }
  for (const char* port : kPorts) {
    if (StartsWithDevice(name, stemLength, port, &rest) && IsPortNumber(name + stemLength - rest, rest, utf8)) {
      return true;
    }
  }
  return false;
}

}  // namespace

bool SameMemberName(const char* stored, std::size_t storedLength, const char* wanted, std::size_t wantedLength) {
  if (storedLength != wantedLength) return false;
  // From the end: the names of one folder share their front.
  for (std::size_t i = storedLength; i-- > 0;) {
    if (!SameCharacter(stored[i], wanted[i])) return false;
  }
  return true;
}

std::uint32_t MemberNameHash(const unsigned char* name, std::size_t length) {
  std::uint32_t hash = 2166136261u;
  for (std::size_t i = 0; i < length; ++i) hash = (hash ^ kFolded.of[name[i]]) * 16777619u;
  return hash;
}

const char* LastPathComponent(const char* memberPath) {
  const char* last = memberPath;
  for (const char* at = memberPath; *at != '\0'; ++at) {
    if (IsSeparator(*at)) last = at + 1;
  }
  return last;
}

bool IsPlainFileName(const char* name) {
  if (name[0] == '\0') return false;
  const char* end = name;
  for (; *end != '\0'; ++end) {
    if (IsRefusedCharacter(*end)) return false;
  }
  if (end[-1] == '.' || end[-1] == ' ') return false;
  return !IsDevice(name, false);
}

bool IsDeviceNameUtf8(const char* name) { return IsDevice(name, true); }
