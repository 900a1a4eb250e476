/*
 * Parses the arguments in one pass from left to right into a CommandLine. ArgReader hands out
 * names and values, and a leading "save" sends the rest to ParseSave, while everything else goes
 * through the option loop. The first mistake ends parsing with a result in Error mode that carries
 * the message, so callers must look at the mode before they use the options.
 */
#include "frontend/AppOptions.h"

#include <charconv>
#include <vector>

namespace hk {

namespace {

// The whole text must be the number: "12x" stops at the x and is refused, as are a value too big
// for T and a leading space or plus sign. _out may have been written even when this returns false.
template <class T>
bool ParseNumber(std::string_view _text, T& _out) {
    if (_text.empty()) return false;
    const auto [end, ec] = std::from_chars(_text.data(), _text.data() + _text.size(), _out);
    return ec == std::errc() && end == _text.data() + _text.size();
}

// Walks the arguments, splitting "--name=value" into a name and a value on the way.
class ArgReader {
public:
    explicit ArgReader(std::span<const std::string_view> _args) : args_(_args) {}

    // A value split off the last argument still counts as unread. Next() does not check its index,
    // so each option must take or drop its pending value before the loop asks again.
    bool Done() const { return next_ >= args_.size() && !pendingValue_; }
    std::string_view Next() {
        const std::string_view arg = args_[next_++];
        const size_t eq = arg.find('=');
        // Only the first '=' splits, so "--data-dir=a=b" gives the value "a=b". Arguments without
        // the two dashes stay whole, which lets a save file have '=' in its name.
        if (arg.starts_with("--") && eq != std::string_view::npos) {
            pendingValue_ = arg.substr(eq + 1);
            return arg.substr(0, eq);
        }
        return arg;
    }
    // The value of the option just read; false when there is none.
    bool Value(std::string_view& _out) {
        // A value joined by '=' comes before the next argument, even when it is empty: "--seed="
        // yields "" and leaves the following argument alone.
        if (pendingValue_) {
            _out = *pendingValue_;
            pendingValue_.reset();
            return true;
        }
        if (next_ >= args_.size()) return false;
        _out = args_[next_++];
        return true;
    }
    // An option that takes no value was given one ("--headless=yes").
    bool HasStrayValue() {
        const bool stray = pendingValue_.has_value();
        pendingValue_.reset();
        return stray;
    }

private:
    std::span<const std::string_view> args_;
    size_t next_ = 0;
    std::optional<std::string_view> pendingValue_;
};

CommandLine Fail(std::string _why) {
    CommandLine c;
    c.mode = CommandLine::Mode::Error;
    c.error = std::move(_why);
    return c;
}

// Expects "save" to have been read already. FILE and --data-dir may come in either order; a second
// FILE, or one given to dump, ends up in the unexpected branch.
CommandLine ParseSave(ArgReader& _reader) {
    CommandLine c;
    if (_reader.Done()) return Fail("save: expected dump, export or import");
    const std::string_view what = _reader.Next();
    if (what == "dump")
        c.mode = CommandLine::Mode::SaveDump;
    else if (what == "export")
        c.mode = CommandLine::Mode::SaveExport;
    else if (what == "import")
        c.mode = CommandLine::Mode::SaveImport;
    else
        return Fail("save: unknown command '" + std::string(what) + "'");

    while (!_reader.Done()) {
        const std::string_view arg = _reader.Next();
        std::string_view value;
        if (arg == "--data-dir") {
            if (!_reader.Value(value) || value.empty()) return Fail("--data-dir needs a folder");
            c.options.dataDir = value;
        } else if (!arg.starts_with("-") && c.mode != CommandLine::Mode::SaveDump && c.saveFile.empty()) {
            c.saveFile = arg;
        } else {
            return Fail("save " + std::string(what) + ": unexpected '" + std::string(arg) + "'");
        }
    }
    if (c.mode != CommandLine::Mode::SaveDump && c.saveFile.empty())
        return Fail("save " + std::string(what) + " needs a FILE");
    return c;
}

}  // namespace

// "save" counts only as the first argument; further on it is an unknown option.
CommandLine ParseCommandLine(std::span<const std::string_view> _args) {
    ArgReader reader(_args);
    if (!_args.empty() && _args[0] == "save") {
        reader.Next();
        return ParseSave(reader);
    }

    CommandLine c;
    AppOptions& o = c.options;
    while (!reader.Done()) {
        const std::string_view arg = reader.Next();
        std::string_view value;
        // Returns nothing on success, with the text left in value, or else the finished error for
        // the caller to return. An empty value counts as missing.
        const auto needValue = [&](std::string_view _what) -> std::optional<CommandLine> {
            if (reader.Value(value) && !value.empty()) return std::nullopt;
            return Fail(std::string(arg) + " needs " + std::string(_what));
        };

        // The first of help and version wins, but reading goes on, so "--help --bogus" still ends
        // as an error.
        if (arg == "--help" || arg == "-h" || arg == "--version" || arg == "--headless" ||
            arg == "--autoplay" || arg == "--verbose") {
            if (reader.HasStrayValue()) return Fail(std::string(arg) + " takes no value");
            if (arg == "--headless")
                o.headless = true;
            else if (arg == "--autoplay")
                o.autoplay = true;
            else if (arg == "--verbose")
                o.verbose = true;
            else if (c.mode == CommandLine::Mode::Play)
                c.mode = arg == "--version" ? CommandLine::Mode::Version : CommandLine::Mode::Help;
        } else if (arg == "--data-dir") {
            if (auto f = needValue("a folder")) return *f;
            o.dataDir = value;
        } else if (arg == "--content") {
            if (auto f = needValue("a file")) return *f;
            o.contentFile = value;
        } else if (arg == "--settings") {
            if (auto f = needValue("a file")) return *f;
            o.settingsFile = value;
        } else if (arg == "--screenshot") {
            if (auto f = needValue("a file")) return *f;
            o.screenshot = value;
        } else if (arg == "--seed") {
            if (auto f = needValue("a number")) return *f;
            uint64_t seed = 0;
            if (!ParseNumber(value, seed))
                return Fail("--seed needs a whole number, not '" + std::string(value) + "'");
            o.seed = seed;
        } else if (arg == "--frames") {
            if (auto f = needValue("a number")) return *f;
            int frames = 0;
            if (!ParseNumber(value, frames) || frames < 1)
                return Fail("--frames needs a whole number of at least 1, not '" + std::string(value) + "'");
            o.frames = frames;
        } else {
            return Fail("unknown option '" + std::string(arg) + "'");
        }
    }
    return c;
}

}  // namespace hk
