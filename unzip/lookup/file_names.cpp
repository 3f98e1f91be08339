#include "file_names.h"

#include <cstddef>

#include "member_name.h"

namespace {

UINT FileCodePage() { return AreFileApisANSI() ? CP_ACP : CP_OEMCP; }

}  // namespace

FileText WidenInFileCodePage(const char* text, HeapArray<wchar_t>* wide) {
  const int length = MultiByteToWideChar(FileCodePage(), 0, text, -1, nullptr, 0);
  if (length == 0) return FileText::kNoSuchText;
  *wide = HeapArray<wchar_t>(static_cast<std::size_t>(length));
  if (!*wide) return FileText::kOutOfMemory;
  return MultiByteToWideChar(FileCodePage(), 0, text, -1, wide->get(), length) != 0 ? FileText::kConverted
                                                                                    : FileText::kNoSuchText;
}

FileText NamesDevice(const char* fileName, bool* device) {
  *device = false;
  HeapArray<wchar_t> wide;
  if (const FileText widened = WidenInFileCodePage(fileName, &wide); widened != FileText::kConverted) return widened;
  const int length = WideCharToMultiByte(CP_UTF8, 0, wide.get(), -1, nullptr, 0, nullptr, nullptr);
  if (length == 0) return FileText::kNoSuchText;
  HeapArray<char> utf8(static_cast<std::size_t>(length));
  if (!utf8) return FileText::kOutOfMemory;
  if (WideCharToMultiByte(CP_UTF8, 0, wide.get(), -1, utf8.get(), length, nullptr, nullptr) == 0) {
    return FileText::kNoSuchText;
  }
  *device = IsDeviceNameUtf8(utf8.get());
  return FileText::kConverted;
}
