/*
 * Checks that a world builds a service on the first request for its type, keeps it apart from
 * other worlds' services, and tears it down after its scene objects. The small service types here
 * expose their state, and one component reads a service while it is being destroyed.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/runtime/scene/component.h"
#include "platform/runtime/world/world.h"

namespace riposte::runtime {
namespace {

struct Counter {
    int value = 0;
};

// Records its World and, when destroyed, appends its name to a journal the test owns.
struct Journaled {
    explicit Journaled(World& owner) : world(&owner) {}
    ~Journaled() {
        // The journal stays null unless a test sets it, so a service that was merely requested
        // dies silently.
        if (journal != nullptr) journal->push_back(name);
    }
    World* world;
    std::vector<const char*>* journal = nullptr;
    const char* name = "";
};

// A separate type is needed to get a second instance from the same world.
struct SecondJournaled : Journaled {
    using Journaled::Journaled;
};

// Reads its World's Counter when destroyed: services must still be alive then.
class ReadsServiceOnDestroy : public Component {
public:
    int* seen = nullptr;
    void OnDestroy() override { *seen = GetWorld().Services().Get<Counter>().value; }
};

TEST(WorldServicesTest, OneInstancePerTypeAndPerWorld) {
    World first;
    World second;
    first.Services().Get<Counter>().value = 7;
    EXPECT_EQ(first.Services().Get<Counter>().value, 7);
    EXPECT_EQ(&first.Services().Get<Counter>(), first.Services().Find<Counter>());
    // Find does not create, so this must come before the Get below, which does.
    EXPECT_EQ(second.Services().Find<Counter>(), nullptr);
    EXPECT_EQ(second.Services().Get<Counter>().value, 0);
    EXPECT_EQ(first.Services().Get<Journaled>().world, &first);
}

TEST(WorldServicesTest, DestroyedAfterObjectsInReverseOrder) {
    std::vector<const char*> journal;
    int seen = -1;
    {
        // The inner scope destroys the world while the journal and the probe's target are still
        // alive.
        World world;
        Journaled& a = world.Services().Get<Journaled>();
        a.journal = &journal;
        a.name = "first";
        SecondJournaled& b = world.Services().Get<SecondJournaled>();
        b.journal = &journal;
        b.name = "second";
        world.Services().Get<Counter>().value = 3;
        auto& probe = world.CreateObject("probe").AddComponent<ReadsServiceOnDestroy>();
        probe.seen = &seen;
        world.Step(0.1f);
    }
    EXPECT_EQ(seen, 3);
    ASSERT_EQ(journal.size(), 2u);
    EXPECT_STREQ(journal[0], "second");
    EXPECT_STREQ(journal[1], "first");
}

}  // namespace
}  // namespace riposte::runtime
