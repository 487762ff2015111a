// Feeds arbitrary text to the bounded JSON reader. It must give exactly what a plain parse gives
// for JSON that nests no deeper than the bound, nothing for any other text, and a value that reads
// back the same once written out.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "Utils/BoundedJson.h"

namespace {

using nlohmann::json;
using quorvel::maxJsonNesting;
using quorvel::parseBoundedJson;

void require(bool condition) {
    if (!condition) {
        std::abort();
    }
}

// Measures the deepest nesting through the parser's own events, independently of the reader.
class DepthMeter final : public nlohmann::json_sax<json> {
  public:
    int deepest = 0;

    bool null() override { return true; }
    bool boolean(bool /*value*/) override { return true; }
    bool number_integer(number_integer_t /*value*/) override { return true; }
    bool number_unsigned(number_unsigned_t /*value*/) override { return true; }
    bool number_float(number_float_t /*value*/, const string_t& /*text*/) override { return true; }
    bool string(string_t& /*value*/) override { return true; }
    bool binary(binary_t& /*value*/) override { return true; }
    bool start_object(std::size_t /*elements*/) override { return enter(); }
    bool key(string_t& /*value*/) override { return true; }
    bool end_object() override { return leave(); }
    bool start_array(std::size_t /*elements*/) override { return enter(); }
    bool end_array() override { return leave(); }
    bool parse_error(std::size_t /*position*/, const std::string& /*token*/,
                     const nlohmann::detail::exception& /*error*/) override {
        return false;
    }

  private:
    bool enter() {
        deepest = std::max(deepest, ++depth_);
        return true;
    }
    bool leave() {
        --depth_;
        return true;
    }
    int depth_ = 0;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    DepthMeter meter;
    const bool isJson = json::sax_parse(text, &meter);
    const auto parsed = parseBoundedJson(text);
    require(parsed.has_value() == (isJson && meter.deepest <= maxJsonNesting));
    if (parsed) {
        require(*parsed == json::parse(text));
        require(parseBoundedJson(parsed->dump()) == parsed);
    }
    return 0;
}
