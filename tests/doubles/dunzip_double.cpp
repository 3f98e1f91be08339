/*
 * Stands in for the unzip library's dunzip entry. Each call logs a copy of the 142-byte record and
 * of the texts behind its four pointer fields, then answers. The answer comes from the test's
 * answer function when one is set, otherwise from the script slot of that call's index.
 * DoubleReset clears the scripts and the count, and DllMain runs it at process attach, so a fresh
 * load starts empty. Tests script or set an answer before the localiser calls, and read the log
 * afterwards.
 */
#include "dunzip_double.h"

#include <windows.h>

#include <cstring>

namespace {

struct ScriptedCall {
  int result;
  int writeOffset;
  std::int32_t writeValue;
};

ScriptedCall g_script[kMaxScriptedResults];
RecordedCall g_log[kMaxRecordedCalls];
int g_callCount;
DoubleAnswerFn g_answer;

// The pointer is read with memcpy because the offset need not be aligned. A null pointer leaves an
// empty text flagged null, and longer texts are cut to kRecordedTextCapacity minus one characters.
void CopyText(const std::uint8_t* record, int offset, RecordedText& out) {
  const char* text;
  std::memcpy(&text, record + offset, sizeof text);
  out.isNull = text == nullptr;
  out.text[0] = '\0';
  if (text != nullptr) lstrcpynA(out.text, text, kRecordedTextCapacity);
}

}  // namespace

extern "C" {

void __cdecl DoubleReset() {
  std::memset(g_script, 0, sizeof g_script);
  // Every slot is marked as writing nothing, since a zeroed offset of 0 would be a real write.
  for (ScriptedCall& call : g_script) call.writeOffset = -1;
  g_callCount = 0;
}

void __cdecl DoubleScript(int call, int result, int writeOffset, std::int32_t writeValue) {
  if (call >= 0 && call < kMaxScriptedResults) g_script[call] = {result, writeOffset, writeValue};
}

void __cdecl DoubleAnswerWith(DoubleAnswerFn answer) { g_answer = answer; }

int __cdecl DoubleCallCount() { return g_callCount; }

bool __cdecl DoubleGetCall(int call, RecordedCall* out) {
  if (call < 0 || call >= g_callCount || call >= kMaxRecordedCalls) return false;
  *out = g_log[call];
  return true;
}

int WINAPI dunzip(std::uint8_t* record) {
  // The count keeps rising past the log's size, so DoubleCallCount reports every call while only
  // the first kMaxRecordedCalls are kept.
  const int call = g_callCount++;
  if (call < kMaxRecordedCalls) {
    RecordedCall& entry = g_log[call];
    std::memcpy(entry.record, record, kRecordLength);
    for (int i = 0; i < kTextFieldCount; ++i) CopyText(record, kTextFieldOffsets[i], entry.texts[i]);
  }
  if (g_answer != nullptr) return g_answer(record);
  if (call >= kMaxScriptedResults) return 0;
  const ScriptedCall& scripted = g_script[call];
  // A 4-byte write fits only when the offset is at most 138, which is kRecordLength minus 4.
  if (scripted.writeOffset >= 0 && scripted.writeOffset <= kRecordLength - 4) {
    std::memcpy(record + scripted.writeOffset, &scripted.writeValue, sizeof scripted.writeValue);
  }
  return scripted.result;
}
}

BOOL WINAPI DllMain(HINSTANCE, DWORD reason, LPVOID) {
  if (reason == DLL_PROCESS_ATTACH) DoubleReset();
  return TRUE;
}
