// Profile reads of the script that are never cut: a read that did not fit is
// made again into a larger block from the process heap, up to the ceiling.
#pragma once

#include <cstddef>

#include "profile_text.h"

// Where a read lands: first the bytes inside the holder, then the largest heap
// block a read has needed so far, given back when the holder goes.
class ReadBuffer {
 public:
  ReadBuffer() = default;
  ~ReadBuffer();
  ReadBuffer(const ReadBuffer&) = delete;
  ReadBuffer& operator=(const ReadBuffer&) = delete;

  char* text() { return heap_ != nullptr ? heap_ : first_; }
  std::size_t size() const { return heap_ != nullptr ? heapSize_ : sizeof first_; }
  // Takes the next size up; false at the ceiling or when the heap has no block
  // that large, and then the buffer keeps what it holds.
  bool Grow();

 private:
  char first_[kFirstReadSize];
  char* heap_ = nullptr;
  std::size_t heapSize_ = 0;
};

// Reads the section's key names; the result is the length of the part of the
// buffer that holds whole names (see KeyAt).
std::size_t ReadKeyList(ReadBuffer& buffer, const char* sectionName, const char* scriptPath);

// Reads the script's section names, a list like the key list: the result is
// the length of the part that holds whole names.
std::size_t ReadSectionNames(ReadBuffer& buffer, const char* scriptPath);

// Reads the key's value; false when it does not fit even at the ceiling.
bool ReadScriptValue(ReadBuffer& buffer, const char* sectionName, const char* key, const char* scriptPath);
