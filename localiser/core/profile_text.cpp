#include "profile_text.h"

#include "bounded_text.h"

bool ReadMayBeCut(ProfileRead read, std::size_t returned, std::size_t size) {
  const std::size_t cutAnswer = read == ProfileRead::kKeyList ? 2 : 1;
  return returned + cutAnswer >= size;
}

std::size_t NextReadSize(std::size_t size) {
  if (size >= kReadSizeCeiling) return 0;
  return size > kReadSizeCeiling / 2 ? kReadSizeCeiling : size * 2;
}

std::size_t KeyListLength(std::size_t size, std::size_t returned) {
  if (size == 0) return 0;
  return returned < size ? returned : size - 1;
}

const char* KeyAt(const char* list, std::size_t length, std::size_t position) {
  if (position >= length || list[position] == '\0') return nullptr;
  if (BoundedLength(list + position, length - position) == length - position) return nullptr;
  return list + position;
}
