#pragma once

#include <array>
#include <cassert>
#include <charconv>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace dice {

// A short text built in place, without touching the heap: the status line that the window
// writes into its label once a click's rolls are done.
// Appending past the capacity is a programming error, asserted: callers size it for their
// longest text. Without assertions such a text is cut off at the capacity.
template <std::size_t Capacity>
class FixedText {
 public:
  // Only the characters in use are ever read or copied, so the buffer starts uninitialised:
  // clearing it cost more than formatting a status line.
  FixedText() = default;
  FixedText(const FixedText& other) { Assign(other.view()); }
  FixedText& operator=(const FixedText& other) {
    return this == &other ? *this : Assign(other.view());
  }
  ~FixedText() = default;

  FixedText& operator<<(std::string_view piece) {
    assert(piece.size() <= Capacity - size_);
    size_ += piece.copy(chars_.data() + size_, Capacity - size_);
    return *this;
  }

  FixedText& operator<<(std::int64_t number) {
    const auto [end, error] =
        std::to_chars(chars_.data() + size_, chars_.data() + Capacity, number);
    assert(error == std::errc{});
    if (error == std::errc{}) {
      size_ = static_cast<std::size_t>(end - chars_.data());
    }
    return *this;
  }

  FixedText& Assign(std::string_view text) {
    size_ = 0;
    return *this << text;
  }

  std::string_view view() const { return {chars_.data(), size_}; }

 private:
  std::array<char, Capacity> chars_;
  std::size_t size_ = 0;
};

}  // namespace dice
