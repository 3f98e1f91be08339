// A strict reader of JSON (RFC 8259) for the fuzzers that hold the checker's
// JSON and SARIF reports to the format: one value and white space around it,
// strings without raw control characters and with only the escapes JSON
// defines, numbers in JSON's grammar, no name twice in an object, the whole
// text well-formed UTF-8. Header only: the checker's fuzzers alone use it, and
// it decodes an escape with the checker's own UTF-16 decoding, which
// checker_script_fuzzer holds to its encoding.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "utf16_text.h"
#include "utf8_text.h"

struct JsonValue {
  enum class Kind { kNull, kBool, kNumber, kString, kArray, kObject };
  Kind kind = Kind::kNull;
  bool boolean = false;
  std::string text;  // kNumber: as written; kString: decoded, in UTF-8
  std::vector<JsonValue> items;
  std::vector<std::pair<std::string, JsonValue>> members;

  // nullptr when the object has no member of that name (or is no object).
  const JsonValue* Member(const std::string& name) const {
    for (const auto& member : members) {
      if (member.first == name) return &member.second;
    }
    return nullptr;
  }
};

inline bool IsWellFormedUtf8(const std::string& text) {
  bool ascii = true;
  for (const char c : text) ascii = ascii && static_cast<unsigned char>(c) < 0x80;
  return ascii || IsMultiByteUtf8(reinterpret_cast<const std::uint8_t*>(text.data()), text.size());
}

class JsonReader {
 public:
  explicit JsonReader(const std::string& text) : text_(text) {}

  // False with *problem (and where) when the text is no JSON document.
  bool Read(JsonValue* value, std::string* problem) {
    if (!IsWellFormedUtf8(text_)) return Fail("the text is not well-formed UTF-8", problem);
    SkipSpace();
    if (!Value(value, 0)) return Fail(problem_, problem);
    SkipSpace();
    if (at_ != text_.size()) return Fail("text after the value", problem);
    return true;
  }

 private:
  static constexpr int kDeepest = 64;

  bool Fail(const std::string& what, std::string* problem) {
    *problem = what + " at byte " + std::to_string(at_);
    return false;
  }
  bool Wrong(const char* what) {
    if (problem_.empty()) problem_ = what;
    return false;
  }
  bool AtEnd() const { return at_ >= text_.size(); }
  char Peek() const { return AtEnd() ? '\0' : text_[at_]; }
  void SkipSpace() {
    while (!AtEnd() && (Peek() == ' ' || Peek() == '\t' || Peek() == '\n' || Peek() == '\r')) ++at_;
  }
  bool Word(const char* word) {
    const std::string expected = word;
    if (text_.compare(at_, expected.size(), expected) != 0) return Wrong("an unknown word");
    at_ += expected.size();
    return true;
  }

  bool Value(JsonValue* value, int depth) {
    if (depth > kDeepest) return Wrong("values nested too deep");
    switch (Peek()) {
      case '{':
        value->kind = JsonValue::Kind::kObject;
        return Object(value, depth);
      case '[':
        value->kind = JsonValue::Kind::kArray;
        return Array(value, depth);
      case '"':
        value->kind = JsonValue::Kind::kString;
        return String(&value->text);
      case 't':
        value->kind = JsonValue::Kind::kBool;
        value->boolean = true;
        return Word("true");
      case 'f':
        value->kind = JsonValue::Kind::kBool;
        return Word("false");
      case 'n':
        return Word("null");
      default:
        value->kind = JsonValue::Kind::kNumber;
        return Number(&value->text);
    }
  }

  bool Object(JsonValue* value, int depth) {
    ++at_;
    SkipSpace();
    if (Peek() == '}') {
      ++at_;
      return true;
    }
    for (;;) {
      SkipSpace();
      std::string name;
      if (Peek() != '"' || !String(&name)) return Wrong("an object member without its name");
      if (value->Member(name) != nullptr) return Wrong("a name twice in one object");
      SkipSpace();
      if (Peek() != ':') return Wrong("a name without its ':'");
      ++at_;
      SkipSpace();
      value->members.emplace_back(name, JsonValue{});
      if (!Value(&value->members.back().second, depth + 1)) return false;
      SkipSpace();
      if (Peek() == '}') {
        ++at_;
        return true;
      }
      if (Peek() != ',') return Wrong("an object member followed by neither ',' nor '}'");
      ++at_;
    }
  }

  bool Array(JsonValue* value, int depth) {
    ++at_;
    SkipSpace();
    if (Peek() == ']') {
      ++at_;
      return true;
    }
    for (;;) {
      SkipSpace();
      value->items.emplace_back();
      if (!Value(&value->items.back(), depth + 1)) return false;
      SkipSpace();
      if (Peek() == ']') {
        ++at_;
        return true;
      }
      if (Peek() != ',') return Wrong("an array item followed by neither ',' nor ']'");
      ++at_;
    }
  }

  bool Digits() {
    const std::size_t first = at_;
    while (!AtEnd() && Peek() >= '0' && Peek() <= '9') ++at_;
    return at_ > first;
  }

  bool Number(std::string* written) {
    const std::size_t first = at_;
    if (Peek() == '-') ++at_;
    if (Peek() == '0') {
      ++at_;
    } else if (!Digits()) {
      return Wrong("neither a value nor a number");
    }
    if (Peek() == '.') {
      ++at_;
      if (!Digits()) return Wrong("a fraction without digits");
    }
    if (Peek() == 'e' || Peek() == 'E') {
      ++at_;
      if (Peek() == '+' || Peek() == '-') ++at_;
      if (!Digits()) return Wrong("an exponent without digits");
    }
    *written = text_.substr(first, at_ - first);
    return true;
  }

  bool HexUnit(std::uint32_t* unit) {
    *unit = 0;
    for (int i = 0; i < 4; ++i, ++at_) {
      const char c = Peek();
      const int digit = c >= '0' && c <= '9'   ? c - '0'
                        : c >= 'a' && c <= 'f' ? c - 'a' + 10
                        : c >= 'A' && c <= 'F' ? c - 'A' + 10
                                               : -1;
      if (digit < 0) return Wrong("\\u without four hex digits");
      *unit = *unit << 4 | static_cast<std::uint32_t>(digit);
    }
    return true;
  }

  bool Escape(std::string* out) {
    const char c = Peek();
    ++at_;
    static const char kSimple[] = "\"\"\\\\//b\bf\fn\nr\rt\t";
    for (std::size_t i = 0; i + 1 < sizeof kSimple; i += 2) {
      if (c == kSimple[i]) {
        out->push_back(kSimple[i + 1]);
        return true;
      }
    }
    if (c != 'u') return Wrong("an escape JSON does not define");
    std::uint32_t unit;
    if (!HexUnit(&unit)) return false;
    if (unit >= 0xDC00 && unit <= 0xDFFF) return Wrong("a low surrogate alone");
    std::string units{static_cast<char>(unit & 0xFF), static_cast<char>(unit >> 8)};
    if (unit >= 0xD800 && unit <= 0xDBFF) {
      std::uint32_t low;
      if (text_.compare(at_, 2, "\\u") != 0) return Wrong("a high surrogate alone");
      at_ += 2;
      if (!HexUnit(&low)) return false;
      if (low < 0xDC00 || low > 0xDFFF) return Wrong("a high surrogate alone");
      units += {static_cast<char>(low & 0xFF), static_cast<char>(low >> 8)};
    }
    *out += Utf8OfUtf16LittleEndian(units);
    return true;
  }

  bool String(std::string* out) {
    ++at_;
    for (;;) {
      if (AtEnd()) return Wrong("a string without its closing quote");
      const char c = Peek();
      if (c == '"') {
        ++at_;
        return true;
      }
      if (static_cast<unsigned char>(c) < 0x20) return Wrong("a raw control character in a string");
      ++at_;
      if (c != '\\') {
        out->push_back(c);
      } else if (!Escape(out)) {
        return false;
      }
    }
  }

  const std::string& text_;
  std::size_t at_ = 0;
  std::string problem_;
};
