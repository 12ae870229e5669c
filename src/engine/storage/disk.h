#pragma once

#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

namespace engine {

class FileDescriptor;

/// The files of one folder, by their paths within it. Whatever fails throws a `std::system_error`.
class Disk {
 public:
  /// Where damaged files are put.
  static constexpr std::string_view kDamagedFolder = "damaged";

  explicit Disk(std::string folder) : folder(std::move(folder)) {}

  /// Whether `name` stays inside the folder and names something in it other than a folder of its own.
  static bool IsSafeName(std::string_view name);

  /// The largest file that is read, but for one that its reader allows more. The largest that the game reads back is
  /// the backup of all progress: a few MiB, and in a backup of an earlier version also the downloaded configuration,
  /// whose reply is at most 16 MiB. A larger file cannot be the game's, and reading it would take the time and the
  /// memory that the game needs.
  static constexpr std::int64_t kMaxFileBytes = std::int64_t{32} << 20;

  /// Nothing when there is no such file. What is not a regular file, or is larger than `largest`, throws.
  std::optional<std::string> Read(const std::string& name, std::int64_t largest = kMaxFileBytes) const;
  /// Whether a read failed for want of the right to read, or through a fault of the disk or of the system, rather
  /// than because of what stands at the name: the file may well be sound.
  static bool MayBeSound(const std::system_error& failure);
  std::vector<std::string> List() const;
  /// Whether there is anything by that name, even a link to nothing. Throws when that cannot be told, as in a folder
  /// that cannot be entered.
  bool Has(const std::string& name) const;

  // The changes. One thread at a time may make them, and they survive a power cut after the next `SyncFolders`. None
  // follows a link at the name it changes, and what stands at that name does not stop it: a folder there is set aside.
  /// Leaves the old contents or the new, never a mixture. A write that fails leaves no draft behind.
  void Replace(const std::string& name, std::string_view contents) { ReplaceAll({name}, contents); }
  /// The same for files that are to hold the same contents. Each is written in full before any is replaced, so that a
  /// failure to write one leaves them all old.
  void ReplaceAll(const std::vector<std::string>& names, std::string_view contents);
  void Rename(const std::string& from, const std::string& to);
  /// A file that is not there is no failure, here and in `SetAside`.
  void Remove(const std::string& name);
  /// Moves the file among the damaged ones, under a name that is not taken. What cannot be moved there, such as a
  /// folder that may not be written or a file on another disk, is set aside beside itself as "NAME.damaged.N", since a
  /// move within its own folder needs neither.
  void SetAside(const std::string& name);
  void SyncFolders();

  /// What stood in the way of a change, and was set aside to make room, since the last call. Any thread may ask.
  struct Obstacle {
    std::string name;
    /// Or else where a file was to be written or removed.
    bool isWhereAFolderBelongs = false;
  };
  std::vector<Obstacle> TakeObstacles();

  /// Lets a test break the disk: `fault` is asked before every system call that writes, with the path that it writes,
  /// and an answer other than 0 is that call's error number.
  void Rig(std::function<int(const std::string& path)> fault);

 private:
  std::string PathOf(const std::string& name) const { return folder + "/" + name; }
  /// Makes each folder on the way to the file that is missing. What stands in the place of one, and is no folder nor
  /// a link to one, is set aside first, so that nothing left there can stop the game from storing.
  void MakeFolderFor(const std::string& name);
  void MakeFolder(const std::string& name);
  /// Makes a file of the game's own for `Replace` to write. One that was left there is removed; anything else that
  /// stands at the name, which opening could block on or write through, is set aside.
  long CreateDraft(const std::string& name);
  /// Writes all of the contents into the draft that `CreateDraft` made, and syncs it.
  void WriteDraft(const FileDescriptor& file, const std::string& name, std::string_view contents);
  /// Removes a draft of a write that failed. One that cannot be removed now is removed by the next write of its file.
  void Discard(const std::string& draft);
  /// Moves the file to the first free name of "STEM.N".
  void MoveToFreeName(const std::string& name, const std::string& stem);
  /// Sets aside what stands at the name, to be told of.
  void SetAsideObstacle(const std::string& name, bool isWhereAFolderBelongs);
  /// Makes a system call, unless the test's fault comes first.
  long Call(const std::string& path, const std::function<long()>& call);

  std::string folder;
  std::set<std::string> changedFolders;
  std::mutex rigMutex;
  std::function<int(const std::string& path)> rigged;
  std::mutex obstaclesMutex;
  std::vector<Obstacle> obstacles;
};

}  // namespace engine
