#include "member_time.h"

#include "extra_field.h"
#include "little_endian.h"

namespace {

// The NTFS field: four reserved bytes, then attributes of a 16-bit tag and
// length each; attribute 1 holds the modification, access and creation times.
constexpr std::size_t kNtfsReservedSize = 4;
constexpr std::uint16_t kNtfsTimesAttribute = 1;
constexpr std::size_t kNtfsTimesSize = 24;
// FILETIME values from 2^63 on are refused by the file-time functions.
constexpr std::uint64_t kFileTimeLimit = 0x8000000000000000u;

// The extended timestamp: a flags byte, then, with bit 0, the modification time
// in seconds since 1970 UTC as a signed 32-bit number.
constexpr std::uint8_t kModificationTimePresent = 0x01;
constexpr std::size_t kExtendedTimestampSize = 5;
constexpr std::int64_t kIntervalsPerSecond = 10000000;
constexpr std::int64_t kIntervalsFrom1601To1970 = 116444736000000000;

bool NtfsTime(const std::uint8_t* extra, std::size_t extraSize, std::uint64_t* universal) {
  ExtraBlock block;
  if (!FindExtraBlock(extra, extraSize, kNtfsExtraTag, &block) || block.size < kNtfsReservedSize) return false;
  for (std::size_t at = kNtfsReservedSize; block.size - at >= 4;) {
    const std::uint16_t tag = ReadUint16(block.data + at);
    const std::size_t size = ReadUint16(block.data + at + 2);
    if (block.size - at - 4 < size) return false;
    if (tag == kNtfsTimesAttribute) {
      if (size < kNtfsTimesSize) return false;
      const std::uint64_t modified = ReadUint64(block.data + at + 4);
      if (modified == 0 || modified >= kFileTimeLimit) return false;
      *universal = modified;
      return true;
    }
    at += 4 + size;
  }
  return false;
}

bool ExtendedTimestamp(const std::uint8_t* extra, std::size_t extraSize, std::uint64_t* universal) {
  ExtraBlock block;
  if (!FindExtraBlock(extra, extraSize, kExtendedTimestampTag, &block)) return false;
  if (block.size < kExtendedTimestampSize || (block.data[0] & kModificationTimePresent) == 0) return false;
  const auto seconds = static_cast<std::int32_t>(ReadUint32(block.data + 1));
  *universal = static_cast<std::uint64_t>(seconds * kIntervalsPerSecond + kIntervalsFrom1601To1970);
  return true;
}

bool IsLeapYear(unsigned year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

unsigned DaysIn(unsigned month, unsigned year) {
  static const unsigned char kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return month == 2 && IsLeapYear(year) ? 29 : kDays[month - 1];
}

// Date: day in bits 0-4, month 5-8, years since 1980 9-15. Time: seconds / 2
// in bits 0-4, minutes 5-10, hours 11-15.
bool DosTime(std::uint16_t dosTime, std::uint16_t dosDate, LocalDateTime* local) {
  const unsigned year = 1980u + (dosDate >> 9);
  const unsigned month = (dosDate >> 5) & 0x0F;
  const unsigned day = dosDate & 0x1F;
  const unsigned hour = dosTime >> 11;
  const unsigned minute = (dosTime >> 5) & 0x3F;
  const unsigned second = (dosTime & 0x1F) * 2u;
  if (month < 1 || month > 12 || day < 1 || day > DaysIn(month, year)) return false;
  if (hour > 23 || minute > 59 || second > 59) return false;
  *local = {static_cast<std::uint16_t>(year), static_cast<std::uint16_t>(month),  static_cast<std::uint16_t>(day),
            static_cast<std::uint16_t>(hour), static_cast<std::uint16_t>(minute), static_cast<std::uint16_t>(second)};
  return true;
}

}  // namespace

MemberTime ReadMemberTime(std::uint16_t dosTime, std::uint16_t dosDate, const std::uint8_t* extra,
                          std::size_t extraSize) {
  MemberTime time{MemberTimeKind::kNone, 0, {}};
  if (NtfsTime(extra, extraSize, &time.universal) || ExtendedTimestamp(extra, extraSize, &time.universal)) {
    time.kind = MemberTimeKind::kUniversal;
  } else if (DosTime(dosTime, dosDate, &time.local)) {
    time.kind = MemberTimeKind::kLocal;
  }
  return time;
}
