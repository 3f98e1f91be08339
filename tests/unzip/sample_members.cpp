#include "sample_members.h"

#include "raw_deflate.h"

std::string NoiseOf(std::size_t length, unsigned seed) {
  std::string data(length, '\0');
  for (char& c : data) {
    seed = seed * 1103515245u + 12345u;
    c = static_cast<char>(seed >> 23);
  }
  return data;
}

std::string LinesOfText(int count) {
  std::string text;
  for (int i = 0; i < count; ++i) text += "Printer driver help, line " + std::to_string(i) + "\r\n";
  return text;
}

ZipMember DeflatedMember(const std::string& name, const std::string& content) {
  ZipMember member = StoredMember(name, content);
  member.method = 8;
  member.storedData = RawDeflate(content);
  return member;
}
