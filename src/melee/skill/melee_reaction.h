#pragma once

#include "platform/framework/reactions/reaction_asset.h"

namespace riposte::melee {

// The melee kind of hit reaction: a framework reaction asset with nothing added, so that the
// scripting instruction that makes a character react can ask designers for a melee one.
// Registered as "MeleeReaction".
class MeleeReaction final : public framework::ReactionAsset {};

}  // namespace riposte::melee
