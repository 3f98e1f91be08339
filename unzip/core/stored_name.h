// Which name of a directory entry is compared with the member path asked for,
// and in which encoding: the path comes in the ANSI code page; a name stored as
// UTF-8 (flag bit 11, or Info-ZIP's Unicode path extra field) is compared with
// its UTF-8 form, any other name byte for byte with the path as passed and with
// its OEM form, in which archivers on Windows store names, and, when it reads
// as UTF-8 with a character beyond ASCII, with the UTF-8 form too: zip on Linux
// and macOS's archiver store such names so, without the flag. Pure C++: the
// caller converts the path.
#pragma once

#include <cstddef>
#include <cstdint>

#include "member_name.h"

struct WantedName {
  const char* ansi;
  // Null where the path has no such form (a byte that is no character of the
  // ANSI code page, a character the OEM code page lacks); a form with the same
  // bytes as another may point at it, and is then compared once.
  const char* utf8;
  const char* oem;
};

struct StoredName {
  std::uint16_t flags;
  const std::uint8_t* name;
  std::size_t nameLength;
  const std::uint8_t* extra;
  std::size_t extraSize;
};

constexpr std::uint16_t kFlagUtf8Name = 0x0800;

// The bytes an entry is compared by (its name, or the UTF-8 name of its
// Unicode path extra field) and the forms of the path they are compared with.
struct ComparedName {
  const std::uint8_t* bytes;
  std::size_t length;
  // The path as passed and its OEM form.
  bool codePageForms;
  bool utf8Form;
};
ComparedName NameComparedBy(const StoredName& stored);

// One form of a wanted name, measured once by a search that compares it with
// thousands of stored names: its length and its last character folded.
struct MeasuredForm {
  const char* text;  // null where the path has no such form
  std::size_t length;
  unsigned char last;
};
struct MeasuredName {
  MeasuredForm ansi;
  MeasuredForm utf8;
  MeasuredForm oem;
};
MeasuredName MeasureWantedName(const WantedName& wanted);

// A missing form has length 0, which no name that MayMatch tests has.
inline bool EndsLike(const MeasuredForm& form, std::size_t length, unsigned char last) {
  return form.length == length && form.last == last;
}

// False only where StoredNameMatches is false, and cheap enough for every entry
// of a search: a name compared as it is stored (with or without the UTF-8 flag,
// but with no extra field that could hold a Unicode path) matches only a form of
// its length whose last character is its own (names in one folder differ at
// their end).
inline bool MayMatch(const StoredName& stored, const MeasuredName& wanted) {
  if (stored.extraSize != 0 || stored.nameLength == 0) return true;
  const unsigned char last = FoldedCharacter(static_cast<char>(stored.name[stored.nameLength - 1]));
  return EndsLike(wanted.ansi, stored.nameLength, last) || EndsLike(wanted.oem, stored.nameLength, last) ||
         EndsLike(wanted.utf8, stored.nameLength, last);
}

// SameMemberName with the stored name in the encoding described above.
bool StoredNameMatches(const StoredName& stored, const MeasuredName& wanted);
bool StoredNameMatches(const StoredName& stored, const WantedName& wanted);
