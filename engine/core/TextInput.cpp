#include "engine/core/TextInput.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <type_traits>
#include <unordered_map>
#include <vector>

namespace hk {

namespace {

// Builds the document from the parser's events, so that a failure can say in which field it happened, a
// repeated key is found as it is read, and the limits are counted as the text goes: every member is put at
// the end of its object (the ordered kind would otherwise look through all the members before it for each
// new one), and no more is built than the limits allow.
template <class Json>
class DocumentBuilder {
public:
    using Number = typename Json::number_integer_t;
    using Unsigned = typename Json::number_unsigned_t;
    using Float = typename Json::number_float_t;
    using String = typename Json::string_t;
    using Binary = typename Json::binary_t;

    explicit DocumentBuilder(JsonOptions _options) : options_(_options) {}

    bool null() { return Add(Json(nullptr)); }
    bool boolean(bool _value) { return Add(Json(_value)); }
    bool number_integer(Number _value) { return Add(Json(_value)); }
    bool number_unsigned(Unsigned _value) { return Add(Json(_value)); }
    bool number_float(Float _value, const String& /*_text*/) { return Add(Json(_value)); }
    bool string(String& _value) { return Add(Json(std::move(_value))); }
    bool binary(Binary& _value) { return Add(Json::binary(std::move(_value))); }
    bool start_object(size_t /*_size*/) { return Open(Json::object(), false); }
    bool start_array(size_t /*_size*/) { return Open(Json::array(), true); }
    bool end_object() { return Close(); }
    bool end_array() { return Close(); }
    bool key(String& _key) {
        Frame& f = frames_.back();
        f.key = std::move(_key);
        if (f.keys.count(f.key) && options_.refuseRepeatedKeys)
            return Refuse(Path() + ": the key " + Json(f.key).dump() + " appears more than once");
        return true;
    }
    template <class Exception>
    bool parse_error(size_t /*_position*/, const std::string& /*_token*/, const Exception& _e) {
        if (_e.id == kNumberOverflow) {
            // "number overflow parsing '1e400'"
            std::string number = Detail(_e);
            if (const size_t quote = number.find('\''); quote != number.npos)
                number = number.substr(quote + 1, number.rfind('\'') - quote - 1);
            const std::string path = Path();
            return Refuse((path.empty() ? "" : path + ": ") + "the number " + number + " is too large");
        }
        return Refuse("not valid JSON: " + PrintableBytes(Detail(_e)));
    }

    Json& Document() { return root_; }
    const std::string& Error() const { return error_; }

private:
    static constexpr int kNumberOverflow = 406;
    struct Frame {
        Json* container = nullptr;
        bool array = false;
        size_t elements = 0;
        std::string key;
        std::unordered_map<std::string, size_t> keys;  // each member's place in its object
    };

    // The library's message without its "[json.exception.parse_error.101] " tag.
    static std::string Detail(const std::exception& _e) {
        const std::string_view what = _e.what();
        const size_t tag = what.find("] ");
        return std::string(tag == what.npos ? what : what.substr(tag + 2));
    }

    bool Refuse(std::string _error) {
        if (error_.empty()) error_ = std::move(_error);
        return false;
    }

    // Places _value where the parser is and returns it.
    Json* Place(Json&& _value) {
        if (frames_.empty()) {
            root_ = std::move(_value);
            return &root_;
        }
        Frame& f = frames_.back();
        if (f.array) {
            ++f.elements;
            auto& list = f.container->template get_ref<typename Json::array_t&>();
            return &list.emplace_back(std::move(_value));
        }
        auto& members = f.container->template get_ref<typename Json::object_t&>();
        if (const auto seen = f.keys.find(f.key); seen != f.keys.end()) {
            // The same key again: the last one counts, in the place of the first.
            if constexpr (std::is_same_v<Json, nlohmann::ordered_json>) {
                auto& member = members.begin()[static_cast<std::ptrdiff_t>(seen->second)].second;
                return &(member = std::move(_value));
            } else {
                return &(members[f.key] = std::move(_value));
            }
        }
        f.keys.emplace(f.key, f.keys.size());
        if constexpr (std::is_same_v<Json, nlohmann::ordered_json>) {
            // The ordered kind is a list of members: a new key goes at its end without a search.
            using List = typename Json::object_t::Container;
            return &static_cast<List&>(members).emplace_back(f.key, std::move(_value)).second;
        } else {
            return &members.emplace(f.key, std::move(_value)).first->second;
        }
    }

    bool Count() {
        if (++count_ > options_.maxElements)
            return Refuse(Where() + "more than " + std::to_string(options_.maxElements) + " values");
        return true;
    }

    bool Add(Json&& _value) {
        if (!Count()) return false;
        Place(std::move(_value));
        return true;
    }

    bool Open(Json&& _container, bool _array) {
        if (!Count()) return false;
        if (frames_.size() >= options_.maxDepth)
            return Refuse(Where() + "nested deeper than " + std::to_string(options_.maxDepth) + " levels");
        Json* placed = Place(std::move(_container));
        Frame& f = frames_.emplace_back();
        f.container = placed;
        f.array = _array;
        return true;
    }

    bool Close() {
        frames_.pop_back();
        return true;
    }

    std::string Where() const {
        const std::string path = Path();
        return path.empty() ? "" : path + ": ";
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
                path += "[" + std::to_string(index) + "]";
            } else if (!f.key.empty() || !last) {
                path += (path.empty() ? "" : ".") + f.key;
            }
        }
        return path;
    }

    JsonOptions options_;
    Json root_;
    std::vector<Frame> frames_;
    size_t count_ = 0;
    std::string error_;
};

template <class Json>
bool Parse(std::string_view _text, Json& _out, std::string& _error, JsonOptions _options) {
    DocumentBuilder<Json> builder(_options);
    if (!Json::sax_parse(_text.begin(), _text.end(), &builder)) {
        _error = builder.Error();
        return false;
    }
    _out = std::move(builder.Document());
    return true;
}

std::string SizeText(size_t _bytes) {
    constexpr size_t kMegabyte = 1u << 20;
    return _bytes >= kMegabyte ? std::to_string(_bytes / kMegabyte) + " MB"
                               : std::to_string(_bytes) + " bytes";
}

}  // namespace

std::string PrintableBytes(std::string_view _text) {
    std::string out;
    for (const char c : _text) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte >= 0x20 && byte < 0x7f && byte != '\\') {
            out += c;
        } else {
            constexpr const char* kDigits = "0123456789abcdef";
            out += {'\\', 'x', kDigits[byte >> 4], kDigits[byte & 0xf]};
        }
    }
    return out;
}

bool ReadTextFile(const std::filesystem::path& _file, std::string& _text, std::string& _error,
                  size_t _maxBytes) {
    const auto refuse = [&](const std::string& _why) {
        _error = _why;
        return false;
    };
    // Opened without waiting, so that a pipe nobody writes to is refused instead of waited on for ever.
    const int fd = open(_file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return refuse(std::strerror(errno));
    struct Closer {
        int fd;
        ~Closer() { close(fd); }
    } closer{fd};
    struct stat info {};
    if (fstat(fd, &info) != 0) return refuse(std::strerror(errno));
    if (S_ISDIR(info.st_mode)) return refuse("it is a folder");
    if (!S_ISREG(info.st_mode)) return refuse("it is not a plain file (a pipe, a device or a socket)");
    std::string text;
    char chunk[64 * 1024];
    for (;;) {
        const ssize_t got = read(fd, chunk, sizeof chunk);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) return refuse(std::strerror(errno));
        if (got == 0) break;
        text.append(chunk, static_cast<size_t>(got));
        if (text.size() > _maxBytes) return refuse("it is larger than " + SizeText(_maxBytes));
    }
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
