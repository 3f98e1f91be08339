// The command record that MERAVINT.DLL hands to the entry "dunzip" of any unzip
// library (ours, the test double, another maker's): 142 bytes, byte-packed,
// little-endian integers and 32-bit pointers.
#pragma once

#include <cstddef>
#include <cstdint>

// The pointer fields are 32 bits wide, so only 32-bit code can fill or read the
// record: it belongs to the Windows builds and stays out of the native cores.
static_assert(sizeof(void*) == 4, "the record holds 32-bit pointers");

#pragma pack(push, 1)
struct UnzipCommand {
  std::int32_t recordLength;
  std::int32_t field4;
  const char* archivePath;
  const char* emptyText;
  const char* memberPath;
  std::int32_t field20;
  const char* destinationFolder;
  std::int32_t field28;
  std::int32_t field32;
  std::int32_t field36;
  std::int32_t field40;
  std::int32_t field44;
  std::int32_t field48;
  std::int32_t field52;
  std::int32_t field56;
  std::int32_t field60;
  std::int32_t field64;
  std::int32_t fields68To104[10];
  std::int16_t field108;
  std::int32_t field110;
  std::int32_t field114;
  std::int32_t field118;
  std::int32_t field122;
  std::int32_t field126;
  std::int32_t field130;
  std::int32_t field134;
  std::int32_t field138;
};
#pragma pack(pop)

static_assert(sizeof(UnzipCommand) == 142, "the library reads exactly 142 bytes");
static_assert(offsetof(UnzipCommand, field4) == 4, "record layout");
static_assert(offsetof(UnzipCommand, archivePath) == 8, "record layout");
static_assert(offsetof(UnzipCommand, emptyText) == 12, "record layout");
static_assert(offsetof(UnzipCommand, memberPath) == 16, "record layout");
static_assert(offsetof(UnzipCommand, field20) == 20, "record layout");
static_assert(offsetof(UnzipCommand, destinationFolder) == 24, "record layout");
static_assert(offsetof(UnzipCommand, field28) == 28, "record layout");
static_assert(offsetof(UnzipCommand, field32) == 32, "record layout");
static_assert(offsetof(UnzipCommand, field36) == 36, "record layout");
static_assert(offsetof(UnzipCommand, field40) == 40, "record layout");
static_assert(offsetof(UnzipCommand, field44) == 44, "record layout");
static_assert(offsetof(UnzipCommand, field48) == 48, "record layout");
static_assert(offsetof(UnzipCommand, field52) == 52, "record layout");
static_assert(offsetof(UnzipCommand, field56) == 56, "record layout");
static_assert(offsetof(UnzipCommand, field60) == 60, "record layout");
static_assert(offsetof(UnzipCommand, field64) == 64, "record layout");
static_assert(offsetof(UnzipCommand, fields68To104) == 68, "record layout");
static_assert(offsetof(UnzipCommand, field108) == 108, "record layout");
static_assert(offsetof(UnzipCommand, field110) == 110, "record layout");
static_assert(offsetof(UnzipCommand, field114) == 114, "record layout");
static_assert(offsetof(UnzipCommand, field118) == 118, "record layout");
static_assert(offsetof(UnzipCommand, field122) == 122, "record layout");
static_assert(offsetof(UnzipCommand, field126) == 126, "record layout");
static_assert(offsetof(UnzipCommand, field130) == 130, "record layout");
static_assert(offsetof(UnzipCommand, field134) == 134, "record layout");
static_assert(offsetof(UnzipCommand, field138) == 138, "record layout");

// The library's entry; the callee removes its argument.
using DunzipEntry = int(__stdcall*)(UnzipCommand* command);
