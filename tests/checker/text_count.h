// How often a part stands in a report, overlapping places counted, for the
// checker's tests natively and under Wine.
#pragma once

#include <string>

inline std::size_t Count(const std::string& text, const std::string& part) {
  std::size_t count = 0;
  for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
  return count;
}
