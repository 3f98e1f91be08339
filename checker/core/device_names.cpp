/*
 * Goes through every language run of a section, checks the keys the unzip library refused, and
 * reports those whose last path component is a device name.
 */
#include "device_names.h"

#include "checker_paths.h"
#include "member_name.h"
#include "unzip_results.h"

namespace {

// The name in UTF-8, as the library checks it: a superscript digit is another
// byte in each code page.
bool NamesDevice(const std::string& ansi, const TextConversions& conversions) {
  PathForms forms;
  // If no conversion is supplied, or the conversion fails, the raw ANSI bytes are checked instead.
  if (conversions.pathForms == nullptr || !conversions.pathForms(ansi, &forms)) return IsDeviceNameUtf8(ansi.c_str());
  return IsDeviceNameUtf8((forms.hasUtf8 ? forms.utf8 : ansi).c_str());
}

}  // namespace

void FindDeviceNames(const SectionReport& section, const TextConversions& conversions, std::vector<Finding>* findings) {
  for (const LanguageRun& run : section.runs) {
    for (const KeyReport& key : run.keys) {
      // Only keys refused with kInvalidCommand are examined; any other fate or result is skipped.
      if (key.fate != KeyFate::kRefused || key.result != kInvalidCommand) continue;
      const std::string name = LastComponent(key.memberPath);
      if (!NamesDevice(name, conversions)) continue;
      findings->push_back(MakeFinding(FindingCode::kKeyNamesDevice, section.name, key.key,
                                      {TextFact(FactKey::kWritten, name)}, {run.language}));
    }
  }
}
