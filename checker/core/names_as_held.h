// The section names and keys of a UTF-16 script that the target's ANSI code
// page can't hold, as the script holds them. The localiser gets them with other
// characters in their place (MC106 and MC107 say which); the reports in Unicode
// show the names as written, and the paths the localiser builds of them as it
// builds them. Pure C++, no Windows header.
#pragma once

#include <map>
#include <set>
#include <string>

#include "medium_report.h"
#include "text_conversions.h"

class NamesAsHeld {
 public:
  // utf8OfAnsi: the platform's conversion of ANSI text into UTF-8, the one the
  // reports in Unicode take the medium's texts through.
  NamesAsHeld(const std::string& scriptBytes, const TextConversions& conversions,
              std::string (*utf8OfAnsi)(const std::string& ansi));
  // The report's section names and keys, already in UTF-8, as the script holds
  // them; a name read alike from two names the script holds stays as read.
  void Show(MediumReport* unicode) const;

 private:
  void Note(const std::string& held, const TextConversions& conversions,
            std::string (*utf8OfAnsi)(const std::string& ansi));
  const std::string& Held(const std::string& read) const;

  std::map<std::string, std::string> held_;  // by the name as read, in UTF-8
  std::set<std::string> ambiguous_;
};
