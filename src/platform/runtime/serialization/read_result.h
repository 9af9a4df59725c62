#pragma once

#include "platform/runtime/core/result.h"

namespace riposte::runtime {

// Outcome of reading authored or saved data. Bad data is never thrown: the message names the
// file, the member path and the line, e.g.
// `skills/slash.json: m_Strike.m_Predictions: expected an integer (line 12)`.
using ReadResult = Result<>;

}  // namespace riposte::runtime
