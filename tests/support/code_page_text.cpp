#include "code_page_text.h"

#include <windows.h>

namespace {

std::string NarrowExactly(UINT codePage, const wchar_t* text) {
  char narrow[MAX_PATH];
  BOOL usedDefault = FALSE;
  const int length =
      WideCharToMultiByte(codePage, WC_NO_BEST_FIT_CHARS, text, -1, narrow, sizeof narrow, nullptr, &usedDefault);
  return length > 0 && !usedDefault ? std::string(narrow) : std::string();
}

}  // namespace

std::string AnsiOf(const wchar_t* text) { return NarrowExactly(CP_ACP, text); }

std::string OemOf(const wchar_t* text) { return NarrowExactly(CP_OEMCP, text); }
