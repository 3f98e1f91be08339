#include "script_reads.h"

#include <windows.h>

ReadBuffer::~ReadBuffer() {
  if (heap_ != nullptr) HeapFree(GetProcessHeap(), 0, heap_);
}

bool ReadBuffer::Grow() {
  const std::size_t size = NextReadSize(this->size());
  if (size == 0) return false;
  char* block = static_cast<char*>(HeapAlloc(GetProcessHeap(), 0, size));
  if (block == nullptr) return false;
  if (heap_ != nullptr) HeapFree(GetProcessHeap(), 0, heap_);
  heap_ = block;
  heapSize_ = size;
  return true;
}

namespace {

// Reads until the text fits or the buffer can grow no more; true when it fitted.
// Without a section name the platform lists the sections, without a key the
// section's keys.
// On false the buffer holds the last, cut, read and *returned what it answered.
bool ReadWhole(ReadBuffer& buffer, ProfileRead read, const char* sectionName, const char* key, const char* scriptPath,
               std::size_t* returned) {
  for (;;) {
    *returned =
        GetPrivateProfileStringA(sectionName, key, "", buffer.text(), static_cast<DWORD>(buffer.size()), scriptPath);
    if (!ReadMayBeCut(read, *returned, buffer.size())) return true;
    if (!buffer.Grow()) return false;
  }
}

}  // namespace

std::size_t ReadKeyList(ReadBuffer& buffer, const char* sectionName, const char* scriptPath) {
  std::size_t returned = 0;
  // At the ceiling the list stays cut: its whole names are still worked on.
  ReadWhole(buffer, ProfileRead::kKeyList, sectionName, nullptr, scriptPath, &returned);
  return KeyListLength(buffer.size(), returned);
}

std::size_t ReadSectionNames(ReadBuffer& buffer, const char* scriptPath) {
  std::size_t returned = 0;
  ReadWhole(buffer, ProfileRead::kKeyList, nullptr, nullptr, scriptPath, &returned);
  return KeyListLength(buffer.size(), returned);
}

bool ReadScriptValue(ReadBuffer& buffer, const char* sectionName, const char* key, const char* scriptPath) {
  std::size_t returned = 0;
  return ReadWhole(buffer, ProfileRead::kValue, sectionName, key, scriptPath, &returned);
}
