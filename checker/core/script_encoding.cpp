#include "script_encoding.h"

#include "utf16_text.h"
#include "utf8_text.h"

namespace {

const char kUtf8Mark[] = "\xEF\xBB\xBF";
const char kUtf16LittleEndianMark[] = "\xFF\xFE";
const char kUtf16BigEndianMark[] = "\xFE\xFF";
const char kCure[] = "save the script in the target's ANSI code page, or as UTF-16 LE with its mark";

bool StartsWith(const std::string& text, const char* prefix) {
  return text.compare(0, std::string(prefix).size(), prefix) == 0;
}

bool IsAscii(const std::string& text) {
  for (const char c : text) {
    if (static_cast<unsigned char>(c) >= 0x80) return false;
  }
  return true;
}

std::string Trimmed(const std::string& text) {
  const std::size_t first = text.find_first_not_of(" \t");
  if (first == std::string::npos) return "";
  return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

// Text an editor saved as UTF-8, by the unzip library's own rule for names.
bool ReadsAsUtf8(const std::string& text) {
  return IsMultiByteUtf8(reinterpret_cast<const std::uint8_t*>(text.data()), text.size());
}

std::string Quoted(const std::string& text) { return "\"" + text + "\""; }

// One line of the script as the profile functions split it.
struct ScriptLine {
  std::string text;
  bool header = false;
  std::string section;  // the header's name, or the section the line is in
  std::string key;      // "" for a header
  std::string value;
};

// A section header or a key line; false for a comment, a blank line or other
// text, which the profile functions pass over.
bool ParseLine(const std::string& text, ScriptLine* line) {
  line->text = text;
  const std::string trimmed = Trimmed(text);
  const std::size_t close = trimmed.find(']');
  if (!trimmed.empty() && trimmed[0] == '[' && close != std::string::npos) {
    line->header = true;
    line->section = Trimmed(trimmed.substr(1, close - 1));
    return true;
  }
  const std::size_t equals = trimmed.find('=');
  if (trimmed.empty() || trimmed[0] == ';' || equals == std::string::npos) return false;
  line->key = Trimmed(trimmed.substr(0, equals));
  line->value = Trimmed(trimmed.substr(equals + 1));
  return true;
}

// The headers and the key lines inside a section.
std::vector<ScriptLine> LinesOf(const std::string& text) {
  std::vector<ScriptLine> lines;
  std::string section;
  bool inSection = false;
  for (std::size_t at = 0; at < text.size();) {
    std::size_t end = text.find('\n', at);
    if (end == std::string::npos) end = text.size();
    std::string lineText = text.substr(at, end - at);
    if (!lineText.empty() && lineText.back() == '\r') lineText.pop_back();
    at = end + 1;
    ScriptLine line;
    if (!ParseLine(lineText, &line)) continue;
    if (line.header) {
      section = line.section;
      inSection = true;
    }
    if (!inSection) continue;
    line.section = section;
    lines.push_back(line);
  }
  return lines;
}

std::string CodePageName(const AnsiCodePage& codePage) {
  return "the ANSI code page (" + std::to_string(codePage.number) + ")";
}

// Each line whose UTF-8 bytes the localiser reads one by one in the ANSI code
// page, with the names it will use.
void FindUtf8Lines(const std::string& text, const AnsiCodePage& codePage, std::vector<Finding>* findings) {
  for (const ScriptLine& line : LinesOf(text)) {
    if (IsAscii(line.text)) continue;
    const auto meant = [&](const std::string& read) {
      std::string ansi;
      codePage.fromUtf8(read, &ansi);
      return Quoted(ansi);
    };
    std::string reads;
    if (line.header) {
      reads = "the section name " + meant(line.section) + " reads " + Quoted(line.section);
    } else {
      if (!IsAscii(line.key)) {
        reads = "the file " + meant(line.key) + " is looked for and installed as " + Quoted(line.key);
      }
      if (!IsAscii(line.value)) {
        reads +=
            std::string(reads.empty() ? "" : "; ") + "the value " + meant(line.value) + " reads " + Quoted(line.value);
      }
    }
    findings->push_back({Grade::kWarning, line.section, line.key, "",
                         "the script is saved as UTF-8, but the localiser reads it in " + CodePageName(codePage) +
                             ": " + reads + "; " + kCure});
  }
}

// Each name of a UTF-16 script that the code page cannot hold: the profile
// functions hand the localiser another one.
void FindNamesBeyondCodePage(const std::string& text, const AnsiCodePage& codePage, std::vector<Finding>* findings) {
  std::string section;
  for (const ScriptLine& line : LinesOf(text)) {
    std::string read;
    const bool same = codePage.fromUtf8(line.text, &read);
    ScriptLine readLine;
    if (!ParseLine(read, &readLine)) continue;
    if (line.header) section = readLine.section;
    if (same) continue;
    const std::string lacks = CodePageName(codePage) + " lacks characters of ";
    std::string reads;
    if (line.header) {
      reads = lacks + "the section name, which the localiser reads as " + Quoted(readLine.section);
    } else if (readLine.key != line.key && !IsAscii(line.key)) {
      reads = lacks + "the key, which the localiser reads as " + Quoted(readLine.key) +
              ": asked for by that name, the script gives no value";
    } else {
      reads = lacks + "the value, which the localiser reads as " + Quoted(readLine.value);
    }
    findings->push_back({Grade::kWarning, section, line.header ? "" : readLine.key, "",
                         reads + "; use in names only characters of the target's ANSI code page"});
  }
}

}  // namespace

ScriptEncoding EncodingOf(const std::string& bytes) {
  if (StartsWith(bytes, kUtf8Mark)) return ScriptEncoding::kUtf8Mark;
  if (StartsWith(bytes, kUtf16LittleEndianMark)) return ScriptEncoding::kUtf16LittleEndian;
  if (StartsWith(bytes, kUtf16BigEndianMark)) return ScriptEncoding::kUtf16BigEndian;
  return ReadsAsUtf8(bytes) ? ScriptEncoding::kUtf8WithoutMark : ScriptEncoding::kAnsi;
}

void FindEncodingProblems(const std::string& bytes, const AnsiCodePage& codePage, std::vector<Finding>* findings) {
  switch (EncodingOf(bytes)) {
    case ScriptEncoding::kAnsi:
      return;
    case ScriptEncoding::kUtf8WithoutMark:
      FindUtf8Lines(bytes, codePage, findings);
      return;
    case ScriptEncoding::kUtf16LittleEndian:
      FindNamesBeyondCodePage(Utf8OfUtf16LittleEndian(bytes.substr(2)), codePage, findings);
      return;
    case ScriptEncoding::kUtf16BigEndian:
      findings->push_back({Grade::kError, "", "", "",
                           "the script is saved as UTF-16 big-endian, whose mark Windows does not recognise: it reads "
                           "the file in " +
                               CodePageName(codePage) + ", finds no section and nothing is installed; " + kCure});
      return;
    case ScriptEncoding::kUtf8Mark:
      break;
  }
  // Windows reads the mark as the first line's first characters.
  const std::string text = bytes.substr(3);
  const std::string firstLine = bytes.substr(0, bytes.find_first_of("\r\n"));
  ScriptLine first;
  if (ParseLine(firstLine.substr(3), &first) && first.header) {
    findings->push_back({Grade::kError, first.section, "", "",
                         "the script begins with a UTF-8 byte-order mark, which Windows does not recognise: the first "
                         "line reads " +
                             Quoted(firstLine) + ", so the section " + first.section +
                             " is never found and nothing of it is installed; " + kCure});
  } else {
    findings->push_back({Grade::kWarning, "", "", "",
                         "the script begins with a UTF-8 byte-order mark, which Windows does not recognise: the first "
                         "line reads " +
                             Quoted(firstLine) + " (harmless while it is no section header); " + kCure});
  }
  if (ReadsAsUtf8(text)) FindUtf8Lines(text, codePage, findings);
}
