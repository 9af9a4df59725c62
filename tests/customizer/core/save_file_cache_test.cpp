/*
 * Checks a cache that holds the parsed save file between reads and writes back one changed record
 * at a time. A test calls Read, edits Data() in place, then calls Write with the index of the
 * edited record. The file is then compared with what the whole-document writer produces, or read
 * again to see what the cache kept.
 */
#include "customizer/core/save_file_cache.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "customizer/core/save_file.h"
#include "platform/runtime/io/file_system.h"
#include "support/temporary_folder.h"

namespace riposte::customizer::test {
namespace {

Tailor_CharacterData Named(const std::string& name, float blendshape) {
    Tailor_CharacterData record;
    record.CharacterName = name;
    Tailor_Property property;
    property.propertyName = "Nose";
    property.floatValue = blendshape;
    record.Blendshapes.push_back(property);
    return record;
}

class SaveFileCacheTest : public ::testing::Test {
protected:
    SaveFileCacheTest() {
        Tailor_SaveData saved;
        saved.SavedCharacters = {Named("Ada", 0.25f), Named("Bo", 0.5f)};
        // EXPECT is used because an ASSERT macro returns from its function, which a constructor
        // does not allow.
        EXPECT_TRUE(WriteSaveFile(m_Files, m_Path, saved));
    }
    // The text the whole-document writer gives for `data`.
    std::string DocumentText(const Tailor_SaveData& data) {
        // The reference copy goes to a separate file, so producing it does not disturb the one the
        // cache is tracking.
        const std::string other = m_Folder.Path().string() + "/other.json";
        EXPECT_TRUE(WriteSaveFile(m_Files, other, data));
        return m_Files.ReadText(other).text;
    }

    // The folder is declared before m_Path because members are initialized in declaration order
    // and the path is built from it.
    riposte::testing::TemporaryFolder m_Folder;
    runtime::FileSystem m_Files;
    std::string m_Path = m_Folder.Path().string() + std::string(SAVE_FILE_NAME);
    SaveFileCache m_Cache;
};

TEST_F(SaveFileCacheTest, WritesExactlyWhatTheDocumentWriterWritesForEachChange) {
    ASSERT_TRUE(m_Cache.Read(m_Files, m_Path));
    auto& records = m_Cache.Data().SavedCharacters;
    records[1] = Named("Bo", 0.75f);
    ASSERT_TRUE(m_Cache.Write(m_Files, m_Path, 1));
    EXPECT_EQ(m_Files.ReadText(m_Path).text, DocumentText(m_Cache.Data()));

    ASSERT_TRUE(m_Cache.Read(m_Files, m_Path));
    m_Cache.Data().SavedCharacters.push_back(Named("Cy", 1.0f));
    // Index 2 is the record just appended to the two already there, so Write also accepts an
    // addition at the end.
    ASSERT_TRUE(m_Cache.Write(m_Files, m_Path, 2));
    // Reading through ReadSaveFile bypasses the cache and shows that the earlier edit of record 1
    // is really in the file.
    Tailor_SaveData read;
    ASSERT_TRUE(ReadSaveFile(m_Files, m_Path, read));
    ASSERT_EQ(read.SavedCharacters.size(), 3u);
    EXPECT_EQ(read.SavedCharacters[1].Blendshapes[0].floatValue, 0.75f);
    EXPECT_EQ(m_Files.ReadText(m_Path).text, DocumentText(read));
}

TEST_F(SaveFileCacheTest, AFileChangedByAnotherWriterIsReadAgain) {
    ASSERT_TRUE(m_Cache.Read(m_Files, m_Path));
    Tailor_SaveData other;
    other.SavedCharacters = {Named("Dee", 0.1f)};
    // This write goes around the cache, which still holds two records; the single Dee shows that
    // Read noticed the change.
    ASSERT_TRUE(WriteSaveFile(m_Files, m_Path, other));
    ASSERT_TRUE(m_Cache.Read(m_Files, m_Path));
    ASSERT_EQ(m_Cache.Data().SavedCharacters.size(), 1u);
    EXPECT_EQ(m_Cache.Data().SavedCharacters[0].CharacterName, "Dee");
}

TEST_F(SaveFileCacheTest, ARecordThatCannotBeWrittenLeavesTheFileAndIsForgotten) {
    const std::string before = m_Files.ReadText(m_Path).text;
    ASSERT_TRUE(m_Cache.Read(m_Files, m_Path));
    // JSON has no way to express infinity, so this record cannot be written. The message has to
    // name it by index, and the file must keep its earlier text.
    m_Cache.Data().SavedCharacters[0] = Named("Ada", std::numeric_limits<float>::infinity());
    const runtime::FileWriteResult written = m_Cache.Write(m_Files, m_Path, 0);
    EXPECT_FALSE(written);
    EXPECT_NE(written.message.find("SavedCharacters[0]"), std::string::npos) << written.message;
    EXPECT_EQ(m_Files.ReadText(m_Path).text, before);
    // Forgotten: the next read sees the file, not the refused edit.
    ASSERT_TRUE(m_Cache.Read(m_Files, m_Path));
    EXPECT_EQ(m_Cache.Data().SavedCharacters[0].Blendshapes[0].floatValue, 0.25f);
}

}  // namespace
}  // namespace riposte::customizer::test
