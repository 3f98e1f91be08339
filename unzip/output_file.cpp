#include "output_file.h"

OutputFile::~OutputFile() {
  // Closed first: an open file cannot be deleted.
  handle_.Close();
  if (temporaryPath_[0] != '\0' && !placed_) DeleteFileA(temporaryPath_);
}

bool OutputFile::Create(const char* destinationFolder) {
  // GetTempFileNameA creates the file under a name nobody else holds, so no
  // existing file is ever truncated; its folder must leave room for that name.
  if (lstrlenA(destinationFolder) > MAX_PATH - 14) return false;
  if (GetTempFileNameA(destinationFolder, "dz", 0, temporaryPath_) == 0) {
    temporaryPath_[0] = '\0';
    return false;
  }
  handle_ = FileHandle(
      CreateFileA(temporaryPath_, GENERIC_WRITE, 0, nullptr, TRUNCATE_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
  return handle_.valid();
}

bool OutputFile::Write(const void* data, std::size_t length) {
  DWORD written = 0;
  return WriteFile(handle_.get(), data, static_cast<DWORD>(length), &written, nullptr) && written == length;
}

bool OutputFile::PutInPlace(const char* finalPath) {
  const bool closed = handle_.Close();
  placed_ = closed && MoveFileExA(temporaryPath_, finalPath, MOVEFILE_REPLACE_EXISTING) != 0;
  return placed_;
}
