// The extracted file, written under a temporary name in the destination folder
// and put in place only when it is complete and checked: a failed extraction
// never replaces or damages an existing file.
#pragma once

#include <windows.h>

#include <cstddef>

#include "file_handle.h"
#include "heap_array.h"
#include "member_sink.h"

class OutputFile final : public MemberSink {
 public:
  OutputFile() = default;
  // Removes the temporary file unless it was put in place.
  ~OutputFile();
  OutputFile(const OutputFile&) = delete;
  OutputFile& operator=(const OutputFile&) = delete;

  // A DunzipResult: kExtracted when the temporary file is open, kWriteFailed
  // when no file can be created in the folder (a missing folder included).
  // First removes what killed extractions left in the folder.
  int Create(const char* destinationFolder);
  bool Write(const void* data, std::size_t length) override;
  // After the last Write. Where the file system refuses the time, the file
  // keeps the time of its writing, as for a member without a time.
  void SetModificationTime(const FILETIME& time);
  // Closes the file and moves it to fileName in the folder it was created in,
  // replacing a file there. A DunzipResult: kExtracted when the file is in place.
  int PutInPlace(const char* fileName);

 private:
  // The folder's full path and the temporary name behind it, in the long form
  // ("\\?\"): the temporary name is longer than many a member's, and a final
  // path that fits must not fail for it. The target is made from the same
  // folder, so that both lie where the folder's full path says.
  HeapArray<wchar_t> temporaryPath_;
  int folderLength_ = 0;
  FileHandle handle_;
  bool placed_ = false;
};
