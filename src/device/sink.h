#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace device {

/// Where the reports to an outside service end up on a desktop: lines in "logs/<name>.log" of the data folder, each
/// after its time. The file is kept small by dropping its oldest lines.
class Sink {
 public:
  explicit Sink(std::string_view name);

  void Write(std::string_view line) const;
  /// The lines that the file holds, oldest first and without their times.
  std::vector<std::string> Lines() const;

 private:
  std::string Text() const;

  std::string file;
};

}  // namespace device
