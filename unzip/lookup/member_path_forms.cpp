#include "member_path_forms.h"

#include <windows.h>

#include <cstddef>
#include <cstring>

namespace {

enum class Conversion { kDone, kNoSuchForm, kOutOfMemory };

// Only a path that is valid in the ANSI code page has the other forms.
Conversion WidenAnsiExactly(const char* text, HeapArray<wchar_t>* wide) {
  const int length = MultiByteToWideChar(CP_ACP, MB_ERR_INVALID_CHARS, text, -1, nullptr, 0);
  if (length == 0) return Conversion::kNoSuchForm;
  *wide = HeapArray<wchar_t>(static_cast<std::size_t>(length));
  if (!*wide) return Conversion::kOutOfMemory;
  MultiByteToWideChar(CP_ACP, MB_ERR_INVALID_CHARS, text, -1, wide->get(), length);
  return Conversion::kDone;
}

// Only an exact form counts: a best-fit or default character would make the
// path match a name it is not.
Conversion Narrow(UINT codePage, const wchar_t* text, HeapArray<char>* narrow) {
  const DWORD flags = codePage == CP_UTF8 ? 0 : WC_NO_BEST_FIT_CHARS;
  BOOL usedDefault = FALSE;
  BOOL* const defaultUse = codePage == CP_UTF8 ? nullptr : &usedDefault;
  const int length = WideCharToMultiByte(codePage, flags, text, -1, nullptr, 0, nullptr, defaultUse);
  if (length == 0 || usedDefault) return Conversion::kNoSuchForm;
  *narrow = HeapArray<char>(static_cast<std::size_t>(length));
  if (!*narrow) return Conversion::kOutOfMemory;
  WideCharToMultiByte(codePage, flags, text, -1, narrow->get(), length, nullptr, nullptr);
  return Conversion::kDone;
}

}  // namespace

bool MemberPathForms::Convert(const char* memberPath) {
  wanted_ = {memberPath, nullptr, nullptr};
  HeapArray<wchar_t> wide;
  const Conversion widened = WidenAnsiExactly(memberPath, &wide);
  if (widened != Conversion::kDone) return widened != Conversion::kOutOfMemory;
  if (Narrow(CP_UTF8, wide.get(), &utf8_) == Conversion::kOutOfMemory) return false;
  if (Narrow(CP_OEMCP, wide.get(), &oem_) == Conversion::kOutOfMemory) return false;
  // Most paths have the same bytes in every form: then compared once.
  wanted_.utf8 = utf8_ && std::strcmp(utf8_.get(), memberPath) == 0 ? memberPath : utf8_.get();
  wanted_.oem = oem_ && std::strcmp(oem_.get(), memberPath) == 0 ? memberPath : oem_.get();
  return true;
}
