// The test double of the unzip library: records every call of its entry and
// answers with the results a test scripted. Tests reach its log through the
// control functions below, resolved by name from the loaded DUNZIP32.DLL.
// It reads the record by raw offsets, never through the record's header, so
// that its log proves the layout the localiser really wrote.
#pragma once

#include <cstdint>

constexpr int kRecordLength = 142;
constexpr int kRecordedTextCapacity = 1024;
constexpr int kMaxRecordedCalls = 2048;
constexpr int kMaxScriptedResults = 64;

// The record's pointer fields whose texts are copied: archive path, the text at
// offset 12, member path, destination folder.
constexpr int kTextFieldOffsets[] = {8, 12, 16, 24};
constexpr int kTextFieldCount = 4;

struct RecordedText {
  bool isNull;
  char text[kRecordedTextCapacity];
};

struct RecordedCall {
  std::uint8_t record[kRecordLength];
  RecordedText texts[kTextFieldCount];
};

extern "C" {
// Forgets earlier calls and scripts; results not scripted are 0.
using DoubleResetFn = void(__cdecl*)();
// The result of call `call` (0-based); when writeOffset is not negative the call also
// writes writeValue as 32 bits at that offset of the record before returning.
using DoubleScriptFn = void(__cdecl*)(int call, int result, int writeOffset, std::int32_t writeValue);
using DoubleCallCountFn = int(__cdecl*)();
// Copies call `call` of the log; false when there is no such call in it.
using DoubleGetCallFn = bool(__cdecl*)(int call, RecordedCall* out);
// From now on every call is answered by the test's function, which sees the
// record as the localiser passed it (nullptr: back to the scripted results).
using DoubleAnswerFn = int(__cdecl*)(const std::uint8_t* record);
using DoubleAnswerWithFn = void(__cdecl*)(DoubleAnswerFn answer);
}
