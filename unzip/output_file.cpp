#include "output_file.h"

OutputFile::~OutputFile() {
  if (handle_ != INVALID_HANDLE_VALUE) CloseHandle(handle_);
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
  handle_ = CreateFileA(temporaryPath_, GENERIC_WRITE, 0, nullptr, TRUNCATE_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  return handle_ != INVALID_HANDLE_VALUE;
}

bool OutputFile::Write(const void* data, std::size_t length) {
  DWORD written = 0;
  return WriteFile(handle_, data, static_cast<DWORD>(length), &written, nullptr) && written == length;
}

bool OutputFile::PutInPlace(const char* finalPath) {
  const bool closed = CloseHandle(handle_) != 0;
  handle_ = INVALID_HANDLE_VALUE;
  placed_ = closed && MoveFileExA(temporaryPath_, finalPath, MOVEFILE_REPLACE_EXISTING) != 0;
  return placed_;
}
