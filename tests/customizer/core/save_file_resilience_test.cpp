#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <random>
#include <string>
#include <system_error>
#include <thread>
#include <vector>

#include "customizer/character_fixture.h"
#include "customizer/core/save_file.h"
#include "platform/runtime/core/log.h"

namespace riposte::customizer::test {
namespace {

using ::testing::HasSubstr;

// The save file's bad days: a broken file beside a good backup, things that are not files at
// the save path, a full disk and a read-only folder. Nothing is ever lost and nothing blocks.
class SaveResilienceTest : public CharacterFixture {
protected:
    SaveResilienceTest() {
        m_Customizer.CharacterName = "Hero";
        m_Customizer.StoredCharacterData.emplace().HairNames = {"Bun"};
    }
    // Saves "Hero" with `hair` through the customizer.
    void SaveHair(const std::string& hair) {
        m_Customizer.StoredCharacterData->HairNames = {hair};
        m_Customizer.SaveToJSON("Hero");
    }
    std::string BackupPath() const { return SaveBackupPath(SavePath()); }
    std::string BackupText() const { return runtime::FileSystem().ReadText(BackupPath()).text; }
};

TEST_F(SaveResilienceTest, EachSaveKeepsThePreviousGenerationAsTheBackup) {
    SaveHair("Bun");
    const std::string first = SaveText();
    SaveHair("Mohawk");
    EXPECT_EQ(BackupText(), first);
    EXPECT_THAT(SaveText(), HasSubstr("Mohawk"));
    EXPECT_TRUE(m_World.GetLog().Entries().empty());
}

// A save file that is malformed, or names a member twice (a reader would silently keep one of
// two lists), is reported and never overwritten; loads fall back to the backup.
TEST_F(SaveResilienceTest, ABrokenFileIsReportedLeftAloneAndTheBackupLoaded) {
    const std::string broken[] = {
        R"({"SavedCharacters": [{"CharacterName": "Hero", "Hair)",
        "{\"SavedCharacters\": [{\"CharacterName\": \"Hero\"}],\n"
        " \"SavedCharacters\": []}\n",
    };
    const char* reasons[] = {"malformed JSON", "duplicate member \"SavedCharacters\" (line 2)"};
    SaveHair("Bun");
    SaveHair("Mohawk");  // the backup holds "Bun"
    const std::string backup = BackupText();
    for (std::size_t i = 0; i < std::size(broken); ++i) {
        SCOPED_TRACE(reasons[i]);
        WriteSaveText(broken[i]);
        m_World.GetLog().Clear();

        SaveHair("Braids");
        EXPECT_THAT(LastError(), HasSubstr("Failed to save character: " + SavePath() + ": "));
        EXPECT_THAT(LastError(), HasSubstr(reasons[i]));
        m_Customizer.StoredCharacterData.reset();
        m_Customizer.LoadFromJSON();
        EXPECT_THAT(LastError(), HasSubstr("read its backup " + BackupPath()));
        EXPECT_THAT(LastError(), HasSubstr(reasons[i]));
        ASSERT_TRUE(m_Customizer.StoredCharacterData);
        EXPECT_EQ(m_Customizer.StoredCharacterData->HairNames, std::vector<std::string>{"Bun"});

        EXPECT_EQ(SaveText(), broken[i]);
        EXPECT_EQ(BackupText(), backup);
    }
}

// The file gone, its backup there: a load reads the backup and says so without making an empty
// file in its place; the next save writes the file from the backup's records and leaves the
// backup as it was.
TEST_F(SaveResilienceTest, AMissingFileLoadsTheBackupAndTheNextSaveLeavesItAlone) {
    SaveHair("Bun");
    SaveHair("Mohawk");  // the backup holds "Bun"
    const std::string backup = BackupText();
    std::filesystem::remove(SavePath());
    m_World.GetLog().Clear();

    m_Customizer.StoredCharacterData.reset();
    m_Customizer.LoadFromJSON();
    EXPECT_THAT(LastError(),
                HasSubstr("read its backup " + BackupPath() + ": " + SavePath() + ": missing"));
    ASSERT_TRUE(m_Customizer.StoredCharacterData);
    EXPECT_EQ(m_Customizer.StoredCharacterData->HairNames, std::vector<std::string>{"Bun"});
    EXPECT_FALSE(std::filesystem::exists(SavePath()));

    SaveHair("Braids");
    EXPECT_THAT(SaveText(), HasSubstr("Braids"));
    EXPECT_EQ(BackupText(), backup);
}

// A named pipe or a folder at the save path: save, load and character creation report it and
// return at once; the pipe or folder and the backup stay.
TEST_F(SaveResilienceTest, APipeOrAFolderAtTheSavePathIsRefusedWithoutBlocking) {
    SaveHair("Bun");
    SaveHair("Mohawk");
    const std::string backup = BackupText();
    for (const bool pipe : {true, false}) {
        std::filesystem::remove_all(SavePath());
        if (pipe) {
            ASSERT_EQ(::mkfifo(SavePath().c_str(), 0644), 0);
        } else {
            std::filesystem::create_directory(SavePath());
        }
        m_World.GetLog().Clear();
        SaveHair("Braids");
        EXPECT_THAT(LastError(), HasSubstr(SavePath() + ": not a regular file"));
        m_Customizer.LoadFromJSON();
        m_Customizer.InstantiateCharacter("Hero", nullptr);
        EXPECT_EQ(m_World.GetLog().Entries().size(), 3u);
        EXPECT_EQ(pipe, std::filesystem::is_fifo(SavePath()));
        EXPECT_EQ(!pipe, std::filesystem::is_directory(SavePath()));
        EXPECT_EQ(BackupText(), backup);
    }
}

// A full disk (the write fails part-way) and a read-only folder (the temporary file cannot be
// made): the save is refused and logged, and the file and its backup keep what they held.
TEST_F(SaveResilienceTest, AFullDiskOrAReadOnlyFolderRefusesTheSaveAndLosesNothing) {
    SaveHair("Bun");
    SaveHair("Mohawk");
    const std::string file = SaveText();
    const std::string backup = BackupText();
    const std::pair<runtime::FileWriteStep, std::errc> faults[] = {
        {runtime::FileWriteStep::Write, std::errc::no_space_on_device},
        {runtime::FileWriteStep::CreateTemporary, std::errc::read_only_file_system},
    };
    for (const auto& [step, error] : faults) {
        m_World.Files().SetFaultHook([failing = step, code = error](runtime::FileWriteStep at) {
            return at == failing ? std::make_error_code(code) : std::error_code();
        });
        m_World.GetLog().Clear();
        SaveHair("Braids");
        EXPECT_THAT(LastError(), HasSubstr("Failed to save character: " + SavePath() + ": " +
                                           std::make_error_code(error).message()));
        EXPECT_EQ(SaveText(), file);
        EXPECT_EQ(BackupText(), backup);
    }
    m_World.Files().SetFaultHook({});
    // A folder the user may not write to, for real (root writes anywhere, so only as a user).
    if (::geteuid() != 0) {
        std::filesystem::permissions(m_Folder.Path(), std::filesystem::perms::owner_write,
                                     std::filesystem::perm_options::remove);
        SaveHair("Braids");
        std::filesystem::permissions(m_Folder.Path(), std::filesystem::perms::owner_write,
                                     std::filesystem::perm_options::add);
        EXPECT_THAT(LastError(), HasSubstr("Failed to save character: "));
        EXPECT_EQ(SaveText(), file);
    }
}

// The number a kill-test save holds (its hair name), or -1 for a file that does not parse.
int SavedNumber(const std::string& path) {
    Tailor_SaveData saved;
    if (!ReadSaveFile(runtime::FileSystem(), path, saved) || saved.SavedCharacters.size() != 1 ||
        saved.SavedCharacters[0].HairNames.size() != 1) {
        return -1;
    }
    return std::stoi(saved.SavedCharacters[0].HairNames[0]);
}

// Crash consistency: a child process saves numbered records in a loop while the parent kills it
// with SIGKILL at random moments. After every kill the file parses and holds the last completed
// save or the one in flight, and the backup the one before it (or, when the kill came between
// keeping the backup and replacing the file, the same one).
TEST_F(SaveResilienceTest, SavesKilledAtRandomMomentsNeverBreakTheFileOrItsBackup) {
    constexpr int KILLS = 300;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(15);
    std::mt19937 random(17);
    // Microseconds before the kill: from at once to a few saves (each flushes to the disk).
    std::uniform_int_distribution<int> pause(0, 40000);
    SaveHair("0");
    SaveHair("1");
    int last = 1;  // the last save known complete
    int kills = 0;
    int completed = 0;
    int broken = 0;
    while (kills < KILLS && std::chrono::steady_clock::now() < deadline) {
        int report[2];
        ASSERT_EQ(::pipe(report), 0);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(report[0]);
            for (int n = last + 1;; ++n) {
                SaveHair(std::to_string(n));
                if (::write(report[1], &n, sizeof n) != sizeof n) ::_exit(1);
            }
        }
        ::close(report[1]);
        std::this_thread::sleep_for(std::chrono::microseconds(pause(random)));
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);
        int n = 0;
        while (::read(report[0], &n, sizeof n) == sizeof n) {
            last = n;
            ++completed;
        }
        ::close(report[0]);
        ++kills;

        const int file = SavedNumber(SavePath());
        const int backup = SavedNumber(BackupPath());
        const bool good =
            (file == last || file == last + 1) && (backup == file - 1 || backup == file);
        if (!good) {
            ++broken;
            ADD_FAILURE() << "after kill " << kills << ": last save " << last << ", file " << file
                          << ", backup " << backup;
        }
        last = file > last ? file : last;  // an in-flight save that landed counts as done
    }
    std::printf("kill test: %d kills, %d completed saves, %d broken files\n", kills, completed,
                broken);
    EXPECT_GE(kills, 100);
    EXPECT_GT(completed, kills / 4);
    EXPECT_EQ(broken, 0);
    EXPECT_TRUE(m_World.GetLog().Entries().empty());
}

}  // namespace
}  // namespace riposte::customizer::test
