#include "text_conversions.h"

#include <algorithm>

WantedName PathForms::Wanted() const {
  // A form with the ANSI path's bytes is compared once.
  const auto form = [this](bool has, const std::string& text) {
    return !has ? nullptr : text == ansi ? ansi.c_str() : text.c_str();
  };
  return {ansi.c_str(), form(hasUtf8, utf8), form(hasOem, oem)};
}

bool IsAscii(const std::string& text) {
  return std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}
