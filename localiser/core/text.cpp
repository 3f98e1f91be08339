#include "text.h"

void SplitAtCommas(char* text) {
  for (; *text != '\0'; ++text) {
    if (*text == ',') *text = '\0';
  }
}

void SplitFields(char* text, std::size_t capacity, const char** fields, std::size_t count) {
  const std::size_t length = BoundedLength(text, capacity);
  SplitAtCommas(text);
  std::size_t position = 0;
  for (std::size_t i = 0; i < count; ++i) {
    fields[i] = position <= length ? text + position : "";
    position += BoundedLength(fields[i], capacity) + 1;
  }
}

void AppendBackslash(char* path) {
  std::size_t length = 0;
  while (path[length] != '\0') ++length;
  if (length > 0 && path[length - 1] == '\\') return;
  path[length] = '\\';
  path[length + 1] = '\0';
}

namespace {

bool IsDecimalSpace(char c) { return c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r' || c == ' '; }

char LowerAscii(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

// The white space and sign in front of the digits.
const char* DigitsOf(const char* text) {
  while (IsDecimalSpace(*text)) ++text;
  return *text == '+' || *text == '-' ? text + 1 : text;
}

}  // namespace

std::int32_t ParseDecimal(const char* text) {
  while (IsDecimalSpace(*text)) ++text;
  bool negative = false;
  if (*text == '+' || *text == '-') {
    negative = *text == '-';
    ++text;
  }
  // Unsigned arithmetic gives the modulo 2^32 wrap without undefined behaviour.
  std::uint32_t value = 0;
  for (; *text >= '0' && *text <= '9'; ++text) value = value * 10u + static_cast<std::uint32_t>(*text - '0');
  if (negative) value = 0u - value;
  return static_cast<std::int32_t>(value);
}

bool IsWholeDecimal(const char* text) {
  const char* digits = DigitsOf(text);
  const char* end = digits;
  while (*end >= '0' && *end <= '9') ++end;
  return end != digits && *end == '\0';
}

bool EqualsIgnoringCase(const char* a, const char* b) {
  for (; *a != '\0' && *b != '\0'; ++a, ++b) {
    if (LowerAscii(*a) != LowerAscii(*b)) return false;
  }
  return *a == *b;
}

bool Equals(const char* a, const char* b) {
  for (; *a != '\0' && *a == *b; ++a, ++b) {
  }
  return *a == *b;
}
