// Sets the profile value "sLanguage" of "intl", which the localiser reads as the
// user's language, and puts the earlier value back.
#pragma once

class ScopedLanguage {
 public:
  explicit ScopedLanguage(const char* value);
  ~ScopedLanguage();
  ScopedLanguage(const ScopedLanguage&) = delete;
  ScopedLanguage& operator=(const ScopedLanguage&) = delete;

 private:
  bool had_;
  char saved_[256];
};
