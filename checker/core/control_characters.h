// The medium's texts (a disk label, a key) as a terminal shows them safely: a
// control character written raw would move the cursor, recolour the screen or
// retitle the window, so each is written as \xHH. Every byte of a lead or trail
// byte of the ANSI code pages is 0x40 or above, so no character is split.
// Pure C++, no Windows header.
#pragma once

#include <string>

// The text with every byte below 0x20 and 0x7F (DEL) as \x and two hex digits.
std::string ControlCharactersEscaped(const std::string& text);
