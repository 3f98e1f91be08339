#include "report_output.h"

#include <io.h>
#include <windows.h>

#include <algorithm>

#include "platform_text.h"

namespace {

// Consoles before Windows 8 refuse a write of much more than 64 KB at once.
constexpr std::size_t kPieceLength = 8192;

void WriteToConsole(HANDLE console, const std::wstring& text) {
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t piece = std::min(kPieceLength, text.size() - start);
    // A surrogate pair stays in one piece.
    if (start + piece < text.size() && IS_HIGH_SURROGATE(text[start + piece - 1])) --piece;
    DWORD written = 0;
    if (!WriteConsoleW(console, text.data() + start, static_cast<DWORD>(piece), &written, nullptr) || written == 0)
      return;
    start += written;
  }
}

}  // namespace

void WriteReport(std::FILE* stream, const std::string& report, ReportEncoding encoding) {
  const auto handle = reinterpret_cast<HANDLE>(_get_osfhandle(_fileno(stream)));
  DWORD mode = 0;
  if (handle == INVALID_HANDLE_VALUE || !GetConsoleMode(handle, &mode)) {
    std::fwrite(report.data(), 1, report.size(), stream);
    return;
  }
  // What the stream holds still comes first.
  std::fflush(stream);
  WriteToConsole(handle, encoding == ReportEncoding::kUtf8 ? WideOfUtf8(report) : WideOfAnsi(report));
}
