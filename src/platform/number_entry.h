#pragma once

#include <string>

namespace veskara {

/// A number being typed. It only ever holds a finite single-precision number, or the start of one.
class NumberEntry {
 public:
  /// Keeps `character` if it can come next, and tells whether it did.
  bool add(char character);

  /// Takes the last character back, and tells whether there was one.
  bool take_back();

  /// What has been typed so far: "1e" counts as 1, and "", "-" and "." as 0.
  float value() const;

 private:
  std::string text_;
};

}  // namespace veskara
