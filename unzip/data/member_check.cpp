#include "member_check.h"

#include "member_data.h"

namespace {

class DiscardingSink final : public MemberSink {
 public:
  bool Write(const void*, std::size_t) override { return true; }
};

}  // namespace

int CheckMemberData(ArchiveFile& archive, const LocatedMember& member) {
  DiscardingSink sink;
  return CopyMemberData(archive, member, sink);
}
