#pragma once

#include <string>
#include <string_view>

namespace riposte::duel {

// `text` as XML or HTML text and attribute values hold it: the five characters markup gives
// meaning to are written as entities.
std::string MarkupText(std::string_view text);

}  // namespace riposte::duel
