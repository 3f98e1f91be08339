#include "plain_extract.h"

#include <windows.h>
#include <zlib.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace {

// As the library reads and inflates.
constexpr DWORD kInputChunkSize = 256 * 1024;
constexpr DWORD kOutputChunkSize = 64 * 1024;

std::uint32_t Le32(const unsigned char* p) {
  return p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
}
std::uint16_t Le16(const unsigned char* p) { return static_cast<std::uint16_t>(p[0] | (p[1] << 8)); }

bool ReadAt(HANDLE file, std::uint32_t offset, void* buffer, DWORD length) {
  DWORD read = 0;
  return SetFilePointer(file, static_cast<LONG>(offset), nullptr, FILE_BEGIN) != INVALID_SET_FILE_POINTER &&
         ReadFile(file, buffer, length, &read, nullptr) && read == length;
}

struct Member {
  std::uint16_t method;
  std::uint16_t dosTime, dosDate;
  std::uint32_t crc, compressedSize, dataOffset;
};

bool FindMember(HANDLE archive, const char* name, Member* member) {
  const DWORD size = GetFileSize(archive, nullptr);
  const DWORD tailSize = size < 22 + 0xFFFF ? size : 22 + 0xFFFF;
  std::vector<unsigned char> tail(tailSize);
  if (!ReadAt(archive, size - tailSize, tail.data(), tailSize)) return false;
  std::size_t end = tailSize - 22 + 1;
  while (end-- > 0 && Le32(&tail[end]) != 0x06054b50) {
  }
  if (end > tailSize) return false;
  const std::uint16_t count = Le16(&tail[end + 10]);
  std::vector<unsigned char> directory(Le32(&tail[end + 12]));
  if (!ReadAt(archive, Le32(&tail[end + 16]), directory.data(), static_cast<DWORD>(directory.size()))) return false;
  const std::size_t nameLength = std::strlen(name);
  for (std::size_t at = 0, i = 0; i < count; ++i) {
    const unsigned char* entry = &directory[at];
    const std::uint16_t length = Le16(entry + 28);
    if (length == nameLength && std::memcmp(entry + 46, name, length) == 0) {
      unsigned char local[30];
      if (!ReadAt(archive, Le32(entry + 42), local, sizeof local)) return false;
      *member = {Le16(entry + 10), Le16(entry + 12), Le16(entry + 14),
                 Le32(entry + 16), Le32(entry + 20), Le32(entry + 42) + 30 + Le16(local + 26) + Le16(local + 28)};
      return true;
    }
    at += 46 + length + Le16(entry + 30) + Le16(entry + 32);
  }
  return false;
}

bool CopyData(HANDLE archive, const Member& member, HANDLE output) {
  std::vector<unsigned char> input(kInputChunkSize), inflated(kOutputChunkSize);
  if (SetFilePointer(archive, static_cast<LONG>(member.dataOffset), nullptr, FILE_BEGIN) == INVALID_SET_FILE_POINTER) {
    return false;
  }
  z_stream stream{};
  if (member.method == 8 && inflateInit2(&stream, -MAX_WBITS) != Z_OK) return false;
  uLong crc = crc32(0, nullptr, 0);
  bool ok = true;
  int status = Z_OK;
  for (std::uint32_t remaining = member.compressedSize; ok && status != Z_STREAM_END;) {
    DWORD read = 0;
    if (member.method != 8 || stream.avail_in == 0) {
      const DWORD length = remaining < kInputChunkSize ? remaining : kInputChunkSize;
      if (length == 0) break;
      ok = ReadFile(archive, input.data(), length, &read, nullptr) && read == length;
      remaining -= length;
      stream.next_in = input.data();
      stream.avail_in = length;
    }
    DWORD written = 0;
    if (member.method != 8) {
      crc = crc32(crc, input.data(), stream.avail_in);
      ok = ok && WriteFile(output, input.data(), stream.avail_in, &written, nullptr);
      stream.avail_in = 0;
      continue;
    }
    stream.next_out = inflated.data();
    stream.avail_out = kOutputChunkSize;
    status = inflate(&stream, Z_NO_FLUSH);
    const DWORD length = kOutputChunkSize - stream.avail_out;
    crc = crc32(crc, inflated.data(), length);
    ok = ok && (status == Z_OK || status == Z_STREAM_END) &&
         (length == 0 || WriteFile(output, inflated.data(), length, &written, nullptr));
  }
  if (member.method == 8) inflateEnd(&stream);
  return ok && crc == member.crc;
}

// The DOS time read as local time, as the library reads a member without a finer one.
void SetDosTime(HANDLE output, const Member& member) {
  FILETIME local, universal;
  if (DosDateTimeToFileTime(member.dosDate, member.dosTime, &local) && LocalFileTimeToFileTime(&local, &universal)) {
    SetFileTime(output, nullptr, nullptr, &universal);
  }
}

}  // namespace

bool ExtractPlainly(const char* archivePath, const char* memberName, const char* outputPath) {
  HANDLE archive = CreateFileA(archivePath, GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                               FILE_FLAG_SEQUENTIAL_SCAN, nullptr);
  if (archive == INVALID_HANDLE_VALUE) return false;
  Member member;
  bool ok = FindMember(archive, memberName, &member);
  if (ok) {
    const std::string temporary = std::string(outputPath) + ".new";
    HANDLE output =
        CreateFileA(temporary.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
    const bool created = output != INVALID_HANDLE_VALUE;
    ok = created && CopyData(archive, member, output);
    if (ok) SetDosTime(output, member);
    if (created) CloseHandle(output);
    ok = ok && MoveFileExA(temporary.c_str(), outputPath, MOVEFILE_REPLACE_EXISTING);
    if (created && !ok) DeleteFileA(temporary.c_str());
  }
  CloseHandle(archive);
  return ok;
}
