// The platform's text conversions the rules need, handed in by the caller so
// that the rules stay pure: the Win32 check gives the platform's own, the
// native tests a stand-in. Pure C++, no Windows header.
#pragma once

#include <string>

#include "stored_name.h"

// A member path in the forms our unzip library compares stored names with.
struct PathForms {
  std::string ansi;
  std::string utf8;
  std::string oem;
  bool hasUtf8 = false;  // false where the path has no such form
  bool hasOem = false;

  // Points into this record.
  WantedName Wanted() const;
};

// True when every byte is ASCII, which reads the same in the ANSI and OEM code
// pages and in UTF-8: a text that needs no conversion.
bool IsAscii(const std::string& text);

struct TextConversions {
  unsigned codePage;  // the ANSI code page's number
  // UTF-8 text into the ANSI code page as the profile functions convert a
  // UTF-16 script; false when it does not come back the same.
  bool (*fromUtf8)(const std::string& utf8, std::string* ansi);
  // The UTF-8 text in Unicode's composed form; false when it can't be made.
  bool (*composedUtf8)(const std::string& utf8, std::string* composed) = nullptr;
  // The path's forms as our unzip library makes them; false when memory runs out.
  bool (*pathForms)(const std::string& ansi, PathForms* forms) = nullptr;
};
