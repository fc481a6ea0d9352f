#pragma once
// A bound name that serves only to delete the file of that name.

#include <string>
#include <string_view>

class FileBinding {
 public:
  explicit FileBinding(std::string_view name) : name_(name.substr(0, name.find('\0'))) {}

  // Deletes the file; on failure the system's code is pending (2 for a
  // missing file, 3 for a missing directory, 5 for denied access). Carried
  // out whatever code was pending before.
  void Delete();

 private:
  std::string name_;
};
