#pragma once

#include <filesystem>
#include <functional>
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
};

// Whole-file text reading and writing for the files an app keeps (the persistent data folder).
// Writes are safe: the text goes into a temporary file in the target's folder, which is flushed
// to the disk and then renamed over the target in one step, so a crash or a full disk at any
// point leaves either the complete old file or the complete new one, never a truncated one.
// One per World; single-threaded.
class FileSystem {
public:
    // The suffix of the temporary file a write goes through ("TailorStudio.json.tmp").
    static constexpr std::string_view TEMPORARY_SUFFIX = ".tmp";

    // Called before each step of a write; a non-zero error code makes that step fail with it, as
    // the disk would. For tests of interrupted writes; none by default.
    using FaultHook = std::function<std::error_code(FileWriteStep step)>;

    // True when something (a file or a folder) exists at `path`, or when that cannot be told (a
    // folder on the way that may not be searched), so that nothing is created over a file that
    // cannot be seen.
    bool Exists(const std::filesystem::path& path) const;

    // Reads the whole file at `path`: Missing when there is none, Failed (with the reason) when it
    // cannot be read, a folder included.
    FileReadResult ReadText(const std::filesystem::path& path) const;

    // Replaces the file at `path` by `text`, creating its folder when missing. On failure the old
    // file, if any, is left exactly as it was and the temporary file is removed.
    FileWriteResult WriteText(const std::filesystem::path& path, std::string_view text);

    // Installs (or, with an empty hook, removes) the fault hook.
    void SetFaultHook(FaultHook hook) { m_FaultHook = std::move(hook); }

private:
    // The hook's verdict on `step`; no error without a hook.
    std::error_code Fault(FileWriteStep step) const;

    FaultHook m_FaultHook;
};

}  // namespace riposte::runtime
