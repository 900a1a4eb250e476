// The region lookup's transfer, over real HTTPS against a server on this machine: libcurl with the
// settings' certificate file, polled a frame at a time, and the answer read as the consent form reads it.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>

#include "engine/platform/CurlHttpClient.h"
#include "game/ads/RegionAnswer.h"
#include "tests/support/LocalHttpsServer.h"

namespace {

using Plumwick::RegionAnswer;

// The client's time limits: the slow answer comes well within them.
constexpr long kConnectMs = 2000;
constexpr long kTotalMs = 5000;
// The fetch loop sleeps at least a millisecond between polls, so a 400 ms wait leaves room for
// about 400 polls at most, far above the 10 the slow-answer test must exceed. Raised past
// kTotalMs, it would turn /slow into a timeout.
constexpr int kSlowAnswerMs = 400;

class RegionLookupHttps : public ::testing::Test {
protected:
    RegionLookupHttps() {
        auto& s = server.Server();
        s.Get("/true", [](const httplib::Request&, httplib::Response& _r) {
            _r.set_content(R"({"is_request_in_eea_or_unknown":true})", "application/json");
        });
        // The extra field checks that unknown members beside the answer do not disturb reading it.
        s.Get("/false", [](const httplib::Request&, httplib::Response& _r) {
            _r.set_content(R"({"is_request_in_eea_or_unknown":false,"other":1})", "application/json");
        });
        // The body arrives whole here, yet the case table expects a failed transfer: a 500 status
        // is enough.
        s.Get("/error", [](const httplib::Request&, httplib::Response& _r) {
            _r.status = 500;
            _r.set_content("down for repairs", "text/plain");
        });
        // The status stays 200, so the transfer succeeds and it is the parser that finds no
        // answer.
        s.Get("/garbage", [](const httplib::Request&, httplib::Response& _r) {
            _r.set_content("<html>not json", "text/html");
        });
        // 200 * 1024 puts 204800 spaces ahead of a valid answer. JSON allows leading blanks, so
        // size alone sets this body apart from /true, and the transfer itself is expected to fail.
        s.Get("/huge", [](const httplib::Request&, httplib::Response& _r) {
            _r.set_content(std::string(200 * 1024, ' ') + R"({"is_request_in_eea_or_unknown":true})",
                           "application/json");
        });
        s.Get("/slow", [](const httplib::Request&, httplib::Response& _r) {
            std::this_thread::sleep_for(std::chrono::milliseconds(kSlowAnswerMs));
            _r.set_content(R"({"is_request_in_eea_or_unknown":false})", "application/json");
        });
        // Started last, so that no request can arrive before its route is registered.
        server.Start();
    }

    struct Outcome {
        hk::HttpResponse response;
        int polls = 0;  // frames that went by before the answer
    };
    // Polls once a "frame" (a millisecond apart here) until the answer comes.
    static Outcome Fetch(hk::CurlHttpClient& _client, const hk::HttpRequest& _request) {
        // The callback writes into these two locals, and the loop keeps them alive while it polls.
        // 20000 polls with a millisecond's sleep between them last about 20 seconds or more,
        // longer than kTotalMs, so a timeout reported by the client ends the loop before the count
        // does.
        Outcome out;
        bool done = false;
        _client.Get(_request, [&](const hk::HttpResponse& _r) {
            out.response = _r;
            done = true;
        });
        while (!done && out.polls < 20000) {
            _client.Poll();
            ++out.polls;
            if (!done) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        // An ASSERT would not compile here, as it needs a function returning void; without an
        // answer the caller gets a default response.
        EXPECT_TRUE(done) << _request.url;
        return out;
    }

    // A request that trusts the server's certificate.
    hk::HttpRequest Trusting(const std::string& _path) const {
        return {server.Url(_path), server.CaFile().string(), kConnectMs, kTotalMs};
    }

    hk::test::LocalHttpsServer server;
};

TEST_F(RegionLookupHttps, EachAnswerOfTheServerIsReadAsTheFormReadsIt) {
    struct Case {
        const char* path;
        // Kept apart from the region because a good transfer can still leave it unknown, as
        // /garbage does.
        bool transferOk;
        std::optional<bool> region;
    };
    const Case cases[] = {
        {"/true", true, true},           {"/false", true, false},
        {"/error", false, std::nullopt}, {"/garbage", true, std::nullopt},
        {"/huge", false, std::nullopt},  {"/slow", true, false},
    };
    hk::CurlHttpClient client;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        const Outcome got = Fetch(client, Trusting(c.path));
        EXPECT_EQ(got.response.ok, c.transferOk) << got.response.error;
        std::string reason;
        const std::optional<bool> region =
            got.response.ok ? RegionAnswer::Parse(got.response.body, reason) : std::nullopt;
        EXPECT_EQ(region, c.region) << reason;
        EXPECT_EQ(got.response.error.empty(), c.transferOk);
    }
    // One client served all six requests in turn, failed ones included, and must have let go of
    // each.
    EXPECT_EQ(client.InFlight(), 0u);
}

TEST_F(RegionLookupHttps, ASlowAnswerNeverHoldsUpAFrame) {
    hk::CurlHttpClient client;
    const Outcome got = Fetch(client, Trusting("/slow"));
    ASSERT_TRUE(got.response.ok) << got.response.error;
    // The answer took hundreds of milliseconds, and every poll returned at once meanwhile.
    EXPECT_GT(got.polls, 10);
}

TEST_F(RegionLookupHttps, WithoutTheCertificateFileTheServerIsRefused) {
    hk::CurlHttpClient client;
    hk::HttpRequest request = Trusting("/true");
    // Nothing else differs from the /true request that succeeds above, so the refusal comes from
    // the missing certificate file.
    request.caFile.clear();
    const Outcome got = Fetch(client, request);
    EXPECT_FALSE(got.response.ok);
    EXPECT_NE(got.response.error.find("certificate"), std::string::npos) << got.response.error;
    EXPECT_TRUE(got.response.body.empty());
}

TEST_F(RegionLookupHttps, OnlyHttpsIsSpoken) {
    hk::CurlHttpClient client;
    hk::HttpRequest request = Trusting("/true");
    // Swaps the five characters of "https" for "http" and leaves host, port and path alone. The
    // error must name the protocol, which tells a refused scheme from a failed connection.
    request.url.replace(0, 5, "http");
    const Outcome got = Fetch(client, request);
    EXPECT_FALSE(got.response.ok);
    EXPECT_NE(got.response.error.find("protocol"), std::string::npos) << got.response.error;
}

TEST(RegionAnswer, BodiesThatAreNotAYesOrNoLeaveTheRegionUnknown) {
    // Numbers, strings and null are not converted to a yes or no. The last body is valid JSON, but
    // its padding alone fills kMaxBodyBytes, so the answer after it goes over the limit.
    const std::pair<std::string, std::optional<bool>> cases[] = {
        {R"({"is_request_in_eea_or_unknown":true})", true},
        {R"({"is_request_in_eea_or_unknown":false})", false},
        {R"({"is_request_in_eea_or_unknown":1})", std::nullopt},
        {R"({"is_request_in_eea_or_unknown":"true"})", std::nullopt},
        {R"({"is_request_in_eea_or_unknown":null})", std::nullopt},
        {R"({"something_else":true})", std::nullopt},
        {R"([true])", std::nullopt},
        {"", std::nullopt},
        {R"({"is_request_in_eea_or_unknown":tru)", std::nullopt},
        {std::string(RegionAnswer::kMaxBodyBytes, ' ') + R"({"is_request_in_eea_or_unknown":true})",
         std::nullopt},
    };
    for (const auto& [body, expected] : cases) {
        // Cut to 60 characters, or the oversized body would flood a failure message.
        SCOPED_TRACE(body.substr(0, 60));
        std::string reason;
        EXPECT_EQ(RegionAnswer::Parse(body, reason), expected);
        EXPECT_EQ(reason.empty(), expected.has_value());
    }
}

}  // namespace
