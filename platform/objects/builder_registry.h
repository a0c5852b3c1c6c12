#pragma once

#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace fern::platform {

// Builders by name, as content/ registers them; one table per registry (the Tag). Registering a name again
// replaces its builder.
template <class Tag, class B>
struct BuilderRegistry {
    using Builder = B;

    static void Register(std::string name, Builder builder) { Table()[std::move(name)] = std::move(builder); }

    static const Builder* Find(std::string_view name) {
        auto it = Table().find(name);
        return it == Table().end() ? nullptr : &it->second;
    }

    static std::vector<std::string> Names() {
        std::vector<std::string> names;
        for (const auto& [name, builder] : Table())
            names.push_back(name);
        return names;
    }

private:
    static std::map<std::string, Builder, std::less<>>& Table() {
        static std::map<std::string, Builder, std::less<>> table;
        return table;
    }
};

}  // namespace fern::platform
