/*
 * Plays shipped scenarios, writes each as a replay page and checks the HTML and the records
 * embedded in it. A shared helper runs the duel, then cuts the data element out of the page and
 * parses it line by line. The record test plays the same scenario a second time and walks the
 * page's records alongside that duel's events and samples, which works only because a scenario
 * plays the same way each time.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "duel/duel.h"
#include "duel/record_writer.h"
#include "duel/replay_page.h"
#include "tools/assets_path.h"

namespace riposte::duel {
namespace {

// The page of a played duel, and the records its data element holds.
struct Page {
    std::string html;
    nlohmann::json records;
};

Page PlayAndWrite(const char* scenario) {
    runtime::ReadResult result;
    std::unique_ptr<Duel> duel = LoadDuel(testing::ScenarioPath(scenario), result);
    // EXPECT and an explicit return stand in for ASSERT, which cannot be used in a function that
    // returns a value.
    EXPECT_NE(duel, nullptr) << result.message;
    if (duel == nullptr) return {};
    duel->Run();
    std::ostringstream out;
    // The title holds the characters HTML must escape: angle brackets, an ampersand and double
    // quotes.
    WriteReplayPage(*duel, "A <b>&</b> \"fight\"", out);
    Page page{out.str(), {}};
    const std::string open = "<script id=\"replay-data\" type=\"application/json\">";
    const std::size_t begin = page.html.find(open);
    const std::size_t end = page.html.find("</script>", begin);
    EXPECT_NE(begin, std::string::npos);
    if (begin == std::string::npos) return page;
    // One record a line.
    std::istringstream lines(page.html.substr(begin + open.size(), end - begin - open.size()));
    // Set only once the data element is found. Until then the records are null, so a test's
    // is_array() check tells a missing element from an empty one.
    page.records = nlohmann::json::array();
    for (std::string line; std::getline(lines, line);)
        if (!line.empty()) page.records.push_back(nlohmann::json::parse(line));
    return page;
}

TEST(ReplayPage, IsSelfContainedWithEveryPlaceholderFilled) {
    const Page page = PlayAndWrite("combo_idle.json");
    for (const char* placeholder : {"@TITLE@", "@STYLE@", "@SCRIPT@", "@DATA@"})
        EXPECT_EQ(page.html.find(placeholder), std::string::npos) << placeholder;
    // Nothing is fetched: no external script, style sheet, image or request.
    for (const char* external : {"src=", "href=", "url(", "@import", "fetch(", "XMLHttpRequest"})
        EXPECT_EQ(page.html.find(external), std::string::npos) << external;
    EXPECT_NE(
        page.html.find("<title>A &lt;b&gt;&amp;&lt;/b&gt; &quot;fight&quot; · Riposte replay"),
        std::string::npos);
    EXPECT_NE(page.html.find("window.riposteReplay"), std::string::npos);  // the script is inline
}

TEST(ReplayPage, HoldsTheJsonRecordsAndOnePosePerFrame) {
    const Page page = PlayAndWrite("combo_guard_break.json");
    ASSERT_TRUE(page.records.is_array());
    ASSERT_FALSE(page.records.empty());
    const nlohmann::json& header = page.records.front();
    EXPECT_EQ(header["kind"], "duel");
    EXPECT_EQ(header["fighters"], nlohmann::json({"Attacker", "Defender"}));

    runtime::ReadResult result;
    std::unique_ptr<Duel> duel = LoadDuel(testing::ScenarioPath("combo_guard_break.json"), result);
    ASSERT_NE(duel, nullptr) << result.message;
    duel->Run();
    // Positions in the second duel's events and samples. Each moves on only when a record of its
    // kind has been compared.
    std::size_t events = 0;
    std::size_t poses = 0;
    for (const nlohmann::json& record : page.records) {
        if (record["kind"] == "pose") {
            EXPECT_EQ(record["frame"], duel->Samples()[poses].frame);
            EXPECT_EQ(record["fighters"].size(), 2u);
            // Advancing here, and not at the hash, makes a frame's hash and its pose compare with
            // the same sample.
            ++poses;
        } else if (record["kind"] == "hash") {
            // Each frame's hash comes before its pose.
            ASSERT_LT(poses, duel->Samples().size());
            EXPECT_EQ(record["frame"], duel->Samples()[poses].frame);
            EXPECT_EQ(record["hash"], HashText(duel->Samples()[poses].hash));
        } else if (record["kind"] != "duel" && record["kind"] != "final-hash") {
            // The same record `--json` prints for that event.
            ASSERT_LT(events, duel->Log().Events().size());
            const std::string printed =
                EventRecord(duel->Log(), duel->Log().Events()[events]).dump();
            // The expected record is printed and parsed again, so both sides have been through
            // JSON text and their numbers compare as printed.
            EXPECT_EQ(record, nlohmann::json::parse(printed));
            ++events;
        }
    }
    // The loop only checks records that are there; these totals catch events or frames left out at
    // the end.
    EXPECT_EQ(events, duel->Log().Events().size());
    EXPECT_EQ(poses, duel->Samples().size());
    EXPECT_EQ(page.records.back()["hash"], HashText(duel->StateHash()));
}

}  // namespace
}  // namespace riposte::duel
