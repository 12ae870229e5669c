#pragma once

#include <sys/fsuid.h>

namespace testing {

/// Reads with the rights of a user who owns nothing here, on this thread, since root may read every file.
class ReadingAsNobody {
 public:
  ReadingAsNobody() : previous(setfsuid(kNobody)) {}
  ~ReadingAsNobody() { setfsuid(previous); }
  ReadingAsNobody(const ReadingAsNobody&) = delete;
  ReadingAsNobody& operator=(const ReadingAsNobody&) = delete;

 private:
  static constexpr uid_t kNobody = 65534;
  int previous;
};

}  // namespace testing
