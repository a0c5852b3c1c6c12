#pragma once

#include <unordered_map>
#include <utility>

#include "platform/objects/object.h"

namespace fern::platform {

// Ids reserved for the copies of a template's objects before any copy is made, so handles between the
// template's own objects point at the copies, in whichever order the copies are built.
class CloneMap {
public:
    ObjectId Reserve(ObjectId original);
    ObjectId Find(ObjectId original) const;

private:
    std::unordered_map<std::uint32_t, std::pair<ObjectId, ObjectId>> map_;
};

// Makes a clone map current for the copies made while it lives.
class ActiveClone {
public:
    explicit ActiveClone(CloneMap& map);
    ActiveClone(const ActiveClone&) = delete;
    ActiveClone& operator=(const ActiveClone&) = delete;
    ~ActiveClone();

private:
    CloneMap* previous_;
};

}  // namespace fern::platform
