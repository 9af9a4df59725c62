/*
 * Loads a bone mask from JSON text and checks that it can be found with its bones in order.
 */
#include "platform/framework/animation/bone_mask.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/framework/framework_types.h"
#include "platform/runtime/assets/asset_database.h"
#include "platform/runtime/serialization/type_registry.h"

namespace riposte::framework {
namespace {

TEST(BoneMask, LoadsAsARegisteredAssetWithItsBones) {
    runtime::TypeRegistry types;
    // Must come before Load, which resolves the "type" name through this registry.
    RegisterFrameworkTypes(types);
    runtime::AssetDatabase assets;
    const runtime::ReadResult read =
        assets.Load(R"({"type": "BoneMask", "m_Name": "UpperBody", "m_Bones": ["Spine", "Head"]})",
                    "upper_body.json", types);
    ASSERT_TRUE(read.ok) << read.message;

    // The key is m_Name from the JSON, not the file name passed to Load.
    const auto mask = assets.Find<BoneMask>("UpperBody");
    ASSERT_NE(mask, nullptr);
    EXPECT_EQ(mask->Bones(), (std::vector<std::string>{"Spine", "Head"}));
}

}  // namespace
}  // namespace riposte::framework
