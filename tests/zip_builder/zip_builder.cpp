#include "zip_builder.h"

namespace {

void PutUint16(std::string& out, std::uint32_t value) {
  out.push_back(static_cast<char>(value & 0xFF));
  out.push_back(static_cast<char>((value >> 8) & 0xFF));
}

void PutUint32(std::string& out, std::uint32_t value) {
  PutUint16(out, value & 0xFFFF);
  PutUint16(out, value >> 16);
}

}  // namespace

std::uint32_t Crc32Of(const std::string& data) {
  std::uint32_t crc = 0xFFFFFFFF;
  for (const char c : data) {
    crc ^= static_cast<unsigned char>(c);
    for (int bit = 0; bit < 8; ++bit) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
  }
  return ~crc;
}

ZipMember StoredMember(const std::string& name, const std::string& content) {
  ZipMember member;
  member.name = name;
  member.storedData = content;
  member.content = content;
  return member;
}

std::string BuildZip(const std::vector<ZipMember>& members, const std::string& comment) {
  std::string archive;
  std::string directory;
  for (const ZipMember& member : members) {
    const std::uint32_t crc = Crc32Of(member.content) ^ member.crcFlip;
    const auto compressedSize = static_cast<std::uint32_t>(member.storedData.size());
    const auto uncompressedSize = static_cast<std::uint32_t>(member.content.size() + member.uncompressedSizeDelta);
    const auto localOffset = static_cast<std::uint32_t>(archive.size());
    const auto nameLength = static_cast<std::uint32_t>(member.name.size());

    PutUint32(archive, 0x04034b50);
    PutUint16(archive, 20);  // version needed
    PutUint16(archive, member.flags);
    PutUint16(archive, member.method);
    PutUint32(archive, 0x00210000);  // 1 January 1980, midnight
    PutUint32(archive, crc);
    PutUint32(archive, compressedSize);
    PutUint32(archive, uncompressedSize);
    PutUint16(archive, nameLength);
    PutUint16(archive, 0);
    archive += member.name;
    archive += member.storedData;

    PutUint32(directory, 0x02014b50);
    PutUint16(directory, 20);  // version made by
    PutUint16(directory, 20);  // version needed
    PutUint16(directory, member.flags);
    PutUint16(directory, member.method);
    PutUint32(directory, 0x00210000);
    PutUint32(directory, crc);
    PutUint32(directory, compressedSize);
    PutUint32(directory, uncompressedSize);
    PutUint16(directory, nameLength);
    PutUint16(directory, 0);  // extra field
    PutUint16(directory, 0);  // comment
    PutUint16(directory, 0);  // disk
    PutUint16(directory, 0);  // internal attributes
    PutUint32(directory, 0);  // external attributes
    PutUint32(directory, localOffset);
    directory += member.name;
  }
  const auto directoryOffset = static_cast<std::uint32_t>(archive.size());
  archive += directory;
  PutUint32(archive, 0x06054b50);
  PutUint16(archive, 0);
  PutUint16(archive, 0);
  PutUint16(archive, static_cast<std::uint32_t>(members.size()));
  PutUint16(archive, static_cast<std::uint32_t>(members.size()));
  PutUint32(archive, static_cast<std::uint32_t>(directory.size()));
  PutUint32(archive, directoryOffset);
  PutUint16(archive, static_cast<std::uint32_t>(comment.size()));
  archive += comment;
  return archive;
}
