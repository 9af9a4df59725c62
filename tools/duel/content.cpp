/*
 * Registers the types content may name, loads a content folder and turns the first error of the
 * load's report into text.
 */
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

std::string FirstContentError(const std::filesystem::path& folder,
                              const runtime::ContentReport& report) {
    // A copy, because the file name is rewritten below and the report is const.
    for (runtime::Diagnostic diagnostic : report.diagnostics) {
        // Other severities are passed over, so a report holding only warnings gives an empty
        // string.
        if (diagnostic.severity != runtime::Diagnostic::Severity::Error) continue;
        // Diagnostics name files relative to the folder, and the folder itself as it was given.
        if (diagnostic.file != folder.string())
            diagnostic.file = (folder / diagnostic.file).string();
        // For the folder content and the file a/b.json, the text names content/a/b.json.
        return diagnostic.ToString();
    }
    return {};
}

}  // namespace riposte::duel
