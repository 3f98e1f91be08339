#include "script_file_check.h"

#include <windows.h>

#include "file_handle.h"
#include "platform_text.h"
#include "script_encoding.h"

namespace {

// The whole file; empty when it can't be read, and then the profile reads tell.
std::string BytesOf(const std::string& path) {
  FileHandle file(CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr));
  std::string bytes;
  if (!file.valid()) return bytes;
  char chunk[4096];
  DWORD read = 0;
  while (ReadFile(file.get(), chunk, sizeof chunk, &read, nullptr) && read > 0) bytes.append(chunk, read);
  return bytes;
}

}  // namespace

void FindScriptFileProblems(const std::string& scriptPath, std::vector<Finding>* findings) {
  FindEncodingProblems(BytesOf(scriptPath), AnsiCodePage{AnsiCodePageNumber(), AnsiOfUtf8}, findings);
}
