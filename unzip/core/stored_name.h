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

// SameMemberName with the stored name in the encoding described above.
bool StoredNameMatches(const StoredName& stored, const WantedName& wanted);
