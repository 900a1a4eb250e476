#include "engine/anim/SkeletonLibrary.h"

namespace hk {

const SkeletonJson::Result& SkeletonLibrary::Load(std::string_view _name) {
    if (auto it = loaded_.find(_name); it != loaded_.end()) return it->second;
    SkeletonJson::Result result;
    const std::string name(_name);
    // A name, not a path: nothing outside the skeleton folder is read.
    if (name.empty() || name.find_first_of("/\\") != std::string::npos || name.front() == '.')
        result.error = "\"" + name + "\": not a skeleton name";
    else
        result = SkeletonJson::LoadFile(directory_ / (name + ".json"));
    return loaded_.emplace(name, std::move(result)).first->second;
}

}  // namespace hk
