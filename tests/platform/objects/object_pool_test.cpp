/*
 * Checks that memory freed by destroyed components and taken again by new ones never disturbs
 * objects that are still alive. Components fill themselves with a byte pattern, some are
 * destroyed, a frame is stepped to carry the teardown out, and the rest are checked byte by byte.
 * The other tests look at what outlasts a freed block: old handles and ids, and the order in which
 * tag lookups list the survivors.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/objects/engine.h"
#include "platform/objects/ref.h"
#include "tests/support/engine_fixture.h"

namespace fern::platform {
namespace {

// Components of a small, a large (past the pool's block sizes) and an over-aligned size, each filling its
// data with a pattern of its own, so blocks that overlapped or moved would show.
template <std::size_t Bytes, std::size_t Align>
class PatternFilled : public Behaviour {
public:
    // The cast keeps the low eight bits, so byte i holds (pattern + i) mod 256: with pattern 79
    // the bytes run 79, 80 and so on, and wrap to 0 at index 177.
    void Fill(int pattern) {
        for (std::size_t i = 0; i < data.size(); ++i)
            data[i] = static_cast<std::uint8_t>(pattern + static_cast<int>(i));
        seed = pattern;
    }
    bool Intact() const {
        for (std::size_t i = 0; i < data.size(); ++i)
            if (data[i] != static_cast<std::uint8_t>(seed + static_cast<int>(i))) return false;
        return true;
    }
    int seed = 0;
    alignas(Align) std::array<std::uint8_t, Bytes> data{};
};

using SmallBlock = PatternFilled<8, 8>;
using LargeBlock = PatternFilled<4096, 8>;
using AlignedBlock = PatternFilled<100, 64>;

class ObjectPoolTest : public test::EngineTest {};

// Each round adds 20 objects and then drops the even positions, so 20, 30, 35 and 37 live pointers
// shrink to 10, 15, 17 and 18 over four rounds.
template <class T>
void MakeDestroyAndRemakeKeepsEveryOnesData(int rounds) {
    std::vector<T*> live;
    for (int round = 0; round < rounds; ++round) {
        for (int i = 0; i < 20; ++i) {
            T* made = GameObject::Create("Filled")->AddComponent<T>();
            // The pattern is unique per object, 0 to 79 over four rounds, so two objects never
            // agree at the same index.
            made->Fill(round * 20 + i);
            EXPECT_EQ(reinterpret_cast<std::uintptr_t>(made) % alignof(T), 0u);
            live.push_back(made);
        }
        // Every other one goes, so the next round's objects take freed blocks between survivors.
        for (std::size_t i = 0; i < live.size(); i += 2)
            Destroy(live[i]->gameObject());
        Engine::Require().Step();
        std::vector<T*> kept;
        for (std::size_t i = 1; i < live.size(); i += 2)
            kept.push_back(live[i]);
        live.swap(kept);
        for (T* survivor : live)
            EXPECT_TRUE(survivor->Intact());
    }
}

TEST_F(ObjectPoolTest, ObjectsOfEverySizeAndAlignmentKeepTheirDataAsOthersComeAndGo) {
    MakeDestroyAndRemakeKeepsEveryOnesData<SmallBlock>(4);
    MakeDestroyAndRemakeKeepsEveryOnesData<LargeBlock>(4);
    MakeDestroyAndRemakeKeepsEveryOnesData<AlignedBlock>(4);
}

TEST_F(ObjectPoolTest, HandlesToAnObjectWhoseMemoryWasReusedStayDead) {
    auto* first = MakeComponent<SmallBlock>("First");
    Ref<SmallBlock> stale(first);
    // Handle and id are both taken before Destroy, because first must not be followed once Step
    // has torn the object down.
    const ObjectId staleObject = first->gameObject()->id();
    Destroy(first->gameObject());
    Step();
    // The freed blocks are the first the next object of the same sizes takes.
    auto* second = MakeComponent<SmallBlock>("Second");
    EXPECT_FALSE(stale);
    EXPECT_EQ(Object::Resolve(staleObject), nullptr);
    EXPECT_EQ(Ref<SmallBlock>(second).get(), second);
    EXPECT_EQ(GameObject::Find("Second"), second->gameObject());
    EXPECT_EQ(GameObject::Find("First"), nullptr);
}

TEST_F(ObjectPoolTest, SurvivorsKeepTheirOrderWhenOthersAreFreed) {
    std::vector<GameObject*> made;
    for (int i = 0; i < 10; ++i) {
        made.push_back(MakeObject("Item" + std::to_string(i)));
        made.back()->SetTag("Item");
    }
    // Takes the first, the last and two neighbours, so gaps at both ends and a wider one inside
    // are covered.
    for (int i : {0, 3, 4, 9})
        Destroy(made[static_cast<std::size_t>(i)]);
    Step();
    // Made after the teardown, so it must come last even if it sits in memory that an earlier item
    // held.
    GameObject* late = MakeObject("Late");
    late->SetTag("Item");
    std::vector<std::string> names;
    for (GameObject* found : GameObject::FindGameObjectsWithTag("Item"))
        names.push_back(found->name());
    EXPECT_EQ(names,
              (std::vector<std::string>{"Item1", "Item2", "Item5", "Item6", "Item7", "Item8", "Late"}));
}

}  // namespace
}  // namespace fern::platform
