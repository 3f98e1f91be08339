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

// Windows opens these devices whatever extension follows the name.
bool IsDeviceName(const char* name) {
  static const char* const kDevices[] = {"CON",  "PRN",  "AUX",  "NUL",  "COM1", "COM2", "COM3",   "COM4",
                                         "COM5", "COM6", "COM7", "COM8", "COM9", "LPT1", "LPT2",   "LPT3",
                                         "LPT4", "LPT5", "LPT6", "LPT7", "LPT8", "LPT9", "CONIN$", "CONOUT$"};
  std::size_t stemLength = 0;
  while (name[stemLength] != '\0' && name[stemLength] != '.') ++stemLength;
  while (stemLength > 0 && name[stemLength - 1] == ' ') --stemLength;
  for (const char* device : kDevices) {
    std::size_t i = 0;
    while (i < stemLength && device[i] != '\0' && UpperAscii(name[i]) == device[i]) ++i;
    if (i == stemLength && device[i] == '\0') return true;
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
  return !IsDeviceName(name);
}
