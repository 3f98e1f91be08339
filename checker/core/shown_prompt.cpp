#include "shown_prompt.h"

#include <cstdio>

#include "disk_prompt.h"

// snprintf cuts as wsprintfA does: the buffer's size less one character, then
// the terminator.
std::string ShownPromptText(const std::string& label) {
  char text[kFormattedTextCapacity];
  std::snprintf(text, sizeof text, kPromptTextFormat, kPromptTextLead, label.c_str(), kPromptTextTail);
  return text;
}

std::string ShownPromptCaption(const std::string& archivePath, const std::string& memberPath) {
  char caption[kFormattedTextCapacity];
  std::snprintf(caption, sizeof caption, kPromptCaptionFormat, archivePath.c_str(), memberPath.c_str());
  return caption;
}
