// The skeletons the game ships, each read once from <directory>/<name>.json and shared by every animator
// that shows it.
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>

#include "engine/anim/SkeletonJson.h"

namespace hk {

class SkeletonLibrary {
public:
    explicit SkeletonLibrary(std::filesystem::path _directory) : directory_(std::move(_directory)) {}

    // The skeleton, or the reason it was refused; a refused file is not read again.
    const SkeletonJson::Result& Load(std::string_view _name);

private:
    std::filesystem::path directory_;
    std::map<std::string, SkeletonJson::Result, std::less<>> loaded_;
};

}  // namespace hk
