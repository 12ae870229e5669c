#pragma once

#include <condition_variable>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "engine/storage/snapshot.h"

namespace engine {

class Disk;

struct FileChange {
  /// Nothing removes the file.
  std::optional<std::string> contents;
  /// Progress is committed all or nothing, and has a last good copy. Logs and pictures need neither.
  bool isProgress = true;
  /// What is on the disk now is damaged, and must be kept.
  bool setsAside = false;
  /// Progress too large to be part of every commit: it is written on its own, before the rest of its batch, and its
  /// last good copy is a file of its own under "copies/" rather than a part of the backup.
  bool isApart = false;
};

using FileChanges = std::map<std::string, FileChange, std::less<>>;

/// Brings batches of changes to the disk, on a thread of its own.
///
/// A commit first writes the whole new snapshot as the journal: from then on it counts, because the next launch would
/// finish it. It then replaces the changed files, and renames the journal to be the backup that holds their last good
/// copies. Batches that wait are joined, and one that failed is tried again.
class FolderWriter {
 public:
  static constexpr char kJournal[] = "journal";
  static constexpr char kBackup[] = "backup";
  static constexpr char kCopies[] = "copies";

  /// Where the last good copy of a file that is kept apart lies.
  static std::string CopyOf(const std::string& name) { return std::string(kCopies) + "/" + name; }

  FolderWriter(Disk& disk, Snapshot snapshot);
  /// Drops what still waits.
  ~FolderWriter();

  void Submit(FileChanges changes);
  /// Waits for one attempt at all that was submitted, and answers whether it is on the disk.
  bool Flush();
  /// Why writing has begun to fail. Each run of failures is answered once.
  std::optional<std::string> TakeFailure();

 private:
  void Run();
  void Commit(FileChanges& changes);

  Disk& disk;
  /// Only the thread touches it.
  Snapshot snapshot;

  std::mutex mutex;
  std::condition_variable signal;
  FileChanges waiting;
  std::optional<std::string> failure;
  bool isFailing = false;
  bool isBusy = false;
  bool isHurried = false;
  bool isStopping = false;
  std::thread thread;
};

}  // namespace engine
