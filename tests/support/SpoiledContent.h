// The shipped content file, and a table of ways to spoil it that the loader must refuse, each with the
// start of the message it must give after the file name.
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "game/content/ContentLoader.h"

namespace herd::test {

inline const std::filesystem::path kShippedContent = std::filesystem::path(HK_DATA_DIR) / "content.json";

inline nlohmann::json ShippedContent() {
    std::ifstream in(kShippedContent);
    return nlohmann::json::parse(in);
}

struct SpoiledContent {
    std::function<void(nlohmann::json&)> spoil;
    std::string message;  // the start of the message, after the file name
};

inline void ExpectEachRefused(const std::vector<SpoiledContent>& _cases) {
    for (const SpoiledContent& c : _cases) {
        nlohmann::json doc = ShippedContent();
        c.spoil(doc);
        const auto result = ContentLoader::Parse(doc.dump(), "content.json");
        EXPECT_FALSE(result.content) << c.message;
        EXPECT_THAT(result.error, testing::StartsWith("content.json: " + c.message));
    }
}

}  // namespace herd::test
