/*
 * Checks loading a folder of JSON asset documents into an asset database as one unit. ContentWorld
 * writes a map of file names and texts into a temporary folder and runs LoadContentFolder on it,
 * which returns a report of diagnostics. The tests pin that references resolve across files in
 * either direction, that messages name the file and, where there is one, the field and line, and
 * that a load with an error leaves the database as it was.
 */
#include "platform/runtime/assets/content_folder.h"

#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include <gtest/gtest.h>

#include <sys/stat.h>

#include "runtime/serialization/test_records.h"
#include "support/temporary_folder.h"

namespace riposte::runtime::test {
namespace {

// An asset that refers to another of its kind, so documents can form chains and cycles.
struct Link : Asset {
    // The base call keeps the fields Asset visits itself; the two references follow under the keys
    // the documents use.
    void Fields(FieldVisitor& v) override {
        Asset::Fields(v);
        v.Visit("m_Next", m_Next);
        v.Visit("m_Weapon", m_Weapon);
    }
    // An owning pointer, so links that point at each other in a ring would keep one another alive.
    std::shared_ptr<Link> m_Next;
    std::shared_ptr<Weapon> m_Weapon;
};

using Files = std::map<std::string, std::string>;

// Registers Link under the name the documents give as their type, which has to happen before a
// load can create one.
struct ContentWorld : TestWorld {
    ContentWorld() { types.Register<Link, Asset>("Link"); }

    // Writes the files, then loads the whole folder, including entries a test put there
    // beforehand. An empty map writes nothing and just loads what is there.
    ContentReport Load(const Files& files) {
        for (const auto& [name, text] : files) {
            // An output stream does not create missing folders, so "a/first.json" needs "a" first.
            std::filesystem::create_directories((folder.Path() / name).parent_path());
            // The stream is a temporary, closed at the end of the statement, so the text is on
            // disk before the load reads it.
            std::ofstream(folder.Path() / name) << text;
        }
        return LoadContentFolder(folder.Path(), assets, types);
    }

    testing::TemporaryFolder folder;
};

// Gives one line per diagnostic in report order, each ending in a newline, so a report with a
// single diagnostic equals its text plus "\n".
std::string Messages(const ContentReport& report) {
    std::string text;
    for (const Diagnostic& diagnostic : report.diagnostics)
        text += diagnostic.ToString() + "\n";
    return text;
}

TEST(ContentFolder, ResolvesReferencesWhateverTheFileOrder) {
    ContentWorld world;
    // "a/first.json" is read before the link it names; "Sword" is already in the database.
    ContentReport report = world.Load({
        {"a/first.json", R"({"type": "Link", "m_Name": "First", "m_Next": "Last"})"},
        {"z/last.json", R"({"type": "Link", "m_Name": "Last", "m_Weapon": "Axe"})"},
        {"m/axe.json", R"({"type": "Weapon", "m_Name": "Axe", "m_Damage": 7})"},
        {"notes.txt", "not content"},
    });

    ASSERT_FALSE(report.HasErrors()) << Messages(report);
    const auto first = world.assets.Find<Link>("First");
    const auto last = world.assets.Find<Link>("Last");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->m_Next, last);
    EXPECT_EQ(last->m_Weapon, world.assets.Find<Weapon>("Axe"));
    EXPECT_EQ(world.assets.Find<Weapon>("Axe")->m_Damage, 7);
    EXPECT_EQ(world.assets.Assets().size(), 5u);  // Sword, Buckler and the three documents
}

TEST(ContentFolder, ErrorsNameFilePointerAndLineAndAddNothing) {
    // A valid document placed beside faulty ones; that it is missing afterwards shows that one
    // error holds back the whole folder.
    const std::string good = R"({"type": "Link", "m_Name": "Good"})";
    struct Case {
        Files files;
        std::string message;
    };
    const Case cases[] = {
        {{{"good.json", good},
          {"b.json", "{\"type\": \"Link\",\n\"m_Name\": \"L\",\n\"m_Next\": \"Nope\"}"}},
         "b.json: /m_Next: no asset named 'Nope' (line 3)"},
        {{{"good.json", good}, {"x/dup.json", "{\"type\": \"Weapon\",\n\"m_Name\": \"Good\"}"}},
         "x/dup.json: /m_Name: duplicate asset name 'Good' (also in good.json) (line 2)"},
        {{{"sword.json", R"({"type": "Weapon", "m_Name": "Sword"})"}},
         "sword.json: /m_Name: duplicate asset name 'Sword' (also in the asset database) (line 1)"},
        {{{"a.json", R"({"type": "Link", "m_Name": "A", "m_Next": "B"})"},
          {"b.json", "{\"type\": \"Link\", \"m_Name\": \"B\",\n\"m_Next\": \"A\"}"}},
         "b.json: /m_Next: reference cycle: A -> B -> A (line 2)"},
        {{{"self.json", R"({"type": "Link", "m_Name": "Self", "m_Next": "Self"})"}},
         "self.json: /m_Next: reference cycle: Self -> Self (line 1)"},
        {{{"good.json", good}, {"bad.json", "{\"type\": \"Link\",\n"}},
         "bad.json: malformed JSON: syntax error while parsing object key - unexpected end of "
         "input; expected string literal at column 1 (line 2)"},
        {{{"kind.json", R"({"type": "Spear", "m_Name": "Pike"})"}},
         "kind.json: /type: unknown type 'Spear' (line 1)"},
        {{{"list.json", "[1, 2]"}}, "list.json: expected an asset document"},
        {{{"anon.json", R"({"type": "Link"})"}}, "anon.json: /m_Name: an asset needs a name"},
        {{{"kind.json", R"({"type": "Weapon", "m_Name": "W", "m_Damage": "high"})"}},
         "kind.json: /m_Damage: expected an integer (line 1)"},
    };
    for (const Case& c : cases) {
        ContentWorld world;
        const std::size_t before = world.assets.Assets().size();

        ContentReport report = world.Load(c.files);

        EXPECT_TRUE(report.HasErrors()) << c.message;
        // Searches for the message instead of comparing the whole report, so further diagnostics
        // do not fail the case.
        EXPECT_NE(Messages(report).find(c.message), std::string::npos)
            << Messages(report) << "expected: " << c.message;
        EXPECT_EQ(world.assets.Assets().size(), before) << c.message;
        EXPECT_EQ(world.assets.Find("Good"), nullptr) << c.message;
    }
}

TEST(ContentFolder, ReportsUnreadableFilesAndMissingFolders) {
    ContentWorld world;
    // The link's target does not exist, so the folder lists an entry that cannot be opened.
    std::filesystem::create_symlink(world.folder.Path() / "nowhere",
                                    world.folder.Path() / "gone.json");

    ContentReport unreadable = world.Load({});
    ContentReport missing =
        LoadContentFolder(world.folder.Path() / "absent", world.assets, world.types);

    EXPECT_EQ(Messages(unreadable), "gone.json: cannot be read\n");
    ASSERT_EQ(missing.ErrorCount(), 1u);
    // The folder's path differs between runs, so only the end of the message is compared.
    EXPECT_NE(missing.diagnostics[0].ToString().find("absent: is not a folder"), std::string::npos);
}

// A named pipe called like a content file is an error at once (reading it would block the load
// for good), so the folder's load reports it and adds nothing.
TEST(ContentFolder, APipeNamedLikeContentIsRefusedWithoutBlocking) {
    ContentWorld world;
    // Made before Load writes axe.json, so the folder holds both a pipe and a valid document when
    // it is read.
    ASSERT_EQ(::mkfifo((world.folder.Path() / "pipe.json").c_str(), 0644), 0);

    const ContentReport report =
        world.Load({{"axe.json", R"({"type": "Weapon", "m_Name": "Axe", "m_Damage": 7})"}});

    EXPECT_EQ(Messages(report), "pipe.json: cannot be read: not a regular file\n");
    EXPECT_EQ(world.assets.Find("Axe"), nullptr);  // a load with an error adds nothing
}

TEST(ContentFolder, DiagnosticsReadAsOneLine) {
    const Diagnostic error{Diagnostic::Severity::Error, "a.json", "/m_Combos/2/m_Skill", 4, "bad"};
    const Diagnostic warning{Diagnostic::Severity::Warning, "a.json", {}, 0, "odd"};
    const ContentReport report{{error, warning}};

    EXPECT_EQ(error.ToString(), "a.json: /m_Combos/2/m_Skill: bad (line 4)");
    EXPECT_EQ(warning.ToString(), "warning: a.json: odd");
    EXPECT_EQ(report.ErrorCount(), 1u);
    EXPECT_EQ(report.WarningCount(), 1u);
}

}  // namespace
}  // namespace riposte::runtime::test
