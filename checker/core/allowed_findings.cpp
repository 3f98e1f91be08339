#include "allowed_findings.h"

#include "script_lines.h"

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

std::string Upper(std::string text) {
  for (char& c : text) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return text;
}

// The text from `at` on, past any blanks.
std::size_t SkipBlanks(const std::string& text, std::size_t at) {
  while (at < text.size() && IsBlank(text[at])) ++at;
  return at;
}

// Whether the text at `at` begins with the word (letter case ignored); `at`
// then moves past it.
bool TakeWord(const std::string& text, const std::string& word, std::size_t* at) {
  if (Upper(text.substr(*at, word.size())) != Upper(word)) return false;
  *at += word.size();
  return true;
}

bool IsComment(const std::string& line) {
  const std::size_t at = SkipBlanks(line, 0);
  return at < line.size() && line[at] == ';';
}

bool IsHeader(const std::string& line) {
  ScriptLine parsed;
  return ParseLine(line, &parsed) && parsed.header;
}

bool Contains(const std::vector<std::string>& codes, const std::string& code) {
  for (const std::string& listed : codes) {
    if (Upper(listed) == Upper(code)) return true;
  }
  return false;
}

}  // namespace

std::vector<std::string> DirectiveCodes(const std::string& line) {
  std::size_t at = SkipBlanks(line, 0);
  if (!TakeWord(line, ";", &at)) return {};
  at = SkipBlanks(line, at);
  if (!TakeWord(line, "meravint-check:", &at)) return {};
  at = SkipBlanks(line, at);
  if (!TakeWord(line, "allow", &at) || at == line.size() || !IsBlank(line[at])) return {};
  std::vector<std::string> codes;
  std::string code;
  for (; at <= line.size(); ++at) {
    const char c = at < line.size() ? line[at] : ' ';
    if (IsBlank(c) || c == ',' || c == '\r') {
      if (!code.empty()) codes.push_back(Upper(code));
      code.clear();
    } else {
      code += c;
    }
  }
  return codes;
}

std::vector<ScriptAllowance> ScriptAllowances(const std::vector<std::string>& lines) {
  std::vector<ScriptAllowance> allowances;
  std::vector<std::string> pending;  // of the comment lines just above
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (IsComment(lines[i])) {
      for (const std::string& code : DirectiveCodes(lines[i])) pending.push_back(code);
      continue;
    }
    ScriptLine parsed;
    if (!pending.empty() && ParseLine(lines[i], &parsed)) {
      std::size_t last = i;
      if (parsed.header) {
        while (last + 1 < lines.size() && !IsHeader(lines[last + 1])) ++last;
      }
      allowances.push_back({i + 1, last + 1, pending});
    }
    pending.clear();
  }
  return allowances;
}

void MarkAllowedFindings(const std::vector<ScriptAllowance>& script, const std::vector<std::string>& commandLine,
                         std::vector<Finding>* findings) {
  for (Finding& finding : *findings) {
    const std::string code = DefinitionOf(finding.code).id;
    if (Contains(commandLine, code)) finding.allowed = Allowance::kByCommandLine;
    for (const ScriptAllowance& allowance : script) {
      if (finding.line >= allowance.firstLine && finding.line <= allowance.lastLine && Contains(allowance.codes, code))
        finding.allowed = Allowance::kByScript;
    }
  }
}
