#include "member_data.h"

#include <zlib.h>

#include "heap_array.h"
#include "unzip_results.h"

namespace {

// Fixed chunks: the archive's sizes never decide how much memory is taken. The
// archive is read in larger ones: every read costs a call into the system.
constexpr std::size_t kInputChunkSize = 256 * 1024;
constexpr std::size_t kOutputChunkSize = 64 * 1024;

struct Chunks {
  Bytef input[kInputChunkSize];
  Bytef output[kOutputChunkSize];
};

std::size_t NextChunk(std::uint64_t remaining) {
  return remaining < kInputChunkSize ? static_cast<std::size_t>(remaining) : kInputChunkSize;
}

int CopyStored(ArchiveFile& archive, const LocatedMember& member, MemberSink& sink, Chunks& chunks, uLong* crc) {
  std::uint64_t offset = member.dataOffset;
  for (std::uint64_t remaining = member.entry.compressedSize; remaining > 0;) {
    const std::size_t length = NextChunk(remaining);
    if (!archive.ReadAt(offset, chunks.input, length)) return kReadFailed;
    *crc = crc32(*crc, chunks.input, static_cast<uInt>(length));
    if (!sink.Write(chunks.input, length)) return kWriteFailed;
    offset += length;
    remaining -= length;
  }
  return kExtracted;
}

// Feeds the raw deflate stream to zlib chunk by chunk; output beyond the size
// the directory gives is refused before it is written.
int Inflate(ArchiveFile& archive, const LocatedMember& member, MemberSink& sink, Chunks& chunks, z_stream& stream,
            uLong* crc) {
  std::uint64_t offset = member.dataOffset;
  std::uint64_t remaining = member.entry.compressedSize;
  std::uint64_t produced = 0;
  for (int status = Z_OK; status != Z_STREAM_END;) {
    if (stream.avail_in == 0) {
      // The data end before the deflate stream does.
      if (remaining == 0) return kCorruptArchive;
      const std::size_t length = NextChunk(remaining);
      if (!archive.ReadAt(offset, chunks.input, length)) return kReadFailed;
      offset += length;
      remaining -= length;
      stream.next_in = chunks.input;
      stream.avail_in = static_cast<uInt>(length);
    }
    stream.next_out = chunks.output;
    stream.avail_out = kOutputChunkSize;
    status = inflate(&stream, Z_NO_FLUSH);
    if (status == Z_MEM_ERROR) return kOutOfMemory;
    if (status != Z_OK && status != Z_STREAM_END && status != Z_BUF_ERROR) return kCorruptArchive;
    const std::size_t length = kOutputChunkSize - stream.avail_out;
    produced += length;
    if (produced > member.entry.uncompressedSize) return kCorruptArchive;
    *crc = crc32(*crc, chunks.output, static_cast<uInt>(length));
    if (length > 0 && !sink.Write(chunks.output, length)) return kWriteFailed;
  }
  return produced == member.entry.uncompressedSize ? kExtracted : kCorruptArchive;
}

int InflateMember(ArchiveFile& archive, const LocatedMember& member, MemberSink& sink, Chunks& chunks, uLong* crc) {
  z_stream stream{};
  // Negative window bits: zip members hold raw deflate data without a zlib header.
  if (inflateInit2(&stream, -MAX_WBITS) != Z_OK) return kOutOfMemory;
  const int result = Inflate(archive, member, sink, chunks, stream, crc);
  inflateEnd(&stream);
  return result;
}

}  // namespace

int CopyMemberData(ArchiveFile& archive, const LocatedMember& member, MemberSink& sink) {
  HeapArray<Chunks> chunks(1);
  if (!chunks) return kOutOfMemory;
  uLong crc = crc32(0, nullptr, 0);
  const int result = member.entry.method == kMethodDeflated ? InflateMember(archive, member, sink, *chunks.get(), &crc)
                                                            : CopyStored(archive, member, sink, *chunks.get(), &crc);
  if (result != kExtracted) return result;
  return crc == member.entry.crc32 ? kExtracted : kChecksumMismatch;
}
