/*
 * Checks FileSystem against a real temporary folder: reading, replacing files through a temporary
 * file, and keeping a backup. A write builds the new content beside the target and puts it in
 * place at the end, so a failure on the way must leave the old file as it was. SetFaultHook lets a
 * test make a chosen FileWriteStep fail without a real disk fault. Results are compared with the
 * bytes on disk, so a mistake shared by reading and writing would still show.
 */
#include "platform/runtime/io/file_system.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

#include "support/temporary_folder.h"

namespace riposte::runtime {
namespace {

using ::testing::HasSubstr;

// The folder is declared before the file path that is built from it. The fixture does not create
// the "data" subfolder, so a first write has to do so.
class FileSystemTest : public ::testing::Test {
protected:
    // The bytes on disk, read without the class under test.
    static std::string Bytes(const std::filesystem::path& path) {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    // Appending with += adds the suffix to the file name without a separator, which places the
    // temporary file in the same folder as the target.
    std::filesystem::path Temporary() const {
        std::filesystem::path temporary = m_File;
        temporary += FileSystem::TEMPORARY_SUFFIX;
        return temporary;
    }

    testing::TemporaryFolder m_Folder;
    std::filesystem::path m_File = m_Folder.Path() / "data" / "TailorStudio.json";
    FileSystem m_Files;
};

// Missing is a status of its own, apart from Failed: the result converts to false but carries no
// message, so a caller can treat an absent file as normal.
TEST_F(FileSystemTest, AMissingFileReadsAsMissingWithoutAMessage) {
    EXPECT_FALSE(m_Files.Exists(m_File));
    const FileReadResult read = m_Files.ReadText(m_File);
    EXPECT_EQ(read.status, FileReadStatus::Missing);
    EXPECT_FALSE(read);
    EXPECT_EQ(read.message, "");
}

// The second text is shorter than the first, so any remains of the old content would show up after
// it.
TEST_F(FileSystemTest, WritesCreateTheFolderAndReplaceTheWholeFile) {
    ASSERT_TRUE(m_Files.WriteText(m_File, "{\n    \"long\": \"first version\"\n}\n"));
    ASSERT_TRUE(m_Files.WriteText(m_File, "{}\n"));

    EXPECT_TRUE(m_Files.Exists(m_File));
    const FileReadResult read = m_Files.ReadText(m_File);
    ASSERT_TRUE(read);
    EXPECT_EQ(read.text, "{}\n");
    EXPECT_EQ(Bytes(m_File), "{}\n");
    EXPECT_FALSE(std::filesystem::exists(Temporary()));
}

// Each pass lets one step fail and expects the same outcome: the old bytes, no temporary file, and
// a message that names the file and the system's reason.
TEST_F(FileSystemTest, AFailureAtAnyStepLeavesThePreviousFileIntactAndNoTemporaryFile) {
    const std::string previous = "{\"SavedCharacters\": []}\n";
    ASSERT_TRUE(m_Files.WriteText(m_File, previous));

    for (const FileWriteStep failing : {FileWriteStep::CreateTemporary, FileWriteStep::Write,
                                        FileWriteStep::Flush, FileWriteStep::Replace}) {
        SCOPED_TRACE(static_cast<int>(failing));
        std::vector<FileWriteStep> reached;
        // The hook is asked at each step, and a nonzero error code makes that step fail. Recording
        // the steps shows that the write stops there, since the failing step must be the last one
        // reached.
        m_Files.SetFaultHook([&](FileWriteStep step) {
            reached.push_back(step);
            return step == failing ? std::make_error_code(std::errc::no_space_on_device)
                                   : std::error_code();
        });

        const FileWriteResult written = m_Files.WriteText(m_File, "{\"half\": ");
        EXPECT_FALSE(written);
        EXPECT_THAT(written.message, HasSubstr(m_File.string() + ": "));
        EXPECT_THAT(written.message,
                    HasSubstr(std::make_error_code(std::errc::no_space_on_device).message()));
        EXPECT_EQ(reached.back(), failing);
        EXPECT_EQ(Bytes(m_File), previous);
        EXPECT_FALSE(std::filesystem::exists(Temporary()));
    }

    // The last hook refers to locals of the loop that no longer exist, so it has to be removed
    // before the next write.
    m_Files.SetFaultHook({});
    EXPECT_TRUE(m_Files.WriteText(m_File, "{}\n"));
    EXPECT_EQ(Bytes(m_File), "{}\n");
}

// The half-written text stands for a write cut short by a crash. Its leftover must neither block
// the next write nor mix with it.
TEST_F(FileSystemTest, ATemporaryFileLeftByACrashIsOverwrittenByTheNextWrite) {
    std::filesystem::create_directories(m_File.parent_path());
    // The unnamed stream closes at the end of the statement, so the bytes are on disk before
    // WriteText runs.
    std::ofstream(Temporary()) << "{\"trunc";
    ASSERT_TRUE(m_Files.WriteText(m_File, "[1]\n"));
    EXPECT_EQ(Bytes(m_File), "[1]\n");
    EXPECT_FALSE(std::filesystem::exists(Temporary()));
}

// Exists is true for a folder as well, so it does not promise that a read will work. The nested
// folder keeps the target from being empty, and it must survive the refused write, again without a
// temporary file left behind.
TEST_F(FileSystemTest, AFolderInThePlaceOfTheFileCanNeitherBeReadNorReplaced) {
    std::filesystem::create_directories(m_File / "inside");

    EXPECT_TRUE(m_Files.Exists(m_File));
    const FileReadResult read = m_Files.ReadText(m_File);
    EXPECT_EQ(read.status, FileReadStatus::Failed);
    EXPECT_THAT(read.message, HasSubstr(m_File.string() + ": "));

    const FileWriteResult written = m_Files.WriteText(m_File, "{}\n");
    EXPECT_FALSE(written);
    EXPECT_THAT(written.message, HasSubstr(m_File.string() + ": "));
    EXPECT_TRUE(std::filesystem::is_directory(m_File / "inside"));
    EXPECT_FALSE(std::filesystem::exists(Temporary()));
}

// Anything but a regular file is refused at once: a named pipe would block a read (or the
// game) for good, and a file beyond the size cap would exhaust memory.
TEST_F(FileSystemTest, PipesAndOversizedFilesAreRefusedWithoutBlocking) {
    std::filesystem::create_directories(m_File.parent_path());
    ASSERT_EQ(::mkfifo(m_File.c_str(), 0644), 0);
    const FileReadResult pipe = m_Files.ReadText(m_File);
    EXPECT_EQ(pipe.status, FileReadStatus::Failed);
    EXPECT_EQ(pipe.message, m_File.string() + ": not a regular file");
    // The write asks for a backup, yet it must be refused with the same message as the read, and
    // the pipe must still be in place afterwards.
    const FileWriteResult written = m_Files.WriteText(m_File, "{}\n", true);
    EXPECT_FALSE(written);
    EXPECT_EQ(written.message, m_File.string() + ": not a regular file");
    EXPECT_TRUE(std::filesystem::is_fifo(m_File));

    const std::filesystem::path huge = m_Folder.Path() / "huge.json";
    { std::ofstream(huge) << "{}"; }
    // One byte above the cap is the smallest size that has to be refused.
    std::filesystem::resize_file(huge, FileSystem::MAXIMUM_READ_SIZE + 1);  // sparse: no disk
    const FileReadResult large = m_Files.ReadText(huge);
    EXPECT_EQ(large.status, FileReadStatus::Failed);
    EXPECT_THAT(large.message, HasSubstr("larger than"));
}

// A write asked to keep a backup turns the file it replaces into the backup; when any step
// fails, the file and the backup stay as they were.
TEST_F(FileSystemTest, AKeptBackupHoldsThePreviousGenerationAndSurvivesFailures) {
    std::filesystem::path backup = m_File;
    backup += FileSystem::BACKUP_SUFFIX;
    ASSERT_TRUE(m_Files.WriteText(m_File, "one", true));
    EXPECT_FALSE(std::filesystem::exists(backup));  // nothing to keep yet
    ASSERT_TRUE(m_Files.WriteText(m_File, "two", true));
    ASSERT_TRUE(m_Files.WriteText(m_File, "three", true));
    EXPECT_EQ(Bytes(m_File), "three");
    EXPECT_EQ(Bytes(backup), "two");
    ASSERT_TRUE(m_Files.WriteText(m_File, "four"));  // not asked: the backup stays
    EXPECT_EQ(Bytes(backup), "two");

    // A failure after the backup was made leaves the file in both places.
    const std::pair<FileWriteStep, const char*> failures[] = {{FileWriteStep::Write, "two"},
                                                              {FileWriteStep::Backup, "two"},
                                                              {FileWriteStep::LinkBackup, "two"},
                                                              {FileWriteStep::Replace, "four"}};
    // The order of the cases matters. The first three fail before the backup is swapped, so it
    // stays "two"; Replace fails after the swap and leaves "four" in both files, which would upset
    // any case placed after it.
    for (const auto& [step, backupText] : failures) {
        // The step is copied into a named capture because a lambda cannot capture a structured
        // binding directly before C++20.
        m_Files.SetFaultHook([failing = step](FileWriteStep at) {
            return at == failing ? std::make_error_code(std::errc::no_space_on_device)
                                 : std::error_code();
        });
        EXPECT_FALSE(m_Files.WriteText(m_File, "five", true));
        EXPECT_EQ(Bytes(m_File), "four");
        EXPECT_EQ(Bytes(backup), backupText);
    }
}

// A file system that makes no hard links (a FAT or exFAT card) still keeps a backup: a copy of
// the file it replaces, and nothing left beside them.
TEST_F(FileSystemTest, WithoutHardLinksTheBackupIsACopy) {
    std::filesystem::path backup = m_File;
    backup += FileSystem::BACKUP_SUFFIX;
    ASSERT_TRUE(m_Files.WriteText(m_File, "one", true));
    for (const std::errc refusal :
         {std::errc::operation_not_permitted, std::errc::operation_not_supported,
          std::errc::too_many_links}) {
        // Only the hard link is refused, with a different error in each pass. The write has to
        // take this as a sign to copy, not as a failure.
        m_Files.SetFaultHook([refusal](FileWriteStep at) {
            return at == FileWriteStep::LinkBackup ? std::make_error_code(refusal)
                                                   : std::error_code();
        });
        const std::string before = Bytes(m_File);
        const FileWriteResult written = m_Files.WriteText(m_File, before + "+", true);
        ASSERT_TRUE(written) << written.message;
        EXPECT_EQ(Bytes(backup), before);
        EXPECT_EQ(Bytes(m_File), before + "+");
        // The backup must be a separate file; two names for the same file would count as
        // equivalent.
        EXPECT_FALSE(std::filesystem::equivalent(m_File, backup));
    }
    std::vector<std::string> names;
    // Directory order is unspecified, so the names are sorted before the comparison. The backup
    // comes second because its name is the file's name plus a suffix. A forgotten temporary file
    // would appear as an extra entry.
    for (const auto& entry : std::filesystem::directory_iterator(m_File.parent_path()))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names,
              (std::vector<std::string>{m_File.filename().string(), backup.filename().string()}));
}

}  // namespace
}  // namespace riposte::runtime
