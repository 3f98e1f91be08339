// Texts as JSON strings, for the checker's JSON and SARIF reports. Pure C++, no
// Windows header.
#pragma once

#include <string>
#include <vector>

// The UTF-8 text as a quoted JSON string; control characters, C1 (U+0080 to
// U+009F) as well as C0, are escaped so that none reaches a reader raw.
std::string JsonText(const std::string& text);
// JsonText, or null for an empty text.
std::string JsonTextOrNull(const std::string& text);
// The texts as a JSON array of strings, or null for none.
std::string JsonTextsOrNull(const std::vector<std::string>& texts);
