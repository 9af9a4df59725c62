/*
 * Reads whole files and replaces them through POSIX calls. A write fills a temporary file beside
 * the target, flushes and closes it, makes the backup if asked, and only then renames the
 * temporary over the target, so the old file keeps its name until the last step. One error code
 * runs through this chain: the first failure skips the later steps and leads to the temporary
 * file's removal. The fault hook, the only state used here, is asked before these steps and can
 * stand in for a disk error at each of them.
 */
#include "platform/runtime/io/file_system.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <string>
#include <utility>

namespace riposte::runtime {

namespace {

// Must run before another call can overwrite errno. The generic category keeps the plain errno
// number in value(), which NoHardLinks and KeepBackup compare with the E constants.
std::error_code LastError() { return {errno, std::generic_category()}; }

std::string Describe(const std::filesystem::path& path, const std::error_code& error) {
    return path.string() + ": " + error.message();
}

std::string NotRegular(const std::filesystem::path& path) {
    return path.string() + ": not a regular file";
}

std::string TooLarge(const std::filesystem::path& path) {
    return path.string() + ": larger than " + std::to_string(FileSystem::MAXIMUM_READ_SIZE) +
           " bytes";
}

// A file descriptor closed when it goes out of scope.
class Descriptor {
public:
    explicit Descriptor(int fd) : m_Fd(fd) {}
    // Not copyable: two owners of one descriptor would close it twice, and the second close could
    // hit a file opened in between.
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() {
        if (m_Fd >= 0) ::close(m_Fd);
    }

    int Get() const { return m_Fd; }
    bool IsOpen() const { return m_Fd >= 0; }
    // Closes now, reporting the error a delayed write may only show here.
    std::error_code Close() {
        // The number is given up before closing, so the destructor finds -1 and does not close it
        // again, even when ::close reports an error.
        const int fd = std::exchange(m_Fd, -1);
        return ::close(fd) == 0 ? std::error_code() : LastError();
    }

private:
    int m_Fd;
};

std::error_code WriteAll(int fd, std::string_view text) {
    while (!text.empty()) {
        const ssize_t written = ::write(fd, text.data(), text.size());
        if (written < 0) {
            if (errno == EINTR) continue;
            return LastError();
        }
        // One call may take only part of the text: after 60 of 100 bytes the loop goes on with the
        // remaining 40.
        text.remove_prefix(static_cast<std::size_t>(written));
    }
    return {};
}

// True for the errors of a file system that makes no hard links (FAT and exFAT cards, some
// network and user-space file systems), or no more of them for this file.
bool NoHardLinks(const std::error_code& error) {
    const int code = error.value();
    return code == EPERM || code == EOPNOTSUPP || code == ENOTSUP || code == EMLINK ||
           code == EXDEV;
}

// Copies the file at `from` to a new file `to`, flushed to the disk.
std::error_code CopyFlushed(const std::filesystem::path& from, const std::filesystem::path& to) {
    std::error_code error;
    std::filesystem::copy_file(from, to, error);
    if (error) return error;
    Descriptor descriptor(::open(to.c_str(), O_WRONLY | O_CLOEXEC));
    if (!descriptor.IsOpen()) return LastError();
    if (::fsync(descriptor.Get()) != 0) return LastError();
    return descriptor.Close();
}

// Makes the rename itself durable; a folder that cannot be opened or flushed changes nothing
// about the file, which is already complete under its name.
void FlushFolder(const std::filesystem::path& folder) {
    Descriptor descriptor(::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_CLOEXEC));
    if (descriptor.IsOpen()) (void)::fsync(descriptor.Get());
}

}  // namespace

bool FileSystem::Exists(const std::filesystem::path& path) const {
    std::error_code ignored;
    // A missing file has a known status, not found, and gives false. When the lookup itself fails,
    // for example on a folder without search permission, the status is unknown and the answer is
    // true.
    const std::filesystem::file_status status = std::filesystem::status(path, ignored);
    return !std::filesystem::status_known(status) || std::filesystem::exists(status);
}

FileReadResult FileSystem::ReadText(const std::filesystem::path& path) const {
    // Non-blocking, so that opening a named pipe returns at once; it is refused below.
    Descriptor descriptor(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
    if (!descriptor.IsOpen()) {
        if (errno == ENOENT) return {FileReadStatus::Missing, {}, {}};
        return {FileReadStatus::Failed, {}, Describe(path, LastError())};
    }
    struct stat info {};
    // Asks the open descriptor, not the path, so the type and size checked belong to the very file
    // read below, even if the path is replaced meanwhile.
    if (::fstat(descriptor.Get(), &info) != 0) {
        return {FileReadStatus::Failed, {}, Describe(path, LastError())};
    }
    if (!S_ISREG(info.st_mode)) return {FileReadStatus::Failed, {}, NotRegular(path)};
    if (static_cast<std::uintmax_t>(info.st_size) > MAXIMUM_READ_SIZE) {
        return {FileReadStatus::Failed, {}, TooLarge(path)};
    }
    // Starts with status Read and an empty message, so an empty file ends as a successful read
    // with empty text.
    FileReadResult result;
    char buffer[8192];
    for (;;) {
        const ssize_t count = ::read(descriptor.Get(), buffer, sizeof buffer);
        if (count == 0) break;
        if (count < 0) {
            if (errno == EINTR) continue;
            return {FileReadStatus::Failed, {}, Describe(path, LastError())};
        }
        result.text.append(buffer, static_cast<std::size_t>(count));
        // A file that grows while it is read.
        if (result.text.size() > MAXIMUM_READ_SIZE)
            return {FileReadStatus::Failed, {}, TooLarge(path)};
    }
    return result;
}

std::error_code FileSystem::Fault(FileWriteStep step) const {
    return m_FaultHook ? m_FaultHook(step) : std::error_code();
}

// Through a temporary name, so that the backup is replaced in one step.
std::error_code FileSystem::KeepBackup(const std::filesystem::path& path,
                                       const std::filesystem::path& backup) const {
    std::filesystem::path keeping = backup;
    // A leftover of this name from an interrupted write has to go first, because both link and
    // copy_file refuse an existing target.
    keeping += TEMPORARY_SUFFIX;
    (void)::unlink(keeping.c_str());
    std::error_code error = Fault(FileWriteStep::LinkBackup);
    if (!error && ::link(path.c_str(), keeping.c_str()) != 0) error = LastError();
    if (error.value() == ENOENT) return {};
    // A hook that returns EPERM for LinkBackup also lands here, which lets a test reach the copy
    // on a disk that does support hard links.
    if (NoHardLinks(error)) error = CopyFlushed(path, keeping);
    if (!error) std::filesystem::rename(keeping, backup, error);
    if (error) (void)::unlink(keeping.c_str());
    return error;
}

std::optional<FileStamp> FileSystem::Stamp(const std::filesystem::path& path) const {
    struct stat status {};
    if (::stat(path.c_str(), &status) != 0 || !S_ISREG(status.st_mode)) return std::nullopt;
    // The seconds are widened to 64 bits before the multiplication: 2 s and 5 ns become
    // 2000000005.
    return FileStamp{
        static_cast<std::uintmax_t>(status.st_size),
        static_cast<std::int64_t>(status.st_mtim.tv_sec) * 1'000'000'000 + status.st_mtim.tv_nsec,
        static_cast<std::uint64_t>(status.st_dev), static_cast<std::uint64_t>(status.st_ino)};
}

FileWriteResult FileSystem::WriteText(const std::filesystem::path& path, std::string_view text,
                                      bool keepBackup) {
    // Empty for a bare file name: no folder is created then, and FlushFolder opens "." instead.
    const std::filesystem::path folder = path.parent_path();
    std::filesystem::path temporary = path;
    temporary += TEMPORARY_SUFFIX;
    std::filesystem::path backup = path;
    backup += BACKUP_SUFFIX;

    struct stat info {};
    // Checked up front because the final rename would replace a pipe or device without complaint.
    // A failed stat passes, since a missing target is the normal first write.
    if (::stat(path.c_str(), &info) == 0 && !S_ISREG(info.st_mode))
        return {false, NotRegular(path)};
    std::error_code error;
    if (!folder.empty()) std::filesystem::create_directories(folder, error);
    if (!error) error = Fault(FileWriteStep::CreateTemporary);
    if (error) return {false, Describe(path, error)};

    Descriptor descriptor(
        ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644));
    if (!descriptor.IsOpen()) return {false, Describe(path, LastError())};

    error = Fault(FileWriteStep::Write);
    if (!error) error = WriteAll(descriptor.Get(), text);
    if (!error) error = Fault(FileWriteStep::Flush);
    if (!error && ::fsync(descriptor.Get()) != 0) error = LastError();
    // Closes whatever happened before, but an earlier error wins over the one from closing, so the
    // message names the first cause.
    if (const std::error_code closed = descriptor.Close(); !error) error = closed;
    if (!error && keepBackup) error = Fault(FileWriteStep::Backup);
    if (!error && keepBackup) error = KeepBackup(path, backup);
    if (!error) error = Fault(FileWriteStep::Replace);
    // With a hard-linked backup the old contents stay reachable under the backup name when this
    // rename takes the target's name away from them.
    if (!error) std::filesystem::rename(temporary, path, error);
    if (error) {
        std::error_code ignored;
        std::filesystem::remove(temporary, ignored);
        return {false, Describe(path, error)};
    }
    FlushFolder(folder);
    return {};
}

}  // namespace riposte::runtime
