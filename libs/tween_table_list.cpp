#include "libs/tween_table_list.h"

#include <utility>

namespace fern::libs {

void TweenTableList::PushFront(TweenArgs args, std::string_view tweenId) {
    tables_.push_front(std::move(args));
    const auto [at, added] = byId_.try_emplace(std::string(tweenId), SameId{tables_.begin(), {}});
    if (added) return;
    at->second.older.push_back(at->second.newest);
    at->second.newest = tables_.begin();
}

bool TweenTableList::RemoveFirstWithId(std::string_view tweenId) {
    const auto found = byId_.find(std::string(tweenId));
    if (found == byId_.end()) return false;
    SameId& same = found->second;
    tables_.erase(same.newest);
    if (same.older.empty()) {
        byId_.erase(found);
    } else {
        same.newest = same.older.back();
        same.older.pop_back();
    }
    return true;
}

void TweenTableList::Clear() {
    tables_.clear();
    byId_.clear();
}

}  // namespace fern::libs
