// The colour parser: a refused text leaves the colour untouched, an accepted one gives
// components in [0, 1].
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "platform/runtime/math/color.h"
#include "support/fuzz_check.h"

using namespace riposte;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const runtime::Color before{0.25f, 0.5f, 0.75f, 0.125f};
    runtime::Color color = before;
    if (!runtime::ParseHtmlColor(text, color)) {
        fuzz::FuzzCheck(color == before, "a refused text changed the colour");
        return 0;
    }
    for (float component : {color.r, color.g, color.b, color.a})
        fuzz::FuzzCheck(component >= 0.0f && component <= 1.0f, "a component out of [0, 1]");
    return 0;
}
