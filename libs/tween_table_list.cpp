#include "libs/tween_table_list.h"

#include <utility>

namespace fern::libs {

void TweenTableList::PushFront(TweenArgs args, std::string_view tweenId) {
    tables_.push_front(std::move(args));
    byId_[std::string(tweenId)].push_back(tables_.begin());
}

bool TweenTableList::RemoveFirstWithId(std::string_view tweenId) {
    const auto found = byId_.find(std::string(tweenId));
    if (found == byId_.end()) return false;
    tables_.erase(found->second.back());
    found->second.pop_back();
    if (found->second.empty()) byId_.erase(found);
    return true;
}

void TweenTableList::Clear() {
    tables_.clear();
    byId_.clear();
}

}  // namespace fern::libs
