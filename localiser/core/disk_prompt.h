// The words and layout of the disk prompt, for the localiser that shows it and
// the medium checker that foretells it. Pure C++: no Windows header.
#pragma once

#include <cstddef>

// wsprintfA writes at most this many characters, its terminator included: a
// longer text is shown cut there.
constexpr std::size_t kFormattedTextCapacity = 1024;

// The text: the lead, the label from the script and the tail, a space between each.
constexpr char kPromptTextFormat[] = "%s %s %s";
constexpr char kPromptTextLead[] = "Please insert";
constexpr char kPromptTextTail[] = "in source drive";

// The caption: the archive path and the member path of the attempt, a colon between.
constexpr char kPromptCaptionFormat[] = "%s:%s";
