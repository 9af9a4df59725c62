/*
 * Stores and restores characters by name in one JSON document, with presets as the fallback when
 * loading. SaveToJSON edits a single record in the document kept by m_SaveCache and writes it
 * back, while LoadFromJSON and InstantiateCharacter read a fresh document through ReadSaved. Both
 * ways of reading end in CheckSaved, which logs problems and decides whether to go on.
 * EnsureSaveFile comes first in each of them, because it also fills in SavePath, which later steps
 * use directly.
 */
#include "customizer/core/character_customization.h"

#include <algorithm>
#include <cstddef>
#include <utility>

#include "customizer/core/save_file.h"
#include "platform/runtime/core/log.h"
#include "platform/runtime/scene/scene_object.h"
#include "platform/runtime/serialization/deep_copy.h"
#include "platform/runtime/world/world.h"

namespace riposte::customizer {

namespace {

constexpr std::string_view NO_SAVE_DATA_OR_PRESETS =
    "Failed to load character: No save data or presets found";

// The first record named `name` (exact, case-sensitive), or end.
template <class Records>
auto FindNamed(Records& records, std::string_view name) {
    return std::find_if(records.begin(), records.end(), [name](const Tailor_CharacterData& record) {
        return record.CharacterName == name;
    });
}

}  // namespace

const std::string& CharacterCustomization::SaveFilePath() {
    // Built on the first call and kept, since the world's data path is only needed once.
    if (SavePath.empty()) {
        SavePath =
            GetWorld().Application().PersistentDataPath().string() + std::string(SAVE_FILE_NAME);
    }
    return SavePath;
}

void CharacterCustomization::EnsureSaveFile() {
    const runtime::FileSystem& files = GetWorld().Files();
    // An empty file is made only when the backup is absent too. Otherwise the new file would read
    // as a valid empty document and ReadSaveDocument would no longer turn to the backup. The left
    // side runs first and sets SavePath for the right side.
    if (!files.Exists(SaveFilePath()) && !files.Exists(SaveBackupPath(SavePath))) createSaveFile();
}

bool CharacterCustomization::ReadSaved(Tailor_SaveData& saved, std::string_view failure,
                                       bool forWriting) {
    return CheckSaved(ReadSaveDocument(GetWorld().Files(), SaveFilePath(), saved), failure,
                      forWriting);
}

bool CharacterCustomization::CheckSaved(const SaveDocumentRead& read, std::string_view failure,
                                        bool forWriting) {
    const std::string prefix = std::string(failure) + ": ";
    if (!read.result) {
        LogError(prefix + read.result.message);
        return false;
    }
    // A broken file whose backup was readable is good enough for loading but stops a save. Writing
    // keeps the replaced file as the backup, so the broken text would take the place of the last
    // good document. A file that is merely missing does not count as broken, and a save may create
    // it again.
    if (read.fileIsBroken && forWriting) {
        LogError(prefix + read.fileProblem + " (left as it is)");
        return false;
    }
    if (!read.fileProblem.empty()) {
        LogError("Save file unusable, read its backup " + SaveBackupPath(SavePath) + ": " +
                 read.fileProblem);
    }
    return true;
}

void CharacterCustomization::createSaveFile() {
    const runtime::FileWriteResult written =
        WriteSaveFile(GetWorld().Files(), SaveFilePath(), Tailor_SaveData{});
    if (!written) LogError("Failed to create save file: " + written.message);
}

void CharacterCustomization::SaveToJSON(const std::string& name) {
    EnsureSaveFile();
    if (name.empty() || !StoredCharacterData) return;

    runtime::FileSystem& files = GetWorld().Files();
    if (!CheckSaved(m_SaveCache.Read(files, SavePath), "Failed to save character", true)) return;
    Tailor_CharacterData copy;
    // Copied before the cached list is touched, so a failed copy leaves that list unchanged. The
    // name and prefab set below go into the copy and not into the live record.
    if (const runtime::ReadResult copied = runtime::DeepCopy(*StoredCharacterData, copy); !copied) {
        LogError("Failed to save character: " + SavePath + ": " + copied.message);
        return;
    }
    copy.CharacterName = name;
    // InstantiateCharacter looks up the object template under this name.
    copy.CharacterPrefab = GetSceneObject().GetName();

    auto& records = m_SaveCache.Data().SavedCharacters;
    const auto existing = FindNamed(records, name);
    // Worked out before push_back, which may move the records and invalidate the iterator. For a
    // new name it is the old size, which is the index the appended record gets: with three
    // records, 3. Write uses it to remake the text of that record alone.
    const auto changed = static_cast<std::size_t>(existing - records.begin());
    if (existing != records.end()) {
        *existing = std::move(copy);
    } else {
        records.push_back(std::move(copy));
    }
    if (const runtime::FileWriteResult written = m_SaveCache.Write(files, SavePath, changed);
        !written) {
        LogError("Failed to save character: " + written.message);
    }
}

void CharacterCustomization::LoadFromJSON() {
    EnsureSaveFile();
    if (CharacterName.empty()) return;

    Tailor_SaveData saved;
    if (!ReadSaved(saved, "Failed to load character", false)) return;
    const auto found = FindNamed(saved.SavedCharacters, CharacterName);
    if (found != saved.SavedCharacters.end()) {
        // The document is a local read just for this call, so the record can be moved out of it
        // without a deep copy.
        StoredCharacterData = std::move(*found);
        ApplyCharacterVars(*StoredCharacterData);
        return;
    }
    // Cleared before the presets are tried, so that when no preset loads either, the previous
    // character's record does not remain under the new name.
    StoredCharacterData.reset();
    if (!LoadFromPreset(CharacterName)) LogError(std::string(NO_SAVE_DATA_OR_PRESETS));
}

bool CharacterCustomization::GetPresetData(std::string_view presetName,
                                           const Tailor_CharacterData*& preset) const {
    preset = nullptr;
    if (Presets == nullptr || Presets->Presets.empty()) return false;
    const auto found = FindNamed(Presets->Presets, presetName);
    // An unknown name falls back to the first preset, so the result is false only when there are
    // no presets. The pointer refers into the preset list and is good only while that list stays
    // unchanged.
    preset = found != Presets->Presets.end() ? &*found : &Presets->Presets.front();
    return true;
}

bool CharacterCustomization::LoadFromPreset(std::string_view presetName) {
    const Tailor_CharacterData* preset = nullptr;
    if (!GetPresetData(presetName, preset)) return false;
    Tailor_CharacterData copy;
    // The presets are shared data, so the character works on its own deep copy and later edits do
    // not reach them.
    if (const runtime::ReadResult copied = runtime::DeepCopy(*preset, copy); !copied) {
        LogError("Failed to load preset " + preset->CharacterName + ": " + copied.message);
        return false;
    }
    // The record carries this character's name and not the preset's, which also matters when the
    // first preset stood in for an unknown name.
    copy.CharacterName = CharacterName;
    StoredCharacterData = std::move(copy);
    ApplyCharacterVars(*StoredCharacterData);
    return true;
}

void CharacterCustomization::InstantiateCharacter(const std::string& name,
                                                  runtime::Transform* _transform) {
    EnsureSaveFile();

    Tailor_SaveData saved;
    if (!ReadSaved(saved, "Failed to instantiate character", false)) return;
    const auto found = FindNamed(saved.SavedCharacters, name);
    if (found == saved.SavedCharacters.end()) return;
    const std::shared_ptr<runtime::ObjectTemplate> prefab =
        GetWorld().Resources().Find<runtime::ObjectTemplate>(found->CharacterPrefab);
    if (prefab == nullptr) return;

    runtime::SceneObject& instance = prefab->Instantiate(GetWorld(), _transform);
    auto* customizer = instance.GetComponentInChildren<CharacterCustomization>();
    if (customizer == nullptr) return;
    customizer->CharacterName = name;
    // Its own Start comes on a later frame and then finds it initialized.
    customizer->PrepareModel();
    customizer->Initialize();
}

void CharacterCustomization::setCharacterName(const std::string& newName) {
    CharacterName = newName;
    Record().CharacterName = newName;
}

}  // namespace riposte::customizer
