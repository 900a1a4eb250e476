/*
 * Reads files under a size cap and parses JSON for two document types through one shared template.
 * The library calls back into a tracker that keeps a stack of the objects and lists still open;
 * the tracker outlives the parse call, so after an exception its stack still tells where the
 * parser stood.
 */
#include "engine/core/TextInput.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <set>
#include <vector>

namespace hk {

namespace {

// Follows the parser through the document so that a failure can say in which field it happened.
template <class Json>
class PathTracker {
public:
    explicit PathTracker(bool _refuseRepeatedKeys) : refuseRepeated_(_refuseRepeatedKeys) {}

    bool operator()(int /*_depth*/, typename Json::parse_event_t _event, Json& _parsed) {
        using Event = typename Json::parse_event_t;
        switch (_event) {
            case Event::object_start:
            case Event::array_start:
                CountElement();
                // The element was counted before this push, because CountElement looks only at the
                // innermost frame.
                frames_.emplace_back().array = _event == Event::array_start;
                break;
            case Event::object_end:
            case Event::array_end:
                frames_.pop_back();
                break;
            case Event::key:
                frames_.back().key = _parsed.template get<std::string>();
                if (refuseRepeated_ && !frames_.back().keys.insert(frames_.back().key).second &&
                    repeated_.empty())
                    repeated_ =
                        Path() + ": the key " + Json(frames_.back().key).dump() + " appears more than once";
                break;
            case Event::value:
                CountElement();
                break;
        }
        return true;
    }

    // Where the parser is: "creatures[3].ID", or "" at the top.
    std::string Path() const {
        std::string path;
        for (size_t i = 0; i < frames_.size(); ++i) {
            const Frame& f = frames_[i];
            const bool last = i + 1 == frames_.size();
            if (f.array) {
                // In the innermost list the element being read is the next one; further out it is the
                // one that was started.
                const size_t index = last ? f.elements : f.elements - 1;
                // In creatures[3].ID the outer list has counted four started objects, so 4 - 1
                // gives 3. In [1, 1e400] the failing number was never counted, so the count of 1
                // is already its index.
                path += "[" + std::to_string(index) + "]";
            } else if (!f.key.empty() || !last) {
                // An innermost object whose key is empty adds nothing, as none may have been read
                // yet.
                path += (path.empty() ? "" : ".") + f.key;
            }
        }
        return path;
    }
    const std::string& Repeated() const { return repeated_; }

private:
    struct Frame {
        bool array = false;
        size_t elements = 0;
        std::string key;
        std::set<std::string> keys;
    };
    void CountElement() {
        if (!frames_.empty() && frames_.back().array) ++frames_.back().elements;
    }

    bool refuseRepeated_;
    std::vector<Frame> frames_;
    std::string repeated_;
};

// The library's message without its "[json.exception.parse_error.101] " tag.
std::string Detail(const std::exception& _e) {
    const std::string_view what = _e.what();
    const size_t tag = what.find("] ");
    return std::string(tag == what.npos ? what : what.substr(tag + 2));
}

template <class Json>
bool Parse(std::string_view _text, Json& _out, std::string& _error, JsonOptions _options) {
    PathTracker<Json> tracker(_options.refuseRepeatedKeys);
    try {
        // Without std::ref the library would work on a copy, and the tracker read below would have
        // stayed empty.
        _out = Json::parse(_text.begin(), _text.end(), std::ref(tracker));
    } catch (const typename Json::out_of_range& e) {
        // Only numbers overflow while parsing ("number overflow parsing '1e400'").
        const std::string path = tracker.Path();
        std::string number = Detail(e);
        // The text between the first and last quote of '1e400' is the number itself; with no quote
        // the whole message stands.
        if (const size_t quote = number.find('\''); quote != number.npos)
            number = number.substr(quote + 1, number.rfind('\'') - quote - 1);
        _error = (path.empty() ? "" : path + ": ") + "the number " + number + " is too large";
        return false;
    } catch (const typename Json::exception& e) {
        _error = "not valid JSON: " + Detail(e);
        return false;
    }
    // Checked only after a complete parse, so a syntax error or an oversized number is reported
    // first; _out already holds the document here.
    if (!tracker.Repeated().empty()) {
        _error = tracker.Repeated();
        return false;
    }
    return true;
}

std::string SizeText(size_t _bytes) {
    constexpr size_t kMegabyte = 1u << 20;
    return _bytes >= kMegabyte ? std::to_string(_bytes / kMegabyte) + " MB"
                               : std::to_string(_bytes) + " bytes";
}

}  // namespace

bool ReadTextFile(const std::filesystem::path& _file, std::string& _text, std::string& _error,
                  size_t _maxBytes) {
    const auto refuse = [&](const std::string& _why) {
        _error = _why;
        return false;
    };
    std::error_code ec;
    // With ec a failed check throws nothing and counts as no folder, leaving the open below to
    // give the reason.
    if (std::filesystem::is_directory(_file, ec)) return refuse("it is a folder");
    std::ifstream in(_file, std::ios::binary);
    if (!in) return refuse(std::strerror(errno));
    std::string text;
    char chunk[64 * 1024];
    while (in) {
        in.read(chunk, sizeof chunk);
        // The last, short read fails the stream, but gcount still tells how many bytes arrived, so
        // they are kept before the loop ends.
        text.append(chunk, static_cast<size_t>(in.gcount()));
        // Tested after each chunk, so the text passes the limit by at most 64 KiB; exactly
        // _maxBytes is accepted.
        if (text.size() > _maxBytes) return refuse("it is larger than " + SizeText(_maxBytes));
    }
    // End of file also stops the loop; bad() singles out a real read error.
    if (in.bad()) return refuse(std::strerror(errno));
    // Handed over only here, so a refused file leaves the caller's text as it was.
    _text = std::move(text);
    return true;
}

bool ParseJson(std::string_view _text, nlohmann::json& _out, std::string& _error, JsonOptions _options) {
    return Parse(_text, _out, _error, _options);
}

bool ParseJson(std::string_view _text, nlohmann::ordered_json& _out, std::string& _error,
               JsonOptions _options) {
    return Parse(_text, _out, _error, _options);
}

}  // namespace hk
