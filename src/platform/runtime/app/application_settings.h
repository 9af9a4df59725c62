#pragma once

#include <filesystem>

namespace riposte::runtime {

// What the app knows of where and how it runs. One per World.
class ApplicationSettings {
public:
    // A target frame rate of -1 leaves the platform's default.
    static constexpr int DEFAULT_TARGET_FRAME_RATE = -1;

    ApplicationSettings();

    // Where the app keeps files that outlive a session (the saved characters). Defaults to
    // "riposte" under the user's data directory ($XDG_DATA_HOME, else ~/.local/share).
    const std::filesystem::path& PersistentDataPath() const { return m_PersistentDataPath; }
    void SetPersistentDataPath(std::filesystem::path path) {
        m_PersistentDataPath = std::move(path);
    }

    // False in a built game; tools may set it to show editor-only behaviour.
    bool IsEditor() const { return m_IsEditor; }
    void SetEditor(bool editor) { m_IsEditor = editor; }

    int TargetFrameRate() const { return m_TargetFrameRate; }
    void SetTargetFrameRate(int framesPerSecond) { m_TargetFrameRate = framesPerSecond; }

private:
    std::filesystem::path m_PersistentDataPath;
    bool m_IsEditor = false;
    int m_TargetFrameRate = DEFAULT_TARGET_FRAME_RATE;
};

}  // namespace riposte::runtime
