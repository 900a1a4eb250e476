#include "game/content/WorldLooks.h"

#include <utility>

#include "engine/anim/SkeletonLibrary.h"

namespace herd {

WorldLooks::Data WorldLooks::ObjectLook(InteractableObject::Type _type) const {
    using Type = InteractableObject::Type;
    switch (_type) {
        case Type::Bed:
            return bed;
        case Type::Bath:
            return bath;
        case Type::Swing:
            return swing;
        case Type::BallCapsule:
            return ballCapsule;
        case Type::Treadmill:
            return treadmill;
        default:
            return nullptr;
    }
}

WorldLooks::Data WorldLooks::FrontLook(InteractableObject::Type _type) const {
    return _type == InteractableObject::Type::Bath ? bathFront : nullptr;
}

WorldLooks::Result WorldLooks::Load(const std::filesystem::path& _directory) {
    hk::SkeletonLibrary library(_directory);
    auto looks = std::make_shared<WorldLooks>();
    const std::pair<Data*, const char*> files[] = {
        {&looks->giftBox, kGiftBoxFile},
        {&looks->breedingMachine, kBreedingMachineFile},
        {&looks->bed, kBedFile},
        {&looks->bath, kBathFile},
        {&looks->bathFront, kBathFrontFile},
        {&looks->swing, kSwingFile},
        {&looks->ballCapsule, kBallCapsuleFile},
        {&looks->treadmill, kTreadmillFile},
        {&looks->adult, kAdultFile},
        {&looks->egg, kEggFile},
    };
    for (auto [field, file] : files) {
        const hk::SkeletonJson::Result& loaded = library.Load(file);
        if (!loaded) return {nullptr, loaded.error};
        *field = loaded.data;
    }
    return {std::move(looks), {}};
}

}  // namespace herd
