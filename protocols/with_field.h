#pragma once
// The one step behind every setter of a protocol row: the record given back
// with one field changed. A row is a constexpr value built by a chain of
// such setters, each naming the field it sets.

namespace kit {
namespace protocols {

template <class Record, class Field>
constexpr Record WithField(Record record, Field Record::*field, Field value) {
  record.*field = value;
  return record;
}

}  // namespace protocols
}  // namespace kit
