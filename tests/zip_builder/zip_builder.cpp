#include "zip_builder.h"

#include <initializer_list>

namespace {

constexpr std::uint32_t kFull = 0xFFFFFFFF;

void PutUint16(std::string& out, std::uint32_t value) {
  out.push_back(static_cast<char>(value & 0xFF));
  out.push_back(static_cast<char>((value >> 8) & 0xFF));
}

void PutUint32(std::string& out, std::uint32_t value) {
  PutUint16(out, value & 0xFFFF);
  PutUint16(out, value >> 16);
}

void PutUint64(std::string& out, std::uint64_t value) {
  PutUint32(out, static_cast<std::uint32_t>(value));
  PutUint32(out, static_cast<std::uint32_t>(value >> 32));
}

std::string Uint64s(std::initializer_list<std::uint64_t> values) {
  std::string out;
  for (const std::uint64_t value : values) PutUint64(out, value);
  return out;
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

std::string ExtraBlockOf(std::uint16_t tag, const std::string& data) {
  std::string block;
  PutUint16(block, tag);
  PutUint16(block, static_cast<std::uint32_t>(data.size()));
  return block + data;
}

std::uint32_t DosDateTime(unsigned year, unsigned month, unsigned day, unsigned hour, unsigned minute,
                          unsigned second) {
  const std::uint32_t date = (year - 1980) << 9 | month << 5 | day;
  const std::uint32_t time = hour << 11 | minute << 5 | second / 2;
  return date << 16 | time;
}

std::string ExtendedTimestampExtra(std::int32_t modified) {
  std::string data(1, '\x01');
  PutUint32(data, static_cast<std::uint32_t>(modified));
  return ExtraBlockOf(0x5455, data);
}

std::string NtfsTimesExtra(std::uint64_t modified) {
  std::string attribute;
  PutUint16(attribute, 1);
  PutUint16(attribute, 24);
  return ExtraBlockOf(0x000a, std::string(4, '\0') + attribute + Uint64s({modified, modified, modified}));
}

std::string UnicodePathExtra(const std::string& rawName, const std::string& utf8Name, std::uint8_t version) {
  std::string data(1, static_cast<char>(version));
  PutUint32(data, Crc32Of(rawName));
  return ExtraBlockOf(0x7075, data + utf8Name);
}

std::string BuildZip(const std::vector<ZipMember>& members, const ZipLayout& layout) {
  std::string archive = layout.prefix;
  std::string directory;
  const auto recorded = [&](std::size_t position) { return position - layout.prefix.size() + layout.offsetBase; };
  for (const ZipMember& member : members) {
    const std::uint32_t crc = Crc32Of(member.content) ^ member.crcFlip;
    const std::uint64_t compressedSize = member.storedData.size();
    const std::uint64_t uncompressedSize = member.content.size() + member.uncompressedSizeDelta;
    const std::uint64_t localOffset = recorded(archive.size());
    const std::string& localName = member.localName.empty() ? member.name : member.localName;
    const std::uint16_t flags = member.flags | (member.dataDescriptor ? 0x0008 : 0);
    const std::uint64_t localCompressed = compressedSize + member.localCompressedSizeDelta;
    const std::string localExtra =
        member.zip64 ? ExtraBlockOf(0x0001, Uint64s({uncompressedSize, localCompressed})) : "";

    PutUint32(archive, 0x04034b50);
    PutUint16(archive, member.zip64 ? 45 : 20);  // version needed
    PutUint16(archive, flags);
    PutUint16(archive, member.localMethod < 0 ? member.method : member.localMethod);
    PutUint32(archive, member.dosDateTime);
    if (member.dataDescriptor) {
      PutUint32(archive, 0);
      PutUint32(archive, 0);
      PutUint32(archive, 0);
    } else {
      PutUint32(archive, crc);
      PutUint32(archive, member.zip64 ? kFull : static_cast<std::uint32_t>(localCompressed));
      PutUint32(archive, member.zip64 ? kFull : static_cast<std::uint32_t>(uncompressedSize));
    }
    PutUint16(archive, static_cast<std::uint32_t>(localName.size()));
    PutUint16(archive, static_cast<std::uint32_t>(localExtra.size()));
    archive += localName + localExtra + member.storedData;
    if (member.dataDescriptor) {
      PutUint32(archive, 0x08074b50);
      PutUint32(archive, crc);
      PutUint32(archive, static_cast<std::uint32_t>(compressedSize));
      PutUint32(archive, static_cast<std::uint32_t>(uncompressedSize));
    }

    const std::string extra =
        (member.zip64 ? ExtraBlockOf(0x0001, Uint64s({uncompressedSize, compressedSize, localOffset})) : "") +
        member.directoryExtra;
    PutUint32(directory, 0x02014b50);
    PutUint16(directory, 45);  // version made by
    PutUint16(directory, member.zip64 ? 45 : 20);
    PutUint16(directory, flags);
    PutUint16(directory, member.method);
    PutUint32(directory, member.dosDateTime);
    PutUint32(directory, crc);
    PutUint32(directory, member.zip64 ? kFull : static_cast<std::uint32_t>(compressedSize));
    PutUint32(directory, member.zip64 ? kFull : static_cast<std::uint32_t>(uncompressedSize));
    PutUint16(directory, static_cast<std::uint32_t>(member.name.size()));
    PutUint16(directory, static_cast<std::uint32_t>(extra.size()));
    PutUint16(directory, 0);  // comment
    PutUint16(directory, 0);  // disk
    PutUint16(directory, 0);  // internal attributes
    PutUint32(directory, 0);  // external attributes
    PutUint32(directory, member.zip64 ? kFull : static_cast<std::uint32_t>(localOffset));
    directory += member.name + extra;
  }
  const std::uint64_t directoryOffset = recorded(archive.size());
  archive += directory;
  const bool zip64End = layout.zip64EndRecord || members.size() > 0xFFFF;
  if (zip64End) {
    const std::uint64_t recordOffset = recorded(archive.size());
    PutUint32(archive, 0x06064b50);
    PutUint64(archive, 44);
    PutUint16(archive, 45);
    PutUint16(archive, 45);
    PutUint32(archive, 0);
    PutUint32(archive, 0);
    PutUint64(archive, members.size());
    PutUint64(archive, members.size());
    PutUint64(archive, directory.size());
    PutUint64(archive, directoryOffset);
    PutUint32(archive, 0x07064b50);
    PutUint32(archive, 0);
    PutUint64(archive, recordOffset);
    PutUint32(archive, 1);
  }
  const std::uint32_t count = zip64End ? 0xFFFF : static_cast<std::uint32_t>(members.size());
  PutUint32(archive, 0x06054b50);
  PutUint16(archive, 0);
  PutUint16(archive, 0);
  PutUint16(archive, count);
  PutUint16(archive, count);
  PutUint32(archive, zip64End ? kFull : static_cast<std::uint32_t>(directory.size()));
  PutUint32(archive, zip64End ? kFull : static_cast<std::uint32_t>(directoryOffset));
  PutUint16(archive, static_cast<std::uint32_t>(layout.comment.size()));
  archive += layout.comment;
  return archive;
}

std::string BuildZip(const std::vector<ZipMember>& members, const std::string& comment) {
  ZipLayout layout;
  layout.comment = comment;
  return BuildZip(members, layout);
}
