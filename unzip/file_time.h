// A member's modification time as the file system takes it.
#pragma once

#include <windows.h>

#include "member_time.h"

// False when the member has no time that can be represented; a DOS time is read
// as local time under the rules (daylight saving included) of its own date.
bool FileTimeOf(const MemberTime& time, FILETIME* fileTime);
