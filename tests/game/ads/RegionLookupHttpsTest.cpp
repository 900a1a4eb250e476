// The region lookup's transfer, over real HTTPS against a server on this machine: libcurl on its worker
// with the settings' certificate file, its answer drained from the main-thread queue a frame at a time,
// and read as the consent form reads it.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>

#include "engine/platform/CurlHttpClient.h"
#include "engine/platform/MainThreadQueue.h"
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
        s.Get("/false", [](const httplib::Request&, httplib::Response& _r) {
            _r.set_content(R"({"is_request_in_eea_or_unknown":false,"other":1})", "application/json");
        });
        s.Get("/moved", [](const httplib::Request&, httplib::Response& _r) {
            _r.status = 302;
            _r.set_header("Location", "/true");
            _r.set_content(R"({"is_request_in_eea_or_unknown":false})", "application/json");
        });
        s.Get("/error", [](const httplib::Request&, httplib::Response& _r) {
            _r.status = 500;
            _r.set_content("down for repairs", "text/plain");
        });
        s.Get("/garbage", [](const httplib::Request&, httplib::Response& _r) {
            _r.set_content("<html>not json", "text/html");
        });
        s.Get("/huge", [](const httplib::Request&, httplib::Response& _r) {
            _r.set_content(std::string(200 * 1024, ' ') + R"({"is_request_in_eea_or_unknown":true})",
                           "application/json");
        });
        s.Get("/slow", [](const httplib::Request&, httplib::Response& _r) {
            std::this_thread::sleep_for(std::chrono::milliseconds(kSlowAnswerMs));
            _r.set_content(R"({"is_request_in_eea_or_unknown":false})", "application/json");
        });
        server.Start();
    }

    struct Outcome {
        hk::HttpResponse response;
        int frames = 0;  // frames that went by before the answer
    };
    // Drains the main-thread queue once a "frame" (a millisecond apart here) until the answer comes.
    Outcome Fetch(const hk::HttpRequest& _request) {
        Outcome out;
        bool done = false;
        client.Get(_request, [&](const hk::HttpResponse& _r) {
            out.response = _r;
            done = true;
        });
        while (!done && out.frames < 20000) {
            mainThread.Drain();
            ++out.frames;
            if (!done) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        EXPECT_TRUE(done) << _request.url;
        return out;
    }

    // A request that trusts the server's certificate.
    hk::HttpRequest Trusting(const std::string& _path) const {
        return {server.Url(_path), server.CaFile().string(), kConnectMs, kTotalMs};
    }

    hk::test::LocalHttpsServer server;
    hk::MainThreadQueue mainThread;
    hk::CurlHttpClient client{mainThread};
};

TEST_F(RegionLookupHttps, EachAnswerOfTheServerIsReadAsTheFormReadsIt) {
    struct Case {
        const char* path;
        const char* error;  // the start of what went wrong with the transfer, empty when it is an answer
        std::optional<bool> region;
    };
    const Case cases[] = {
        {"/true", "", true},
        {"/false", "", false},
        // Only a 2xx status is an answer: a redirect carrying the member in its body is not.
        {"/moved", "HTTP status 302", std::nullopt},
        {"/error", "HTTP status 500", std::nullopt},
        {"/garbage", "", std::nullopt},
        {"/huge", "the answer was larger than", std::nullopt},
        {"/slow", "", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        const Outcome got = Fetch(Trusting(c.path));
        EXPECT_EQ(got.response.ok, *c.error == '\0');
        EXPECT_TRUE(got.response.error.starts_with(c.error)) << got.response.error;
        EXPECT_EQ(got.response.error.empty(), *c.error == '\0') << got.response.error;
        std::string reason;
        const std::optional<bool> region =
            got.response.ok ? RegionAnswer::Parse(got.response.body, reason) : std::nullopt;
        EXPECT_EQ(region, c.region) << reason;
    }
    EXPECT_EQ(client.InFlight(), 0u);
}

TEST_F(RegionLookupHttps, ASlowAnswerNeverHoldsUpAFrame) {
    const Outcome got = Fetch(Trusting("/slow"));
    ASSERT_TRUE(got.response.ok) << got.response.error;
    // The answer took hundreds of milliseconds, and every frame went by meanwhile.
    EXPECT_GT(got.frames, 10);
}

TEST_F(RegionLookupHttps, WithoutTheCertificateFileTheServerIsRefused) {
    hk::HttpRequest request = Trusting("/true");
    request.caFile.clear();
    const Outcome got = Fetch(request);
    EXPECT_FALSE(got.response.ok);
    const std::string said = got.response.error + ": " + got.response.detail;
    EXPECT_NE(said.find("certificate"), std::string::npos) << said;
    EXPECT_TRUE(got.response.body.empty());
}

TEST_F(RegionLookupHttps, OnlyHttpsIsSpoken) {
    hk::HttpRequest request = Trusting("/true");
    request.url.replace(0, 5, "http");
    const Outcome got = Fetch(request);
    EXPECT_FALSE(got.response.ok);
    EXPECT_NE(got.response.error.find("protocol"), std::string::npos) << got.response.error;
    EXPECT_EQ(client.InFlight(), 0u);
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
