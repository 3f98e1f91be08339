#include "scoped_language.h"

#include <windows.h>

ScopedLanguage::ScopedLanguage(const char* value) {
  had_ = GetProfileStringA("intl", "sLanguage", "\x01", saved_, sizeof saved_) > 0 && saved_[0] != '\x01';
  WriteProfileStringA("intl", "sLanguage", value);
}

ScopedLanguage::~ScopedLanguage() { WriteProfileStringA("intl", "sLanguage", had_ ? saved_ : nullptr); }
