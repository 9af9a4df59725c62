#include "duel/content.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <sstream>

#include "duel/weapon_prop.h"
#include "melee/melee_types.h"
#include "platform/framework/framework_types.h"
#include "platform/runtime/animation/animation_clip.h"
#include "platform/runtime/assets/asset_database.h"
#include "platform/runtime/serialization/type_registry.h"

namespace riposte::duel {

void RegisterContentTypes(runtime::TypeRegistry& types) {
    framework::RegisterFrameworkTypes(types);
    melee::RegisterMeleeTypes(types);
    types.Register<runtime::AnimationClip, runtime::Asset>("AnimationClip");
    RegisterDuelTypes(types);
}

ContentProblems LoadContent(const std::filesystem::path& folder, runtime::AssetDatabase& assets,
                            const runtime::TypeRegistry& types, bool strict) {
    (void)strict;
    ContentProblems problems;
    std::error_code error;
    if (!std::filesystem::is_directory(folder, error)) {
        problems.errors.push_back(folder.string() + ": not a content folder");
        return problems;
    }
    struct Document {
        std::string name;
        std::string text;
        std::string message;
    };
    std::vector<Document> pending;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder, error)) {
        if (!entry.is_regular_file() || entry.path().extension() != ".json") continue;
        std::ifstream in(entry.path(), std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        pending.push_back({std::filesystem::relative(entry.path(), folder).generic_string(),
                           text.str(), {}});
    }
    std::sort(pending.begin(), pending.end(),
              [](const Document& a, const Document& b) { return a.name < b.name; });
    // A document whose references are not loaded yet is tried again after the others.
    for (bool progress = true; progress && !pending.empty();) {
        progress = false;
        std::vector<Document> left;
        for (Document& document : pending) {
            const runtime::ReadResult read = assets.Load(document.text, document.name, types);
            if (read) {
                progress = true;
            } else {
                document.message = read.message;
                left.push_back(std::move(document));
            }
        }
        pending = std::move(left);
    }
    for (const Document& document : pending) problems.errors.push_back(document.message);
    return problems;
}

}  // namespace riposte::duel
