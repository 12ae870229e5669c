#pragma once

#include <condition_variable>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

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
/// copies. Batches that wait are joined. A file that fails waits alone to be tried again while the rest goes on; until
/// it is written, the journal keeps its new contents and does not become the backup.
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
  /// Waits for one attempt at all that was submitted, and answers whether it is on the disk or was dropped.
  bool Flush();
  /// Why writing has begun to fail: each file is answered once for each run of its failures, and each reason once.
  std::optional<std::string> TakeFailure();

  /// A file kept apart that the disk had no room for. It is not tried again, and the disk keeps the one before.
  struct Dropped {
    std::string name;
    std::string reason;
  };
  std::vector<Dropped> TakeDropped();

 private:
  void Run();
  /// Writes what it can, and leaves in `changes` what is to be tried again.
  void Commit(FileChanges& changes);
  /// Writes each change that `isDue` picks and whose file has been set aside if need be, and takes it out of `changes`
  /// once it is written.
  void WriteEach(FileChanges& changes, const std::function<bool(const FileChange&)>& isDue,
                 const std::function<void(const std::string&, const FileChange&)>& write);
  /// Whether `step`, a part of writing `name`, worked. A failure is told when it begins a run of that file's failures,
  /// for a reason that no other file fails for.
  bool Attempt(const std::string& name, const std::function<void()>& step);

  Disk& disk;
  // Only the thread touches these.
  Snapshot snapshot;
  /// The journal on the disk holds the snapshot, and is yet to become the backup.
  bool isJournalLeft = false;
  /// Why the last attempt at each file that failed did.
  std::map<std::string, std::string, std::less<>> failing;

  std::mutex mutex;
  std::condition_variable signal;
  FileChanges waiting;
  std::optional<std::string> failure;
  std::vector<Dropped> dropped;
  /// Something that was tried is still to be written.
  bool isFailing = false;
  bool isBusy = false;
  bool isHurried = false;
  bool isStopping = false;
  std::thread thread;
};

}  // namespace engine
