// Where a member's checked data go as they are inflated: the extracted file in
// the library, nowhere in the medium checker, which only wants the answer.
#pragma once

#include <cstddef>

class MemberSink {
 public:
  // False when the data cannot be taken; the copy stops with kWriteFailed.
  virtual bool Write(const void* data, std::size_t length) = 0;

 protected:
  ~MemberSink() = default;
};
