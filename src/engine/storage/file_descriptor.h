#pragma once

#include <unistd.h>

namespace engine {

/// An open file of the operating system, closed when this goes.
class FileDescriptor {
 public:
  explicit FileDescriptor(long number) : number(int(number)) {}
  ~FileDescriptor() {
    if (IsOpen()) close(number);
  }
  FileDescriptor(const FileDescriptor&) = delete;
  FileDescriptor& operator=(const FileDescriptor&) = delete;

  bool IsOpen() const { return number >= 0; }
  int Number() const { return number; }

 private:
  int number;
};

}  // namespace engine
