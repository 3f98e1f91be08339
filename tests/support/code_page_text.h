// Text in the code pages of the process, as a script or a member path holds it.
#pragma once

#include <string>

// Empty when the code page lacks a character (no best-fit stand-in is taken).
std::string AnsiOf(const wchar_t* text);
std::string OemOf(const wchar_t* text);
