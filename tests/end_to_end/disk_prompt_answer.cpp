/*
 * Patches the localiser's import of MessageBoxA for the object's lifetime, so each prompt is
 * recorded and answered by the test's function. g_active lets the static replacement find the live
 * object.
 */
#include "disk_prompt_answer.h"

namespace {

DiskPromptAnswer* g_active;

}  // namespace

DiskPromptAnswer::DiskPromptAnswer(HMODULE localiser, Answer answer)
    : answer_(std::move(answer)),
      patch_(localiser, "user32.dll", "MessageBoxA", AsReplacement(&DiskPromptAnswer::MessageBoxReplacement)) {
  g_active = this;
}

DiskPromptAnswer::~DiskPromptAnswer() { g_active = nullptr; }

int WINAPI DiskPromptAnswer::MessageBoxReplacement(HWND /*owner*/, LPCSTR text, LPCSTR caption, UINT /*style*/) {
  DiskPromptAnswer& self = *g_active;
  self.shown_.push_back({text != nullptr ? text : "<null>", caption != nullptr ? caption : "<null>"});
  return self.answer_(self.shown_.back());
}
