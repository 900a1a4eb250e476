/*
 * Reads each skeleton file through one SkeletonLibrary and hands out shared pointers to the data.
 * Load fills the four fixed fields first, then the map that Look searches; the first refused file
 * ends it with an error and no looks at all.
 */
#include "game/content/WorldLooks.h"

#include <utility>

#include "engine/anim/SkeletonLibrary.h"

namespace herd {

WorldLooks::Data WorldLooks::Look(std::string_view _file) const {
    const auto found = objects.find(_file);
    return found == objects.end() ? nullptr : found->second;
}

WorldLooks::Result WorldLooks::Load(const std::filesystem::path& _directory) {
    hk::SkeletonLibrary library(_directory);
    auto looks = std::make_shared<WorldLooks>();
    const auto read = [&](const char* _file, Data& _into, std::string& _error) {
        const hk::SkeletonJson::Result& loaded = library.Load(_file);
        if (!loaded) _error = loaded.error;
        _into = loaded.data;
        return static_cast<bool>(loaded);
    };
    std::string error;
    const std::pair<Data*, const char*> fixed[] = {
        {&looks->giftBox, kGiftBoxFile},
        {&looks->breedingMachine, kBreedingMachineFile},
        {&looks->adult, kAdultFile},
        {&looks->egg, kEggFile},
    };
    for (auto [field, file] : fixed)
        if (!read(file, *field, error)) return {nullptr, error};
    // The map is asked first, so a file named by several kinds is read once. The entry is created
    // as the read begins, but a failed read discards the whole map.
    for (const PlayObjectKind& kind : PlayObjectKinds::All())
        for (const char* file : kind.Files())
            if (!looks->objects.contains(file) && !read(file, looks->objects[file], error))
                return {nullptr, error};
    return {std::move(looks), {}};
}

}  // namespace herd
