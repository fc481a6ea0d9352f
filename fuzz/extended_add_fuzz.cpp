// Add and Subtract on any two 80-bit patterns, against the x87 unit: the same
// bits and the same overflow and invalid flags. Input: see
// extended_operands_fuzz.h.

#include "extended_add.h"
#include "extended_operands_fuzz.h"
#include "x87_reference.h"

using namespace kit::test_support;

namespace {

using namespace kit::extended;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzBytes bytes(data, size);
  const FuzzOperands operands = OperandsFrom(bytes);
  RequireSame("+", operands, Add(operands.a, operands.b), X87Add(operands.a, operands.b));
  RequireSame("-", operands, Subtract(operands.a, operands.b), X87Subtract(operands.a, operands.b));
  return 0;
}
