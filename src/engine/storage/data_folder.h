#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/scene/hook.h"

namespace engine {

class Disk;

/// A file that is there but cannot be read now, for want of the right to or through a fault of the disk. It is not
/// damage, and nothing is set aside for it: the game is to stop, having changed nothing.
class UnreadableFile : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// The one folder that the game writes to, as whole files. A file is named by its path, in full or within the folder.
///
/// Each file is read from the disk once, and a write shows at once to later reads. What one frame wrote is committed
/// all or nothing, away from the main thread. A damaged file is moved to "damaged/", and its last good copy takes its
/// place. A failed write costs that file alone: it is logged and tried again until it works. A file that cannot be read
/// at all stops the storing for good.
class DataFolder {
 public:
  using Check = std::function<bool(const std::string& contents)>;

  static const std::string& Path();
  static std::string PathOf(std::string_view name);

  /// Null when there is no such file; valid until the file changes. Contents that `isSound` refuses count as damaged,
  /// and so does a file larger than the most that is read of any (`Disk::kMaxFileBytes`), or than `largest` if it is
  /// given. Throws an `UnreadableFile`, which is also logged, when the file is there but cannot be read.
  static const std::string* Read(std::string_view file, const Check& isSound = {}, std::int64_t largest = 0);
  /// Sets aside a file that turned out to be damaged. The next read gives its last good copy, if it has another.
  static void Reject(std::string_view file);
  static void Write(std::string_view file, std::string contents);
  static void Remove(std::string_view file);
  /// Writes or removes a file that holds no progress, such as a log or a picture. It gets no last good copy.
  static void WriteOutput(std::string_view file, std::optional<std::string> contents);
  /// Keeps a large file of progress that seldom changes, such as a download, out of what every commit writes: it is
  /// written only when it changes, and its last good copy is a file of its own. One that the disk has no room for is
  /// read as written until the game closes, and is not tried again. Call it before the file is read.
  static void KeepApart(std::string_view file);
  static void RemoveAll();

  /// Called before each commit: the last chance to write what belongs to this frame.
  static Hook<>& Committing();
  /// Called after `RemoveAll`, for whoever remembers what a file held.
  static Hook<>& Emptied();
  /// Called with the reason, for the first write of a launch that fails.
  static Hook<const std::string&>& WriteFailed();
  /// Called with the name of a file kept apart that the disk had no room for, once it is dropped: whatever was stored
  /// to go with it now goes with the file that the disk kept.
  static Hook<const std::string&>& Dropped();

  // The application's steps.
  /// Makes the folder if it is missing. Throws, with the reason, when it cannot keep the files: a folder that can be
  /// read but not written will do, since the game then plays on and tells the player.
  static void Make(const std::string& path);
  /// Claims the folder, and finishes a commit that was cut short. Throws when `Make` does or another program has
  /// claimed it. With an empty path the files live in memory.
  static void Open(const std::string& path);
  /// Throws an `UnreadableFile` once a file could not be read. From then on nothing more is written.
  static void CheckReadable();
  /// Checks first that every file could be read.
  static void Commit();
  /// Commits and waits for the disk. False when something could not be written.
  static bool Flush();

  /// For tests that break it.
  static Disk& GetDisk();
};

}  // namespace engine
