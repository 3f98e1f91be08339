// When a member was last modified, as its directory entry gives it: the NTFS
// extra field (0x000a) to the 100 ns, else the extended-timestamp field
// (0x5455) to the second in UTC, else the DOS date and time of the entry, which
// archivers write in the local time of their machine. Pure C++: the caller
// turns a local time into UTC.
#pragma once

#include <cstddef>
#include <cstdint>

enum class MemberTimeKind {
  // No field holds a time that can be represented: the extraction time stays.
  kNone,
  kUniversal,
  kLocal,
};

struct LocalDateTime {
  std::uint16_t year;
  std::uint16_t month;
  std::uint16_t day;
  std::uint16_t hour;
  std::uint16_t minute;
  std::uint16_t second;
};

struct MemberTime {
  MemberTimeKind kind;
  // kUniversal: 100 ns intervals since 1 January 1601 UTC, as a FILETIME holds them.
  std::uint64_t universal;
  // kLocal: a valid calendar date and time of day.
  LocalDateTime local;
};

// extra: the entry's extra field. A field that is cut short, or gives a time
// of 0 or beyond what a FILETIME holds, is passed over for the next one.
MemberTime ReadMemberTime(std::uint16_t dosTime, std::uint16_t dosDate, const std::uint8_t* extra,
                          std::size_t extraSize);
