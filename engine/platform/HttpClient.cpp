/*
 * Keeps each request's completion under a number until its answer comes. A client gets the number
 * from Expect and gives it with the answer to a Handover, which posts the lookup to the main
 * thread, where the map is used without a lock.
 */
#include "engine/platform/HttpClient.h"

#include "engine/platform/MainThreadQueue.h"

namespace hk {

HttpClient::HttpClient(MainThreadQueue& _mainThread) : mainThread_(_mainThread) {}

uint64_t HttpClient::Expect(Done _done) {
    const uint64_t number = ++lastNumber_;
    waiting_->emplace(number, std::move(_done));
    return number;
}

HttpClient::Handover HttpClient::MakeHandover() const {
    Handover handover;
    handover.mainThread_ = &mainThread_;
    handover.waiting_ = waiting_;
    return handover;
}

void HttpClient::Handover::operator()(uint64_t _number, HttpResponse _response) const {
    mainThread_->Post([waiting = waiting_, _number, response = std::move(_response)] {
        // The locked pointer keeps the map alive even if the completion destroys the client.
        const auto done = waiting.lock();
        if (!done) return;  // the client is gone
        const auto found = done->find(_number);
        // A second answer to the same number finds nothing and is dropped.
        if (found == done->end()) return;
        // Taken out first: the completion may start a new request.
        const Done complete = std::move(found->second);
        done->erase(found);
        if (complete) complete(response);
    });
}

void ScriptedHttpClient::Get(const HttpRequest& _request, Done _done) {
    requested.push_back(_request);
    unanswered_.push_back(Expect(std::move(_done)));
}

bool ScriptedHttpClient::Answer(HttpResponse _response) {
    if (unanswered_.empty()) return false;
    MakeHandover()(unanswered_.front(), std::move(_response));
    unanswered_.pop_front();
    return true;
}

}  // namespace hk
