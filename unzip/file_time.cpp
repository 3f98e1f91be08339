#include "file_time.h"

bool FileTimeOf(const MemberTime& time, FILETIME* fileTime) {
  switch (time.kind) {
    case MemberTimeKind::kUniversal:
      fileTime->dwLowDateTime = static_cast<DWORD>(time.universal);
      fileTime->dwHighDateTime = static_cast<DWORD>(time.universal >> 32);
      return true;
    case MemberTimeKind::kLocal: {
      const SYSTEMTIME local{time.local.year,   time.local.month,  0, time.local.day, time.local.hour,
                             time.local.minute, time.local.second, 0};
      SYSTEMTIME universal;
      return TzSpecificLocalTimeToSystemTime(nullptr, &local, &universal) && SystemTimeToFileTime(&universal, fileTime);
    }
    case MemberTimeKind::kNone:
      break;
  }
  return false;
}
