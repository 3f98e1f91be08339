#include "temporary_name.h"

namespace {

constexpr wchar_t kPrefix[] = L"dz";
constexpr wchar_t kSuffix[] = L".tmp";
constexpr wchar_t kHexDigits[] = L"0123456789abcdef";
constexpr int kPrefixLength = 2;
constexpr int kDigits = 8;
constexpr int kSuffixLength = 4;
static_assert(kTemporaryNameLength == kPrefixLength + kDigits + kSuffixLength, "the name's length");

bool IsHexDigit(wchar_t c) { return (c >= L'0' && c <= L'9') || (c >= L'a' && c <= L'f'); }

bool StartsWith(const wchar_t* text, const wchar_t* start) {
  for (; *start != L'\0'; ++text, ++start) {
    if (*text != *start) return false;
  }
  return true;
}

}  // namespace

void WriteTemporaryName(wchar_t* name, std::uint32_t number) {
  int length = 0;
  for (const wchar_t* c = kPrefix; *c != L'\0'; ++c) name[length++] = *c;
  for (int shift = 4 * (kDigits - 1); shift >= 0; shift -= 4) name[length++] = kHexDigits[(number >> shift) & 0xF];
  for (const wchar_t* c = kSuffix; *c != L'\0'; ++c) name[length++] = *c;
  name[length] = L'\0';
}

bool IsTemporaryName(const wchar_t* name) {
  if (!StartsWith(name, kPrefix)) return false;
  for (int i = kPrefixLength; i < kPrefixLength + kDigits; ++i) {
    if (!IsHexDigit(name[i])) return false;
  }
  const wchar_t* const suffix = name + kPrefixLength + kDigits;
  return StartsWith(suffix, kSuffix) && suffix[kSuffixLength] == L'\0';
}
