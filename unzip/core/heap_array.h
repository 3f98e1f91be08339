// An array from the C runtime's heap, given back when its holder goes out of
// scope. malloc rather than new: operator new brings the C++ runtime's exception
// machinery (and with it most of the DLL's size) along.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <type_traits>

template <typename T>
class HeapArray {
  static_assert(std::is_trivial_v<T>, "the items are used as allocated, without construction");

 public:
  HeapArray() = default;
  // Empty (false) when the memory is not there, or when count items would take
  // more bytes than size_t counts (32 bits in the DLLs).
  explicit HeapArray(std::size_t count)
      : items_(count > SIZE_MAX / sizeof(T) ? nullptr : static_cast<T*>(std::malloc(count * sizeof(T)))) {}
  ~HeapArray() { std::free(items_); }
  HeapArray(HeapArray&& other) noexcept : items_(other.items_) { other.items_ = nullptr; }
  HeapArray& operator=(HeapArray&& other) noexcept {
    T* const taken = other.items_;
    other.items_ = nullptr;
    std::free(items_);
    items_ = taken;
    return *this;
  }
  HeapArray(const HeapArray&) = delete;
  HeapArray& operator=(const HeapArray&) = delete;

  explicit operator bool() const { return items_ != nullptr; }
  T* get() const { return items_; }
  T& operator[](std::size_t index) const { return items_[index]; }

 private:
  T* items_ = nullptr;
};
