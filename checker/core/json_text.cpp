#include "json_text.h"

#include <cstdio>

std::string JsonText(const std::string& text) {
  std::string out = "\"";
  for (std::size_t at = 0; at < text.size(); ++at) {
    const char c = text[at];
    const unsigned char code = static_cast<unsigned char>(c);
    const unsigned char next = at + 1 < text.size() ? static_cast<unsigned char>(text[at + 1]) : 0;
    if (c == '"' || c == '\\') {
      out += '\\';
      out += c;
    } else if (code < 0x20 || (code == 0xC2 && next >= 0x80 && next <= 0x9F)) {
      char escaped[8];
      std::snprintf(escaped, sizeof escaped, "\\u%04x", code < 0x20 ? code : next);
      out += escaped;
      // For a C1 character, steps past the second byte, which the escape already holds.
      at += code < 0x20 ? 0 : 1;
    } else {
      out += c;
    }
  }
  return out + "\"";
}

std::string JsonTextOrNull(const std::string& text) { return text.empty() ? "null" : JsonText(text); }

std::string JsonTextsOrNull(const std::vector<std::string>& texts) {
  if (texts.empty()) return "null";
  std::string json = "[";
  for (std::size_t i = 0; i < texts.size(); ++i) json += (i == 0 ? "" : ", ") + JsonText(texts[i]);
  return json + "]";
}
