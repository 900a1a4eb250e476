#include "engine/platform/HttpClient.h"

namespace hk {

void ScriptedHttpClient::Get(const HttpRequest& _request, Done _done) {
    requested.push_back(_request);
    pending_.push_back({std::move(_done), std::nullopt});
}

bool ScriptedHttpClient::Answer(HttpResponse _response) {
    for (Pending& p : pending_) {
        if (p.answer) continue;
        p.answer = std::move(_response);
        return true;
    }
    return false;
}

void ScriptedHttpClient::Poll() {
    // A completion may start a new request: the answered ones are taken out first.
    std::vector<Pending> answered;
    for (auto it = pending_.begin(); it != pending_.end();) {
        if (it->answer) {
            answered.push_back(std::move(*it));
            it = pending_.erase(it);
        } else {
            ++it;
        }
    }
    for (Pending& p : answered)
        if (p.done) p.done(*p.answer);
}

}  // namespace hk
