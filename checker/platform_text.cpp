#include "platform_text.h"

#include <windows.h>

#include "member_path_forms.h"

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

// The ANSI text one character at a time, each the shortest run of bytes the
// code page reads as one: the platform's own stand-in for a broken sequence
// would swallow the byte after it.
std::wstring WidenedByCharacter(const std::string& text) {
  CPINFO info;
  const std::size_t longest = GetCPInfo(CP_ACP, &info) ? info.MaxCharSize : 2;
  std::wstring wide;
  std::size_t at = 0;
  while (at < text.size()) {
    std::wstring character;
    std::size_t length = 1;
    while (length <= longest && at + length <= text.size() &&
           !Widen(CP_ACP, MB_ERR_INVALID_CHARS, text.substr(at, length), &character))
      ++length;
    if (length > longest || at + length > text.size()) {
      wide += L'\xFFFD';
      ++at;
    } else {
      wide += character;
      at += length;
    }
  }
  return wide;
}

}  // namespace

std::string Utf8OfAnsi(const std::string& ansi) { return Narrowed(CP_UTF8, WideOfAnsi(ansi)); }

std::string AnsiOfWide(const std::wstring& wide) { return Narrowed(CP_ACP, wide); }

std::wstring WideOfAnsi(const std::string& ansi) {
  std::wstring wide;
  if (!Widen(CP_ACP, MB_ERR_INVALID_CHARS, ansi, &wide)) wide = WidenedByCharacter(ansi);
  return wide;
}

std::wstring WideOfUtf8(const std::string& utf8) {
  std::wstring wide;
  Widen(CP_UTF8, 0, utf8, &wide);
  return wide;
}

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

unsigned AnsiCodePageNumber() { return GetACP(); }

bool ComposedUtf8(const std::string& utf8, std::string* composed) {
  using Normalize = int(WINAPI*)(int form, const wchar_t* text, int length, wchar_t* out, int capacity);
  constexpr int kNormalizationC = 1;
  const auto normalize = reinterpret_cast<Normalize>(
      reinterpret_cast<void*>(GetProcAddress(GetModuleHandleA("kernel32.dll"), "NormalizeString")));
  std::wstring wide;
  if (normalize == nullptr || !Widen(CP_UTF8, MB_ERR_INVALID_CHARS, utf8, &wide) || wide.empty()) return false;
  const int size = static_cast<int>(wide.size());
  // The first answer is an estimate; a text that needs more asks again.
  int capacity = normalize(kNormalizationC, wide.data(), size, nullptr, 0);
  std::wstring form;
  int length = 0;
  for (int attempt = 0; attempt < 4 && capacity > 0 && length <= 0; ++attempt) {
    form.assign(static_cast<std::size_t>(capacity), L'\0');
    length = normalize(kNormalizationC, wide.data(), size, &form[0], capacity);
    if (length <= 0 && GetLastError() != ERROR_INSUFFICIENT_BUFFER) return false;
    if (length <= 0) capacity = -length > capacity ? -length : capacity * 2;
  }
  if (length <= 0) return false;
  form.resize(static_cast<std::size_t>(length));
  *composed = Narrowed(CP_UTF8, form);
  return true;
}

namespace {

bool PathFormsOf(const std::string& ansi, PathForms* forms) {
  MemberPathForms converted;
  if (!converted.Convert(ansi.c_str())) return false;
  const WantedName& wanted = converted.wanted();
  forms->ansi = ansi;
  forms->hasUtf8 = wanted.utf8 != nullptr;
  forms->hasOem = wanted.oem != nullptr;
  forms->utf8 = forms->hasUtf8 ? wanted.utf8 : "";
  forms->oem = forms->hasOem ? wanted.oem : "";
  return true;
}

}  // namespace

TextConversions PlatformConversions() { return {AnsiCodePageNumber(), AnsiOfUtf8, ComposedUtf8, PathFormsOf}; }
