#pragma once

// Forward declarations of the ads target's classes, for headers that only name them.

namespace riposte::ads {

class AdMediation;
struct BannerPlacement;
class StandInAdNetwork;
struct StandInNetworkSettings;

}  // namespace riposte::ads
