// The saved-characters file at 100 and 1,000 characters: one CharacterCustomization::SaveToJSON
// of a character already in the file (the whole file is rewritten, as always), and one load of
// the document (ReadSaveFile: read, parse and fill the records), each beside its floor: a bare
// nlohmann parse of the same text, and a bare dump(4) of the parsed document plus the same safe
// write (FileSystem::WriteText) of the same file. Each iteration saves the same record again,
// so the file's text stays the same from one iteration to the next.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "customizer/core/character_customization.h"
#include "customizer/core/save_file.h"
#include "platform/runtime/world/world.h"
#include "support/temporary_folder.h"

namespace riposte::customizer {
namespace {

// A character of a customization scene: a few blendshapes, hair, apparel and material values.
Tailor_CharacterData MakeRecord(int index) {
    Tailor_CharacterData record;
    record.CharacterName = "Character " + std::to_string(index);
    record.CharacterPrefab = "Human";
    for (int i = 0; i < 24; ++i) {
        Tailor_Property blendshape;
        blendshape.propertyName = "Blendshape_" + std::to_string(i);
        blendshape.floatValue = static_cast<float>((index + i) % 100) / 100.0f;
        record.Blendshapes.push_back(blendshape);
    }
    record.HairNames = {"Hair_Short", "Beard_Stubble"};
    record.ApparelNames = {"Shirt", "Trousers", "Boots"};
    record.ApparelMaterials = {0, 1, 2};
    for (int i = 0; i < 4; ++i) {
        Tailor_Property value;
        value.propertyName = "_Float_" + std::to_string(i);
        value.floatValue = 0.25f * static_cast<float>(i);
        record.FloatProperties.push_back(value);
        Tailor_Property colour;
        colour.propertyName = "_Tint_" + std::to_string(i);
        colour.colorValue = {0.1f * static_cast<float>(i), 0.5f, 0.75f, 1.0f};
        record.ColorProperties.push_back(colour);
    }
    Tailor_Property texture;
    texture.propertyName = "_Skin_Mask";
    texture.stringValue = "Mask_03";
    record.TextureProperties.push_back(texture);
    return record;
}

// A save file of `count` characters and a customizer holding the first of them.
struct SavedCrowd {
    riposte::testing::TemporaryFolder folder;
    runtime::World world;
    runtime::SceneObject& model = world.CreateObject("Human");
    CharacterCustomization& customizer = model.AddComponent<CharacterCustomization>();
    std::string path;
    std::string text;

    explicit SavedCrowd(int count) {
        world.Application().SetPersistentDataPath(folder.Path());
        path = folder.Path().string() + std::string(SAVE_FILE_NAME);
        Tailor_SaveData saved;
        for (int i = 0; i < count; ++i)
            saved.SavedCharacters.push_back(MakeRecord(i));
        (void)WriteSaveFile(world.Files(), path, saved);
        customizer.StoredCharacterData = saved.SavedCharacters.front();
        text = world.Files().ReadText(path).text;
        customizer.SaveToJSON("Character 0");
    }
};

void SaveToJSON(benchmark::State& state) {
    SavedCrowd crowd(static_cast<int>(state.range(0)));
    for (auto _ : state)
        crowd.customizer.SaveToJSON("Character 0");
    // Saving a record unchanged leaves the text exactly as WriteSaveFile wrote it.
    if (crowd.world.Files().ReadText(crowd.path).text != crowd.text)
        state.SkipWithError("the save changed the file");
    state.counters["bytes"] = static_cast<double>(crowd.text.size());
}

void BareDumpAndWrite(benchmark::State& state) {
    SavedCrowd crowd(static_cast<int>(state.range(0)));
    const nlohmann::ordered_json document = nlohmann::ordered_json::parse(crowd.text);
    for (auto _ : state) {
        const std::string text = document.dump(4) + "\n";
        (void)crowd.world.Files().WriteText(crowd.path, text);
    }
    state.counters["bytes"] = static_cast<double>(crowd.text.size());
}

void LoadSaveFile(benchmark::State& state) {
    SavedCrowd crowd(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        Tailor_SaveData saved;
        if (!ReadSaveFile(crowd.world.Files(), crowd.path, saved))
            state.SkipWithError("the file did not read");
        benchmark::DoNotOptimize(saved.SavedCharacters.size());
    }
}

void BareParse(benchmark::State& state) {
    SavedCrowd crowd(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        const runtime::FileReadResult read = crowd.world.Files().ReadText(crowd.path);
        benchmark::DoNotOptimize(nlohmann::ordered_json::parse(read.text).size());
    }
}

BENCHMARK(SaveToJSON)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);
BENCHMARK(BareDumpAndWrite)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);
BENCHMARK(LoadSaveFile)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);
BENCHMARK(BareParse)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace riposte::customizer
