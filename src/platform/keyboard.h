#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>

namespace veskara {

inline constexpr char kEnter = '\r';
inline constexpr char kBackspace = '\b';

/// One key press. An extended key, such as an arrow, has the character NUL.
struct Key {
  char character = '\0';
  std::uint8_t scan_code = 0;
};

/// The keys that have been pressed but not yet read, oldest first.
class TypeAheadBuffer {
 public:
  /// Drops the key if the buffer is full.
  void add(Key key) {
    if (count_ < keys_.size()) keys_[count_++] = key;
  }

  std::optional<Key> take_oldest() {
    if (empty()) return std::nullopt;
    const Key oldest = keys_.front();
    std::shift_left(keys_.begin(), keys_.end(), 1);
    --count_;
    return oldest;
  }

  bool empty() const { return count_ == 0; }

 private:
  std::array<Key, 15> keys_;
  std::size_t count_ = 0;
};

}  // namespace veskara
