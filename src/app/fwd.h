#pragma once

// Forward declarations of the app target's classes, for headers that only name them.

namespace riposte::app {

class AdsManager;
class AutoResizeFrame;
class DynamicResolutionScaler;

}  // namespace riposte::app
