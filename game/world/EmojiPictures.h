// The emoji pictures gossiping adults show in their speech bubbles, painted from shapes: a heart, a star,
// a smiling face, music notes, a flower, a rainbow and a sun.
#pragma once

#include <string>
#include <vector>

#include "engine/core/PictureLibrary.h"

namespace herd {

class EmojiPictures {
public:
    static constexpr const char* kHeart = "EmojiHeart";
    static constexpr const char* kStar = "EmojiStar";
    static constexpr const char* kSmile = "EmojiSmile";
    static constexpr const char* kMusic = "EmojiMusic";
    static constexpr const char* kFlower = "EmojiFlower";
    static constexpr const char* kRainbow = "EmojiRainbow";
    static constexpr const char* kSun = "EmojiSun";

    // Every emoji, in a fixed order.
    static std::vector<std::string> Names();
    static void Register(hk::PictureLibrary& _library);
};

}  // namespace herd
