// Text as the platform converts it: into and out of the ANSI code page, the
// one the localiser reads its script and passes member paths in, and into
// Unicode's composed form.
#pragma once

#include <string>

#include "text_conversions.h"

// The UTF-8 text as the profile functions hand a UTF-16 script to an ANSI
// caller (best-fit and default characters where the code page lacks one); false
// when that text does not convert back to the same characters.
bool AnsiOfUtf8(const std::string& utf8, std::string* ansi);

// The text of the ANSI code page as UTF-8; each byte that begins no character
// of the code page (a lead byte without its trail byte) becomes U+FFFD.
std::string Utf8OfAnsi(const std::string& ansi);

// The same text as UTF-16, for the platform's wide functions.
std::wstring WideOfAnsi(const std::string& ansi);

// UTF-16 text in the ANSI code page, as the platform's ANSI functions give it.
std::string AnsiOfWide(const std::wstring& wide);

// The UTF-8 text as UTF-16; each broken sequence becomes U+FFFD.
std::wstring WideOfUtf8(const std::string& utf8);

// The number of the ANSI code page (1252 on Western European Windows).
unsigned AnsiCodePageNumber();

// The UTF-8 text in Unicode's composed form (normalisation form C), in which a
// letter and its combining marks, as macOS stores names, become the one
// character that the ANSI code pages hold; false when it is no UTF-8 or the
// platform cannot compose (Windows before Vista).
bool ComposedUtf8(const std::string& utf8, std::string* composed);

// The conversions above, the code page's number and our unzip library's path
// forms, as the rules take them.
TextConversions PlatformConversions();
