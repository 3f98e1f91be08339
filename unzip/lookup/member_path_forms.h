// The member path as the localiser passes it (ANSI code page) and the UTF-8 and
// OEM forms that stored names are compared with, converted by Windows.
#pragma once

#include "heap_array.h"
#include "stored_name.h"

class MemberPathForms {
 public:
  // False only when memory runs out; a form the path has not is left null.
  bool Convert(const char* memberPath);
  const WantedName& wanted() const { return wanted_; }

 private:
  HeapArray<char> utf8_;
  HeapArray<char> oem_;
  WantedName wanted_{};
};
