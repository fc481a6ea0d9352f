#pragma once
// The texts of a reader's last two tokens, each in a store of its own, used
// in turn: a caller that reads two values in one statement has both texts
// without copying either, and a failed read's token stays for its message.

#include <string_view>

#include "token_bytes.h"

class TokenSlots {
 public:
  // The store for the token about to be taken, which then is the last; the
  // last becomes the previous.
  TokenBytes& Next() {
    current_ ^= 1;
    return slots_[current_];
  }
  std::string_view Last() const { return slots_[current_].View(); }
  std::string_view Previous() const { return slots_[current_ ^ 1].View(); }

 private:
  TokenBytes slots_[2];
  unsigned current_ = 0;
};
