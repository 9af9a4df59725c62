#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

#include "platform/runtime/core/result.h"

namespace riposte::runtime {

// How a whole-file read ended.
enum class FileReadStatus { Read = 0, Missing = 1, Failed = 2 };

// A whole-file read: the text, or why there is none. `message` names the path and the reason
// (`/data/TailorStudio.json: Permission denied`); it is empty when the file was read or is missing.
struct [[nodiscard]] FileReadResult {
    FileReadStatus status = FileReadStatus::Read;
    std::string text;
    std::string message;

    // True when the file was read.
    explicit operator bool() const { return status == FileReadStatus::Read; }
};

// A whole-file write: success, or the path and the reason it failed.
using FileWriteResult = Result<>;

// The steps of a safe write, in order; a fault hook may make any of them fail.
enum class FileWriteStep {
    CreateTemporary = 0,  // the temporary file beside the target is created
    Write = 1,            // the text goes into the temporary file
    Flush = 2,            // the temporary file reaches the disk
    Replace = 3,          // the temporary file takes the target's name in one step
    Backup = 4,           // (before Replace, when asked) the old file is kept as the backup
    LinkBackup = 5,       // (within Backup) the old file is hard-linked as the backup; where the
                          // file system refuses hard links, the backup is a flushed copy instead
};

// What tells one version of a file from another: its size, modification time and identity
// (device and inode). A safe write replaces the file, so every write gives it a new identity.
struct FileStamp {
    std::uintmax_t size = 0;
    std::int64_t modifiedNanoseconds = 0;
    std::uint64_t device = 0;
    std::uint64_t inode = 0;

    bool operator==(const FileStamp&) const = default;
};

// Whole-file text reading and writing for the files an app keeps (the persistent data folder).
// Writes are safe: the text goes into a temporary file in the target's folder, which is flushed
// to the disk and then renamed over the target in one step, so a crash or a full disk at any
// point leaves either the complete old file or the complete new one, never a truncated one.
// Only regular files are read or replaced: a folder, a named pipe or a device at the path is a
// failure (a pipe would otherwise block the game for good), and so is a file larger than
// MAXIMUM_READ_SIZE. One per World; single-threaded.
class FileSystem {
public:
    // The suffix of the temporary file a write goes through ("TailorStudio.json.tmp").
    static constexpr std::string_view TEMPORARY_SUFFIX = ".tmp";
    // The suffix of the previous generation a write keeps when asked ("TailorStudio.json.bak").
    static constexpr std::string_view BACKUP_SUFFIX = ".bak";
    // The largest file ReadText reads (64 MiB); anything larger is a failure.
    static constexpr std::uintmax_t MAXIMUM_READ_SIZE = 64u << 20;

    // Called before each step of a write; a non-zero error code makes that step fail with it, as
    // the disk would. For tests of interrupted writes; none by default.
    using FaultHook = std::function<std::error_code(FileWriteStep step)>;

    // True when something (a file or a folder) exists at `path`, or when that cannot be told (a
    // folder on the way that may not be searched), so that nothing is created over a file that
    // cannot be seen.
    bool Exists(const std::filesystem::path& path) const;

    // Reads the whole file at `path`: Missing when there is none, Failed (with the reason) when it
    // cannot be read, is not a regular file or is larger than MAXIMUM_READ_SIZE. Never blocks.
    FileReadResult ReadText(const std::filesystem::path& path) const;

    // The stamp of the regular file at `path`; none when there is none or it cannot be told.
    std::optional<FileStamp> Stamp(const std::filesystem::path& path) const;

    // Replaces the file at `path` by `text`, creating its folder when missing. On failure the old
    // file, if any, is left exactly as it was and the temporary file is removed. With
    // `keepBackup`, the file being replaced (the caller has read it and found it good) first
    // becomes `path` + BACKUP_SUFFIX, in one step and without a moment when `path` is missing.
    FileWriteResult WriteText(const std::filesystem::path& path, std::string_view text,
                              bool keepBackup = false);

    // Installs (or, with an empty hook, removes) the fault hook.
    void SetFaultHook(FaultHook hook) { m_FaultHook = std::move(hook); }

private:
    // The hook's verdict on `step`; no error without a hook.
    std::error_code Fault(FileWriteStep step) const;
    // Makes the regular file at `path` also `backup`, in one step; nothing to keep when there is
    // no file yet.
    std::error_code KeepBackup(const std::filesystem::path& path,
                               const std::filesystem::path& backup) const;

    FaultHook m_FaultHook;
};

}  // namespace riposte::runtime
