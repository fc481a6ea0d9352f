// Multiply and Divide on any two 80-bit patterns, against the x87 unit: the
// same bits and the same overflow, invalid and division-by-zero flags.
// Input: see extended_operands_fuzz.h.

#include "extended_divide.h"
#include "extended_multiply.h"
#include "extended_operands_fuzz.h"
#include "x87_reference.h"

using namespace kit::test_support;

namespace {

using namespace kit::extended;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzBytes bytes(data, size);
  const FuzzOperands operands = OperandsFrom(bytes);
  RequireSame("*", operands, Multiply(operands.a, operands.b), X87Multiply(operands.a, operands.b));
  RequireSame("/", operands, Divide(operands.a, operands.b), X87Divide(operands.a, operands.b));
  return 0;
}
