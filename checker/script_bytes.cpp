#include "script_bytes.h"

#include <windows.h>

#include "file_handle.h"

std::string ReadScriptBytes(const std::string& scriptPath) {
  FileHandle file(CreateFileA(scriptPath.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr));
  std::string bytes;
  if (!file.valid()) return bytes;
  char chunk[4096];
  DWORD read = 0;
  while (ReadFile(file.get(), chunk, sizeof chunk, &read, nullptr) && read > 0) bytes.append(chunk, read);
  return bytes;
}
