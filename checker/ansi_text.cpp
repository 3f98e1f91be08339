#include "ansi_text.h"

#include <windows.h>

#include <vector>

namespace {

bool Widen(UINT codePage, DWORD flags, const std::string& text, std::wstring* wide) {
  if (text.empty()) {
    wide->clear();
    return true;
  }
  const int size = static_cast<int>(text.size());
  const int length = MultiByteToWideChar(codePage, flags, text.data(), size, nullptr, 0);
  if (length == 0) return false;
  wide->assign(static_cast<std::size_t>(length), L'\0');
  return MultiByteToWideChar(codePage, flags, text.data(), size, &(*wide)[0], length) == length;
}

std::string Narrowed(UINT codePage, const std::wstring& wide) {
  if (wide.empty()) return "";
  const int size = static_cast<int>(wide.size());
  const int length = WideCharToMultiByte(codePage, 0, wide.data(), size, nullptr, 0, nullptr, nullptr);
  std::string text(static_cast<std::size_t>(length), '\0');
  if (length > 0) WideCharToMultiByte(codePage, 0, wide.data(), size, &text[0], length, nullptr, nullptr);
  return text;
}

}  // namespace

bool AnsiOfUtf8(const std::string& utf8, std::string* ansi) {
  std::wstring wide;
  if (!Widen(CP_UTF8, 0, utf8, &wide)) {
    *ansi = utf8;
    return false;
  }
  *ansi = Narrowed(CP_ACP, wide);
  std::wstring back;
  return Widen(CP_ACP, 0, *ansi, &back) && back == wide;
}

bool Utf8OfAnsi(const std::string& ansi, std::string* utf8) {
  std::wstring wide;
  if (!Widen(CP_ACP, MB_ERR_INVALID_CHARS, ansi, &wide)) return false;
  *utf8 = Narrowed(CP_UTF8, wide);
  return true;
}

unsigned AnsiCodePageNumber() { return GetACP(); }
