#pragma once

#include <cstdint>
#include <functional>

namespace fern::platform {

class GameObject;

// Every object of the scene (templates aside) in scene order, linked, each with a label that grows along
// the order, so where a component goes in a list in that order is found by comparing labels. Putting an
// object in between two others takes a label between theirs; when there is no room, the labels of the few
// around it are spread out again (over a stretch that doubles until it is sparse enough), so that costs
// little on average wherever objects go.
class SceneSequence {
public:
    // Called with the bounds of every stretch whose labels were spread out: each label that was inside them
    // is still inside them, in the same order.
    explicit SceneSequence(std::function<void(std::uint64_t, std::uint64_t)> relabeled);

    // After `after`, or first when that is null.
    void InsertAfter(GameObject* after, GameObject& object);
    void PushBack(GameObject& object) { InsertAfter(last_, object); }
    void Remove(GameObject& object);
    void Clear();

    GameObject* first() const { return first_; }
    GameObject* last() const { return last_; }
    static GameObject* Next(const GameObject& object);

private:
    // Spreads out the labels around `after` so that one fits behind it.
    void MakeRoom(GameObject* after);
    void Link(GameObject* after, GameObject& object);

    std::function<void(std::uint64_t, std::uint64_t)> relabeled_;
    GameObject* first_ = nullptr;
    GameObject* last_ = nullptr;
};

}  // namespace fern::platform
