#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace fern::platform {

// Builders by name, as content/ registers them (scenes, prefabs). Registering a name again replaces it.
template <class Builder>
class BuilderTable {
public:
    void Register(std::string name, Builder builder) { builders_[std::move(name)] = std::move(builder); }

    const Builder* Find(std::string_view name) const {
        auto it = builders_.find(name);
        return it == builders_.end() ? nullptr : &it->second;
    }

    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const auto& [name, builder] : builders_)
            names.push_back(name);
        return names;
    }

private:
    std::map<std::string, Builder, std::less<>> builders_;
};

}  // namespace fern::platform
