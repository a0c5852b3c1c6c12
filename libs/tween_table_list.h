#pragma once

#include <cstddef>
#include <cstdint>
#include <list>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "libs/tween_args.h"

namespace fern::libs {

// The tables of every started tween, newest first. Adding at the front and removing by tween id cost the
// same however many tweens run, so launching and ending many tweens stays linear.
class TweenTableList {
public:
    using List = std::list<TweenArgs>;

    // The id is the table's `tweenid` text at the time it is added.
    void PushFront(TweenArgs args, std::string_view tweenId);
    // Takes out the front-most table added under that id; false when there is none.
    bool RemoveFirstWithId(std::string_view tweenId);
    void Clear();

    std::size_t size() const { return tables_.size(); }
    bool empty() const { return tables_.empty(); }
    List::const_iterator begin() const { return tables_.begin(); }
    List::const_iterator end() const { return tables_.end(); }
    const TweenArgs& front() const { return tables_.front(); }

private:
    List tables_;
    // Per id, the front-most table added under it, and the older ones (oldest first), which a launch with a
    // fresh id never has: so most ids cost no list of their own.
    struct SameId {
        List::iterator newest;
        std::vector<List::iterator> older;
    };
    std::unordered_map<std::string, SameId> byId_;
};

}  // namespace fern::libs
