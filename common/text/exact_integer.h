#pragma once
// The exact integers behind the decimal texts of 80-bit values.

#include <cstddef>
#include <cstdint>
#include <vector>

namespace kit {
namespace text {

// A nonnegative integer of any size, as 32-bit limbs with the lowest first:
// enough for the exact value of any 80-bit number scaled by the powers of
// ten and two that its digits need, some 33,000 bits at the most. Messages
// are rare, so it stays simple rather than fast.
class ExactInteger {
 public:
  explicit ExactInteger(std::uint64_t value = 0) {
    for (; value != 0; value >>= 32) limbs_.push_back(static_cast<std::uint32_t>(value));
  }

  bool IsZero() const { return limbs_.empty(); }

  void MultiplyBy(std::uint32_t factor) {
    std::uint64_t carry = 0;
    for (std::uint32_t& limb : limbs_) {
      const std::uint64_t product = std::uint64_t{limb} * factor + carry;
      limb = static_cast<std::uint32_t>(product);
      carry = product >> 32;
    }
    if (carry != 0) limbs_.push_back(static_cast<std::uint32_t>(carry));
    Trim();
  }

  void Add(std::uint32_t addend) {
    std::uint64_t carry = addend;
    for (std::size_t i = 0; carry != 0; ++i) {
      if (i == limbs_.size()) limbs_.push_back(0);
      const std::uint64_t sum = std::uint64_t{limbs_[i]} + carry;
      limbs_[i] = static_cast<std::uint32_t>(sum);
      carry = sum >> 32;
    }
  }

  void MultiplyByPowerOfTen(std::int32_t power) {
    for (; power >= 9; power -= 9) MultiplyBy(1000000000);
    for (; power > 0; --power) MultiplyBy(10);
  }

  void ShiftLeft(std::int32_t bits) {
    if (IsZero() || bits == 0) return;
    const auto whole = static_cast<std::size_t>(bits / 32);
    const auto part = static_cast<unsigned>(bits % 32);
    limbs_.insert(limbs_.begin(), whole, 0);
    if (part == 0) return;
    std::uint32_t carry = 0;
    for (std::size_t i = whole; i < limbs_.size(); ++i) {
      const std::uint32_t limb = limbs_[i];
      limbs_[i] = (limb << part) | carry;
      carry = limb >> (32 - part);
    }
    if (carry != 0) limbs_.push_back(carry);
  }

  // Only where `other` is at most this integer.
  void Subtract(const ExactInteger& other) {
    std::uint64_t borrow = 0;
    for (std::size_t i = 0; i < limbs_.size(); ++i) {
      const std::uint64_t taken = (i < other.limbs_.size() ? other.limbs_[i] : 0) + borrow;
      borrow = limbs_[i] < taken ? 1 : 0;
      limbs_[i] = static_cast<std::uint32_t>(limbs_[i] - taken);
    }
    Trim();
  }

  // -1, 0 or 1 as `a` is below, equal to or above `b`.
  friend int Compare(const ExactInteger& a, const ExactInteger& b) {
    if (a.limbs_.size() != b.limbs_.size()) return a.limbs_.size() < b.limbs_.size() ? -1 : 1;
    for (std::size_t i = a.limbs_.size(); i-- > 0;) {
      if (a.limbs_[i] != b.limbs_[i]) return a.limbs_[i] < b.limbs_[i] ? -1 : 1;
    }
    return 0;
  }

 private:
  void Trim() {
    while (!limbs_.empty() && limbs_.back() == 0) limbs_.pop_back();
  }

  std::vector<std::uint32_t> limbs_;
};

}  // namespace text
}  // namespace kit
