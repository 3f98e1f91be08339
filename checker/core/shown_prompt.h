// The disk prompt as the user will see it: the localiser's own format, cut
// where wsprintfA cuts. Pure C++, no Windows header.
#pragma once

#include <string>

std::string ShownPromptText(const std::string& label);
std::string ShownPromptCaption(const std::string& archivePath, const std::string& memberPath);
