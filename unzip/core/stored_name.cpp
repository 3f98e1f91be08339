#include "stored_name.h"

#include "extra_field.h"
#include "little_endian.h"
#include "member_name.h"
#include "utf8_text.h"

namespace {

// The Unicode path extra field: version 1, the CRC-32 of the name it stands
// for, then that name in UTF-8.
constexpr std::uint8_t kUnicodePathVersion = 1;
constexpr std::size_t kUnicodePathHeaderSize = 5;

std::uint32_t Crc32Of(const std::uint8_t* bytes, std::size_t length) {
  std::uint32_t crc = 0xFFFFFFFF;
  for (std::size_t i = 0; i < length; ++i) {
    crc ^= bytes[i];
    for (int bit = 0; bit < 8; ++bit) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
  }
  return ~crc;
}

bool Same(const std::uint8_t* stored, std::size_t length, const MeasuredForm& wanted) {
  return wanted.text != nullptr &&
         SameMemberName(reinterpret_cast<const char*>(stored), length, wanted.text, wanted.length);
}

MeasuredForm Measure(const char* form) {
  if (form == nullptr) return {nullptr, 0, 0};
  std::size_t length = 0;
  while (form[length] != '\0') ++length;
  return {form, length, length == 0 ? static_cast<unsigned char>(0) : FoldedCharacter(form[length - 1])};
}

// The extra field's name, when it is there and still stands for the stored name
// (a tool that renamed the entry without knowing the field leaves a stale one).
bool FindUnicodePath(const StoredName& stored, ExtraBlock* unicodeName) {
  ExtraBlock block;
  if (!FindExtraBlock(stored.extra, stored.extraSize, kUnicodePathExtraTag, &block)) return false;
  if (block.size < kUnicodePathHeaderSize || block.data[0] != kUnicodePathVersion) return false;
  if (ReadUint32(block.data + 1) != Crc32Of(stored.name, stored.nameLength)) return false;
  *unicodeName = {block.data + kUnicodePathHeaderSize, block.size - kUnicodePathHeaderSize};
  return true;
}

// The bytes an entry is compared by, and whether they are stored as UTF-8.
struct StoredBytes {
  const std::uint8_t* bytes;
  std::size_t length;
  bool flaggedUtf8;
};

StoredBytes BytesComparedBy(const StoredName& stored) {
  if (stored.flags & kFlagUtf8Name) return {stored.name, stored.nameLength, true};
  ExtraBlock unicodeName;
  if (FindUnicodePath(stored, &unicodeName)) return {unicodeName.data, unicodeName.size, true};
  return {stored.name, stored.nameLength, false};
}

}  // namespace

ComparedName NameComparedBy(const StoredName& stored) {
  const StoredBytes name = BytesComparedBy(stored);
  if (name.flaggedUtf8) return {name.bytes, name.length, false, true};
  return {name.bytes, name.length, true, IsMultiByteUtf8(name.bytes, name.length)};
}

MeasuredName MeasureWantedName(const WantedName& wanted) {
  return {Measure(wanted.ansi), Measure(wanted.utf8), Measure(wanted.oem)};
}

// The forms of NameComparedBy, the UTF-8 test left until the bytes equal the
// UTF-8 form: a lookup compares thousands of names that match no form.
bool StoredNameMatches(const StoredName& stored, const MeasuredName& wanted) {
  const StoredBytes name = BytesComparedBy(stored);
  if (name.flaggedUtf8) return Same(name.bytes, name.length, wanted.utf8);
  // A form that points at another has its bytes and is compared once.
  if (Same(name.bytes, name.length, wanted.ansi)) return true;
  if (wanted.oem.text != wanted.ansi.text && Same(name.bytes, name.length, wanted.oem)) return true;
  return wanted.utf8.text != wanted.ansi.text && wanted.utf8.text != wanted.oem.text &&
         Same(name.bytes, name.length, wanted.utf8) && IsMultiByteUtf8(name.bytes, name.length);
}

bool StoredNameMatches(const StoredName& stored, const WantedName& wanted) {
  return StoredNameMatches(stored, MeasureWantedName(wanted));
}
