/*
 * Checks the authoring guide and the pieces it is built from: the schema names, their descriptions
 * and their examples. The fixture registers the duel content types in its own registry, and the
 * tests pass that registry on to list schemas, build the guide and load content. Examples come in
 * two kinds, told apart by whether they carry a path to shipped content, and those without one are
 * written to a temporary folder and loaded together.
 */
#include "authoring/authoring_doc.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <set>
#include <string>

#include "authoring/schemas.h"
#include "duel/content.h"
#include "platform/runtime/assets/asset_database.h"
#include "platform/runtime/serialization/type_registry.h"
#include "support/temporary_folder.h"
#include "tools/assets_path.h"

namespace riposte::authoring {
namespace {

using testing::AssetsPath;

class AuthoringDocTest : public ::testing::Test {
protected:
    AuthoringDocTest() { duel::RegisterContentTypes(types); }
    runtime::TypeRegistry types;
};

TEST_F(AuthoringDocTest, TheGuideInTheRepositoryIsWhatTheFieldListsGive) {
    const std::filesystem::path path = AssetsPath().parent_path() / "docs" / "authoring.md";
    std::ifstream in(path, std::ios::binary);
    const std::string inRepository{std::istreambuf_iterator<char>(in),
                                   std::istreambuf_iterator<char>()};
    // The texts are compared inside EXPECT_TRUE, so a mismatch prints the message below and not
    // two whole guides.
    EXPECT_TRUE(inRepository == AuthoringDoc(types, AssetsPath(), "assets"))
        << path.string() << " is out of date: run `build/dev/tools/riposte authoring assets > "
        << "docs/authoring.md` from the repository root";
}

TEST_F(AuthoringDocTest, EveryDocumentTypeIsDescribedAndEveryDescriptionNamesOne) {
    const std::vector<std::string> names = SchemaNames(types);
    for (const std::string& name : names)
        EXPECT_FALSE(PurposeOf(name).empty()) << name << " has no description";
    EXPECT_TRUE(std::set<std::string>(names.begin(), names.end()).contains("Skill"));
    // The scenario schema is listed after the registered types.
    EXPECT_EQ(names.back(), SCENARIO_SCHEMA);
    EXPECT_TRUE(PurposeOf("NoSuchType").empty());
}

TEST_F(AuthoringDocTest, MinimalExamplesLoadStrictly) {
    testing::TemporaryFolder folder;
    int minimal = 0;
    for (const std::string& name : SchemaNames(types)) {
        const Example example = ExampleOf(name, AssetsPath(), "assets");
        ASSERT_FALSE(example.text.empty()) << name;
        if (!example.shownAs.empty()) continue;  // shipped content: the validate tests load it
        // The unnamed stream is destroyed at the end of this statement, which flushes and closes
        // the file before LoadContent reads the folder.
        std::ofstream(folder.Path() / (name + ".json"), std::ios::binary) << example.text;
        ++minimal;
    }
    runtime::AssetDatabase assets;
    const runtime::ContentReport report = duel::LoadContent(folder.Path(), assets, types, true);
    for (const runtime::Diagnostic& problem : report.diagnostics)
        ADD_FAILURE() << problem.ToString();
    // With one file written per counted example, equal numbers mean that each file became an asset
    // of its own.
    EXPECT_EQ(static_cast<int>(assets.Assets().size()), minimal);
}

TEST_F(AuthoringDocTest, AShippedExampleIsShownByItsPath) {
    const Example skill = ExampleOf("Skill", AssetsPath(), "assets");
    EXPECT_EQ(skill.shownAs, "assets/content/skills/finisher.json");
    EXPECT_EQ(skill.text.front(), '{');
    EXPECT_EQ(ExampleOf(SCENARIO_SCHEMA, AssetsPath(), "assets").shownAs,
              "assets/scenarios/charged_heavy.json");
}

}  // namespace
}  // namespace riposte::authoring
