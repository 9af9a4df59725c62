#include "duel/content.h"

#include "customizer/customizer_types.h"
#include "melee/melee_types.h"
#include "platform/framework/framework_types.h"
#include "platform/runtime/assets/content_folder.h"

namespace riposte::duel {

void RegisterContentTypes(runtime::TypeRegistry& types) {
    framework::RegisterFrameworkTypes(types);
    melee::RegisterMeleeTypes(types);
    customizer::RegisterCustomizerTypes(types);
}

runtime::ContentReport LoadContent(const std::filesystem::path& folder,
                                   runtime::AssetDatabase& assets,
                                   const runtime::TypeRegistry& types, bool strict) {
    return runtime::LoadContentFolder(folder, assets, types, runtime::ContentOptions{strict});
}

}  // namespace riposte::duel
